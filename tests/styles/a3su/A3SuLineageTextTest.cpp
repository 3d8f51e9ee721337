// The lineage chart's member texts and the page records its print leaves
// for the network upload.
#include <gtest/gtest.h>

#include "../../booktext/MemberTextFamily.h"
#include "booktext/PrintSetMap.h"
#include "styles/a3su/A3SuLineageAddressColumns.h"
#include "styles/a3su/A3SuLineageFrame.h"
#include "styles/a3su/A3SuLineagePolicies.h"

namespace {

// Fixes the first and last arguments of MemberTextOptions::Lineage at false, so a case can vary
// only the hidden spouses and the dropped rank.
MemberTextOptions LineageOptions(bool hideSpouses = false, bool cancelRank = false) {
  return MemberTextOptions::Lineage(false, hideSpouses, cancelRank, false);
}

TEST(A3SuLineageText, HeirMarkRankWordSpouseColumnsAndHiddenSpouses) {
  struct Case {
    const char* what;
    const char* member;
    // A plain function pointer, so a setup lambda can't capture anything; nullptr leaves the
    // family as Family builds it.
    void (*setup)(Family&);
    MemberTextOptions options;
    // The first generation of the block. 德明 is of generation 2, so 1 puts him in the second band
    // and 2 in the first, which decides whether an heir text becomes a reversed mark or the rank
    // word.
    int blockFirst;
    const char* text;
  };
  const Case cases[] = {
      {"plain second son", "德明", nullptr, LineageOptions(), 1, "[德明]T文华次子，母王氏，生于1950年。"},
      {"heir outside the first band: reversed mark, no rank word", "德明",
       [](Family& f) { f.Member("德明").son2 = QStringLiteral("嗣子"); }, LineageOptions(), 1,
       "｛子嗣｝[德明]T文华，母王氏，生于1950年。"},
      {"heir in the first band: the heir text is the rank word", "德明",
       [](Family& f) { f.Member("德明").son2 = QStringLiteral("嗣子"); }, LineageOptions(), 2,
       "[德明]T文华嗣子，母王氏，生于1950年。"},
      {"a heir text of just ＠ keeps the rank and marks red", "德明",
       [](Family& f) { f.Member("德明").son2 = QStringLiteral("＠"); }, LineageOptions(), 1,
       "｛＠＃｝[德明]T文华次子，母王氏，生于1950年。"},
      {"spouse list as name columns", "德明",
       [](Family& f) {
         f.Member("德明").wife = QStringLiteral("李氏");
         // The spouse's name column needs this setting as well as the wife text.
         f.g.tree.Config().m_strWifeList = QStringLiteral("1");
       },
       LineageOptions(), 1, "[德明]T文华次子，母王氏，生于1950年。T[$李氏]T。"},
      {"取消排行 drops the rank field", "德明", nullptr, LineageOptions(false, true), 1, "[德明]T母王氏，生于1950年。"},
      {"hidden spouses without children sentences", "德明",
       [](Family& f) { f.Member("德明").wife = QStringLiteral("李氏"); }, LineageOptions(true), 1,
       "[德明]T文华次子，母王氏，生于1950年。"},
  };
  for (const Case& c : cases) {
    // A new family for each case: the setups change the member's record and the tree's settings,
    // which would otherwise carry over into the next case.
    Family f;
    if (c.setup) c.setup(f);
    EXPECT_EQ(f.Text(c.member, c.options, c.blockFirst), QString::fromUtf8(c.text)) << c.what;
  }
}

TEST(A3SuLineageRecords, RecordTextAndBookPage) {
  // Input on the left, record text on the right. A leading T and empty brackets go, a line break
  // becomes T, ￥甲％ turns into 《甲》 between bars, and a ＠ left open gets its ＃ at the end while one
  // already closed gains none.
  const std::pair<const char*, const char*> texts[] = {
      {"T[]文华\r\n次子", "文华T次子"},
      {"[]￥甲％乙", "|《甲》|乙"},
      {"＠红字", "＠红字＃"},
      {"＠红＃字", "＠红＃字"},
      {"德明", "德明"},
  };
  for (const auto& [in, out] : texts) EXPECT_EQ(PrintRecordText(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
  // The sheet's own number, as its fold shows it: sheet 3 from page 1 is
  // page 3, the first sheet from page 7 page 7.
  EXPECT_EQ(PrintRecordPage(1, 3), 3);
  EXPECT_EQ(PrintRecordPage(7, 1), 7);
}

TEST(A3SuLineageRecords, ThePrintEmptiesTheMapAndScratchTextsGoToOneRecord) {
  Family f;
  f.Member("德明").son2 = QStringLiteral("嗣子");
  PrintSetMap map;
  // A row left from an earlier print, under a key this print doesn't use, so that Begin has
  // something to clear.
  map[QStringLiteral("旧")].push_back(struInfo_print{});
  CPrintRecorder::Setup setup;
  setup.on = true;
  setup.startPage = 1;
  setup.frontDate = QStringLiteral("甲子");
  setup.hallName = QStringLiteral("敦睦堂");
  CPrintRecorder rec(map, f.g.tree, f.g.tree.Config(), setup);
  // Set before Begin to show that Begin clears the scratch texts too; a caller must fill them
  // after it.
  rec.Scratch().reference = QStringLiteral("stale");
  rec.Begin();
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(rec.Scratch().reference.isEmpty());
  // The next Add moves both scratch texts into its row as mark1 and mark2 and leaves them empty,
  // so the second row below has neither.
  rec.Scratch().reference = QStringLiteral("＠上見一頁＃");
  rec.Scratch().continuesOn = QStringLiteral("提三");
  PrintRecordPlace place;
  place.x = 300;
  place.generation = 2;
  place.blockStart = 1;
  place.counter = 2;
  place.headerColumns = 1;
  place.currentNativePlace = QStringLiteral("吴县");
  rec.Add(QStringLiteral("德明"), QStringLiteral("T[]德明"), place, false);
  place.x = 0;
  rec.Add(QStringLiteral("德明"), QStringLiteral("T[]次子"), place, true);
  // A name the genealogy doesn't have adds no row and no key, hence the single entry expected
  // next.
  rec.Add(QStringLiteral("无此人"), QStringLiteral("x"), place, true);
  ASSERT_EQ(map.size(), 1u);
  const auto& list = map.at(QStringLiteral("德明"));
  // ASSERT ends the test here if a row is missing, before the indexing below would read past the
  // end of the list.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].content, QStringLiteral("德明"));
  // Start page 1 and counter 2 give 1 + 2 - 1 = 2; the second row, at x 0 instead of 300, gets the
  // same page.
  EXPECT_EQ(list[0].page, QStringLiteral("2"));  // the sheet's number, either half
  EXPECT_EQ(list[0].mark1, QStringLiteral("＠上見一頁＃"));
  EXPECT_EQ(list[0].mark2, QStringLiteral("提三"));
  // The band within the block: generation 2 in a block starting at 1 is 2 - 1 + 1 = 2.
  EXPECT_EQ(list[0].row, QStringLiteral("2"));
  EXPECT_EQ(list[0].daid, QStringLiteral("嗣子"));
  EXPECT_EQ(list[0].number_status, 1);
  EXPECT_EQ(list[0].title, QStringLiteral("吴县"));
  EXPECT_EQ(list[0].shang, QStringLiteral("甲子"));
  EXPECT_EQ(list[0].xia, QStringLiteral("敦睦堂"));
  EXPECT_EQ(list[0].name_status, QStringLiteral("1"));
  EXPECT_EQ(list[0].sort, QStringLiteral("1"));
  EXPECT_EQ(list[1].page, QStringLiteral("2"));
  EXPECT_TRUE(list[1].mark1.isEmpty());
  EXPECT_TRUE(list[1].mark2.isEmpty());
  // The first call passed false and got 1; this one passed true and gets 0.
  EXPECT_EQ(list[1].name_status, QStringLiteral("0"));
  EXPECT_EQ(list[1].sort, QStringLiteral("2"));
  // A second print sends its own rows only.
  rec.Begin();
  EXPECT_TRUE(map.empty());
  // Off (a typeset pass, or records not asked for): the map is left alone.
  map[QStringLiteral("旧")].push_back(struInfo_print{});
  setup.on = false;
  CPrintRecorder off(map, f.g.tree, f.g.tree.Config(), setup);
  off.Begin();
  off.Add(QStringLiteral("德明"), QStringLiteral("德明"), place, false);
  // Still the 旧 row alone: with recording off Begin clears nothing and Add writes nothing.
  EXPECT_EQ(map.size(), 1u);
  EXPECT_EQ(map.count(QStringLiteral("德明")), 0u);
}

TEST(A3SuLineageRecords, ARecordLineHasTheUploadsFieldsWithBarsEscaped) {
  struInfo_print r;
  r.id = QStringLiteral("7");
  // Holds both characters that need escaping. In the line a bar becomes \| and a backslash \\, so
  // a bare bar is always a field border; empty fields keep their bar, since a field is known by
  // its position.
  r.content = QStringLiteral("|《甲》|\\");
  r.number_status = 1;
  r.name_status = QStringLiteral("0");
  r.jiguan = QStringLiteral("吴县");
  const QString line = PrintRecordLine(r);
  EXPECT_EQ(line, QStringLiteral("7|||||\\|《甲》\\|\\\\||||||||1||||||||0|吴县"));
}

TEST(A3SuLineageAddressColumns, TheWidestAddressOfTheFirstChildLineWithinTheBlock) {
  MiniGenealogy g;
  auto add = [&](const char* name, const char* parent, int gene, int addressChars) {
    struInfo& r = g.Add(QString::fromUtf8(name), QStringLiteral("男"), QString::fromUtf8(parent));
    r.gene = QString::number(gene);
    r.ad = QString(addressChars, u'路');
  };
  add("一", "陈氏", 1, 13);
  // Added before 弟 so that he is 一's first child; in the other order the 60 characters would be
  // measured instead.
  add("二", "一", 2, 24);
  add("弟", "一", 2, 60);  // not on the first-child line
  add("三", "二", 3, 0);
  add("四", "三", 4, 1);
  // The longest address that still takes one spacing: the count is the length over 12, rounded up,
  // so 12 gives 1, 13 and 24 give 2, and 100 gives 9.
  add("五", "四", 5, 12);
  add("六", "五", 6, 100);  // below the block
  const TreeItem* top = g.tree.Tree().GetRootItem()->firstChild;
  // 13 characters take two spacings, 24 two, 100 would take nine.
  EXPECT_EQ(A3SuLineageAddressColumns(g.tree, top, 1, 26), 2 * 26);
  EXPECT_EQ(A3SuLineageAddressColumns(g.tree, top->firstChild->firstChild, 1, 26), 26);
  // The same start member 三 as above, but a block from generation 3 reaches 六 in generation 6,
  // whose 100 characters now count.
  EXPECT_EQ(A3SuLineageAddressColumns(g.tree, top->firstChild->firstChild, 3, 26), 9 * 26);
  EXPECT_EQ(MeasureChildAddressColumns(g.tree, top->firstChild->firstChild, 1, 26), 26);
  // The start is 五, whose own 12 characters would take one spacing. The result is 0 because this
  // measure begins with the child, and 六 lies below a block starting at 1.
  EXPECT_EQ(MeasureChildAddressColumns(g.tree, top->firstChild->firstChild->firstChild->firstChild, 1, 26), 0);
  EXPECT_EQ(A3SuLineageAddressColumns(g.tree, nullptr, 1, 26), 0);
}

TEST(A3SuLineageSheetOf, LabelsNamesPlaceAndPageTextFromTheGenealogy) {
  Family f;
  f.Member("文华").hight = QStringLiteral("吴县");
  const A3SuLineageSheet s = A3SuLineageSheetOf(f.g.tree, true, 9, QStringLiteral("文华"), QStringLiteral("吴"), 2, 10);
  EXPECT_EQ(s.nativePlace, QStringLiteral("吴县"));
  // The block starts at generation 9, so label i stands for generation 9 + i; from eleven on the 第
  // is left out.
  EXPECT_EQ(s.labels[1], QStringLiteral("第十世"));
  EXPECT_EQ(s.labels[2], QStringLiteral("十一世"));
  // Page 11 has no "頁".
  EXPECT_EQ(s.pageText, QStringLiteral("十一"));
  EXPECT_FALSE(s.generationNamed);
}

}  // namespace

// A fifth-band member whose line goes on shows his heir mark (the heir text
// reversed; a bare "＠" as a red mark) before his name run and courtesy
// name; what a record keeps of a placed text leaves out the carried rest and
// the heir mark a portrait column does not print.
TEST(A3SuLineageTexts, TheContinuedNameRunAndThePlacedText) {
  EXPECT_EQ(A3SuLineageContinuedNameText({}, QStringLiteral("陈文"), QStringLiteral("字子文")),
            QStringLiteral("[陈文]T字子文"));
  // The T after the name stays even with no courtesy name to follow.
  EXPECT_EQ(A3SuLineageContinuedNameText(QStringLiteral("嗣子"), QStringLiteral("陈文"), {}),
            QStringLiteral("｛子嗣｝[陈文]T"));
  EXPECT_EQ(A3SuLineageContinuedNameText(QStringLiteral("＠"), QStringLiteral("陈文"), {}),
            QStringLiteral("｛＠＃｝[陈文]T"));
  // The carried rest 甲子 is cut from the end and the heir mark from the front.
  EXPECT_EQ(A3SuLineagePlacedText(QStringLiteral("｛子嗣｝[陈文]T生于甲子"), QStringLiteral("甲子")),
            QStringLiteral("[陈文]T生于"));
  // The text doesn't end in this rest, so nothing is cut.
  EXPECT_EQ(A3SuLineagePlacedText(QStringLiteral("[陈文]T生于甲子"), QStringLiteral("乙丑")),
            QStringLiteral("[陈文]T生于甲子"));
}
