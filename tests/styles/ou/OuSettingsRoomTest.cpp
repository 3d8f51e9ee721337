// More characters a column than the Ou book's frame holds: the run says
// which members it could not place inside the frame instead of its success;
// the preset's count prints them all.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "StressGenealogy.h"

namespace {

TEST(OuSettingsRoom, AColumnLongerThanTheFrameIsReportedNotPrintedAsASuccess) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  struct Case {
    const char* chars;  // 竖行显示字数
    bool told;
  };
  // The preset sets 32 a column.
  const Case cases[] = {{"32", false}, {"40", true}};
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("ou.pdf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chars);
    const ProcessOutput run = RunDriverIn(
        folder.path(), {"ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置", "--style", "0",
                        QStringLiteral("竖行显示字数=") + QString::fromUtf8(c.chars)});
    EXPECT_EQ(run.out.contains(QStringLiteral("内容无法排入页面")), c.told) << run.out.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("输出文件")), !c.told) << run.out.toStdString();
  }
}

}  // namespace
