#include <gtest/gtest.h>

#include "GenealogyFixture.h"
#include "pages/BookRunsKept.h"

namespace {

BookPageRecords RecordsWith(const QString& member, int page) {
  BookPageRecords records;
  records.m_pageByName[1][member] = page;
  return records;
}

BookTypesetPages TypesetOf(const QString& layout, const QString& member, int page) {
  return {layout, {{member, {page}}}};
}

// Each part of a record replaces what is kept only when the run left it;
// the brief-lineage mark, once set, stays for the genealogy.
TEST(BookRunsKeptTest, KeepsWhatEachRunLeftAndNothingElse) {
  BookRunsKept kept;
  BookRunRecord first;
  first.pageRecords = RecordsWith(QStringLiteral("甲"), 3);
  first.typeset = TypesetOf(QStringLiteral("five"), QStringLiteral("甲"), 3);
  first.briefLineageLayout = true;
  kept.Keep(first);

  // A run that left nothing (a refused one, a print without pages).
  kept.Keep(BookRunRecord{});
  EXPECT_EQ(kept.pageRecords.m_pageByName[1][QStringLiteral("甲")], 3);
  EXPECT_EQ(kept.typeset.layout, QStringLiteral("five"));
  EXPECT_TRUE(kept.briefLineageLayout);

  // A typeset pass that was started and stopped empties the typeset pages.
  BookRunRecord stopped;
  stopped.typeset = BookTypesetPages{};
  stopped.pageRecords = RecordsWith(QStringLiteral("乙"), 5);
  kept.Keep(stopped);
  EXPECT_TRUE(kept.typeset.layout.isEmpty());
  EXPECT_TRUE(kept.typeset.pages.empty());
  EXPECT_EQ(kept.pageRecords.m_pageByName[1].count(QStringLiteral("甲")), 0u);
  EXPECT_EQ(kept.pageRecords.m_pageByName[1][QStringLiteral("乙")], 5);
  EXPECT_TRUE(kept.briefLineageLayout);
}

// What the runs left belongs to the session it was kept in: the same open
// genealogy finds it again, another tree has its own, and a genealogy
// opened again (or another one) starts with nothing.
TEST(BookRunsKeptTest, TheKeeperEmptiesWhatItKeptWhenAnotherSessionStarts) {
  GenealogyTest t;
  CTreeListData data;
  ASSERT_TRUE(data.OpenGenealogy(t.genealogy, data.OpenOptions()));
  CTreeListData other;
  ASSERT_TRUE(other.OpenGenealogy(t.genealogy, other.OpenOptions()));

  BookRunsKeeper keeper;
  keeper.For(data).briefLineageLayout = true;
  keeper.For(data).typeset = TypesetOf(QStringLiteral("five"), QStringLiteral("甲"), 2);
  EXPECT_TRUE(keeper.For(data).briefLineageLayout);
  EXPECT_EQ(keeper.For(data).typeset.layout, QStringLiteral("five"));
  EXPECT_FALSE(keeper.For(other).briefLineageLayout);

  ASSERT_TRUE(data.OpenGenealogy(t.genealogy, data.OpenOptions()));
  EXPECT_FALSE(keeper.For(data).briefLineageLayout);
  EXPECT_TRUE(keeper.For(data).typeset.layout.isEmpty());

  keeper.For(data).briefLineageLayout = true;
  data.CloseGenealogy();
  EXPECT_FALSE(keeper.For(data).briefLineageLayout);
}

}  // namespace
