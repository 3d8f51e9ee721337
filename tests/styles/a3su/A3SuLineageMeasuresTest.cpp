// The lineage style's shared measures: the header columns of its frames,
// the fold's page text, the 提 digits' shift and the split title.
#include <gtest/gtest.h>

#include "styles/a3su/A3SuLineageMeasures.h"

namespace {

// 普通设置's sheet: member spacing 26, right edge 1017.
TEST(A3SuLineageMeasures, TheHeaderColumnsGrowWithNativePlaceAndGenerationName) {
  struct Case {
    bool place, name, atStart;
    int anchor, width;
  };
  const Case cases[] = {{false, false, false, 1017 - 26 - 24, 2 * 26}, {false, true, false, 1017 - 26 - 24, 3 * 26},
                        {true, true, false, 1017 - 5 * 26 + 4, 6 * 26}, {true, true, true, 1017 - 5 * 26 + 4, 5 * 26},
                        {true, false, false, 1017 - 5 * 26 + 4, 5 * 26}, {true, false, true, 1017 - 5 * 26 + 4, 4 * 26}};
  for (const Case& c : cases) {
    const A3SuLineageHeader h = A3SuLineageFullHeader(c.place, c.name, c.atStart, 26, 1017);
    EXPECT_EQ(h.anchor, c.anchor) << c.place << c.name << c.atStart;
    EXPECT_EQ(h.width, c.width) << c.place << c.name << c.atStart;
  }
  EXPECT_EQ(A3SuLineageContinuationHeader(true, 26, 1017).width, 2 * 26);
  EXPECT_EQ(A3SuLineageContinuationHeader(true, 26, 1017).anchor, 1017 - 4 * 26 + 4);
}

TEST(A3SuLineageMeasures, PagesUpToTenEndInYe) {
  const auto numeral = [](int n) { return n == 10 ? QStringLiteral("十") : n == 11 ? QStringLiteral("十一") : QStringLiteral("一"); };
  EXPECT_EQ(A3SuLineagePageText(1, numeral), QStringLiteral("一頁"));
  EXPECT_EQ(A3SuLineagePageText(10, numeral), QStringLiteral("十頁"));
  EXPECT_EQ(A3SuLineagePageText(11, numeral), QStringLiteral("十一"));
}

TEST(A3SuLineageMeasures, TheContinuesOnDigitsShiftByTheirCount) {
  const int expected[] = {0, -3, 2, 6, 10, 14, 18};
  for (int digits = 0; digits < 7; ++digits) EXPECT_EQ(A3SuContinuesOnDigitShift(digits), expected[digits]) << digits;
}

TEST(A3SuLineageMeasures, TheTitleSplitsAtItsFirstFullWidthComma) {
  EXPECT_EQ(A3SuLineageTitleHalves(QStringLiteral("福建莆田")), std::make_pair(QStringLiteral("福建莆田"), QString()));
  EXPECT_EQ(A3SuLineageTitleHalves(QStringLiteral("福建，莆田，南门")),
            std::make_pair(QStringLiteral("福建"), QStringLiteral("门南，田莆")));
}

TEST(A3SuLineageMeasures, TheDriversFirstColumnLeavesTheAddressAndHeaderColumns) {
  // Member spacing 26: two spacings are taken off, one spacing is none, and
  // the run's start generation keeps one.
  EXPECT_EQ(A3SuLineageAddressAllowance(80, 26, false), 28);
  EXPECT_EQ(A3SuLineageAddressAllowance(26, 26, false), 0);
  EXPECT_EQ(A3SuLineageAddressAllowance(26, 26, true), 26);
  EXPECT_EQ(A3SuLineageAddressAllowance(30, 26, false), 30);
  // LEFT 70, WIDTH 992: L + W + 12 = 1074.
  const A3SuLineageSheetStart s{70, 992, 26, 52};
  EXPECT_EQ(A3SuLineageFirstColumn(s, 28, true, true), 1074 - 28 - 78 - 52);
  EXPECT_EQ(A3SuLineageFirstColumn(s, 28, false, false), 1074 - 28 - 78);
  EXPECT_EQ(A3SuLineageFirstColumn(s, 28, false, true), 1074 - 28 - 130);
}

TEST(A3SuLineageMeasures, AFurtherFirstBandMemberStepsOverTheFold) {
  // Fold centre 576, half width 30, spacing 26, a sheet's first column 900.
  const A3SuLineageSameSheet s{576, 30, 26, 900};
  // Right of the fold with room: the member's width and two spacings.
  EXPECT_EQ(A3SuLineageSameSheetX(s, 800, 40, false), 800 - 40 - 52);
  // Too close to the fold for its width: it starts left of the fold.
  EXPECT_EQ(A3SuLineageSameSheetX(s, 700, 40, false), 576 - 30 - 26 - 40 - 52);
  // Nothing measured: the width loses two spacings, below that nothing.
  EXPECT_EQ(A3SuLineageSameSheetX(s, 800, 60, true), 800 - 8 - 52);
  EXPECT_EQ(A3SuLineageSameSheetX(s, 800, 40, true), 800 - 52);
  // From the sheet's first column one spacing.
  EXPECT_EQ(A3SuLineageSameSheetX(s, 900, 40, false), 900 - 40 - 26);
}

TEST(A3SuLineageMeasures, AMemberJoiningTheLeftPageKeepsHisReferenceOffTheFold) {
  // The fold's left rule at 546, a 14-point reference glyph. A left page's
  // first column 526: two spacings left of it the driver's x is 474 at
  // spacing 26 (the reference ends at 526 + 26 - 30 + 14 = 536), kept; at
  // spacing 45 (a 19.5 mm column step) 436 would end the reference at 555,
  // on the rule: the join moves left until it ends 3 points clear.
  struct Case {
    int joinX, spacing, glyph, textPos, expected;
  };
  const Case cases[] = {{474, 26, 14, 0, 474},
                        {436, 45, 14, 0, 546 - 3 - (3 * 45 - 30 + 14)},
                        {436, 45, 24, 0, 546 - 3 - (3 * 45 - 30 + 24)},
                        {300, 45, 14, 0, 300},
                        {474, 26, 14, 5, 474},
                        {474, 26, 14, -20, 546 - 3 - (3 * 26 - 30 + 20 + 14)}};
  for (const Case& c : cases) {
    const int x = A3SuLineageJoinXClearOf(c.joinX, 546, c.spacing, c.glyph, c.textPos);
    EXPECT_EQ(x, c.expected) << c.joinX << " " << c.spacing << " " << c.glyph;
    // The reference as BeforePlace sets it: its glyph ends left of the rule.
    EXPECT_LE(A3SuLineageReferenceX(x - 10, c.spacing) - c.textPos + c.glyph, 546 - 3);
  }
}

TEST(A3SuLineageMeasures, TheSpacingKeepsTheTextsOverAMemberOffHisNameAndEachOther) {
  // The top text 2S - 15 and the reference 3S - 20 right of the column: a
  // 24-point name and 14-point glyphs need 2S - 15 >= 26 and S - 5 >= 16.
  struct Case {
    int spacing, step, nameGlyph, glyph, laid;
  };
  const Case cases[] = {{26, 18, 24, 14, 26},  // 普通设置
                        {16, 26, 24, 14, 42},  // 竖行文字间距 9.2 mm kept as one step
                        {8, 18, 12, 14, 26},   {44, 18, 40, 14, 44}, {26, 18, 40, 14, 44}};
  for (const Case& c : cases)
    EXPECT_EQ(A3SuLineageTextsSpacing(c.spacing, c.step, c.nameGlyph, c.glyph), c.laid)
        << c.spacing << " " << c.step << " " << c.nameGlyph;
}

TEST(A3SuLineageMeasures, TheWidestHeaderLeavesAColumnRightOfTheFoldOrTheSpacingIsRefused) {
  // LEFT 70, WIDTH 992 (L + W + 12 = 1074), the fold's right rule at 606.
  // The widest block's first sheet: three spacings, six header columns and
  // the spacing the column stands left of the first column, ten in all.
  struct Case {
    int spacing;
    bool holds;
  };
  const Case cases[] = {{26, true}, {44, true}, {45, true}, {46, true}, {47, false}, {62, false}, {98, false}};
  for (const Case& c : cases)
    EXPECT_EQ(A3SuLineageWidestSheetHoldsAColumn(70, 992, c.spacing, 606), c.holds) << c.spacing;
}

TEST(A3SuLineageMeasures, NoReferenceWithoutAKnownPageAndTheTopTextForms) {
  const auto numeral = [](int n) { return QString::number(n); };
  EXPECT_EQ(A3SuLineageReference(3, 5, numeral), QStringLiteral("＠上見7頁＃"));
  EXPECT_TRUE(A3SuLineageReference(-1, 5, numeral).isEmpty());
  EXPECT_TRUE(A3SuLineageReference(0, 5, numeral).isEmpty());
  EXPECT_EQ(A3SuLineageTopText("嗣孙", "德昌", "文华", false), QStringLiteral("文华公嗣孫"));
  EXPECT_EQ(A3SuLineageTopText("兼承", "德昌", "文华", false), QStringLiteral("德昌公兼承子"));
  EXPECT_EQ(A3SuLineageTopText("长子", "德昌", "文华", false), QStringLiteral("德昌公长子"));
  EXPECT_TRUE(A3SuLineageTopText("长子", "德昌", "文华", true).isEmpty());
}

}  // namespace

