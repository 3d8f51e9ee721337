// A body size whose glyphs are wider than the column spacing sets each
// column on the next (竖行文字间距 3 mm, 8 points, with a body over 8
// points): the form refuses it, naming 正文字号, before anything is
// printed, through the driver on either face and through the window; a
// body that fits the spacing prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "SuBookFixture.h"

#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

TEST(SuColumnStepRoom, ABodyWiderThanTheColumnSpacingIsRefusedBeforePrinting) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("su.pdf"));
  const QString refusal = QStringLiteral("正文字号设置不正确，请修改！");
  const QStringList geometry = SuBookFixture::A4Book().mid(SuBookFixture::Headings().size());
  struct Case {
    const char* layout;
    const char* body;  // TEXT_WIDTH, points
    bool printer;
    bool refused;
  };
  // 8.5 points are 8.4 wide at 600 dpi.
  const Case cases[] = {{"0", "8", true, false},   {"0", "8.5", true, true}, {"2", "9", false, true},
                        {"6", "10", true, true},   {"0", "12", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + c.body + (c.printer ? " printer" : ""));
    QFile::remove(pdf);
    QStringList args{"su-book", StressGenealogy::Name(), pdf, "--layout", c.layout};
    args << geometry << StressGenealogy::Headings() << "TEXT_DIFFER=3"
         << QStringLiteral("TEXT_WIDTH=") + QString::fromUtf8(c.body);
    if (c.printer) args << "--printer";
    const ProcessOutput run = RunDriverIn(folder.path(), args);
    EXPECT_EQ(run.out.contains(refusal), c.refused) << run.out.right(600).toStdString();
    EXPECT_EQ(QFile::exists(pdf), !c.refused);
  }
  // The window's form, where a user types both.
  QFile::remove(pdf);
  const ProcessOutput window = RunDriverIn(
      folder.path(), {"window-print", "普通苏式", StressGenealogy::Name(), "--select", StressGenealogy::Founder(), "--file",
                      pdf, "--button", "连续打印", "竖行文字间距=3", "正文字号=9"});
  EXPECT_TRUE(window.out.contains(refusal)) << window.out.toStdString();
  EXPECT_TRUE(window.out.contains(QStringLiteral("jobs=0"))) << window.out.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace

#endif
