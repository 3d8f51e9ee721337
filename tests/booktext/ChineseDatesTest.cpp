// Dates and whole numbers in Chinese numerals.
#include <gtest/gtest.h>

#include "../booktext/MiniGenealogy.h"
#include "booktext/ChineseDates.h"
#include "store/QXDataBase.h"
#include "TestSupport.h"

namespace {

// Checks the conversion of stored dates and whole numbers to Chinese numerals. The table tests
// feed text pairs straight to the converters, while the last test runs a conversion over a
// genealogy held both in memory and in database rows and reads those rows back. A converter
// answers with an empty string for a date it does not take, and the genealogy update treats that
// answer as a reason to keep the old text.
struct DateCase {
  const char* separator;
  const char* date;
  const char* converted;
};

TEST(ChineseDates, SeparatedDates) {
  // Parts are converted one by one: in 1990-13-13 month 13 is out of range and keeps its digits,
  // while day 13 becomes 十三. A fourth part makes the day disappear, and a separator that does not
  // occur leaves the whole text as the year.
  const DateCase cases[] = {
      {"-", "1990-5-3", "一九九〇年五月三日"}, {"-", "1990-05", "一九九〇年五月"},
      {"-", "1990", "一九九〇年"},             {"-", "1990-5-3-8", "一九九〇年五月"},
      {"/", "1990-5-3", "一九九〇-五-三年"},    {"-", "二〇〇八年", ""},
      {"-", "1990-13-13", "一九九〇年13月十三日"}, {"", "1990-5-3", "一九九〇-五-三年"},
      {"-", "abc", "abc年"},                   {"-", "2008-5 -32", "二〇〇八年5 月32日"}};
  for (const DateCase& c : cases)
    EXPECT_EQ(CChineseDates::ConvertSeparatedDate(QString::fromUtf8(c.separator), QString::fromUtf8(c.date)),
              QString::fromUtf8(c.converted))
        << c.date;
}

TEST(ChineseDates, MarkedDates) {
  const DateCase cases[] = {{"", "1990年5月3日", "一九九〇年五月三日"},
                            {"", "1990年12月25日", "一九九〇年十二月二十五日"},
                            {"", "1990年05月", "一九九〇年五月"},
                            {"", "1990年", "一九九〇年"},
                            {"", "1990年5月3日上午", "一九九〇年五月三日"},
                            {"", "1990-5-3", ""}};
  for (const DateCase& c : cases)
    EXPECT_EQ(CChineseDates::ConvertMarkedDate(QString::fromUtf8(c.date)), QString::fromUtf8(c.converted))
        << c.date;
}

TEST(ChineseDates, WholeNumbersWithUnitWords) {
  // A leading 一 is kept, so 10 is 一十, and a gap between digits gives a single 零. Zero gives empty
  // text.
  const std::pair<long long, const char*> cases[] = {
      {0, ""},         {7, "七"},          {10, "一十"},          {15, "一十五"},
      {100, "一百"},   {101, "一百零一"},  {1010, "一千零一十"},  {20304, "二万零三百零四"},
      {99999, "九万九千九百九十九"}, {-5, "负五"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(IntegerToChineseNumerals(n), QString::fromUtf8(text)) << n;
}

TEST(ChineseDates, GenealogyUpdateKeepsDatesThatDoNotConvert) {
  TempWorkingFolder folder;
  MiniGenealogy g;
  struInfo& jia = g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈氏"));
  jia.bdate = QStringLiteral("1990-5-3");
  jia.date2 = QStringLiteral("二〇〇八年");
  g.AddSpouse(QStringLiteral("陈甲"), QStringLiteral("王氏"), QStringLiteral("1")).bdate = QStringLiteral("1992-1-1");
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // The rows repeat the dates set in the tree, so the update has a row to write for each converted
  // member.
  ASSERT_TRUE(db.ExecSQL("insert into info (bname,name,bdate,date2) values ('陈氏','陈甲','1990-5-3','二〇〇八年')"));
  ASSERT_TRUE(db.ExecSQL("insert into wife (bname,husband,name,bdate) values ('陈氏','陈甲','王氏','1992-1-1')"));
  ASSERT_TRUE(CChineseDates::UpdateGenealogyDates(g.tree, [](const QString& d) {
    return CChineseDates::ConvertSeparatedDate(QStringLiteral("-"), d);
  }));
  ASSERT_TRUE(db.Open("select bdate, date2 from info where name='陈甲'"));
  EXPECT_EQ(db.GetString("bdate"), QStringLiteral("一九九〇年五月三日"));
  // The converter returned an empty string here, so the stored text must survive.
  EXPECT_EQ(db.GetString("date2"), QStringLiteral("二〇〇八年"));
  ASSERT_TRUE(db.Open("select bdate from wife where name='王氏'"));
  EXPECT_EQ(db.GetString("bdate"), QStringLiteral("一九九二年一月一日"));
}

}  // namespace
