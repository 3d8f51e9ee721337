// Numerals, closing and duplicate marks of composed texts.
#include <gtest/gtest.h>

#include "booktext/BookText.h"
#include "booktext/MarriageOrder.h"
#include "platform/MarkupData.h"
#include "MiniGenealogy.h"

namespace {

// UTF-8 input and expected output of one in-place conversion.
struct TextCase {
  const char* in;
  const char* out;
};

// Only one step is taken at the end of the text. A trailing T is dropped, but the comma it
// uncovers stays, so 甲，T gives 甲， and not 甲。. In the same way a line end is removed and the T
// before it is left.
TEST(CloseSentence, ClosesOneTrailingMark) {
  const TextCase cases[] = {{"", ""},           {"，", "。"},          {"甲，乙，", "甲，乙。"},
                            {"甲T", "甲"},      {"甲，T", "甲，"},     {"甲,", "甲."},
                            {"甲、", "甲。"},   {"甲T\r\n", "甲T"},    {"甲；", "甲；"}};
  for (const TextCase& c : cases) {
    QString text = QString::fromUtf8(c.in);
    CBookText::CloseSentence(text);
    EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
  }
}

// A data value's letter T at the end of a text is no column break to drop.
TEST(CloseSentence, LeavesAnEscapedDataLetter) {
  const QString text = QStringLiteral("号") + EscapeMarkupData(QStringLiteral("T"));
  QString closed = text;
  CBookText::CloseSentence(closed);
  EXPECT_EQ(closed, text);
}

// This variant also closes semicolons but leaves 、 and a trailing T alone, so the two functions
// cannot stand in for each other.
TEST(CloseSentence, SemicolonTwinHasItsOwnTable) {
  const TextCase cases[] = {{"甲；", "甲。"}, {"甲;", "甲."}, {"甲，", "甲。"}, {"甲、", "甲、"}, {"甲T", "甲T"}};
  for (const TextCase& c : cases) {
    QString text = QString::fromUtf8(c.in);
    CBookText::CloseSentenceSemicolon(text);
    EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
  }
}

TEST(DuplicateMark, CutsAtTheFirstAsterisk) {
  EXPECT_EQ(CBookText::CutAtDuplicateMark(QStringLiteral(" 甲*2 ")), QStringLiteral("甲"));
  EXPECT_EQ(CBookText::CutAtDuplicateMark(QStringLiteral(" 甲 ")), QStringLiteral("甲"));
  EXPECT_EQ(CBookText::CutAtDuplicateMark(QStringLiteral("*2")), QString());
  // The suffix is everything after the first asterisk, later asterisks included.
  EXPECT_EQ(CBookText::GetDuplicateSuffix(QStringLiteral("甲*2*3")), QStringLiteral("2*3"));
  EXPECT_EQ(CBookText::GetDuplicateSuffix(QStringLiteral("甲")), QString());
}

// Each run of digits is converted by itself. Years are spelled digit by digit, while months and
// days are read as numbers without their leading zero, so 05 gives 五 and 31 gives 三十一. 45 is too
// large for a day and comes out as 四五.
TEST(Numerals, DigitRunsBecomeChinese) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  const TextCase plain[] = {{"2000年05月31日", "二〇〇〇年五月三十一日"},
                            {"1950-10-21", "一九五〇-十-二十一"},
                            {"1-2", "一-二"},
                            {"无数字", "无数字"},
                            {"0年45", "〇年四五"}};
  for (const TextCase& c : plain) {
    QString text = QString::fromUtf8(c.in);
    words.DigitsToChinese(text);
    EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
  }
  // This setting brings in the short forms for the twenties and thirties, 23 becoming 廿三 and 31
  // 卅一; the year is not affected.
  g.tree.Config().m_nGeneLuoma = 1;
  QString text = QStringLiteral("2000年05月31日 23");
  words.DigitsToChinese(text);
  EXPECT_EQ(text, QStringLiteral("二〇〇〇年五月卅一日 廿三"));
}

