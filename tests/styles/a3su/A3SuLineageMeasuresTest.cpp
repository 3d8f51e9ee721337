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
