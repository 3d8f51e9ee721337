// A member table row: its texts kept in one string read back column by column.
#include <gtest/gtest.h>

#include "tools/MemberListRow.h"

namespace {

using Texts = std::array<std::string_view, kMemberListColumns>;

QStringList Columns(const MemberListRow& row) { return row; }

TEST(MemberListRow, ColumnsReadBackAsGiven) {
  struct Case {
    const char* what;
    QStringList given;
    QStringList expected;  // the first columns; the rest are empty
  };
  const Case cases[] = {
      {"empty row", {}, {}},
      {"short row", {"甲", "男"}, {"甲", "男"}},
      {"empty in between", {"", "男", "", "李氏"}, {"", "男", "", "李氏"}},
      {"beyond BMP", {QString::fromUcs4(U"\U00020000乙"), "x"}, {QString::fromUcs4(U"\U00020000乙"), "x"}},
  };
  for (const Case& c : cases) {
    const MemberListRow row(c.given);
    QStringList expected = c.expected;
    while (expected.size() < kMemberListColumns) expected << QString();
    EXPECT_EQ(Columns(row), expected) << c.what;
    EXPECT_EQ(row.join(u'|'), expected.join(u'|')) << c.what;
    EXPECT_EQ(row.value(kMemberListColumns), QString()) << c.what;
    EXPECT_EQ(row.value(-1), QString()) << c.what;
  }
}

TEST(MemberListRow, FromUtf8KeepsEachColumnApart) {
  Texts texts{};
  texts[0] = "陈甲";
  texts[2] = "李氏,王氏";
  texts[23] = "江西";
  const MemberListRow row = MemberListRow::FromUtf8(texts);
  EXPECT_EQ(row.at(0), "陈甲");
  EXPECT_EQ(row.at(1), "");
  EXPECT_EQ(row.at(2), "李氏,王氏");
  EXPECT_EQ(row.at(23), "江西");
  QStringList same = {"陈甲", "", "李氏,王氏"};
  while (same.size() < kMemberListColumns - 1) same << QString();
  EXPECT_TRUE(row == MemberListRow(same + QStringList{"江西"}));
  EXPECT_FALSE(row == MemberListRow(same));
  EXPECT_EQ(row.join(u'|'), "陈甲||李氏,王氏" + QString(21, u'|') + "江西");
}

// A column whose bytes end inside a character reads as the database's own
// reader would read it, and the next column is not swallowed by it.
TEST(MemberListRow, ABrokenCharacterStaysInItsColumn) {
  const std::string cut = std::string("陈").substr(0, 2);
  Texts texts{};
  texts[0] = cut;
  texts[1] = "男";
  const MemberListRow row = MemberListRow::FromUtf8(texts);
  EXPECT_EQ(row.at(0), QString::fromUtf8(cut.data(), qsizetype(cut.size())));
  EXPECT_EQ(row.at(1), "男");
}

}  // namespace
