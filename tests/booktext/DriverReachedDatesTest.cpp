// The driver's Chinese-numeral date commands: the converters, and the
// rewrite of a genealogy's dates that closes with its message.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DriverProcess.h"

namespace {

// Checks the driver's date commands at two levels. The first test prints the forms of a single
// text and compares the complete output. The second stores dates on members and a spouse, rewrites
// the whole genealogy, and compares the closing message and the resulting dates.
TEST(DriverReachedDates, ConvertersAndIntegerNumerals) {
  QTemporaryDir dir;
  // The year form replaces digits wherever they stand, so 1990-5-3 keeps its hyphens. The month
  // and day forms change only a bare number within their range, which is why 20304 passes through
  // both untouched. The integer line is expected only where the argument is a whole number.
  const struct {
    QStringList args;
    QStringList lines;
  } cases[] = {
      {{"1990-5-3"},
       {"separated=一九九〇年五月三日", "marked=", "year=一九九〇-五-三", "month=1990-5-3", "day=1990-5-3"}},
      {{"1990年12月25日"}, {"separated=", "marked=一九九〇年十二月二十五日", "year=一九九〇年一二月二五日",
                           "month=1990年12月25日", "day=1990年12月25日"}},
      {{"1990-5-3", "/"},
       {"separated=一九九〇-五-三年", "marked=", "year=一九九〇-五-三", "month=1990-5-3", "day=1990-5-3"}},
      // month 13 stays, day 13 does not; 10 keeps its 一
      {{"13"}, {"separated=一三年", "marked=", "year=一三", "month=13", "day=十三", "integer=一十三"}},
      {{"20304"}, {"separated=二〇三〇四年", "marked=", "year=二〇三〇四", "month=20304", "day=20304",
                   "integer=二万零三百零四"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = RunDriverIn(dir.path(), QStringList{"chinese-date-forms"} + c.args);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Lines(), c.lines) << c.args.join(u' ').toStdString();
  }
}

TEST(DriverReachedDates, GenealogyDatesAreRewrittenAndTheRunSaysSo) {
  QTemporaryDir dir;
  auto driver = [&](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "陈氏"}).exitCode, 0);
  for (const char* name : {"陈一", "陈二", "陈三"})
    ASSERT_EQ(driver({"add-member", "陈氏", "陈氏", QString::fromUtf8(name), "男"}).exitCode, 0);
  // 陈一 gets one date of each kind, so a single run shows both a conversion and a kept text.
  ASSERT_EQ(driver({"save-member", "陈氏", "陈一", "bdate=1990-5-3", "date2=二〇〇八年"}).exitCode, 0);
  ASSERT_EQ(driver({"save-member", "陈氏", "陈二", "bdate=1990年12月25日"}).exitCode, 0);
  ASSERT_EQ(driver({"add-spouse", "陈氏", "陈一", "李氏", "bdate=1992-1-31"}).exitCode, 0);

  // A date already marked keeps its text under the separated conversion.
  const ProcessOutput separated = driver({"update-dates", "陈氏", "separated", "-"});
  EXPECT_EQ(separated.exitCode, 0);
  EXPECT_EQ(separated.Lines(), (QStringList{"box: 族谱编印|更新信息成功", "member.陈一=一九九〇年五月三日|二〇〇八年",
                                            "member.陈二=1990年12月25日|",
                                            "spouse.陈一.李氏=一九九二年一月三十一日|"}));
  // This pass works on what the separated one left behind, so 陈二 still has the digits it needs.
  const ProcessOutput marked = driver({"update-dates", "陈氏", "marked"});
  EXPECT_EQ(marked.exitCode, 0);
  EXPECT_TRUE(marked.Lines().contains("member.陈二=一九九〇年十二月二十五日|")) << marked.out.toStdString();
  // The separated form needs its separator argument, and without it the command exits with 2.
  EXPECT_EQ(driver({"update-dates", "陈氏", "separated"}).exitCode, 2);
}

}  // namespace
