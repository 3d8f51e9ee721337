// The set of texts kept in one buffer answers as a set of strings would.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>

#include "exchange/CompactTextSet.h"

namespace {

TEST(CompactTextSet, TellsNewTextsFromRepeatsAcrossItsGrowth) {
  CompactTextSet set;
  QSet<QString> reference;
  // Prefixes of one another, the empty text, characters beyond the BMP and
  // enough texts to make the table grow many times.
  QStringList texts = {"", "陈", "陈甲", "陈甲1", "陈", "", QStringLiteral("𠀀"), "陈甲"};
  for (int i = 0; i < 5000; ++i) texts << QStringLiteral("成员%1").arg(i % 3000);
  for (const QString& text : texts) {
    const bool isNew = !reference.contains(text);
    reference.insert(text);
    EXPECT_EQ(set.Insert(text), isNew) << text.toStdString();
  }
  EXPECT_EQ(set.Size(), static_cast<std::size_t>(reference.size()));
}

TEST(CompactTextSet, AReservedSetHoldsTheSameAsAGrownOne) {
  CompactTextSet reserved;
  reserved.Reserve(100);
  CompactTextSet grown;
  for (int i = 0; i < 300; ++i) {
    const QString text = QString::number(i % 150);
    EXPECT_EQ(reserved.Insert(text), grown.Insert(text)) << i;
  }
  EXPECT_EQ(reserved.Size(), 150u);
}

}  // namespace
