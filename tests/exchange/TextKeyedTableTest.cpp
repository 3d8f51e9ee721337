// The import's table of values by name answers as a QHash of the same keys
// would, and TextHash tells apart texts that differ only where a text's last
// units are packed into one word.
#include <gtest/gtest.h>

#include <QHash>
#include <QString>

#include "exchange/CompactTextSet.h"
#include "exchange/TextKeyedTable.h"

namespace {

// Texts that share all but their tails, the empty text, a text and the same
// text with a NUL unit after it, characters beyond the BMP, and enough names
// to make the table grow many times.
QStringList AwkwardKeys() {
  QStringList keys = {"",        QString(QChar(0)), "陈",  QString("陈") + QChar(0), "陈甲",
                      "陈甲乙",  "陈甲乙丙",        "陈甲乙丙丁", "陈甲乙丙丁*1", QStringLiteral("𠀀"),
                      "成员1",   " 成员1",          "成员1 "};
  for (int i = 0; i < 4000; ++i) keys << QStringLiteral("成员%1").arg(i % 2500);
  return keys;
}

TEST(TextKeyedTable, FindsAndMakesValuesAsAHashOfTheSameKeysAcrossItsGrowth) {
  for (const std::size_t reserve : {std::size_t{0}, std::size_t{10}, std::size_t{5000}}) {
    TextKeyedTable<int> table;
    table.Reserve(reserve);
    QHash<QString, int> reference;
    const QStringList keys = AwkwardKeys();
    for (qsizetype i = 0; i < keys.size(); ++i) {
      const QString& key = keys[i];
      const int* found = table.Find(key);
      ASSERT_EQ(found != nullptr, reference.contains(key)) << i;
      if (found) {
        EXPECT_EQ(*found, reference.value(key)) << i;
      }
      // Made value-initialized when absent, then counted up.
      table[key] += static_cast<int>(i) + 1;
      reference[key] += static_cast<int>(i) + 1;
    }
    for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
      const int* found = table.Find(it.key());
      ASSERT_NE(found, nullptr) << it.key().toStdString();
      EXPECT_EQ(*found, it.value());
    }
    EXPECT_EQ(table.Find(QStringLiteral("无此人")), nullptr);
  }
}

TEST(TextKeyedTable, AnEmptyTableFindsNothing) {
  const TextKeyedTable<int> table;
  EXPECT_EQ(table.Find(QString()), nullptr);
  EXPECT_EQ(table.Find(QStringLiteral("陈")), nullptr);
}

TEST(TextHash, TextsDifferingInTheirPackedTailsHashApart) {
  const QStringList texts = {"",   QString(QChar(0)), QString(2, QChar(0)), "a",    QString("a") + QChar(0),
                             "ab", "abc",             "abcd",               "abcde", "bacd"};
  for (qsizetype i = 0; i < texts.size(); ++i)
    for (qsizetype j = i + 1; j < texts.size(); ++j)
      EXPECT_NE(TextHash(texts[i]), TextHash(texts[j])) << i << " " << j;
  EXPECT_EQ(TextHash(QStringLiteral("成员12")), TextHash(QString("成员") + "12"));
  EXPECT_NE(TextHash(QStringLiteral("成员12"), 1), TextHash(QStringLiteral("成员12"), 2));
}

}  // namespace
