// clanbook-driver house-book: the printing-house book's commands from the
// command line, while no style's sheets are laid out yet.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverHouseBook : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QString Out() const { return dir.filePath(QStringLiteral("book.pdf")); }
  QTemporaryDir dir;
};

// A refused form and a run with nothing laid out say why, fail and write
// no file.
TEST_F(DriverHouseBook, ARunThatPrintsNothingSaysSoAndWritesNoFile) {
  const struct {
    QStringList args;
    const char* box;
  } cases[] = {{{"--branch", "没有此人"}, "no member 没有此人"},
               {{"--mode", "2", "--branch", "陈氏"}, "box: 族谱编印|请在左边树上选择族人！"},
               {{"--mode", "1"}, "box: 族谱编印|没有可打印的族人！"},
               // Written to key.ini, so last.
               {{"BROTHER_DIFFER=0"}, "box: 族谱编印|竖行文字间距设置不正确，请修改！"}};
  for (const auto& c : cases) {
    const ProcessOutput out = Driver(QStringList{"house-book", "陈氏", Out()} + c.args);
    EXPECT_EQ(out.exitCode, 1) << out.out.toStdString();
    EXPECT_TRUE(out.Lines().contains(QString::fromUtf8(c.box))) << c.box << "\n" << out.out.toStdString();
    EXPECT_FALSE(QFile::exists(Out())) << c.box;
  }
}

}  // namespace
