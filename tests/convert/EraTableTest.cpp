#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "convert/ConvertMessages.h"
#include "ConvertTestSupport.h"
#include "convert/EraTable.h"
#include "TestSupport.h"

namespace {

CEraTable Parse(const QStringList& lines) {
  CEraTable table;
  for (const QString& line : lines) table.ParseLine(line);
  return table;
}

TEST(EraTableParse, DynastyLinesKeepWhatIsBetweenTheBrackets) {
  struct Case {
    const char* line;
    const char* name;
  } cases[] = {
      {"[东汉(25-220)]", "东汉(25-220)"},
      {"   [东汉]  \t", "东汉"},
      {"[[东汉]]", "东汉"},
      {"[南 朝 宋]", "南 朝 宋"},
      // Only brackets at the very end go: a trailing note keeps its bracket.
      {"[东汉] 光武", "东汉] 光武"},
  };
  for (const Case& c : cases) {
    const CEraTable table = Parse({QString::fromUtf8(c.line)});
    ASSERT_EQ(table.DynastyCount(), 1) << c.line;
    EXPECT_EQ(table.DynastyName(0), QString::fromUtf8(c.name)) << c.line;
  }
}

TEST(EraTableParse, EraLinesAndWhatMakesThemMalformed) {
  struct Case {
    const char* line;
    bool kept;
    const char* name;
    int first, last;
    int countFrom = 0;  // 0: the first year
  } cases[] = {
      {"开皇|581|600|", true, "开皇", 581, 600},
      {"开皇 |  581 | 600  | 隋文帝", true, "开皇", 581, 600},
      {"开皇|581年|600年|", true, "开皇", 581, 600},
      {"开皇|581|600", false, "", 0, 0},      // fewer than three bars
      {"开皇|581", false, "", 0, 0},
      {"开皇", false, "", 0, 0},
      {"开皇||600|", false, "", 0, 0},       // a year without digits
      {"开皇|元年|600|", false, "", 0, 0},
      {"|581|600|", false, "", 0, 0},        // no name
      {"开皇|581|99999999999|", false, "", 0, 0},  // a year no calendar has
      {"  // 开皇|581|600|", false, "", 0, 0},    // a comment, whatever it holds
      {"//[隋]", false, "", 0, 0},
      // A fourth field of digits alone is the year the era's count starts.
      {"天福|947|947|936|", true, "天福", 947, 947, 936},
      {"天福|947|947| 936 |", true, "天福", 947, 947, 936},
      {"天福|947|947|936", true, "天福", 947, 947},        // no closing bar: a note
      {"天福|947|947|936年|", true, "天福", 947, 947},     // not a plain year: a note
      {"天福|947|947|950|", true, "天福", 947, 947},       // after the first year: ignored
  };
  for (const Case& c : cases) {
    const CEraTable table = Parse({QStringLiteral("[隋]"), QString::fromUtf8(c.line)});
    EXPECT_EQ(table.DynastyCount(), 1) << c.line;
    ASSERT_EQ(table.EraCount(), c.kept ? 1 : 0) << c.line;
    if (!c.kept) continue;
    const EraEntry& era = table.Era(0);
    EXPECT_EQ(era.name, QString::fromUtf8(c.name)) << c.line;
    EXPECT_EQ(era.firstYear, c.first) << c.line;
    EXPECT_EQ(era.lastYear, c.last) << c.line;
    EXPECT_EQ(era.span(), c.last - c.first + 1) << c.line;
    EXPECT_EQ(era.countFrom, c.countFrom ? c.countFrom : c.first) << c.line;
    EXPECT_EQ(era.dynastyIndex, 0) << c.line;
  }
}

TEST(EraTableParse, ErasBelongToTheDynastyLineAboveThem) {
  const CEraTable table = Parse({QStringLiteral("建武|25|56|"),  // above every dynasty: ignored
                                 QStringLiteral("[东汉]"), QStringLiteral("建武|25|56|"),
                                 QString(), QStringLiteral("[魏]"), QStringLiteral("黄初|220|226|"),
                                 QStringLiteral("太和|227|233|")});
  ASSERT_EQ(table.EraCount(), 3);
  EXPECT_EQ(table.Era(0).dynastyIndex, 0);
  EXPECT_EQ(table.Era(1).dynastyIndex, 1);
  EXPECT_EQ(table.Era(2).dynastyIndex, 1);
  EXPECT_EQ(table.Era(2).name, QStringLiteral("太和"));
}

TEST(EraTableFile, ReadsCodePageTextWithEitherLineEndAndAnUnfinishedLastLine) {
  QTemporaryDir dir;
  // 億 is 83 7C and 乚 is 81 5D in the code page: their second bytes are "|"
  // and "]", which must not be taken for separators.
  const QByteArray bytes = Gbk(QStringLiteral("// 注释\r\n[億乚(1-2)]\r\n億|100|200|\n乚乚|201|210|"));
  ScriptedMessages messages;
  CEraTable table;
  EXPECT_TRUE(table.ReadDataFile(WriteTempFile(dir, bytes)));
  EXPECT_TRUE(messages.shown().empty());
  ASSERT_EQ(table.DynastyCount(), 1);
  EXPECT_EQ(table.DynastyName(0), QStringLiteral("億乚(1-2)"));
  ASSERT_EQ(table.EraCount(), 2);
  EXPECT_EQ(table.Era(0).name, QStringLiteral("億"));
  EXPECT_EQ(table.Era(0).lastYear, 200);
  EXPECT_EQ(table.Era(1).name, QStringLiteral("乚乚"));
  EXPECT_EQ(table.Era(1).lastYear, 210);
}

TEST(EraTableFile, LongLinesAreReadWhole) {
  QTemporaryDir dir;
  const QString note(600, u'注');
  CEraTable table;
  ASSERT_TRUE(table.ReadDataFile(
      WriteTempFile(dir, Gbk(QStringLiteral("[隋]\n开皇|581|600|") + note + QStringLiteral("\n仁寿|601|604|\n")))));
  ASSERT_EQ(table.EraCount(), 2);  // the note is not taken for further lines
  EXPECT_EQ(table.Era(1).name, QStringLiteral("仁寿"));
}

TEST(EraTableFile, AMissingOrUnreadableFileIsReportedAndLeavesTheTableEmpty) {
  QTemporaryDir dir;
  QDir(dir.path()).mkdir(QStringLiteral("folder.dll"));
  for (const QString& path : {dir.filePath(QStringLiteral("cvt.dll")),
                              dir.filePath(QStringLiteral("folder.dll"))}) {
    ScriptedMessages messages;
    CEraTable table;
    EXPECT_FALSE(table.ReadDataFile(path)) << path.toStdString();
    ASSERT_EQ(messages.shown().size(), 1u) << path.toStdString();
    EXPECT_EQ(messages.shown()[0].text, kEraFileMissingText);
    EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("Convert"));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(table.DynastyCount(), 0);
    EXPECT_EQ(table.EraCount(), 0);
  }
}

