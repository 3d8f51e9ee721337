// The texts an import keeps, decoded once into blocks that do not move.
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include <string>
#include <vector>

#include "exchange/DecodedTextArena.h"

namespace {

TEST(DecodedTextArena, EveryTextReadsAsDecodedWhileMoreAreAdded) {
  DecodedTextArena arena;
  // The mix covers an empty text, a character of two UTF-16 units (U+20000), and texts of 70,000
  // and 40,000 characters between short ones.
  const std::vector<QString> texts = {QStringLiteral("陈文武"), QStringLiteral("ab"), QString(),
                                      QStringLiteral("a陈\U00020000z"), QString(70000, u'长'),
                                      QStringLiteral("大族"), QString(40000, u'x')};
  std::vector<std::string> utf8;
  for (int round = 0; round < 20; ++round)
    for (const QString& text : texts) utf8.push_back(text.toUtf8().toStdString());
  std::vector<QString> decoded;
  // All 140 texts are decoded before the first is compared, so an earlier text that was moved or
  // overwritten by a later one would show.
  for (const std::string& bytes : utf8) decoded.push_back(arena.Decode(bytes));
  for (std::size_t i = 0; i < decoded.size(); ++i) EXPECT_EQ(decoded[i], texts[i % texts.size()]) << i;
}

}  // namespace
