// clanbook-driver house-text: the printing-house book's member texts from
// the command line, with the form's values given as house-settings takes
// them; and the 栏数 the Ou-column styles refuse.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverHouseText : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "文华", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德昌", "男"}).exitCode, 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "文华", "德明", "男"}).exitCode, 0);
    ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                     "update info set bdate='1950', mother='王氏', wife='李氏', memo='务农' "
                                     "where name='德明';"})
                  .exitCode,
              0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverHouseText, PrintsTheComposedTextOfEachForm) {
  struct Case {
    QStringList args;
    const char* expected;
  };
  const Case cases[] = {
      {{}, "[德明]T文华次子，母王氏，生于1950，务农。配李氏。\n"},
      {{"--block", "2"}, "[德明]T母王氏，生于1950，务农。配李氏。\n"},
      {{"隐藏母亲=1"}, "[德明]T文华次子，生于1950，务农。配李氏。\n"},
      {{"--ou"}, "母王氏，生于1950，务农。配李氏。\n"},
      {{"--continued", "12", "--block", "2"}, "[德明]T{承12}T文华次子，母王氏，生于1950，务农。配李氏。\n"},
      {{"--continued", "12", "PRINT.DIFFER_COLOR=1"}, "[德明]T承12T文华次子，母王氏，生于1950，务农。配李氏。\n"},
  };
  for (const Case& c : cases) {
    const ProcessOutput out = Driver(QStringList{"house-text", "陈氏", "德明"} + c.args);
    ASSERT_EQ(out.exitCode, 0) << c.args.join(' ').toStdString() << "\n" << out.out.toStdString();
    EXPECT_EQ(out.out, QString::fromUtf8(c.expected)) << c.args.join(' ').toStdString();
  }
}

// The book's children count: the compact numeral, empty for none.
TEST_F(DriverHouseText, CountsTheChildrenTheDatabaseHolds) {
  for (const auto& [member, expected] : {std::pair{"文华", "children=二\n"}, {"德明", "children=\n"}}) {
    const ProcessOutput out = Driver({"house-text", "陈氏", member, "--children"});
    ASSERT_EQ(out.exitCode, 0) << member;
    EXPECT_EQ(out.out, QString::fromUtf8(expected)) << member;
  }
}

TEST_F(DriverHouseText, RefusesWhatItCannotCompose) {
  EXPECT_EQ(Driver({"house-text", "陈氏", "无此人"}).exitCode, 1);
  EXPECT_EQ(Driver({"house-text", "无此谱", "德明"}).exitCode, 1);
  EXPECT_EQ(Driver({"house-text", "陈氏"}).exitCode, 2);
  EXPECT_EQ(Driver({"house-text", "陈氏", "德明", "--bogus"}).exitCode, 2);
  EXPECT_EQ(Driver({"house-text", "陈氏", "德明", "--ou", "--continued", "3"}).exitCode, 2);
}

// The Ou-column frames divide by 栏数: one that comes to 0 is refused for
// those styles, and the Su styles never read it.
TEST_F(DriverHouseText, TheOuColumnStylesRefuseAZeroColumnCount) {
  for (const char* style : {"CHECK_RADIO=3", "CHECK_RADIO=4", "CHECK_RADIO=5"}) {
    const ProcessOutput out = Driver({"house-settings", "陈氏", style, "JUAN_TABLE=0.2"});
    EXPECT_EQ(out.exitCode, 1) << style;
    EXPECT_TRUE(out.Lines().contains(QStringLiteral("box: 族谱编印|栏数设置不正确，请修改！"))) << out.out.toStdString();
  }
  EXPECT_EQ(Driver({"house-settings", "陈氏", "CHECK_RADIO=0", "JUAN_TABLE=0.2"}).exitCode, 0);
}

}  // namespace