// The result depends on two settings, so the order of the assignments matters. Above 216 the text
// is empty at first, then plain digits, and finally Chinese digits once m_strPageNumerals is "1".
TEST(Numerals, CompactTableAndItsNianForm) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  g.tree.Config().m_strPageNumerals = QStringLiteral("0");
  EXPECT_EQ(words.FormatNumeralCompact(0), QString());
  EXPECT_EQ(words.FormatNumeralCompact(217), QString());
  EXPECT_EQ(words.FormatNumeralCompact(20), QStringLiteral("二十"));
  EXPECT_EQ(words.FormatNumeralCompact(21), QStringLiteral("二一"));
  EXPECT_EQ(words.FormatNumeralCompact(100), QStringLiteral("一〇〇"));
  g.tree.Config().m_nGeneLuoma = 1;
  EXPECT_EQ(words.FormatNumeralCompact(21), QStringLiteral("廿一"));
  EXPECT_EQ(words.FormatNumeralCompact(41), QStringLiteral("卌一"));
  // Round tens keep their ordinary form; the short signs appear only with a unit after them, as in
  // 卌一.
  EXPECT_EQ(words.FormatNumeralCompact(40), QStringLiteral("四十"));
  EXPECT_EQ(words.FormatNumeralCompact(100), QStringLiteral("一百"));
  EXPECT_EQ(words.FormatNumeralCompact(217), QStringLiteral("217"));
  g.tree.Config().m_strPageNumerals = QStringLiteral("1");
  EXPECT_EQ(words.FormatNumeralCompact(217), QStringLiteral("二一七"));
  // The sign is dropped and the digits are spelled one by one, so 12 does not become 十二.
  EXPECT_EQ(words.FormatNumber(-12), QStringLiteral("一二"));
}

// Tens are always written out here, 47 as 四十七, where the compact form gives only the two digits.
// From 100 on there is no numeral.
TEST(Numerals, OrdinaryNumeralsUpToNinetyNine) {
  EXPECT_EQ(CBookText::OrdinaryNumeral(3), QStringLiteral("三"));
  EXPECT_EQ(CBookText::OrdinaryNumeral(10), QStringLiteral("十"));
  EXPECT_EQ(CBookText::OrdinaryNumeral(13), QStringLiteral("十三"));
  EXPECT_EQ(CBookText::OrdinaryNumeral(20), QStringLiteral("二十"));
  EXPECT_EQ(CBookText::OrdinaryNumeral(47), QStringLiteral("四十七"));
  EXPECT_EQ(CBookText::OrdinaryNumeral(100), QString());
}

// The code has to be exactly one ASCII digit from 1 to 8. Nothing is trimmed or converted first,
// so a leading blank, a full-width digit or a second digit gives an empty text.
TEST(Numerals, MarriageOrderCodesOneToEight) {
  const std::pair<const char*, const char*> cases[] = {
      {"1", "一"}, {"2", "二"}, {"5", "五"}, {"8", "八"}, {"0", ""}, {"9", ""},
      {"", ""},    {"12", ""}, {"一", ""}, {" 3", ""}, {"３", ""}};
  for (const auto& [code, numeral] : cases)
    EXPECT_EQ(MarriageOrderNumeral(QString::fromUtf8(code)), QString::fromUtf8(numeral))
        << code;
}

TEST(BrotherSeparator, TrimsOneAtEachEnd) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  g.tree.Config().m_strBrotherSeparator = QStringLiteral("、");
  // A text that is a lone separator must come out empty without a second cut, and separators
  // between names stay.
  const TextCase cases[] = {{"、甲、乙、", "甲、乙"}, {"、", ""}, {"、、", ""}, {"甲", "甲"}};
  for (const TextCase& c : cases) {
    QString text = QString::fromUtf8(c.in);
    words.TrimBrotherSeparator(text);
    EXPECT_EQ(text, QString::fromUtf8(c.out)) << c.in;
  }
  // With no separator configured there is nothing to trim, so the text must come back unchanged.
  g.tree.Config().m_strBrotherSeparator.clear();
  QString text = QStringLiteral("、甲、");
  words.TrimBrotherSeparator(text);
  EXPECT_EQ(text, QStringLiteral("、甲、"));
}

// The flag is looked up by the row's name, not its position, and is "0" as long as there is no son
// row.
TEST(SonFieldFlag, TabOfTheSonRow) {
  MiniGenealogy g;
  CBookText words(g.tree, g.tree.Config());
  EXPECT_EQ(words.GetSonFieldFlag(), QStringLiteral("0"));
  g.Fields({{"memo", "，", "0"}, {"son", "，", "1"}});
  EXPECT_EQ(words.GetSonFieldFlag(), QStringLiteral("1"));
}

}  // namespace
