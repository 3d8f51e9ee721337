// More characters a column than the A3 Ou book's frame holds: the form
// refuses the count, naming its field, before anything is written; the
// preset's count and one more still fit and print every member.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

TEST(A3OuSettingsRoom, AColumnLongerThanTheFrameIsRefusedBeforePrinting) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  struct Case {
    const char* chars;  // 竖行显示字数
    bool refused;
  };
  // The preset sets 28 a column; 29 still ends above the foot.
  const Case cases[] = {{"28", false}, {"29", false}, {"30", true}, {"40", true}};
  const QString refusal = QStringLiteral("竖行显示字数设置不正确，请修改！");
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("a3ou.pdf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chars);
    QFile::remove(pdf);
    const ProcessOutput run = RunDriverIn(
        folder.path(), {"a3ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置",
                        QStringLiteral("竖行显示字数=") + QString::fromUtf8(c.chars)});
    EXPECT_EQ(run.out.contains(refusal), c.refused) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("内容无法排入页面"))) << run.out.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("输出文件")), !c.refused) << run.out.toStdString();
    EXPECT_EQ(QFile::exists(pdf), !c.refused);
  }
  QFile::remove(pdf);
  // The window's form, where a user types the count.
  const ProcessOutput window = RunDriverIn(
      folder.path(), {"window-print", "欧式传统家谱(a3纸张)/普通欧式", StressGenealogy::Name(), "--select",
                      StressGenealogy::Founder(), "--file", pdf, "竖行显示字数=30"});
  EXPECT_TRUE(window.out.contains(refusal)) << window.out.toStdString();
  EXPECT_FALSE(window.out.contains(QStringLiteral("输出文件"))) << window.out.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

// With short lines (the preset's 短线) a page narrower than the preset's
// leaves each short-line slot narrower: down to a slot whose header box
// still holds a legible label the book prints (the label set smaller, the
// columns kept off the lines); below it the form refuses the width before
// anything is written, from the driver and the window alike.
TEST(A3OuSettingsRoom, APageTooNarrowForItsShortLinesIsRefusedBeforePrinting) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  const QString refusal = QStringLiteral("页面宽度设置不正确，请修改！");
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("a3ou.pdf"));
  const struct Case {
    const char* width;  // 页面宽度, mm
    bool refused;
  } cases[] = {{"259.4", false}, {"240", false}, {"230", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    QFile::remove(pdf);
    const ProcessOutput run = RunDriverIn(folder.path(), {"a3ou-book", StressGenealogy::Name(), pdf, "--style", "2",
                                                          "--preset", "普通设置", "起始世代=20", "结束世代=21",
                                                          QStringLiteral("页面宽度=") + QString::fromUtf8(c.width)});
    EXPECT_EQ(run.out.contains(refusal), c.refused) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("内容无法排入页面"))) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("超出纸张或外框"))) << run.out.toStdString();
    EXPECT_EQ(QFile::exists(pdf), !c.refused);
  }
  QFile::remove(pdf);
  const ProcessOutput window = RunDriverIn(
      folder.path(), {"window-print", "欧式传统家谱(a3纸张)/普通欧式", StressGenealogy::Name(), "--select",
                      StressGenealogy::Founder(), "--file", pdf, "页面宽度=230"});
  EXPECT_TRUE(window.out.contains(refusal)) << window.out.toStdString();
  EXPECT_FALSE(window.out.contains(QStringLiteral("输出文件"))) << window.out.toStdString();
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace

#endif
