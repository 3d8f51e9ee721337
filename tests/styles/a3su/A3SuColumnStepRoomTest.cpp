// A body size whose glyphs are wider than the column step (竖行文字间距
// 6.5 mm, 18 points) sets each column on the next and its columns over the
// band rules, in all three styles: the form refuses it, naming 正文字号,
// before anything is printed, through the driver and through the window;
// the preset's size (14) still prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "A3SuBookKeys.h"
#include "DriverProcess.h"

#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

TEST(A3SuColumnStepRoom, ABodyWiderThanTheColumnStepIsRefusedBeforePrinting) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("a3su.pdf"));
  const QString refusal = QStringLiteral("正文字号设置不正确，请修改！");
  struct Case {
    const char* mode;
    const char* size;  // 正文字号, points
    bool refused;
  };
  // 19.6 points are 19.44 wide at 600 dpi.
  const Case cases[] = {{"five", "14", false},       {"five", "19.6", true},     {"lineage", "22", true},
                        {"lineage", "14", false},    {"biography", "19.6", true}, {"biography", "14", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.size);
    QFile::remove(pdf);
    QStringList args{"a3su-book", StressGenealogy::Name(), pdf, "--mode", c.mode};
    args << A3SuFramePrintKeys() << A3SuHeadingPlaces() << StressGenealogy::Headings()
         << QStringLiteral("正文字号=") + QString::fromUtf8(c.size);
    if (QString::fromUtf8(c.mode) != u"biography") args << "typeset" << "reopen" << "print";
    const ProcessOutput run = RunDriverIn(folder.path(), args);
    EXPECT_EQ(run.out.contains(refusal), c.refused) << run.out.right(600).toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("输出文件")), !c.refused) << run.out.right(600).toStdString();
    EXPECT_EQ(QFile::exists(pdf), !c.refused);
  }
  // The window's form, where a user types the size.
  QFile::remove(pdf);
  const ProcessOutput window =
      RunDriverIn(folder.path(), {"window-print", "苏式传统家谱(a3纸张)", StressGenealogy::Name(), "--select",
                                  StressGenealogy::Founder(), "--file", pdf, "正文字号=19.6"});
  EXPECT_TRUE(window.out.contains(refusal)) << window.out.toStdString();
  EXPECT_TRUE(window.out.contains(QStringLiteral("jobs=0"))) << window.out.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace

#endif
