/*
 * Checks the conversion between traditional and simplified Chinese at two levels. The text
 * functions work on whole strings: ToDisplayText picks its direction from the process-wide
 * theSimplifiedOutput, which LoadSimplifiedOutput sets from key.ini, while the other conversions
 * have a fixed direction. ConvertGbkTable works below that, on GBK bytes, replacing two-byte
 * characters found in a sorted table. Since the flag outlives a test, tests that depend on it set
 * it first.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "store/GbkSimplifiedTable.h"
#include "platform/IniFile.h"
#include "store/ScriptConvert.h"
#include "TestSupport.h"
#include "store/TextConvert.h"

namespace {

using namespace std::string_literals;

// Restores the process-wide flag after each test.
class ScriptConvertTest : public ::testing::Test {
 protected:
  void TearDown() override { theSimplifiedOutput = 0; }
};

TEST_F(ScriptConvertTest, DisplayTextFollowsTheFlag) {
  theSimplifiedOutput = 0;
  EXPECT_EQ(ToDisplayText("园"), QStringLiteral("園"));
  EXPECT_EQ(ToDisplayText("陈氏族谱"), QStringLiteral("陳氏族譜"));
  // The same character as a QString; the lines above pass UTF-8 bytes, and both kinds of argument
  // must agree.
  EXPECT_EQ(ToDisplayText(QStringLiteral("园")), QStringLiteral("園"));
  theSimplifiedOutput = 1;
  EXPECT_EQ(ToDisplayText("園"), QStringLiteral("园"));
  EXPECT_EQ(ToDisplayText("陳氏族譜"), QStringLiteral("陈氏族谱"));
  // Any value other than 1 is traditional.
  theSimplifiedOutput = 2;
  EXPECT_EQ(ToDisplayText("园"), QStringLiteral("園"));
}

TEST_F(ScriptConvertTest, SimplifiedTextIgnoresTheFlag) {
  // With 0, ToDisplayText would give traditional text, so a simplified result shows that the flag
  // was not used.
  theSimplifiedOutput = 0;
  EXPECT_EQ(ToSimplifiedText("園"), QStringLiteral("园"));
}

TEST_F(ScriptConvertTest, TextWithoutChineseComesBackUnchanged) {
  // The full-width ！ takes several bytes in UTF-8 but has no other form, so it must come through
  // whole.
  const std::string text = "Wang 1999-03-04, (abc) ！";
  for (int flag : {0, 1}) {
    theSimplifiedOutput = flag;
    EXPECT_EQ(ToDisplayText(text), Utf8ToWide(text)) << flag;
    EXPECT_TRUE(ToDisplayText("").isEmpty()) << flag;
  }
  EXPECT_TRUE(ToSimplifiedText("").isEmpty());
}

TEST_F(ScriptConvertTest, InPlaceMappingBothWays) {
  QString text = QStringLiteral("简体字");
  ASSERT_TRUE(ToTraditional(text));
  EXPECT_EQ(text, QStringLiteral("簡體字"));
  ASSERT_TRUE(ToSimplified(text));
  EXPECT_EQ(text, QStringLiteral("简体字"));
}

TEST_F(ScriptConvertTest, JianSettingSelectsSimplifiedOnlyWhenExactlyJian) {
  TempWorkingFolder folder(false);
  // Quotes and surrounding blanks are dropped before the comparison, which is then case-sensitive
  // and covers the whole value: "jian2" does not count.
  const std::pair<const char*, int> cases[] = {
      {"jian", 1}, {"\"jian\"", 1}, {"  jian  ", 1},
      {"JIAN", 0}, {"Jian", 0},      {"fan", 0},    {"jian2", 0}, {"", 0},
  };
  for (const auto& [value, expected] : cases) {
    ASSERT_TRUE(IniFile::WriteString("CONTENT", "JIAN", QString::fromUtf8(value), ".\\key.ini"));
    // 7 is neither possible result, so a load that left the flag alone would fail for every case.
    theSimplifiedOutput = 7;
    LoadSimplifiedOutput();
    EXPECT_EQ(theSimplifiedOutput, expected) << value;
  }
  QFile::remove(folder.file("key.ini"));
  // Starts from 1, so the 0 below can only come from the load falling back when the file is gone.
  theSimplifiedOutput = 1;
  LoadSimplifiedOutput();
  EXPECT_EQ(theSimplifiedOutput, 0) << "missing key.ini";
}

TEST(GbkTableTest, ReplacesTableCharactersAndKeepsTheRest) {
  // 園 (0x8840) and 會 (0x95FE) are in the table; 陈 (GB2312) and 丂
  // (0x8140, no traditional form) are not; ASCII passes.
  std::string text = WideToAnsi(QStringLiteral("a園陈會丂 b"));
  ConvertGbkTable(text);
  EXPECT_EQ(AnsiToWide(text), QStringLiteral("a园陈会丂 b"));
}

TEST(GbkTableTest, StopsAtNulAndAtALoneLeadByte) {
  // The s suffix keeps the bytes after \0 in the string. The first 園 becomes D4 B0, and the one
  // behind the NUL stays as it was.
  std::string text = "\x88\x40\0\x88\x40"s;
  ConvertGbkTable(text);
  EXPECT_EQ(text, "\xD4\xB0\0\x88\x40"s);
  // The last byte opens a pair that has no second byte, so it is kept unchanged and nothing is
  // read past the end.
  text = "\x88\x40\x88";
  ConvertGbkTable(text);
  EXPECT_EQ(text, "\xD4\xB0\x88");
}

TEST(GbkTableTest, TableIsSortedAndHoldsItsKnownRows) {
  const auto table = GbkSimplifiedTable();
  ASSERT_GT(table.size(), 2000u);
  // Strictly rising keys also rule out two rows for one character.
  for (size_t i = 1; i < table.size(); ++i)
    ASSERT_LT(table[i - 1].traditional, table[i].traditional) << i;
  // Lead byte low, trail byte high.
  EXPECT_EQ(table.front().traditional, 0x4087);  // 嘆 -> 叹
  EXPECT_EQ(table.front().simplified, 0xBECC);
  EXPECT_EQ(table.back().traditional, 0xFEB5);  // 叠 -> 迭
  EXPECT_EQ(table.back().simplified, 0xFCB5);
  const std::pair<const char16_t*, const char16_t*> rows[] = {
      {u"園", u"园"}, {u"汙", u"污"}, {u"況", u"况"}, {u"會", u"会"}, {u"嘆", u"叹"}, {u"叠", u"迭"}};
  for (const auto& [traditional, simplified] : rows) {
    std::string text = WideToAnsi(QString::fromUtf16(traditional));
    ConvertGbkTable(text);
    EXPECT_EQ(AnsiToWide(text), QString::fromUtf16(simplified));
  }
}

}  // namespace
