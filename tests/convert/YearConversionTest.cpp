/*
 * Checks the conversion in both directions: from a Western year to its era lines, and from a
 * dynasty to its eras and their single years. Most tests run on a small table parsed from lines in
 * the code, so they do not depend on the shipped data file. QueryWesternYear takes a number, while
 * RunWesternYearQuery takes typed text and refuses it with a message before the list is touched.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "convert/ConvertMessages.h"
#include "ConvertTestSupport.h"
#include "convert/EraTable.h"
#include "TestSupport.h"
#include "convert/YearConversion.h"

namespace {

// A small table: an era change inside 东汉, a year two dynasties share, a
// dynasty name with and without its "(years)" part.
CEraTable SmallTable() {
  CEraTable table;
  // Order matters: an era line belongs to the last dynasty line above it. The dynasties get the
  // indexes 0 for 东汉, 1 for 魏 and 2 for (无名).
  for (const char* line : {"[东汉(25-220)]", "建武|25|56|", "建武中元|56|57|", "延康|220|220|",
                           "[魏]", "黄初|220|226|", "[(无名)]", "甲|300|301|"})
    table.ParseLine(QString::fromUtf8(line));
  return table;
}

QStringList Query(const CEraTable& table, int year) {
  // The list starts with a stale entry, so a query that added to it instead of replacing it would
  // fail the comparisons in the tests.
  QStringList lines{QStringLiteral("untouched")};
  EXPECT_TRUE(QueryWesternYear(table, year, lines)) << year;
  return lines;
}

TEST(WesternYearQuery, ErasFromTheTableInFileOrder) {
  const CEraTable table = SmallTable();
  // The number in the era counts from its first year, so 25 is 建武1 and 56 is 56 - 25 + 1 = 32. The
  // dynasty's name is cut at its "(", leaving 东汉.
  EXPECT_EQ(Query(table, 25), QStringList{QStringLiteral("公元25年---->乙酉年(东汉建武1年)")});
  // The year an era changed belongs to both eras.
  EXPECT_EQ(Query(table, 56), (QStringList{QStringLiteral("公元56年---->丙辰年(东汉建武32年)"),
                                          QStringLiteral("公元56年---->丙辰年(东汉建武中元1年)")}));
  EXPECT_EQ(Query(table, 220), (QStringList{QStringLiteral("公元220年---->庚子年(东汉延康1年)"),
                                           QStringLiteral("公元220年---->庚子年(魏黄初1年)")}));
  // A "(" at the very start is not cut.
  EXPECT_EQ(Query(table, 301), QStringList{QStringLiteral("公元301年---->辛酉年((无名)甲2年)")});
  // A year no era covers gives an empty answer, not the old one.
  EXPECT_TRUE(Query(table, 100).isEmpty());
}

// The small table has no era this late, so these answers come from the conversion itself. The
// count is year - 1911 up to 1949, giving 38, and year - 1949 from 1950 on, giving 101 for 2050.
TEST(WesternYearQuery, RepublicYearsAfterTheTable) {
  const CEraTable table = SmallTable();
  struct Case {
    int year;
    const char* line;
  } cases[] = {
      {1912, "公元1912年---->壬子年(民国1年)"},  {1949, "公元1949年---->己丑年(民国38年)"},
      {1950, "公元1950年---->庚寅年(共和国1年)"}, {2000, "公元2000年---->庚辰年(共和国51年)"},
      {2050, "公元2050年---->庚午年(共和国101年)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Query(table, c.year), QStringList{QString::fromUtf8(c.line)}) << c.year;
  for (int year = 1912; year <= 2050; ++year) EXPECT_EQ(Query(table, year).size(), 1) << year;
}

TEST(WesternYearQuery, TypedTextOutOfRangeGetsTheMessageAndKeepsTheList) {
  const CEraTable table = SmallTable();
  // 24 and 2051 lie just outside the accepted range of 25 to 2050. Text that does not begin with a
  // number is refused as well, even if digits follow, as in "年1912".
  for (const char* text : {"24", "2051", "", "abc", "年1912", "-25", "0"}) {
    ScriptedMessages messages;
    QStringList lines{QStringLiteral("kept")};
    EXPECT_FALSE(RunWesternYearQuery(table, QString::fromUtf8(text), lines)) << text;
    EXPECT_EQ(lines, QStringList{QStringLiteral("kept")}) << text;
    ASSERT_EQ(messages.shown().size(), 1u) << text;
    EXPECT_EQ(messages.shown()[0].text, kYearOutOfRangeText);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Convert"));
  }
  // Leading space, a plus sign and anything after the digits are accepted, so "56abc" is queried
  // as 56.
  for (const char* text : {"25", " 1912年", "+2050", "56abc"}) {
    ScriptedMessages messages;
    QStringList lines{QStringLiteral("old")};
    EXPECT_TRUE(RunWesternYearQuery(table, QString::fromUtf8(text), lines)) << text;
    EXPECT_FALSE(lines.contains(QStringLiteral("old"))) << text;
    EXPECT_TRUE(messages.shown().empty()) << text;
  }
}

TEST(WesternYearQuery, WithoutTheDataFileOnlyTheRepublicYearsAnswer) {
  QTemporaryDir dir;
  ScriptedMessages messages;
  CEraTable table;
  table.ReadDataFile(dir.filePath(QStringLiteral("cvt.dll")));
  EXPECT_EQ(messages.texts(), QStringList{kEraFileMissingText});
  // A missing table is no error for the query: it still succeeds, with an empty list.
  for (int year = 25; year <= 1911; ++year) EXPECT_TRUE(Query(table, year).isEmpty()) << year;
  EXPECT_EQ(Query(table, 1912), QStringList{QStringLiteral("公元1912年---->壬子年(民国1年)")});
}

TEST(EraYears, OneLinePerYearOfTheSpan) {
  // The third argument is the number of years, not the last year: 25 + 32 - 1 = 56. A span of zero
  // or less gives no lines.
  const QStringList lines = EraYearLines(QStringLiteral("建武"), 25, 32);
  ASSERT_EQ(lines.size(), 32);
  EXPECT_EQ(lines.first(), QStringLiteral("乙酉年(建武1年)---->公元25年"));
  EXPECT_EQ(lines.last(), QStringLiteral("丙辰年(建武32年)---->公元56年"));
  EXPECT_TRUE(EraYearLines(QStringLiteral("空"), 600, 0).isEmpty());
  EXPECT_TRUE(EraYearLines(QStringLiteral("空"), 600, -3).isEmpty());
  // Years before the cycle's reference year still get their names.
  EXPECT_EQ(EraYearLines(QStringLiteral("更始"), 2, 2),
            (QStringList{QStringLiteral("壬戌年(更始1年)---->公元2年"),
                         QStringLiteral("癸亥年(更始2年)---->公元3年")}));
}

TEST(EraYears, ErasOfOneDynastyAsTheListShowsThem) {
  const CEraTable table = SmallTable();
  // Rows hold text ready for display, so the span of 56 to 57 is the string "2". An index past the
  // last dynasty gives an empty list.
  const QVector<EraRow> rows = DynastyEraRows(table, 0);
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1].name, QStringLiteral("建武中元"));
  EXPECT_EQ(rows[1].firstYear, QStringLiteral("56"));
  EXPECT_EQ(rows[1].span, QStringLiteral("2"));
  EXPECT_EQ(DynastyEraRows(table, 1).size(), 1);
  EXPECT_TRUE(DynastyEraRows(table, 7).isEmpty());
}

}  // namespace
