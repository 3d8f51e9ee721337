// More characters a column than the A3 Ou book's frame holds: the run says
// which members it could not place inside the frame instead of its success;
// the preset's count prints them all.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DriverProcess.h"
#if CLANBOOK_HAVE_STRESS_GENEALOGY

#include "StressGenealogy.h"

namespace {

TEST(A3OuSettingsRoom, AColumnLongerThanTheFrameIsReportedNotPrintedAsASuccess) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  struct Case {
    const char* chars;  // 竖行显示字数
    bool told;
  };
  // The preset sets 28 a column.
  const Case cases[] = {{"28", false}, {"30", true}, {"40", true}};
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("a3ou.pdf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chars);
    const ProcessOutput run = RunDriverIn(
        folder.path(), {"a3ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置",
                        QStringLiteral("竖行显示字数=") + QString::fromUtf8(c.chars)});
    EXPECT_EQ(run.out.contains(QStringLiteral("内容无法排入页面")), c.told) << run.out.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("输出文件")), !c.told) << run.out.toStdString();
  }
  // The window's form, where a user types the count.
  const ProcessOutput window = RunDriverIn(
      folder.path(), {"window-print", "欧式传统家谱(a3纸张)/普通欧式", StressGenealogy::Name(), "--select",
                      StressGenealogy::Founder(), "--file", pdf, "竖行显示字数=30"});
  EXPECT_TRUE(window.out.contains(QStringLiteral("内容无法排入页面"))) << window.out.toStdString();
  EXPECT_FALSE(window.out.contains(QStringLiteral("输出文件"))) << window.out.toStdString();
}

}  // namespace

#endif
