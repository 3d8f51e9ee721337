// The page maps of a layout pass: keys, their order, and the lookups.
#include <gtest/gtest.h>

#include "booktext/BookText.h"
#include "booktext/PageMaps.h"
#include "MiniGenealogy.h"
#include "TestSupport.h"
#include "store/QXDataBase.h"

namespace {

class PageMaps : public ::testing::Test {
 protected:
  PageMaps() : pages(records, g.tree), words(g.tree, g.tree.Config(), &records) {
    g.Add(QStringLiteral("陈父"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
  }
  // A member of generation 2 under 陈父.
  void AddSon(const QString& name) {
    g.Add(name, QStringLiteral("男"), QStringLiteral("陈父")).gene = QStringLiteral("2");
  }
  // The generation's entries in key order: key suffix after the pinyin,
  // member and page.
  QStringList Entries(int gene) const {
    QStringList out;
    for (const auto& [key, entry] : records.m_pageMap.at(gene))
      out << key + u'|' + entry.member + u'|' + entry.name + u'|' + QString::number(entry.page);
    return out;
  }
  MiniGenealogy g;
  BookPageRecords records;
  CPageMaps pages;
  CBookText words;
};

TEST_F(PageMaps, OnePrintNameOneSeriesOtherNamesOfThatPinyinTheNext) {
  // 一 and 衣 are both yi.
  AddSon(QStringLiteral("一"));
  AddSon(QStringLiteral("衣"));
  AddSon(QStringLiteral("一*1"));
  ASSERT_EQ(CPageMaps::PinyinOf(QStringLiteral("衣")), QStringLiteral("yi"));
  pages.RecordMemberPage(QStringLiteral("一"), 3);
  pages.RecordMemberPage(QStringLiteral("衣"), 4);
  pages.RecordMemberPage(QStringLiteral("一*1"), 5);  // keyed by its print name 一
  pages.RecordMemberPage(QStringLiteral("一"), 6);
  pages.RecordMemberPage(QStringLiteral("陈父"), 1);
  EXPECT_EQ(Entries(2), (QStringList{"yi101|一|一|3", "yi102|一*1|一|5", "yi103|一|一|6", "yi201|衣|衣|4"}));
  EXPECT_EQ(Entries(1), (QStringList{"chenfu101|陈父|陈父|1"}));
}

// A run's pages join the genealogy's own under the member, not his print
// name: a second 一 (stored as 一*1) stays in his generation with his key.
TEST_F(PageMaps, RunPagesKeepTheMemberTheyWereRecordedFor) {
  AddSon(QStringLiteral("一*1"));
  pages.RecordMemberPage(QStringLiteral("一*1"), 5);
  BookPageRecords session;
  CPageMaps(session, g.tree).TakeRunPages(records, QStringLiteral("su0"));
  ASSERT_EQ(session.m_pageMap.count(0), 0u);
  ASSERT_EQ(session.m_pageMap.count(2), 1u);
  const auto& [key, entry] = *session.m_pageMap.at(2).begin();
  EXPECT_EQ(key + u'|' + entry.member + u'|' + entry.name + u'|' + QString::number(entry.page), QStringLiteral("yi101|一*1|一|5"));
}

// The index keeps one entry a member, the first page the last print that
// placed him put him on, whichever book it was: a print replaces the
// entries of the members it placed and leaves every other entry; the
// entries left keep their order under keys without holes.
TEST_F(PageMaps, EachMemberKeepsThePageOfTheLastPrintThatPlacedHim) {
  for (const char* name : {"甲", "乙", "丙"}) AddSon(QString::fromUtf8(name));
  BookPageRecords session;
  CPageMaps index(session, g.tree);
  const auto print = [&](const char* book, std::initializer_list<std::pair<const char*, int>> placed) {
    BookPageRecords run;
    CPageMaps runPages(run, g.tree);
    for (const auto& [name, page] : placed) runPages.RecordMemberPage(QString::fromUtf8(name), page);
    index.TakeRunPages(run, QString::fromUtf8(book));
  };
  const auto entries = [&] {
    QStringList out;
    for (const auto& [generation, map] : session.m_pageMap)
      for (const auto& [key, entry] : map)
        out << QStringLiteral("%1|%2|%3|%4").arg(key, entry.member).arg(entry.page).arg(entry.book);
    return out;
  };
  print("su0", {{"甲", 3}, {"乙", 4}, {"甲", 6}, {"丙", 5}});  // 甲 twice in one print: his first page
  EXPECT_EQ(entries(), (QStringList{"bing101|丙|5|su0", "jia101|甲|3|su0", "yi101|乙|4|su0"}));
  print("ou0", {{"甲", 10}, {"乙", 11}});
  EXPECT_EQ(entries(), (QStringList{"bing101|丙|5|su0", "jia101|甲|10|ou0", "yi101|乙|11|ou0"}));
  print("su0", {{"甲", 7}});  // a branch print: 乙 and 丙 keep their pages
  EXPECT_EQ(entries(), (QStringList{"bing101|丙|5|su0", "jia101|甲|7|su0", "yi101|乙|11|ou0"}));
  for (int again = 0; again < 10; ++again) print("ou0", {{"甲", 20 + again}, {"乙", 21}});
  EXPECT_EQ(entries(), (QStringList{"bing101|丙|5|su0", "jia101|甲|29|ou0", "yi101|乙|21|ou0"}));
  // A print that placed nobody (or a book without generation pages) changes nothing.
  print("gua", {});
  EXPECT_EQ(entries().size(), 3);
}

// Series go on past nine: the tenth and further names of one pinyin are
// kept, in the order of their series, after the first nine.
TEST_F(PageMaps, ATenthNameOfOnePinyinGetsItsOwnEntry) {
  const QStringList names = QString::fromUtf8("一衣医依伊壹揖铱仪夷移").split(QString(), Qt::SkipEmptyParts);
  for (const QString& name : names) {
    AddSon(name);
    ASSERT_EQ(CPageMaps::PinyinOf(name), QStringLiteral("yi")) << name.toStdString();
  }
  for (int i = 0; i < names.size(); ++i) pages.RecordMemberPage(names[i], i + 1);
  pages.RecordMemberPage(names[9], 20);
  const auto& entries = records.m_pageMap.at(2);
  ASSERT_EQ(entries.size(), 12u);
  QStringList inKeyOrder;
  for (const auto& [key, entry] : entries) inKeyOrder << entry.member + QString::number(entry.page);
  QStringList expected;
  for (int i = 0; i < names.size(); ++i) {
    expected << names[i] + QString::number(i + 1);
    if (i == 9) expected << names[i] + QStringLiteral("20");
  }
  EXPECT_EQ(inKeyOrder, expected);
  // Keys of another, longer pinyin still sort after every yi key.
  AddSon(QStringLiteral("因"));
  pages.RecordMemberPage(QStringLiteral("因"), 30);
  EXPECT_EQ(records.m_pageMap.at(2).rbegin()->second.member, QStringLiteral("因"));
}

TEST_F(PageMaps, SeriesKeys) {
  struct Case {
    int series, place;
    const char* key;
  };
  const Case cases[] = {{1, 1, "101"}, {1, 99, "199"}, {9, 1, "901"}, {9, 99, "999"}, {10, 1, "9:001001"},
                        {12, 3, "9:001203"}};
  for (const Case& c : cases) EXPECT_EQ(CPageMaps::SeriesKey(c.series, c.place), QString::fromUtf8(c.key));
}

TEST_F(PageMaps, FirstPageStaysAndUnknownMembersLiveInGenerationZero) {
  AddSon(QStringLiteral("甲"));
  pages.RecordMemberFirstPage(QStringLiteral("甲"), 7);
  pages.RecordMemberFirstPage(QStringLiteral("甲"), 9);
  EXPECT_EQ(words.GetMemberPage(QString(), QStringLiteral("甲")), 7);
  EXPECT_EQ(words.GetMemberPage(QStringLiteral("2"), QStringLiteral("甲")), 7);
  EXPECT_EQ(words.GetMemberPage(QStringLiteral("3"), QStringLiteral("甲")), 0);
  EXPECT_EQ(words.GetMemberPage(QString(), QStringLiteral("无此人")), 0);
  pages.RecordMemberFirstPage(QStringLiteral("无此人"), 4);
  EXPECT_EQ(words.GetMemberPage(QString(), QStringLiteral("无此人")), 4);
  EXPECT_EQ(records.m_pageByName.at(0).at(QStringLiteral("无此人")), 4);
  pages.ClearFirstPages();
  EXPECT_EQ(words.GetMemberPage(QString(), QStringLiteral("甲")), 0);
}

TEST_F(PageMaps, IndexNumbersSortAsTextAndTheLastMatchWins) {
  AddSon(QStringLiteral("甲"));
  AddSon(QStringLiteral("乙"));
  for (int page = 1; page <= 10; ++page)
    pages.AddIndexEntry(page == 2 || page == 10 ? QStringLiteral("甲") : QStringLiteral("乙"), page);
  QStringList keys;
  for (const auto& [key, entry] : records.m_pageIndex.at(2)) keys << key;
  EXPECT_EQ(keys.mid(0, 3), (QStringList{"jia10", "jia2", "yi1"}));
  EXPECT_EQ(keys.last(), QStringLiteral("yi9"));
  // jia2 has the greater key.
  EXPECT_EQ(words.GetMemberIndexPage(QString(), QStringLiteral("甲")), 2);
  EXPECT_EQ(words.GetMemberIndexPage(QStringLiteral("1"), QStringLiteral("甲")), 0);
  pages.ClearIndexPages();
  EXPECT_TRUE(records.m_pageIndex.empty());
  pages.AddIndexEntry(QStringLiteral("甲"), 11);
  EXPECT_EQ(records.m_pageIndex.at(2).begin()->first, QStringLiteral("jia1"));
}

TEST(PageLinks, PaddedOnlyInThePaddedMode) {
  using Links = CBookText::ChildrenLinks;
  struct Case {
    int page;
    Links links;
    const char* text;
  };
  const Case cases[] = {{7, Links::None, "7"},        {7, Links::Page, "7"},          {7, Links::PaddedPage, "0007"},
                        {0, Links::PaddedPage, "0000"}, {10000, Links::PaddedPage, "10000"}, {10000, Links::Page, "10000"}};
  for (const Case& c : cases) EXPECT_EQ(CBookText::FormatPageLink(c.page, c.links), QString::fromUtf8(c.text)) << c.page;
}

// Only the open genealogy's rows go, whatever its name holds.
TEST(PageTable, DeletesTheOpenGenealogysRowsOnly) {
  TempWorkingFolder folder;
  MiniGenealogy g(QStringLiteral("陈氏' or '1'='1"));
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  for (const char* genealogy : {"陈氏' or '1'='1", "李氏"})
    ASSERT_TRUE(db.ExecSQL("insert into page (bname,name,page) values (?,'甲',1)", {QString::fromUtf8(genealogy)}));
  BookPageRecords records;
  EXPECT_TRUE(CPageMaps(records, g.tree).DeletePageTable());
  ASSERT_TRUE(db.Open("select bname from page"));
  ASSERT_FALSE(db.Eof());
  EXPECT_EQ(db.GetString("bname"), QStringLiteral("李氏"));
  db.MoveNext();
  EXPECT_TRUE(db.Eof());
}

}  // namespace
