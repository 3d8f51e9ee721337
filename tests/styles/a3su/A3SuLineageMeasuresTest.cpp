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

}  // namespace
