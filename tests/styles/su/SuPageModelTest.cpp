// The Su page model: bands of a generation block, where the next member
// column goes, page sides and printed page numbers, and 对称.
#include <gtest/gtest.h>

#include "pages/BookPageSequence.h"
#include "settings/SymmetricMargin.h"
#include "vertical/SuPageModel.h"

namespace {

// Form values for the tests that build the model directly. The right starts are finished values
// written out from the same literals as the margins and the width, so a changed margin or width
// must be repeated in them and in the expected 445 and 432 further down.
SuLayoutValues Geometry() {
  SuLayoutValues v;
  v.geometry.frontMargin = 31;
  v.geometry.backMargin = 48;
  v.geometry.frameWidth = 459;
  v.frontRightStart = 31 + 459 - 45;  // 445
  v.backRightStart = 48 + 459 - 75;   // 432
  v.memberSpacing = 28;
  v.columnSpacing = 19;
  v.startPageNumber = 1;
  return v;
}

TEST(SuBands, FollowTheGenerationWithinItsBlock) {
  // The expected bands fit the remainder of (generation - blockStart + 1) by 5, with remainder 0
  // read as band 5 and a negative one as no band, 0. So 15 gives 6 % 5 = 1, 14 gives 0 and band 5,
  // 9 also gives 0 and band 5, and 8 gives -1 and no band.
  const struct {
    int generation, blockStart, band;
  } cases[] = {{10, 10, 1}, {11, 10, 2}, {14, 10, 5}, {15, 10, 1}, {9, 10, 5}, {8, 10, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(SuBandOf(c.generation, c.blockStart), c.band) << c.generation;
}

TEST(SuBands, CursorsStoreByBandAndSlotsByOffset) {
  SuBands<int> cursors{};
  SuPageModel::SetBandCursor(100, 15, 10, cursors);  // wraps to band 1
  SuPageModel::SetBandCursor(200, 14, 10, cursors);
  SuPageModel::SetBandCursor(300, 7, 10, cursors);   // negative remainder: nothing
  // Band n is kept at index n - 1, so generation 15 lands in the first slot and 14 in the last; a
  // generation without a band leaves the array as it was.
  EXPECT_EQ(cursors, (SuBands<int>{100, 0, 0, 0, 200}));
  SuBands<int> offsets{};
  // Slots go by the bare offset from the block start and do not wrap: generation 15 is stored by
  // SetBandCursor above but dropped here, while 12 has offset 2 and fills index 2.
  SuPageModel::SetBandCursorByOffset(7, 15, 10, offsets);  // offset 5: nothing
  SuPageModel::SetBandCursorByOffset(8, 12, 10, offsets);
  EXPECT_EQ(offsets, (SuBands<int>{0, 0, 8, 0, 0}));
}

TEST(SuNextColumn, TheFirstColumnOfAPageStandsAtTheRightStart) {
  const SuPageModel page(Geometry());
  // A cursor of 0 means that nothing is placed in the band yet. The first call returns the right
  // start itself, not a spacing to its left, and fills the empty cursors with the right start +
  // 10.
  SuBands<int> cursors{};
  EXPECT_EQ(page.NextColumnXLineage(10, 10, true, cursors), 445);
  EXPECT_EQ(cursors, (SuBands<int>{455, 455, 455, 455, 455}));
  SuBands<int> back{};
  EXPECT_EQ(page.NextColumnXLineage(10, 10, false, back), 432);
  SuBands<int> plain{};
  EXPECT_EQ(page.NextColumnXPlain(10, 10, true, plain), 31 + 459 + 14 + 12);
  SuBands<int> plainBack{};
  EXPECT_EQ(page.NextColumnXPlain(10, 10, false, plainBack), 48 + 459 + 14 - 18);
}

TEST(SuNextColumn, GoesLeftOfTheColumnsOfItsBandAndTheBandsBelow) {
  SuPageModel page(Geometry());
  // Columns run leftwards, so the smallest cursor from the member's own band down to band 5
  // decides. For band 2 that is min(455, 300, 455, 400) = 300, giving 272; the 300 of band 3 does
  // not hold back band 5.
  SuBands<int> cursors{455, 455, 300, 455, 400};
  EXPECT_EQ(page.NextColumnX(11, 10, true, cursors), 300 - 28);  // band 2: left of band 3
  EXPECT_EQ(page.NextColumnX(14, 10, true, cursors), 400 - 28);  // band 5: only band 5
  // Still 272 after the two calls before it: NextColumnX does not record the column it hands out,
  // so storing the new cursor is a separate step.
  EXPECT_EQ(page.NextColumnX(10, 10, true, cursors), 300 - 28);
  page.hideLineage = true;  // 取消世系: the plain origin fills fresh cursors
  SuBands<int> fresh{0, 0, 0, 0, 350};
  EXPECT_EQ(page.NextColumnX(14, 10, true, fresh), 350 - 28);
  // The plain origin is stored as it is, 516, without the 10 added on lineage pages. Band 5
  // already had its 350, so only that value decided the column above.
  EXPECT_EQ(fresh[0], 31 + 459 + 14 + 12);
}

TEST(SuNextColumn, TheHorizontalRowGoesRightOfItsBandAndBelow) {
  const SuPageModel page(Geometry());
  EXPECT_EQ(page.NextRowX(10, 10, SuBands<int>{}), 0);
  // The mirror of the column rule: the largest cursor of band 2 and below, max(100, 200, 0, 150) =
  // 200, plus the member spacing. The 500 of band 1 is ignored, and with all cursors at 0 the row
  // starts at 0 without spacing.
  EXPECT_EQ(page.NextRowX(11, 10, SuBands<int>{500, 100, 200, 0, 150}), 200 + 28);
}

struct PageNumbering {
  const char* side;
  int startPage;
  int pages;            // pages started
  bool front;           // side of the last one
  int printed;          // its printed number
};

class SuPageNumbers : public ::testing::TestWithParam<PageNumbering> {};

TEST_P(SuPageNumbers, FirstPageCarriesTheStartPage) {
  const PageNumbering& p = GetParam();
  SuLayoutValues v = Geometry();
  // Only 正面 puts the front side first; any other text would start the run on a back page.
  v.frontSideFirst = QString::fromUtf8(p.side) == QStringLiteral("正面");
  v.startPageNumber = p.startPage;
  SuPageModel page(v);
  BookPageSequence sequence(v.startPageNumber, v.frontSideFirst);
  sequence.StartRun();
  SuBands<int> cursors{};
  for (int i = 0; i < p.pages; ++i) {
    // The page must be counted before its side is asked for, as NewPage takes its right start from
    // that side. Starting at 7 on the front, three counts give front 7, back 8 and front 9.
    sequence.CountPage();
    page.NewPage(sequence.FrontPage(), &cursors);
  }
  EXPECT_EQ(sequence.FrontPage(), p.front);
  EXPECT_EQ(sequence.PrintedPageNumber(), p.printed);
  // Each NewPage overwrites all five bands, so after several pages only the side of the last one
  // shows.
  const int rightStart = p.front ? 445 : 432;
  EXPECT_EQ(page.bandPageStart, (SuBands<int>{rightStart, rightStart, rightStart, rightStart,
                                              rightStart}));
  EXPECT_EQ(cursors[4], rightStart + 10);
}

INSTANTIATE_TEST_SUITE_P(Sides, SuPageNumbers,
                         ::testing::Values(PageNumbering{"正面", 1, 1, true, 1},
                                           PageNumbering{"正面", 1, 2, false, 2},
                                           PageNumbering{"正面", 7, 3, true, 9},
                                           PageNumbering{"反面", 1, 1, false, 1},
                                           PageNumbering{"反面", 1, 2, true, 2},
                                           PageNumbering{"反面", 5, 1, false, 5}));

TEST(SuBandPageStart, ZeroStoresTheDefaultOfThePageSide) {
  SuPageModel page(Geometry());
  // A start of 0 asks for a default, which differs by setter: the right start (445), 14 more for
  // the half version, and the front margin (31) for the left one. A start other than 0, such as
  // 222, is stored unchanged.
  page.SetBandPageStart(11, 10, 0, true);
  page.SetBandPageStartHalf(12, 10, 0, true);
  page.SetBandPageStartLeft(13, 10, 0);
  page.SetBandPageStart(14, 10, 222, true);
  page.SetBandPageStart(7, 10, 999, true);  // negative remainder: nothing
  EXPECT_EQ(page.bandPageStart, (SuBands<int>{0, 445, 445 + 14, 31, 222}));
  page.hideLineage = true;
  page.SetBandPageStartByLineage(10, 10, 0, false);
  EXPECT_EQ(page.bandPageStart[0], 432 + 14);
  // GetBandPageStart leaves its output alone when the generation has no band; -1 tells that apart
  // from a stored 0.
  int out = -1;
  page.GetBandPageStart(8, 10, &out);
  EXPECT_EQ(out, -1);
  page.GetBandPageStart(9, 10, &out);  // one above the block falls on band 5
  EXPECT_EQ(out, 222);
}

// The run's layout settings give the same page as the form's values: the
// right starts, the plain origin and 取消世系 from its check box.
SuLayoutSettings RunSettings(bool cancelLineage, bool frontFirst) {
  SuLayoutSettings s;
  // No right start is set here, so the 445 and 432 expected of this model have to come from the
  // margins and the frame width.
  s.geometry.page.frontMargin = 31;
  s.geometry.page.backMargin = 48;
  s.geometry.page.frameWidth = 459;
  s.geometry.brotherDiffer = 28;
  s.geometry.textDiffer = 19;
  s.geometry.cancelLineage = cancelLineage;
  s.frontSideFirst = frontFirst;
  s.startPageNumber = 1;
  return s;
}

TEST(SuPageModelFromRunSettings, PlacesColumnsAsTheFormValuesDo) {
  const SuPageModel lineage(RunSettings(false, true));
  EXPECT_FALSE(lineage.hideLineage);
  SuBands<int> cursors{};
  EXPECT_EQ(lineage.NextColumnX(10, 10, true, cursors), 445);
  SuBands<int> back{};
  EXPECT_EQ(lineage.NextColumnX(10, 10, false, back), 432);
  const SuPageModel plain(RunSettings(true, true));
  EXPECT_TRUE(plain.hideLineage);
  SuBands<int> fresh{};
  EXPECT_EQ(plain.NextColumnX(10, 10, false, fresh), 48 + 459 + 14 - 18);
}

TEST(SuPageModelFromRunSettings, CountsPageIndexFromOneOnEitherSide) {
  const struct {
    bool frontFirst;
    int pages, index;
  } cases[] = {{true, 1, 1}, {true, 3, 3}, {false, 1, 1}, {false, 4, 4}};
  for (const auto& c : cases) {
    const SuLayoutSettings s = RunSettings(false, c.frontFirst);
    BookPageSequence sequence(s.startPageNumber, s.frontSideFirst);
    sequence.StartRun();
    for (int i = 0; i < c.pages; ++i) sequence.CountPage();
    EXPECT_EQ(sequence.PageIndex(), c.index) << c.frontFirst << ' ' << c.pages;
  }
}

TEST(SuPageModelFromRunSettings, BandPageStartByLineageTakesTheGivenSide) {
  SuPageModel page(RunSettings(true, true));
  page.SetBandPageStartByLineage(11, 10, 0, false);
  page.SetBandPageStartByLineage(12, 10, 0, true);
  page.SetBandPageStartByLineage(13, 10, 300, false);
  EXPECT_EQ(page.BandPageStart(11, 10), 432 + 14);
  EXPECT_EQ(page.BandPageStart(12, 10), 445 + 14);
  EXPECT_EQ(page.BandPageStart(13, 10), 300);
  // Unlike GetBandPageStart, which leaves its output untouched, this returns 0 for a generation
  // without a band.
  EXPECT_EQ(page.BandPageStart(8, 10), 0);  // above the block
  // The flag is read at each call, so clearing it drops the extra 14 from the next default while
  // the starts already stored stay.
  page.hideLineage = false;
  page.SetBandPageStartByLineage(14, 10, 0, false);
  EXPECT_EQ(page.BandPageStart(14, 10), 432);
}

TEST(SuSymmetric, MirrorsTheFrontMargin) {
  // Each expected text is the whole number 206 - first - second followed by .3: 206 - 170 - 30 = 6
  // gives 6.3, and 206 - 190 - 28 = -12 gives -12.3.
  EXPECT_EQ(SymmetricBackMargin("178", "28"), "0.3");
  EXPECT_EQ(SymmetricBackMargin("170", "30"), "6.3");
  EXPECT_EQ(SymmetricBackMargin("190", "28"), "-12.3");
}

// A spread book counts sheets: with 页码正反面显示 each sheet carries two
// book pages, the right half first (a column at x = 0, nothing placed yet,
// counts as right); without it one number a sheet.
TEST(SuSpreads, SheetsCarryBookPagesByTheHalfTheColumnStandsOn) {
  SuLayoutValues v = Geometry();
  v.startPageNumber = 3;
  SuPageModel page(v);
  page.spread = SpreadSheet{true, true, 546};
  // With two pages a sheet the number is 3 + 2 * (sheets - 1), plus 1 on the left half; x = 546
  // still counts as right and 545 as left. Sheet 2 at x = 100 gives 3 + 2 + 1 = 6. Otherwise it is
  // 3 + sheets - 1.
  const struct {
    int sheets, x, both, single;
  } cases[] = {{1, 0, 3, 3},   {1, 900, 3, 3}, {1, 546, 3, 3}, {1, 545, 4, 3},
               {2, 1017, 5, 4}, {2, 100, 6, 4}, {3, 0, 7, 5}};
  for (const auto& c : cases) {
    page.sheets = c.sheets;
    page.spread.twoPagesASheet = true;
    EXPECT_EQ(page.SheetPageNumber(c.x), c.both) << c.sheets << " " << c.x;
    page.spread.twoPagesASheet = false;
    EXPECT_EQ(page.SheetPageNumber(c.x), c.single) << c.sheets << " " << c.x;
  }
  // NewSheet does the counting itself, so the count left by the loop is cleared before the two
  // calls.
  page.sheets = 0;
  page.spread.twoPagesASheet = true;
  SuBands<int> cursors{};
  page.NewSheet(&cursors);
  page.NewSheet(&cursors);
  EXPECT_EQ(page.sheets, 2);
  // The right half's number comes first, matching the order in which the halves are read.
  EXPECT_EQ(page.SheetPageNumbers(), (std::vector<int>{5, 6}));
  EXPECT_EQ(cursors, (SuBands<int>{455, 455, 455, 455, 455}));
  page.spread.twoPagesASheet = false;
  EXPECT_EQ(page.SheetPageNumbers(), std::vector<int>{4});
}

}  // namespace
