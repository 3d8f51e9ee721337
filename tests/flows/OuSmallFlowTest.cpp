// The Ou-style flow with small runs: a child's page number between "<" and
// ">" stands across the column. Printer numbers at 600 dpi: x 100, y 50
// points give X 833, Y0 416; glyph width and step 30, so a glyph advances
// 60 and a small run's glyphs are 24 wide; the column step 40 points is 333.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "flows/OuFlows.h"

namespace {

using OuSmallPage = FlowPage;
using OuSmallPdfPage = PdfFlowPage;

int RunSmall(CPrintRX& rx, const QString& text, int perColumn, int limitX, bool* overflow,
             QString* remainder) {
  return FlowVerticalTextOuSmall(rx, 100, 50, 40, perColumn, text, 30, 30, overflow, remainder,
                                 nullptr, limitX, 0);
}

TEST_F(OuSmallPage, PlacesGlyphsSmallRunsAndColumnMoves) {
  struct Case {
    const char* what;
    QString text;
    int perColumn;
    int wordPos;
    QString placed;
  };
  const Case cases[] = {
      // Two digits side by side in one cell half a small step down; after ">"
      // the run has taken one row of 2 x the glyph width.
      {"small run", QStringLiteral("子甲<※12>乙"), 10, 0,
       QStringLiteral("子@833,416 甲@833,476 ※@833,536 1@833,596 2@857,596 乙@833,644")},
      // A space inside the run advances down the column instead.
      {"space in a run", QStringLiteral("<1 2>甲"), 10, 0,
       QStringLiteral("1@833,428  @857,428 2@857,476 甲@833,524")},
      // Half-width glyphs outside a run stand upright, the word position right.
      {"upright half-width", QStringLiteral("甲A乙"), 10, 3,
       QStringLiteral("甲@833,416 A@858,476 乙@833,536")},
      // "T" and CR LF move by the column step.
      {"marks move by the step", QStringLiteral("甲T乙\r\n丙"), 10, 0,
       QStringLiteral("甲@833,416 乙@500,416 丙@167,416")},
      // A CR LF right behind an automatic break adds no column.
      {"line end after a break", QStringLiteral("甲\r\n乙"), 1, 0,
       QStringLiteral("甲@833,416 乙@500,416")},
      // A ">" with no run open keeps to its column.
      {"lone closing mark", QStringLiteral("甲T乙>丙"), 10, 0,
       QStringLiteral("甲@833,416 乙@500,416 丙@500,536")},
      // A run cut by the column goes on across the new column.
      {"run across a break", QStringLiteral("甲乙<※12>丙"), 3, 0,
       QStringLiteral("甲@833,416 乙@833,476 ※@833,536 1@500,428 2@524,428 丙@500,476")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    rx().SetWordPos(c.wordPos);
    RunSmall(rx(), c.text, c.perColumn, 0, &overflow, &remainder);
    EXPECT_EQ(Placed(), c.placed);
    EXPECT_FALSE(overflow);
  }
}

// Fixed fonts: body 2 x step (300), the digits upright at 1.44 x step and
// 0.8 x width, brackets turned.
TEST_F(OuSmallPage, FontsAreFixedAndTheRunIsUpright) {
  RunSmall(rx(), QStringLiteral("甲<12>（"), 10, 0, &overflow, &remainder);
  const std::vector<RecordedCall> texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].font.emSize, 60);
  EXPECT_EQ(texts[0].font.weight, 300);
  EXPECT_EQ(texts[1].font.emSize, 43);
  EXPECT_EQ(texts[1].font.rotation, 0);
  EXPECT_NE(texts[3].font.rotation, 0);
  // The opening bracket a sixth of a step up, two steps right.
  EXPECT_EQ(texts[3].points[0], QPointF(833 + 58, 536 - 5));
}

// A stop in the column the run was cut into: "<" in front of the rest.
// W is 60 device units (7 points): stop line limit + 12; the second column
// stands at 500 = 60 points.
TEST_F(OuSmallPage, StopInsideARunPutsTheRunMarkBack) {
  const int result = RunSmall(rx(), QStringLiteral("甲乙<※12>丙"), 3, 50, &overflow,
                              &remainder);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(remainder, QStringLiteral("<12>丙"));
  EXPECT_EQ(result, 60 - 10);
  EXPECT_FALSE(Placed().contains(QStringLiteral("1@")));
}

// In PDF mode the Ou-style PDF flow knows no small runs: "<" and ">" are
// turned half-width glyphs like the digits.
TEST_F(OuSmallPdfPage, PdfModeSetsTheRunMarksAsTurnedGlyphs) {
  FlowVerticalTextOuSmall(rx(), 100, 50, 40, 10, QStringLiteral("甲<12>"), 30, 30, &overflow,
                          &remainder, nullptr, 0, 0);
  const std::vector<RecordedCall> texts = Texts();
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[1].text, QStringLiteral("<"));
  EXPECT_EQ(texts[4].text, QStringLiteral(">"));
  EXPECT_NE(texts[1].font.rotation, 0);
}

}  // namespace
