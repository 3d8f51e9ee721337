#include <gtest/gtest.h>

#include <string>

#include "store/KeptText.h"

namespace {

// Kept texts read as QString::fromUtf8 reads the same bytes, broken ones
// included, and take no more room than they need.
const std::string kCases[] = {
      "",
      "a",
      "陈文武[高氏][一世][行一][1533-02-22~1612]",
      "\xF0\xA0\x80\x80\xE4\xB8\x80",  // beyond the basic plane, then 一
      "\xE4\xB8",                      // cut inside a character
      "a\xFF" "b\xC0\x80",             // bytes no UTF-8 has, an overlong form
      "\xED\xA0\x80",                  // an encoded surrogate
      "\xEF\xBB\xBF" "甲",             // a byte order mark first
      "1900\xEF\xBB\xBF" "甲",         // ASCII, then a byte order mark
      "1900-\xE4\xB8",                // ASCII, then a cut character
};

TEST(KeptTextTest, DecodesAsFromUtf8AtItsOwnSize) {
  for (const std::string& bytes : kCases) {
    SCOPED_TRACE(bytes);
    const QString expected = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString kept = KeptTextFromUtf8(bytes);
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(kept.isNull(), expected.isNull());
    EXPECT_LE(kept.capacity(), kept.size() + 1);
  }
}

// An item text made of a decoded name and stored bytes reads as the whole
// text's bytes decoded at once would, a piece with a byte order mark first
// or a character cut at its end included, and is allocated at its size.
TEST(KeptTextTest, ABuilderDecodesEachPieceAsTheWholeTextWouldRead) {
  KeptTextBuilder builder;
  for (const std::string& bytes : kCases) {
    SCOPED_TRACE(bytes);
    const QString name = QStringLiteral("陈\U00020000");
    builder += name;
    builder += "[";
    builder += std::string_view(bytes);
    builder += "][";
    builder += std::string_view(bytes);
    builder += "]";
    const std::string whole = name.toStdString() + "[" + bytes + "][" + bytes + "]";
    const QString text = builder.Take();
    EXPECT_EQ(text, QString::fromUtf8(whole.data(), static_cast<qsizetype>(whole.size())));
    EXPECT_LE(text.capacity(), text.size() + 1);
  }
  EXPECT_TRUE(builder.Take().isEmpty());  // taken: the builder starts again
}

}  // namespace
