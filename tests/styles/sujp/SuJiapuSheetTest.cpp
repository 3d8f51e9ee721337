// The folded sheet of the printing-house book, worked out by hand for the
// values 普通设置 gives: pageLeft 155, pageWidth 861, pageTop 189,
// pageBottom 801, fishWidth 30, column step 21. H2 = 865 / 2 = 432, C = 587,
// FL = 565, FR = 625, E = 562, R = 614 / 5 = 122, N = 2 (3 at a step of 20).
#include <gtest/gtest.h>

#include "styles/sujp/HousePdfHeader.h"
#include "styles/sujp/SuJiapuSheet.h"

namespace {

class SuJiapuSheetTest : public ::testing::Test {
 protected:
  SuJiapuSheetTest() {
    SuJiapuLayoutValues v;
    v.geometry.frontMargin = v.geometry.backMargin = 155;
    v.geometry.frameWidth = 861;
    v.geometry.topMargin = 189;
    v.geometry.frameBottom = 801;
    v.fishWidth = 30;
    v.columnSpacing = 21;
    v.firstPageNumber = 5;
    sheet = SuJiapuPageModel(v).folded;
  }
  SuFoldedSheet sheet;
};

TEST_F(SuJiapuSheetTest, TheFoldAndTheRowsStandWhereTheSheetPutsThem) {
  EXPECT_TRUE(sheet.on);
  EXPECT_EQ(sheet.HalfWidth(), 432);
  EXPECT_EQ(sheet.FoldCentre(), 587);
  EXPECT_EQ(sheet.FoldLeft(), 565);
  EXPECT_EQ(sheet.FoldRight(), 625);
  EXPECT_EQ(sheet.FoldEnd(), 562);
  EXPECT_EQ(sheet.RowHeight(), 122);
  EXPECT_EQ(sheet.HeaderColumns(), 2);
  sheet.columnSpacing = 20;
  EXPECT_EQ(sheet.HeaderColumns(), 3);
}

// One number a sheet, or one a half: sheet 3 from 起始页码 5 is 7, its
// halves 9 (right) and 10 (left); a column below C - 22 is on the left half.
TEST_F(SuJiapuSheetTest, PagesAreNumberedBySheetOrByHalf) {
  EXPECT_EQ(sheet.SheetNumber(3), 7);
  EXPECT_EQ(sheet.RightHalfNumber(3), 9);
  EXPECT_EQ(sheet.LeftHalfNumber(3), 10);
  EXPECT_TRUE(sheet.OnLeftHalf(564));
  EXPECT_FALSE(sheet.OnLeftHalf(565));
  EXPECT_FALSE(sheet.OnLeftHalf(0));
}

// The first column after each frame, with header columns 42 wide.
TEST_F(SuJiapuSheetTest, TheFrameDecidesTheFirstColumn) {
  using Start = SuFoldedSheet::Start;
  const int right = 155 + 861 + 12;
  EXPECT_EQ(sheet.FirstColumnX(Start::FirstOfRun, 42), right - 42 - 2 * 21 - 21);
  EXPECT_EQ(sheet.FirstColumnX(Start::Generation, 42), right - 42 - 21);
  EXPECT_EQ(sheet.FirstColumnX(Start::Continuation, 42), right - 21);
  EXPECT_EQ(sheet.FirstColumnX(Start::LeftHalf, 42), 565 - 2 * 21 - 21);
  EXPECT_EQ(sheet.FirstColumnX(Start::LeftHalf, 42, true), 565 - 4 * 21 - 21);
}

// A family column in the fold band, or so near it that two steps (and its
// portraits) reach in, moves to FL - step; elsewhere it keeps an empty
// column from the last family unless 紧凑排列.
TEST_F(SuJiapuSheetTest, AFamilyColumnNeverFallsInTheFold) {
  const struct {
    int x;
    int portraits;
    bool compact;
    int placed;
  } cases[] = {{600, 0, false, 544}, {625 + 42, 0, true, 544}, {625 + 43, 0, true, 668},
               {700, 40, false, 544}, {565, 0, false, 544},   {565, 0, true, 565},
               {800, 0, false, 779}};
  for (const auto& c : cases)
    EXPECT_EQ(sheet.PlaceFamilyColumn(c.x, c.portraits, c.compact), c.placed) << c.x << ' ' << c.portraits;
}

// Empty bands read as rightLimit + step + 29, so the first column of an
// empty band lands at rightLimit + 29; a column stands one step left of its
// band and every deeper one.
TEST_F(SuJiapuSheetTest, ClampToBandFillsEmptyBandsAndStepsLeftOfDeeperOnes) {
  std::array<int, 5> bands{};
  EXPECT_EQ(sheet.ClampToBand(0, bands), sheet.RightLimit() + 29);
  EXPECT_EQ(bands[2], sheet.RightLimit() + 21 + 29);
  bands = {900, 0, 700, 0, 800};
  EXPECT_EQ(sheet.ClampToBand(0, bands), 679);
  EXPECT_EQ(sheet.ClampToBand(3, bands), 779);
  EXPECT_EQ(sheet.ClampToBand(4, bands), 779);
}

// The stand-in frames report the header width each frame of the book has.
TEST_F(SuJiapuSheetTest, TheStandInFramesReportTheirHeaderWidth) {
  const struct {
    SuJiapuFrame frame;
    bool pdf;
    int width;
  } cases[] = {{SuJiapuFrame::FirstPage, false, 42},   {SuJiapuFrame::FirstPage, true, 60},
               {SuJiapuFrame::Generation, false, 42},  {SuJiapuFrame::Compact, true, 42},
               {SuJiapuFrame::Plain, false, 126},      {SuJiapuFrame::PlainLater, false, 63},
               {SuJiapuFrame::Continuation, false, 7}, {SuJiapuFrame::PlainContinuation, true, 7}};
  for (const auto& c : cases)
    EXPECT_EQ(SuJiapuStandInHeaderWidth(c.frame, sheet, c.pdf, 7, 0, 0), c.width) << int(c.frame) << c.pdf;
}

// The PDF first page's generation strip has its rule at 1016 + 12 - 120 =
// 908. Its members start at 1028 - header - (N + 1) steps, the first name one
// step further left and TEXT_POS left of that: a name whose glyph would reach
// within 2 points of the rule widens the header by as much, so the column and
// its connector move left together; a name clear of it keeps the fixed 60.
TEST_F(SuJiapuSheetTest, ThePdfFirstPageHeaderKeepsTheFirstNameLeftOfItsRule) {
  EXPECT_EQ(HousePdfGenerationRuleX(sheet.geometry), 908);
  const struct {
    int step, namePoints, textPos, width;
  } cases[] = {
      {21, 24, 5, 60},  // 905 - 21 - 5 + 24 = 903: clear of 906
      {21, 27, 5, 60},  // right on 906
      {21, 47, 5, 80},  // a large name: 926, 20 over
      {15, 24, 3, 68},  // a small step: N = 3, 908 - 15 - 3 + 24 = 914, 8 over
  };
  for (const auto& c : cases) {
    SuFoldedSheet s = sheet;
    s.columnSpacing = c.step;
    EXPECT_EQ(HousePdfFirstHeaderWidth(s, c.namePoints, c.textPos), c.width) << c.step << ' ' << c.namePoints;
    EXPECT_EQ(SuJiapuStandInHeaderWidth(SuJiapuFrame::FirstPage, s, true, 7, c.namePoints, c.textPos), c.width);
  }
}

}  // namespace
