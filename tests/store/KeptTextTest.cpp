#include <gtest/gtest.h>

#include <string>

#include "store/KeptText.h"

namespace {

// Kept texts read as QString::fromUtf8 reads the same bytes, broken ones
// included, and take no more room than they need.
TEST(KeptTextTest, DecodesAsFromUtf8AtItsOwnSize) {
  const std::string cases[] = {
      "",
      "a",
      "陈文武[高氏][一世][行一][1533-02-22~1612]",
      "\xF0\xA0\x80\x80\xE4\xB8\x80",  // beyond the basic plane, then 一
      "\xE4\xB8",                      // cut inside a character
      "a\xFF" "b\xC0\x80",             // bytes no UTF-8 has, an overlong form
      "\xED\xA0\x80",                  // an encoded surrogate
      "\xEF\xBB\xBF" "甲",             // a byte order mark first
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes);
    const QString expected = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString kept = KeptTextFromUtf8(bytes);
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(kept.isNull(), expected.isNull());
    EXPECT_LE(kept.capacity(), kept.size() + 1);
  }
}

}  // namespace
