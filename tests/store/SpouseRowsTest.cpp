// The wife rows read on a connection of the reading thread's own give what
// the shared connection's row loop gives: every kind of value a column may
// hold comes out as the same text, in the same groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GenealogyFixture.h"
#include "store/PackedRecords.h"
#include "store/SpouseRows.h"
#include "store/Transaction.h"

namespace {

// Each group as text: the husband, then every spouse column of each spouse.
std::vector<std::string> GroupsAsText(const SpouseRows& read) {
  std::vector<std::string> lines;
  for (std::size_t group = 0; group < read.groups.size(); ++group) {
    std::string line(read.HusbandOf(read.groupHusband[group]));
    PackedTexts::Reader reader(read.texts, read.groups[group].offset);
    for (int spouse = 0; spouse < read.groups[group].count; ++spouse)
      for (std::size_t column = 0; column < PackedSpouseColumns().size(); ++column)
        line += '|' + std::string(reader.NextUtf8());
    lines.push_back(line);
  }
  return lines;
}

TEST(SpouseRowsTest, ReadAsideGivesTheValuesTheSharedConnectionGives) {
  GenealogyTest t;
  // Values of every kind, the numbers SQLite formats at their limits among
  // them, put in turn into every column.
  const std::vector<QString> kinds = {"1",      "-9223372036854775808", "9223372036854775807", "2.5",
                                      "-0.0",   "1e300",                "'12'",                "' 7 '",
                                      "'3.9'",  "''",                   "null",                "x'3132'",
                                      "'中文'", "0",                    "'-4'",                "1.0"};
  QStringList columns;
  for (const SpouseColumn& column : PackedSpouseColumns())
    if (QLatin1String(column.name) != QLatin1String("marrylist")) columns << QString::fromLatin1(column.name);
  // Husbands whose spouses stand together in spouse order, one whose
  // spouses are spread over the table and out of order, and marrylist
  // values of mixed kinds.
  const std::vector<std::pair<QString, QString>> rows = {
      {"甲", "1"}, {"甲", "2"}, {"乙", "'2'"}, {"丙", "3"}, {"乙", "1"}, {"丁", "null"},
      {"丁", "2.5"}, {"乙", "x'31'"}, {"戊", "9223372036854775807"}, {"甲", "3"}};
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    CTransaction tx(db);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      QStringList values;
      for (int column = 0; column < columns.size(); ++column)
        values << kinds[(row * 5 + static_cast<std::size_t>(column)) % kinds.size()];
      ASSERT_TRUE(tx.Exec(QStringLiteral("insert into wife (bname, husband, marrylist, %1) values (?, ?, %2, %3)")
                              .arg(columns.join(u','), rows[row].second, values.join(u',')),
                          {t.genealogy, rows[row].first}));
    }
    ASSERT_TRUE(tx.Commit());
  }

  const SpouseRows shared = ReadSpouseRows(t.genealogy);
  ASSERT_TRUE(shared.whole);
  ASSERT_EQ(shared.groups.size(), 5u);
  SpouseRows aside = ReadSpouseRowsAside(t.genealogy).get();
  ASSERT_TRUE(aside.whole);
  EXPECT_EQ(GroupsAsText(aside), GroupsAsText(shared));
}

// A husband whose spouses are spread over the table with the same spouse
// order (one run of rows each, between other husbands' rows): his group
// keeps them in the table's order.
TEST(SpouseRowsTest, SpreadSpousesOfOneOrderKeepTheTablesOrder) {
  GenealogyTest t;
  std::vector<std::string> expected;
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    CTransaction tx(db);
    for (int spouse = 0; spouse < 40; ++spouse) {
      const QString name = QStringLiteral("妻%1").arg(spouse, 2, 10, QLatin1Char('0'));
      ASSERT_TRUE(tx.Exec("insert into wife (bname, husband, name, marrylist) values (?, '甲', ?, 1)",
                          {t.genealogy, name}));
      ASSERT_TRUE(tx.Exec("insert into wife (bname, husband, name, marrylist) values (?, ?, '某', 1)",
                          {t.genealogy, QStringLiteral("乙%1").arg(spouse)}));
      expected.push_back(name.toStdString());
    }
    ASSERT_TRUE(tx.Commit());
  }
  const int nameColumn = [] {
    for (std::size_t column = 0; column < PackedSpouseColumns().size(); ++column)
      if (std::string_view(PackedSpouseColumns()[column].name) == "name") return static_cast<int>(column);
    return -1;
  }();
  ASSERT_GE(nameColumn, 0);
  for (const bool aside : {false, true}) {
    SCOPED_TRACE(aside ? "read aside" : "read on the shared connection");
    SpouseRows read = aside ? ReadSpouseRowsAside(t.genealogy).get() : ReadSpouseRows(t.genealogy);
    ASSERT_TRUE(read.whole);
    std::vector<std::string> names;
    for (std::size_t group = 0; group < read.groups.size(); ++group) {
      if (read.HusbandOf(read.groupHusband[group]) != "甲") continue;
      PackedTexts::Reader reader(read.texts, read.groups[group].offset);
      for (int spouse = 0; spouse < read.groups[group].count; ++spouse)
        for (int column = 0; column < static_cast<int>(PackedSpouseColumns().size()); ++column) {
          const std::string_view text = reader.NextUtf8();
          if (column == nameColumn) names.emplace_back(text);
        }
    }
    EXPECT_EQ(names, expected);
  }
}

}  // namespace
