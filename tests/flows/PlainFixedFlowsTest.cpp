// The plain fixed-font flows beside the Ou-style fixed-font flow: the wide
// flow, its 宋体 layout pass and the short seven-argument flow.
// Device units: x 100, y 50 -> X 833, Y0 416; glyph width and step 30;
// column step 40 points (333 device units); every glyph two steps down.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"

namespace {

using PlainFixed = FlowPage;
using PlainFixedPdf = PdfFlowPage;

}  // namespace

TEST_F(PlainFixed, TheWideFlowReadsItsMarksAndSetsTheRestAsGlyphs) {
  struct Case {
    const char* what;
    const char16_t* text;
    int perColumn;
    const char* placed;
  };
  const Case cases[] = {
      {"columns at the top, the column step apart", u"甲乙丙", 2,
       "甲@833,416 乙@833,476 丙@500,416"},
      {"$ sends y back to the column top", u"甲乙$丙", 10, "甲@833,416 乙@833,476 丙@833,416"},
      {"T breaks the column", u"甲T乙", 10, "甲@833,416 乙@500,416"},
      {"side marks are glyphs", u"≤子≥", 10, "≤@833,416 子@833,476 ≥@833,536"},
  };
  for (const Case& c : cases) {
    Run(&FlowVerticalTextWide, QString::fromUtf16(c.text), c.perColumn);
    EXPECT_EQ(Placed(), QString::fromUtf8(c.placed)) << c.what;
  }
  // The fixed-font flow does not read "$": it is set as a glyph there.
  Run(&FlowVerticalTextFixedFont, QStringLiteral("甲$"));
  EXPECT_TRUE(Placed().contains(QStringLiteral("$@"))) << Placed().toStdString();
}

TEST_F(PlainFixed, TheWideFlowHandsBackANameRunCutWithItsBracket) {
  // The second column (60 points) is at the stop line 45 + W 10 + 5.
  Run(&FlowVerticalTextWide, QStringLiteral("[甲乙丙]丁"), 1, 45);
  EXPECT_TRUE(overflow);
  EXPECT_TRUE(remainder.startsWith(u'[')) << remainder.toStdString();
  EXPECT_TRUE(remainder.endsWith(QStringLiteral("丙]丁"))) << remainder.toStdString();
}

// The 宋体 flow lays the text out as the wide flow does, whatever the main
// face, and draws nothing; the context draws again afterwards.
TEST_F(PlainFixed, TheSimSunFlowOnlyLaysTheTextOut) {
  rx().SetMainFontName(QStringLiteral("楷体"));
  struct Case {
    QString text;
    int perColumn;
    int limitX;
  };
  const Case cases[] = {{QStringLiteral("甲乙丙"), 2, 0},
                        {QStringLiteral("[甲乙丙]丁"), 1, 45},
                        {QStringLiteral("甲乙丙丁戊己"), 1, 0}};
  for (const Case& c : cases) {
    const int wide = Run(&FlowVerticalTextWide, c.text, c.perColumn, c.limitX);
    const bool wideOverflow = overflow;
    const QString wideRemainder = remainder;
    ASSERT_FALSE(Texts().empty());
    const int laidOut = Run(&FlowVerticalTextSimSun, c.text, c.perColumn, c.limitX);
    EXPECT_TRUE(Texts().empty()) << Placed().toStdString();
    EXPECT_EQ(laidOut, wide) << c.text.toStdString();
    EXPECT_EQ(overflow, wideOverflow) << c.text.toStdString();
    EXPECT_EQ(remainder, wideRemainder) << c.text.toStdString();
  }
  Run(&FlowVerticalTextWide, QStringLiteral("甲"));
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416"));
}

TEST_F(PlainFixed, TheShortFlowSetsTheWholeTextAndReturnsItsLastColumn) {
  rx().SetMemberSpacing(7);
  struct Case {
    const char* what;
    QString text;
    int perColumn;
    const char* placed;
    int result;
  };
  const Case cases[] = {
      {"three glyphs, two a column", QStringLiteral("甲乙丙"), 2,
       "甲@833,416 乙@833,476 丙@500,416", 60 - 7},
      // The last glyph fills its column but begins none after it.
      {"never stops, columns run past the page's edge", QStringLiteral("甲乙丙丁"), 1,
       "甲@833,416 乙@500,416 丙@167,416 丁@-166,416", -166 * 72 / 600 - 7},
      {"braces and $ are glyphs", QStringLiteral("甲{$"), 10, "甲@833,416 {@887,476 $@887,536",
       833 * 72 / 600 - 7},
  };
  for (const Case& c : cases) {
    rs.Clear();
    const int result = FlowVerticalTextShort(rx(), 100, 50, 40, c.perColumn, c.text, 30, 30);
    EXPECT_EQ(Placed(), QString::fromUtf8(c.placed)) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
}

TEST_F(PlainFixedPdf, InPdfModeTheFlowsHandOverToThePdfTwin) {
  for (Flow flow : {&FlowVerticalTextWide, &FlowVerticalTextSimSun, &FlowVerticalTextPdf}) {
    Run(flow, QStringLiteral("甲乙"));
    const auto t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].units, (DeviceUnits{72, true}));
  }
  rs.Clear();
  FlowVerticalTextShort(rx(), 100, 50, 40, 10, QStringLiteral("甲乙"), 30, 30);
  EXPECT_EQ(Texts().size(), 2u);
}
