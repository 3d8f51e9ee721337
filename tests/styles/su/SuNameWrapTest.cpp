// Long bracketed names of member texts broken into columns.
#include <gtest/gtest.h>

#include "styles/su/SuNameWrap.h"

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
      {"no name block", "生于1900", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WrapLongName(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.what;
}

// However long, every character of a name is kept and broken every four.
TEST(SuNameWrap, NamesOfAnyLengthAreWrappedWhole) {
  const QString name = QString(u'甲').repeated(400);
  const QString wrapped = WrapLongName(u'[' + name + QStringLiteral("]T后"));
  EXPECT_EQ(wrapped.count(u'甲'), 400);
  EXPECT_EQ(wrapped.count(u'T'), 99 + 1);
  EXPECT_TRUE(wrapped.endsWith(QStringLiteral("甲]T后")));
}

TEST(SuNameWrap, TextWithoutANameBlockStaysWhole) {
  EXPECT_EQ(WrapNameIfBracketed(QStringLiteral("]T在前[甲")), QStringLiteral("]T在前[甲"));
  EXPECT_EQ(WrapNameIfBracketed(QStringLiteral("生于1900")), QStringLiteral("生于1900"));
}

}  // namespace
