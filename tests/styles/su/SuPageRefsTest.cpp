// The page numbers of the cross-references between the blocks of a Su tree
// book, and the marks made from them.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "booktext/PageMaps.h"
#include "vertical/SuPageRefs.h"

namespace {

// A member in a band of a block, and the page its reference gives.
struct RefCase {
  const char* what;
  const char* member;
  // The band follows from this and the generation: generation 6 is in the top band of a block
  // starting at 6, the third of one starting at 4 and the bottom band of one starting at 2.
  int blockFirst;
  int generation;
  // Empty when the member gets no reference, which is not the same as a page 0.
  std::optional<int> expected;
};

TEST(SuMemberPageRef, TopBandGivesTheClosingPageBottomBandTheHeadingPage) {
  // Pages are kept per member in the order they are added, and that order carries the meaning: the
  // top band takes the first page (8) and the bottom band the second (15). With a single page, as
  // for 德昌, even the top band gets nothing. Generation 1 of block 1 gets nothing either, though it
  // stands in the top band.
  SuMemberPageLists lists;
  lists.Add(QStringLiteral("德明"), 8);
  lists.Add(QStringLiteral("德明"), 15);
  lists.Add(QStringLiteral("德昌"), 9);
  const RefCase cases[] = {
      {"top band", "德明", 6, 6, 8},
      {"bottom band", "德明", 2, 6, 15},
      {"third band", "德明", 4, 6, std::nullopt},
      {"the genealogy's first generation", "德明", 1, 1, std::nullopt},
      {"only one page recorded", "德昌", 6, 6, std::nullopt},
      {"no page recorded", "无此人", 6, 6, std::nullopt},
  };
  for (const RefCase& c : cases)
    EXPECT_EQ(LookupMemberPageRef(lists, QString::fromUtf8(c.member), c.blockFirst, c.generation, 1), c.expected)
        << c.what;
  // Pages of an earlier pass would otherwise stay in front of the new ones, and the lookup goes by
  // their order.
  lists.Clear();
  EXPECT_EQ(LookupMemberPageRef(lists, QStringLiteral("德明"), 6, 6, 1), std::nullopt) << "a new layout pass";
}

// The older lookup: one recorded page answers, and it answers both bands.
TEST(SuMemberPageRef, OlderLookupTakesTheFirstPageOfOneOrMore) {
  SuMemberPageLists lists;
  lists.Add(QStringLiteral("德明"), 8);
  lists.Add(QStringLiteral("德明"), 15);
  lists.Add(QStringLiteral("德昌"), 9);
  // The same members and blocks as for the newer lookup, with two differences: the bottom band
  // gives 8 instead of 15, and the single page 9 of 德昌 is enough.
  const RefCase cases[] = {
      {"top band", "德明", 6, 6, 8},
      {"bottom band: still the first page", "德明", 2, 6, 8},
      {"only one page recorded", "德昌", 6, 6, 9},
      {"third band", "德明", 4, 6, std::nullopt},
      {"the genealogy's first generation", "德明", 1, 1, std::nullopt},
      {"no page recorded", "无此人", 2, 6, std::nullopt},
  };
  for (const RefCase& c : cases)
    EXPECT_EQ(LookupMemberPageRefOld(lists, QString::fromUtf8(c.member), c.blockFirst, c.generation, 1), c.expected)
        << c.what;
}

TEST(SuPageMapRef, ParentInTheTopBandFirstChildElsewhereLastRecordingWins) {
  // A single line of descent, 文华, 德明, 子安: the third argument names the parent, so 德明 has both a
  // parent and a child to refer to.
  MiniGenealogy g;
  g.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
  g.Add(QStringLiteral("德明"), QStringLiteral("男"), QStringLiteral("文华")).gene = QStringLiteral("2");
  g.Add(QStringLiteral("子安"), QStringLiteral("男"), QStringLiteral("德明")).gene = QStringLiteral("3");
  BookPageRecords records;
  // The maps write into the records they are given, and the lookup below reads those records
  // directly, so both must use the same object.
  CPageMaps maps(records, g.tree);
  maps.RecordMemberPage(QStringLiteral("文华"), 4);
  // Replaces page 4, so a reference to 文华 gives 11.
  maps.RecordMemberPage(QStringLiteral("文华"), 11);
  maps.RecordMemberPage(QStringLiteral("子安"), 20);
  const RefCase cases[] = {
      {"top band: the parent's last page", "德明", 2, 2, 11},
      {"third band: the first child's page", "德明", 0, 2, 20},
      {"a member without children", "子安", 0, 3, std::nullopt},
      {"a top member's parent is the genealogy", "文华", 1, 1, std::nullopt},
      {"an unknown member", "无此人", 2, 2, std::nullopt},
  };
  for (const RefCase& c : cases)
    EXPECT_EQ(LookupPageFromPageMap(records, g.tree, QString::fromUtf8(c.member), c.blockFirst, c.generation), c.expected)
        << c.what;
}

TEST(SuPageMark, AnUnknownPageGivesNoMark) {
  EXPECT_EQ(PageMarkText(QStringLiteral("▲{%1}"), 7), QStringLiteral("▲{7}"));
  EXPECT_EQ(PageMarkText(QStringLiteral("▲{%1}"), std::nullopt), QString());
  // The whole mark is dropped, fixed text included, so no 承 or 页 is left standing around a missing
  // number.
  EXPECT_EQ(PageMarkText(QStringLiteral("承%1页T"), std::nullopt), QString());
}

}  // namespace
