// The check that lets a UTF-8 file be read without a decoded copy.
#include <gtest/gtest.h>

#include <QStringDecoder>

#include "platform/TextFileDecode.h"

namespace {

struct Utf8Case {
  const char* name;
  QByteArray bytes;
  bool whole;  // valid UTF-8 and no NUL
};

class Utf8Check : public ::testing::TestWithParam<Utf8Case> {};

// The fast check must take exactly what the strict reading takes as UTF-8,
// or a file would be read differently depending on the way it went.
TEST_P(Utf8Check, AgreesWithTheStrictDecoder) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(IsUtf8WithoutNul(c.bytes), c.whole);
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder.decode(c.bytes);
  EXPECT_EQ(!decoder.hasError() && !c.bytes.contains('\0'), c.whole);
  QByteArray utf8;
  QString strict;
  int badLine = 0, strictBadLine = 0;
  const bool read = DecodeTextFileToUtf8Strictly(c.bytes, &utf8, &badLine);
  EXPECT_EQ(read, DecodeTextFileStrictly(c.bytes, &strict, &strictBadLine));
  EXPECT_EQ(badLine, strictBadLine);
  if (read) {
    EXPECT_EQ(utf8, strict.toUtf8());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Check,
    ::testing::Values(
        Utf8Case{"Empty", "", true},
        Utf8Case{"Ascii", "name,sex\r\nabcdefghijklmnopqrstuvwxyz\r\n", true},
        Utf8Case{"Chinese", QStringLiteral("陈文武,男,高氏,大族").toUtf8(), true},
        Utf8Case{"FourByteCharacter", "a\xF0\xA0\x80\x80z", true},
        Utf8Case{"LastCharacter", "\xF4\x8F\xBF\xBF", true},
        Utf8Case{"NulAmongAscii", QByteArray("abcdefgh\0ijklmnop", 17), false},
        Utf8Case{"NulAtTheEnd", QByteArray("ab\0", 3), false},
        Utf8Case{"OverlongSlash", "ab\xC0\xAF", false},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
        Utf8Case{"Surrogate", "\xED\xA0\x80", false},
        Utf8Case{"PastTheLastCharacter", "\xF4\x90\x80\x80", false},
        Utf8Case{"CutShort", QStringLiteral("陈").toUtf8().left(2), false},
        Utf8Case{"LoneContinuation", "abcdefgh\x80", false},
        Utf8Case{"GbkText", "\xB3\xC2\xCE\xC4\xCE\xE4", false},
        Utf8Case{"MarkedUtf8", "\xEF\xBB\xBF" "a", true}),
    [](const auto& info) { return info.param.name; });

TEST(Utf8Reading, KeepsAUtf8FileAsItIsWithoutItsMark) {
  QByteArray utf8;
  int badLine = 0;
  ASSERT_TRUE(DecodeTextFileToUtf8Strictly("\xEF\xBB\xBF" + QStringLiteral("甲,乙").toUtf8(), &utf8, &badLine));
  EXPECT_EQ(utf8, QStringLiteral("甲,乙").toUtf8());
}

}  // namespace
