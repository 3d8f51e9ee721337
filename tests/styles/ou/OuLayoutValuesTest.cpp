#include <gtest/gtest.h>

#include <QSet>

#include "oucolumns/OuLayoutValues.h"

// The driver prints the values by these names; a name given twice would hide
// one value behind another.
TEST(OuLayoutValuesTest, EveryValueHasItsOwnName) {
  OuLayoutValues values;
  values.frontRightEdge = 468;
  values.hideLost = true;
  values.bookName = "张氏族谱";
  const auto named = OuLayoutNamedValues(values);
  QSet<QString> names;
  for (const auto& [name, text] : named) {
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
    names.insert(name);
  }
  QHash<QString, QString> byName;
  for (const auto& [name, text] : named) byName.insert(name, text);
  EXPECT_EQ(byName.value("frontRightEdge"), "468");
  EXPECT_EQ(byName.value("hideLost"), "1");
  EXPECT_EQ(byName.value("shortLine"), "0");
  EXPECT_EQ(byName.value("bookName"), "张氏族谱");
}
