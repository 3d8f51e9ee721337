#include <gtest/gtest.h>

#include "store/TextConvert.h"

namespace {

using namespace std::string_literals;

TEST(TextConvertTest, EmptyTextStaysEmptyInEveryDirection) {
  EXPECT_TRUE(Utf8ToWide("").isEmpty());
  EXPECT_TRUE(WideToUtf8(QString()).empty());
  EXPECT_TRUE(AnsiToWide("").isEmpty());
  EXPECT_TRUE(WideToAnsi(QString()).empty());
}

TEST(TextConvertTest, TextAfterEmbeddedNulIsNotConverted) {
  EXPECT_EQ(Utf8ToWide("陈\0明"s), QStringLiteral("陈"));
  EXPECT_EQ(WideToUtf8(QStringLiteral("陈") + QChar(u'\0') + QStringLiteral("明")), "陈");
  EXPECT_EQ(AnsiToWide("\xB3\xC2\0\xC3\xF7"s), QStringLiteral("陈"));
  EXPECT_EQ(WideToAnsi(QStringLiteral("陈") + QChar(u'\0') + QStringLiteral("明")), "\xB3\xC2");
  // A text that starts with NUL is empty, whatever follows.
  EXPECT_TRUE(AnsiToWide("\0\xFF"s).isEmpty());
}

TEST(TextConvertTest, RoundTripsKeepChineseAndAscii) {
  const QString text = QStringLiteral("O'Brien 陈氏族谱 1999，園");
  EXPECT_EQ(Utf8ToWide(WideToUtf8(text)), text);
  EXPECT_EQ(AnsiToWide(WideToAnsi(text)), text);
  // GBK bytes as the old data format and the pinyin input hold them.
  EXPECT_EQ(WideToAnsi(QStringLiteral("陈園")), "\xB3\xC2\x88\x40");
}

TEST(TextConvertTest, AnsiToWideOfInvalidGbkGivesError) {
  const std::string cases[] = {
      "\xFF",           // no GBK byte
      "abc\xB3",        // lead byte without its trail byte
      "\x81\x20",       // lead byte followed by a byte that is no trail byte
      "\xB3\xC2\x81\x7F",  // 0x7F is never a trail byte
      "\xB3\xC2\xFF\xA1 ",  // 0xFF in the middle of the text
  };
  for (const auto& bytes : cases)
    EXPECT_EQ(AnsiToWide(bytes), QStringLiteral("error")) << testing::PrintToString(bytes);
}

TEST(TextConvertTest, AnsiToWideOfLongValidTextGivesAllItsCharacters) {
  std::string gbk;
  QString expected;
  for (int i = 0; i < 5000; ++i) {
    gbk += "\xB3\xC2" "a";
    expected += QStringLiteral("陈a");
  }
  EXPECT_EQ(AnsiToWide(gbk), expected);
}

TEST(TextConvertTest, WideToAnsiReplacesCharactersGbkLacks) {
  // One '?' per missing character (a surrogate pair included), the rest kept.
  EXPECT_EQ(WideToAnsi(QStringLiteral("a😀陈한b")), "a?\xB3\xC2?b");
}

TEST(TextConvertTest, IllFormedUtf8BecomesReplacementCharacter) {
  const QString text = Utf8ToWide("a\xC3(b");
  EXPECT_EQ(text, QStringLiteral("a\uFFFD(b"));
}

}  // namespace