// A file that is there but is not an era table (cut to nothing, overwritten
// with binary data, text in another encoding, or no era in it) is reported
// as damaged instead of answering every year with nothing.
TEST(EraTableFile, ADamagedFileIsReportedAndLeavesTheTableEmpty) {
  struct Case {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"binary", Gbk(QStringLiteral("[隋]\n开皇|581|600|\n")) + QByteArray("\0\x01\x02|\0|", 6)},
      {"no era", Gbk(QStringLiteral("// 注释\n[隋]\n[唐]\n"))},
      {"not the code page", QByteArray("[\xFF\xFF]\n\xFF\x30|581|600|\n")},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ScriptedMessages messages;
    CEraTable table;
    EXPECT_FALSE(table.ReadDataFile(WriteTempFile(dir, c.bytes))) << c.what;
    EXPECT_TRUE(table.IsDamaged()) << c.what;
    EXPECT_EQ(messages.texts(), QStringList{kEraFileDamagedText}) << c.what;
    EXPECT_EQ(table.DynastyCount(), 0) << c.what;
    EXPECT_EQ(table.EraCount(), 0) << c.what;
  }
}

TEST(EraTableCycle, SexagenaryNames) {
  struct Case {
    int year;
    const char* name;
  } cases[] = {{4, "甲子"},    {25, "乙酉"},   {63, "癸亥"},   {64, "甲子"},   {1911, "辛亥"},
               {1912, "壬子"}, {1950, "庚寅"}, {2050, "庚午"}, {3, "癸亥"},    {0, "庚申"},
               {-56, "甲子"},  {-57, "癸亥"}};
  for (const Case& c : cases)
    EXPECT_EQ(CEraTable::CycleName(c.year), QString::fromUtf8(c.name)) << c.year;
}

}  // namespace
