/*
 * Checks, from tables of input and expected text, how generation numbers and sibling ranks turn
 * into Chinese numerals and where a column break goes into a text.
 */
#include <gtest/gtest.h>

#include "store/DefaultRows.h"
#include "store/TreeListData.h"

namespace {

TEST(NumeralsTest, GenerationNumerals) {
  // 十 is written only up to 19 and in round tens, so 21 is 二一. From 100 on the digits stand one by
  // one, with 〇 for zero. 216 is the last number with a numeral; beyond it, and for zero,
  // negatives or no number, the result is empty. Leading digits count: " 12x" reads as 12.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "一"},     {"7", "七"},     {"10", "十"},    {"15", "十五"},  {"19", "十九"},
      {"20", "二十"},  {"21", "二一"},  {"30", "三十"},  {"31", "三一"},  {"99", "九九"},
      {"100", "一〇〇"}, {"105", "一〇五"}, {"110", "一一〇"}, {"216", "二一六"}, {"217", ""},
      {"300", ""},     {"0", ""},       {"-3", ""},      {"", ""},        {"abc", ""},
      {" 12x", "十二"}, {"007", "七"},
  };
  for (const auto& [input, numeral] : cases)
    EXPECT_EQ(CTreeListData::GenerationToNumeral(QString::fromUtf8(input)),
              QString::fromUtf8(numeral))
        << input;
}

TEST(NumeralsTest, DefaultRankWords) {
  EXPECT_EQ(DefaultRankWord(1), "行一");
  EXPECT_EQ(DefaultRankWord(10), "行十");
  EXPECT_EQ(DefaultRankWord(11), "行十一");
  EXPECT_EQ(DefaultRankWord(20), "行二十");
  EXPECT_EQ(DefaultRankWord(21), "行二一");
  EXPECT_EQ(DefaultRankWord(35), "行三五");
  EXPECT_EQ(DefaultRankWord(99), "行九九");
  // Unlike the generation numeral 一〇〇, rank 100 is written 一百.
  EXPECT_EQ(DefaultRankWord(100), "行一百");
}

TEST(NumeralsTest, ColumnBreak) {
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  // A character takes three units of width, rounded down: 12 and 14 both allow four, 6 allows two.
  // Below three the break comes first. A text that fits gets none.
  const Case cases[] = {
      {"陈甲乙丙丁", 12, "陈甲乙丙T丁"}, {"陈甲乙丙", 12, "陈甲乙丙"},
      {"陈甲乙丙丁", 14, "陈甲乙丙T丁"}, {"陈甲", 0, "T陈甲"},
      {"陈甲", 1, "T陈甲"},             {"陈甲", 2, "T陈甲"},
      {"", 0, ""},                      {"陈甲乙丙丁", -6, "T陈甲乙丙丁"},
      {"陈甲乙丙丁乙丙丁", 6, "陈甲T乙丙丁乙丙丁"},
      // A rare character (outside the BMP) is one character, never split.
      {"陈𠀋乙丙丁", 12, "陈𠀋乙丙T丁"}, {"陈甲乙𠀋丁", 12, "陈甲乙𠀋T丁"},
      {"陈甲乙𠀋", 12, "陈甲乙𠀋"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CTreeListData::InsertColumnBreak(QString::fromUtf8(c.text), c.width),
              QString::fromUtf8(c.expected))
        << c.text << " " << c.width;
}

}  // namespace
