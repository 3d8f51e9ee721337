// Every numeral form under both numeral styles and both page digit styles.
#include <gtest/gtest.h>

#include <utility>

#include "booktext/BookText.h"
#include "MiniGenealogy.h"

namespace {

using NumeralForm = QString (CBookText::*)(int) const;

// One call and its expected text. The test puts pageStyle and luoma into the configuration, then
// calls format on n; form only labels the method in a failure message.
struct FormCase {
  const char* form;
  NumeralForm format;
  int n;
  // With "0" FormatNumber keeps Arabic digits and the sign, -7 as -7; with "1" it writes Chinese
  // digits and drops the sign, 七.
  const char* pageStyle;  // [PRINT] PAGE
  // Nonzero makes the compact form use 廿, 卅 and 卌, so 21 changes from 二一 to 廿一. Round tens keep
  // their long form: 40 is still 四十.
  int luoma;              // numeral style flag
  const char* expected;
};

// The rows at the edges matter most. Without the flag the compact form gives empty text for 0 and
// 217; with it those numbers fall back to the page digit style, 217 as 217 or 二一七. A label keeps
// its generation word even when the numeral is empty: 0 gives the word between two blanks, 217 the
// bare word, since the blanks stop at 100.
const FormCase kCases[] = {
    // Compact: 二一 and 一〇〇, or the 廿卅卌 table with the flag.
    {"compact", &CBookText::FormatNumeralCompact, 10, "0", 0, "十"},
    {"compact", &CBookText::FormatNumeralCompact, 20, "0", 0, "二十"},
    {"compact", &CBookText::FormatNumeralCompact, 21, "0", 0, "二一"},
    {"compact", &CBookText::FormatNumeralCompact, 21, "0", 1, "廿一"},
    {"compact", &CBookText::FormatNumeralCompact, 31, "1", 1, "卅一"},
    {"compact", &CBookText::FormatNumeralCompact, 40, "1", 1, "四十"},
    {"compact", &CBookText::FormatNumeralCompact, 41, "1", 0, "四一"},
    {"compact", &CBookText::FormatNumeralCompact, 41, "1", 1, "卌一"},
    {"compact", &CBookText::FormatNumeralCompact, 100, "0", 0, "一〇〇"},
    {"compact", &CBookText::FormatNumeralCompact, 100, "1", 1, "一百"},
    {"compact", &CBookText::FormatNumeralCompact, 216, "0", 0, "二一六"},
    {"compact", &CBookText::FormatNumeralCompact, 0, "0", 0, ""},
    {"compact", &CBookText::FormatNumeralCompact, 217, "1", 0, ""},
    {"compact", &CBookText::FormatNumeralCompact, 0, "0", 1, "0"},
    {"compact", &CBookText::FormatNumeralCompact, 0, "1", 1, "〇"},
    {"compact", &CBookText::FormatNumeralCompact, 217, "0", 1, "217"},
    {"compact", &CBookText::FormatNumeralCompact, 217, "1", 1, "二一七"},
    // The 廿卅卌 table is read whatever the flag.
    {"nian-table", &CBookText::FormatNumeralNianTable, 41, "0", 0, "卌一"},
    {"nian-table", &CBookText::FormatNumeralNianTable, 50, "0", 0, "五十"},
    {"nian-table", &CBookText::FormatNumeralNianTable, 100, "0", 0, "一百"},
    {"nian-table", &CBookText::FormatNumeralNianTable, 101, "0", 0, "一〇一"},
    {"nian-table", &CBookText::FormatNumeralNianTable, 300, "0", 0, "300"},
    // 廿卅 without 卌; Chinese digits outside the table whatever the page style.
    {"nian", &CBookText::FormatNumeralNian, 29, "0", 0, "廿九"},
    {"nian", &CBookText::FormatNumeralNian, 30, "0", 0, "三十"},
    {"nian", &CBookText::FormatNumeralNian, 39, "0", 1, "卅九"},
    {"nian", &CBookText::FormatNumeralNian, 41, "0", 0, "四一"},
    {"nian", &CBookText::FormatNumeralNian, 100, "0", 0, "一百"},
    {"nian", &CBookText::FormatNumeralNian, 101, "0", 0, "一〇一"},
    {"nian", &CBookText::FormatNumeralNian, 217, "0", 0, "二一七"},
    {"nian", &CBookText::FormatNumeralNian, 0, "0", 0, "〇"},
    // Digit by digit.
    {"zero", &CBookText::FormatNumeralZero, 7, "0", 1, "七"},
    {"zero", &CBookText::FormatNumeralZero, 10, "0", 0, "一〇"},
    {"zero", &CBookText::FormatNumeralZero, 20, "0", 1, "二〇"},
    {"zero", &CBookText::FormatNumeralZero, 300, "0", 0, "三〇〇"},
    // Labels: blanks at both sides below 100.
    {"label", &CBookText::FormatGenerationLabel, 5, "0", 0, " 五世 "},
    {"label", &CBookText::FormatGenerationLabel, 21, "0", 0, " 二一世 "},
    {"label", &CBookText::FormatGenerationLabel, 21, "0", 1, " 廿一世 "},
    {"label", &CBookText::FormatGenerationLabel, 99, "0", 0, " 九九世 "},
    {"label", &CBookText::FormatGenerationLabel, 100, "0", 0, "一〇〇世"},
    {"label", &CBookText::FormatGenerationLabel, 100, "0", 1, "一百世"},
    {"label", &CBookText::FormatGenerationLabel, 0, "0", 0, " 世 "},
    {"label", &CBookText::FormatGenerationLabel, 217, "0", 0, "世"},
    {"label", &CBookText::FormatGenerationLabel, 217, "1", 1, "二一七世"},
    {"label-padded", &CBookText::FormatNianLabelPadded, 41, "0", 0, " 卌一世 "},
    // Page numbers.
    {"number", &CBookText::FormatNumber, -7, "0", 0, "-7"},
    {"number", &CBookText::FormatNumber, -7, "1", 0, "七"},
    {"number", &CBookText::FormatNumber, 305, "", 0, "三〇五"},
    {"number", &CBookText::FormatNumber, 0, "1", 1, "〇"},
};

TEST(NumeralForms, EveryFormUnderBothFlagsAndPageStyles) {
  MiniGenealogy g;
  // One CBookText serves all rows while the configuration changes underneath it, so the methods
  // must read the settings at each call and not keep them from construction.
  const CBookText words(g.tree, g.tree.Config());
  for (const FormCase& c : kCases) {
    // Both settings are written for each row, so no row depends on the one before it.
    g.tree.Config().m_strPageNumerals = QString::fromUtf8(c.pageStyle);
    g.tree.Config().m_nGeneLuoma = c.luoma;
    // The parentheses around words.*c.format are required, because a call binds tighter than the
    // member pointer operator.
    EXPECT_EQ((words.*c.format)(c.n), QString::fromUtf8(c.expected))
        << c.form << " " << c.n << " page " << c.pageStyle << " flag " << c.luoma;
  }
}

TEST(NumeralForms, LabelsUseTheConfiguredGenerationWord) {
  MiniGenealogy g;
  const CBookText words(g.tree, g.tree.Config());
  g.tree.Config().m_strGenerationWord = QStringLiteral("代");
  EXPECT_EQ(words.FormatGenerationLabel(3), QStringLiteral(" 三代 "));
  // The forced Chinese digits leave the page digit style as it was.
  g.tree.Config().m_strPageNumerals = QStringLiteral("0");
  // This call has to come before FormatNumber: if it left the page style switched to Chinese
  // digits, the 300 below would come out as 三〇〇.
  EXPECT_EQ(words.FormatNumeralZero(300), QStringLiteral("三〇〇"));
  EXPECT_EQ(words.FormatNumber(300), QStringLiteral("300"));
}

// The Ou-style generation numeral: written out to 99 (not the compact 二一),
// digit by digit from 100, nothing outside the tables' 1 to 216.
TEST(NumeralForms, FullNumeralWritesOutThenGoesDigitByDigit) {
  // FullNumeral is called without a CBookText and so sees no configuration: 21 is 二十一 here
  // whatever the numeral flag, where the compact form gives 二一 or 廿一.
  const std::pair<int, const char*> cases[] = {
      {0, ""},        {-3, ""},        {1, "一"},         {9, "九"},       {10, "十"},
      {11, "十一"},   {20, "二十"},    {21, "二十一"},    {99, "九十九"},  {100, "一〇〇"},
      {105, "一〇五"}, {110, "一一〇"}, {199, "一九九"},  {200, "二〇〇"}, {216, "二一六"},
      {217, ""},
  };
  for (const auto& [n, expected] : cases) EXPECT_EQ(CBookText::FullNumeral(n), QString::fromUtf8(expected)) << n;
  // The spouse words read the ordinary numeral's empty text above 99.
  EXPECT_EQ(CBookText::OrdinaryNumeral(100), QString());
}

struct NumeralDateCase {
  const char* in;
  int luoma;
  const char* out;
};

// Digit runs are converted one by one and the text between them stays. In 2000年05月31日 the year
// goes digit by digit, 05 loses its zero and becomes 五, and 31 is written out as 三十一, or 卅一 with
// the flag. 32 is past that range and goes digit by digit as 三二, as does 00, which keeps both
// zeros.
TEST(NumeralForms, DateDigitRunsUnderBothFlags) {
  const NumeralDateCase cases[] = {
      {"2000年05月31日", 0, "二〇〇〇年五月三十一日"}, {"2000年05月31日", 1, "二〇〇〇年五月卅一日"},
      {"1950-10-21", 0, "一九五〇-十-二十一"},         {"1950-10-21", 1, "一九五〇-十-廿一"},
      {"30日", 1, "三十日"},                           {"32 00", 0, "三二 〇〇"},
      {"20", 1, "二十"},
  };
  MiniGenealogy g;
  const CBookText words(g.tree, g.tree.Config());
  for (const NumeralDateCase& c : cases) {
    g.tree.Config().m_nGeneLuoma = c.luoma;
    // DigitsToChinese rewrites its argument in place, so each case needs its own copy.
    QString text = QString::fromUtf8(c.in);
    words.DigitsToChinese(text);
    EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in << " flag " << c.luoma;
  }
}

}  // namespace