// LEFT 70, fold band 576 +- 30, spacing 26: a part w wide needs its columns
// right of need(w) = 70 + w + 2 x 26 + 8 on the left half and left of foldHi(w) =
// 606 + w + 52 on the right half.
TEST(A3SuLineageMeasures, TheFoldAndNextSheetRulesInTheirOrder) {
  const A3SuLineageFold f{70, 576, 30, 26};
  EXPECT_EQ(f.Need(40), 170);
  EXPECT_EQ(f.FoldHigh(40), 698);
  using B = A3SuLineageBreak;
  struct Case {
    const char* what;
    int x, leftmost, next, w;
    B due;
    bool rightHalf = false;
  };
  const Case cases[] = {
      {"room everywhere", 900, 880, 860, 40, B::None},
      {"the column ends at the left limit", 170, 300, 300, 40, B::NextSheet},
      {"the column ends within reach of the fold", 698, 880, 860, 40, B::Fold},
      {"just out of reach", 699, 880, 860, 40, B::None},
      {"the line reached the left limit before", 300, 170, 300, 40, B::NextSheet},
      {"the member going on would stand within reach", 900, 880, 697, 40, B::Fold},
      {"... and at foldHi itself does not", 900, 880, 698, 40, B::None},
      {"the member going on would stand left of the limit", 300, 250, 169, 40, B::NextSheet},
      {"... and at the limit itself does not", 300, 250, 170, 40, B::None},
      {"the left half's columns are never in the fold's reach", 540, 500, 500, 40, B::None},
      {"room everywhere on the right half", 900, 880, 860, 40, B::None, true},
      {"the member going on would stand left of the fold on the right half", 900, 880, 500, 40, B::Fold, true},
      {"... at the fold's left rule itself", 900, 880, 546, 40, B::Fold, true},
      {"... and left of the limit still asks for a new sheet", 900, 880, 169, 40, B::NextSheet, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(A3SuLineageBreakAfter(f, c.x, c.leftmost, c.next, c.w, c.rightHalf), c.due) << c.what;
}

// After the carried texts: the left half asks for a new sheet when the
// member going on has no room (next < LEFT + w + 4 x spacing + 8 = 222 for
// w 40) in the block's lower bands; a new sheet asks for its left half when
// its right half has none (next <= 606 + w + 5 x spacing).
TEST(A3SuLineageMeasures, WhenTheContinuationsGoOn) {
  const A3SuLineageFold f{70, 576, 30, 26};
  auto go = [](bool fresh, int next, int continuing, int leftmost = 900) {
    return A3SuLineageGoOn{fresh, next, continuing, 40, 5, leftmost};
  };
  EXPECT_TRUE(A3SuLineageNewSheetAfterFold(f, go(true, 221, 7)));
  EXPECT_FALSE(A3SuLineageNewSheetAfterFold(f, go(true, 222, 7)));
  EXPECT_FALSE(A3SuLineageNewSheetAfterFold(f, go(true, 100, 5)));  // the block's first band: the driver's
  EXPECT_TRUE(A3SuLineageNewSheetAfterFold(f, go(false, 400, 4)));  // filled, and the line went back up
  EXPECT_FALSE(A3SuLineageNewSheetAfterFold(f, go(false, 400, 6)));
  EXPECT_TRUE(A3SuLineageFoldAfterNewSheet(f, go(true, 776, 6)));
  EXPECT_FALSE(A3SuLineageFoldAfterNewSheet(f, go(true, 777, 6)));
  EXPECT_FALSE(A3SuLineageFoldAfterNewSheet(f, go(true, 700, 6, 540)));  // already left of the fold
  EXPECT_TRUE(A3SuLineageFoldAfterNewSheet(f, go(false, 900, 0)));       // filled, nothing goes on
  EXPECT_FALSE(A3SuLineageFoldAfterNewSheet(f, go(false, 751, 6)));
}
