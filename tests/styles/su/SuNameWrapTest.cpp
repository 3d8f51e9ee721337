// Long bracketed names of member texts broken into columns.
#include <gtest/gtest.h>

#include "pages/NameWrap.h"

namespace {

TEST(SuNameWrap, BreaksAfterTwelveOrTenBytesOfTheName) {
  struct Case {
    const char* what;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"four characters stay whole", "[欧阳文华]T生于1900", "[欧阳文华]T生于1900"},
      {"five characters: a break after four", "[欧阳文华德]T生", "[欧阳文华T德]T生"},
      {"eight characters: no break after the last piece", "[一二三四五六七八]T", "[一二三四T五六七八]T"},
      {"Latin letters: a break after ten", "[abcdefghijklm]T", "[abcdefghijTklm]T"},
      {"text before the name is kept", "承3页[欧阳文华德]T", "承3页[欧阳文华T德]T"},
      {"no name block", "生于1900", "生于1900"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapLongName(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.what;
}

TEST(SuNameWrap, TheOlderWrapBreaksAWholeTextAfterNineOrEightBytes) {
  const struct {
    const char* what;
    const char* text;
    const char* expected;
  } cases[] = {
      {"three characters stay whole", "欧阳文", "欧阳文"},
      {"seven characters: a break after every three", "一二三四五六七", "一二三T四五六T七"},
      {"six characters: no break after the last piece", "一二三四五六", "一二三T四五六"},
      {"Latin letters: a break after eight", "abcdefghijk", "abcdefghTijk"},
      {"two letters then characters: a break where the count lands on eight", "ab一二三四", "ab一二T三四"},
      {"a letter then characters: past nine unbroken", "a一二三四", "a一二三四"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WrapLongTextOld(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.what;
}

// However long, every character of a name is kept and broken every four.
TEST(SuNameWrap, NamesOfAnyLengthAreWrappedWhole) {
  const QString name = QString(u'甲').repeated(400);
  const QString wrapped = WrapLongName(u'[' + name + QStringLiteral("]T后"));
  EXPECT_EQ(wrapped.count(u'甲'), 400);
  EXPECT_EQ(wrapped.count(u'T'), 99 + 1);
  EXPECT_TRUE(wrapped.endsWith(QStringLiteral("甲]T后")));
}

struct Wrap {
  const char* text;
  const char* wrapped;
};

class WrapLongNameTable : public ::testing::TestWithParam<Wrap> {};

TEST_P(WrapLongNameTable, BreaksNamesIntoColumnsOfFour) {
  EXPECT_EQ(WrapLongName(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().wrapped));
}

INSTANTIATE_TEST_SUITE_P(
    Names, WrapLongNameTable,
    ::testing::Values(
        Wrap{"[陈甲乙丙]T长子", "[陈甲乙丙]T长子"},
        Wrap{"[陈甲乙丙丁]T长子", "[陈甲乙丙T丁]T长子"},
        Wrap{"[一二三四五六七八]T", "[一二三四T五六七八]T"},
        // The text before the name is kept whether the name wraps or not.
        Wrap{"前[一二三四五]T后", "前[一二三四T五]T后"},
        Wrap{"前[一二三]T后", "前[一二三]T后"},
        // No name run: the input as it was.
        Wrap{"陈甲乙丙丁T长子", "陈甲乙丙丁T长子"},
        Wrap{"[陈甲乙丙丁", "[陈甲乙丙丁"},
        Wrap{"]T前[陈甲乙丙丁", "]T前[陈甲乙丙丁"},
        // Three Chinese characters and one ASCII are 10 bytes: unchanged,
        // and in a longer name the break falls after them.
        Wrap{"[一二三a]T", "[一二三a]T"},
        Wrap{"[一二三a四五]T", "[一二三aT四五]T"},
        // Counts 1, 2, 5, 8, 11, 14 ... never meet 10 or 12.
        Wrap{"[ab一二三四五]T", "[ab一二三四五]T"},
        // A character outside the BMP is one character, never split.
        Wrap{"[𠀀一二三四]T", "[𠀀一二三T四]T"},
        Wrap{"[一二三𠀀]T", "[一二三𠀀]T"}));

}  // namespace
