// More characters a column than the Ou book's frame holds: the form refuses
// the count, naming its field, before anything is written; the preset's
// count prints every member.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <string>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "StressGenealogy.h"

namespace {

TEST(OuSettingsRoom, AColumnLongerThanTheFrameIsRefusedBeforePrinting) {
  QTemporaryDir folder;
  ASSERT_TRUE(StressGenealogy::Create(folder.path()));
  ASSERT_EQ(RunDriverIn(folder.path(), {"init"}).exitCode, 0);
  struct Case {
    const char* style;
    const char* chars;  // 竖行显示字数
    bool refused;
  };
  // The preset sets 32 a column; the customer style starts its columns no
  // higher than the classic one's text.
  const Case cases[] = {{"0", "32", false}, {"0", "40", true}, {"8", "32", false}, {"8", "40", true}};
  const QString refusal = QStringLiteral("竖行显示字数设置不正确，请修改！");
  const QString pdf = QDir(folder.path()).filePath(QStringLiteral("ou.pdf"));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.style) + "/" + c.chars);
    QFile::remove(pdf);
    const ProcessOutput run = RunDriverIn(
        folder.path(), {"ou-book", StressGenealogy::Name(), pdf, "--preset", "普通设置", "--style", c.style,
                        QStringLiteral("竖行显示字数=") + QString::fromUtf8(c.chars)});
    EXPECT_EQ(run.out.contains(refusal), c.refused) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("内容无法排入页面"))) << run.out.toStdString();
    EXPECT_EQ(run.out.contains(QStringLiteral("输出文件")), !c.refused) << run.out.toStdString();
    EXPECT_EQ(QFile::exists(pdf), !c.refused);
  }
}

}  // namespace
