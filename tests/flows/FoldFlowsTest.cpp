// The fold-shape flows: where they place glyphs and why they stop.
// Device units: x 100, y 50 -> X 833, y 416 (the fold-shape flow lifts its
// column top 25 points, 208 units, to 208); glyph width and step h = 30,
// column step 40 points (333 units).
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "flows/FoldFlows.h"

namespace {

using FoldFlow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, int*, QString*, void*,
                         int, int, int);

class FoldPage : public FlowPage {
 protected:
  explicit FoldPage(int outputMode = 0) : FlowPage(outputMode) {}
  int RunFold(FoldFlow flow, const QString& text, int x = 100, int columnStep = 40,
              int perColumn = 10, int foldWidth = 30, int flag = 1, int y = 50) {
    rs.Clear();
    return flow(rx(), x, y, columnStep, perColumn, text, 30, 30, &code, &remainder, nullptr, 0,
                foldWidth, flag);
  }
  int code = -1;
};

class FoldPdfPage : public FoldPage {
 protected:
  FoldPdfPage() : FoldPage(1) {}
};

// A new column after "T" at the x (points) the result reports, limit x 0.
struct BandCase {
  const char* what;
  FoldFlow flow;
  int x;
  int columnStep;
  int columnX;  // where the new column fell
  int code;
};

void ExpectBand(FoldPage& page, const BandCase& c, int result, int code, const QString& rest) {
  SCOPED_TRACE(c.what);
  EXPECT_EQ(result, c.columnX);
  EXPECT_EQ(code, c.code);
  EXPECT_EQ(rest, c.code == 0 ? QString() : QStringLiteral("乙"));
  (void)page;
}

TEST_F(FoldPage, NewColumnsStopAtTheLimitAndInTheFoldBand) {
  // Fold width 30: the fold-shape flow's band is c = 0 + (30 + 4) / 2 = 17,
  // -8 < x <= 47. The fixed-font members take c = (30 + 10) / 2 = 20 and W,
  // the width of 孙 in the name font: a name font of 50 gives 100 units, 12
  // points, so the member stops at x <= 12 and in -5 < x <= 62, the
  // fixed-font continuation at x <= 22 and in -5 < x <= 72.
  rx().SetNameFontSize(50);
  const BandCase cases[] = {
      {"fold shape: in the band at its right end", &FlowVerticalTextFoldMetrics, 57, 10, 47, 1},
      {"fold shape: just right of the band", &FlowVerticalTextFoldMetrics, 58, 10, 48, 0},
      {"fold shape: at the limit", &FlowVerticalTextFoldMetrics, 10, 10, 0, 2},
      {"red bold: the fold-shape band", &FlowVerticalTextFoldRedBold, 57, 10, 47, 1},
      {"red bold: the stop line is the limit", &FlowVerticalTextFoldRedBold, 12, 10, 2, 1},
      {"member: the stop line is limit + W", &FlowVerticalTextFoldMember, 22, 10, 12, 2},
      {"member: the band begins right of it", &FlowVerticalTextFoldMember, 26, 12, 13, 1},
      {"member: the band reaches c + W + 30", &FlowVerticalTextFoldMember, 72, 10, 62, 1},
      {"member: and no further", &FlowVerticalTextFoldMember, 73, 10, 63, 0},
      {"beside photo: as the member", &FlowVerticalTextFoldMemberBesidePhoto, 72, 10, 62, 1},
      {"fixed font: the stop line is limit + W + 10", &FlowVerticalTextFoldFixedFont, 35, 12, 22,
       2},
      {"fixed font: the band reaches c + W + 40", &FlowVerticalTextFoldFixedFont, 82, 10, 72, 1},
      {"fixed font: and no further", &FlowVerticalTextFoldFixedFont, 86, 12, 73, 0},
  };
  for (const BandCase& c : cases) {
    const int result = RunFold(c.flow, QStringLiteral("甲T乙"), c.x, c.columnStep);
    ExpectBand(*this, c, result, code, remainder);
  }
}

TEST_F(FoldPdfPage, ThePdfTwinTakesTheBandFromFoldWidthPlusTen) {
  // c = (30 + 10) / 2 = 20: the band reaches x = 50. Points throughout.
  const BandCase cases[] = {
      {"twin: in the band", &FlowVerticalTextFoldPdf, 60, 10, 50, 1},
      {"twin: right of it", &FlowVerticalTextFoldPdf, 61, 10, 51, 0},
      {"twin: at the limit", &FlowVerticalTextFoldPdf, 10, 10, 0, 2},
      {"fold shape hands over to the twin", &FlowVerticalTextFoldMetrics, 60, 10, 50, 1},
      {"the member hands over to the twin", &FlowVerticalTextFoldMember, 61, 10, 51, 0},
  };
  for (const BandCase& c : cases) {
    const int result = RunFold(c.flow, QStringLiteral("甲T乙"), c.x, c.columnStep);
    ExpectBand(*this, c, result, code, remainder);
  }
}

TEST_F(FoldPdfPage, TheTwinCarriesNameRunsButNotRedRunsOverACut) {
  RunFold(&FlowVerticalTextFoldPdf, QStringLiteral("[甲T乙]"), 10, 10);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("[乙]"));
  RunFold(&FlowVerticalTextFoldMetrics, QStringLiteral("＠甲T乙"), 10, 10);
  EXPECT_EQ(remainder, QStringLiteral("乙"));
  ASSERT_EQ(Texts().size(), 1u);  // the marks are not shown
  EXPECT_EQ(Texts()[0].text, QStringLiteral("甲"));
}

TEST_F(FoldPage, ATextOverTheLengthLimitIsReportedAndLeavesNothingToRepeat) {
  remainder = QStringLiteral("old");
  EXPECT_EQ(RunFold(&FlowVerticalTextFoldMetrics, QString(6001, u'甲')), 0);
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(remainder.isEmpty());
  messages.clear();
  RunFold(&FlowVerticalTextFoldMetrics, QString(6000, u'甲'), 800, 10, 100);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_FALSE(Texts().empty());
}

struct PlacementCase {
  const char* what;
  FoldFlow flow;
  const char16_t* text;
  int perColumn;
  const char* placed;
};

TEST_F(FoldPage, EachFlowPlacesByItsOwnRule) {
  const PlacementCase cases[] = {
      {"fold shape: 25 points up, glyphs 2.1 h apart", &FlowVerticalTextFoldMetrics, u"甲乙", 10,
       "甲@833,208 乙@833,271"},
      {"fold shape: half-width glyphs 2 h apart", &FlowVerticalTextFoldMetrics, u"ab", 10,
       "a@887,208 b@887,268"},
      {"fold shape: a brace run across from brace x + 3h, then 1.5 h + 5 points down",
       &FlowVerticalTextFoldMetrics, u"甲{乙丙}丁", 10,
       "甲@833,208 乙@715,271 丙@775,271 丁@833,357"},
      {"fold shape: a second name run a name step (1.1 x 45) left", &FlowVerticalTextFoldMetrics,
       u"[甲]乙[丙]", 10, "甲@833,208 乙@833,310 丙@784,373"},
      {"fold shape: $ back to the column top", &FlowVerticalTextFoldMetrics, u"甲$乙", 10,
       "甲@833,208 乙@833,208"},
      {"fold shape: a full column breaks", &FlowVerticalTextFoldMetrics, u"甲乙丙", 2,
       "甲@833,208 乙@833,271 丙@500,208"},
      {"upward: the last glyph at the column top, the others above", &FlowVerticalTextFoldUpward,
       u"甲乙", 10, "乙@833,208 甲@833,145"},
      {"upward: ＠ and ＃ are glyphs", &FlowVerticalTextFoldUpward, u"＠甲＃", 10,
       "＃@833,208 甲@833,145 ＠@833,82"},
      {"member: no lift, glyphs h x s apart, ＠ a glyph", &FlowVerticalTextFoldMember, u"＠甲＃",
       10, "＠@833,416 甲@833,476 ＃@833,536"},
      {"member: red braces in the column add no rows", &FlowVerticalTextFoldMember, u"甲{承3页}乙",
       2, "甲@833,416 承@833,476 3@887,536 页@833,596 乙@833,656"},
      {"member: a second name run a name size left, its end four name steps up",
       &FlowVerticalTextFoldMember, u"[甲]乙[丙]丁", 10,
       "甲@833,416 乙@833,506 丙@788,416 丁@788,236"},
      {"beside photo: every name run a name size left, both marks to the top",
       &FlowVerticalTextFoldMemberBesidePhoto, u"[甲]乙", 10, "甲@788,416 乙@788,416"},
      {"fixed font: $ four steps below the top", &FlowVerticalTextFoldFixedFont, u"甲$乙", 10,
       "甲@833,416 乙@833,536"},
      {"red bold: $ 25 points below the top", &FlowVerticalTextFoldRedBold, u"甲$乙", 10,
       "甲@833,416 乙@833,624"},
      {"red bold: a name glyph a fifth of a column left", &FlowVerticalTextFoldRedBold, u"[甲]", 10,
       "甲@767,416"},
      {"wide step: T moves 3 h, then 2.5 h", &FlowVerticalTextFoldWideStep, u"甲T乙T丙", 10,
       "甲@833,416 乙@743,416 丙@668,416"},
      {"wide step: a full column moves 2.5 h", &FlowVerticalTextFoldWideStep, u"甲乙丙", 2,
       "甲@833,416 乙@833,476 丙@758,416"},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    RunFold(c.flow, QString::fromUtf16(c.text), 100, 40, c.perColumn);
    EXPECT_EQ(Placed().toStdString(), c.placed);
  }
}

TEST_F(FoldPage, UpwardTextEndsAtTheColumnTopAndReadsDownwards) {
  // y 700: column top 5833 - 208 = 5625; each glyph 2.1 x 30 = 63 above the next.
  RunFold(&FlowVerticalTextFoldUpward, QStringLiteral("甲乙丙丁"), 100, 15, 100, 30, 0, 700);
  EXPECT_EQ(Placed(), QStringLiteral("丁@833,5625 丙@833,5562 乙@833,5499 甲@833,5436"));
  // Two digits and a full-width glyph: the digits 2.1 h, then 2 h above it.
  RunFold(&FlowVerticalTextFoldUpward, QStringLiteral("12页"), 100, 15, 100, 30, 0, 700);
  EXPECT_EQ(Placed(), QStringLiteral("页@833,5625 2@887,5562 1@887,5502"));
}

TEST_F(FoldPage, AnUpwardTextOfAnyLengthIsWalkedAndCutWhole) {
  // Far longer than any fixed buffer: no refusal, no message, no overflow;
  // the remainder is the unplaced beginning, reversed, so that the next call
  // sets it in reading order.
  QString text;
  for (int i = 0; i < 7000; ++i) text += QChar(u'甲' + i % 50);
  text += QStringLiteral("𠀀乙");
  RunFold(&FlowVerticalTextFoldUpward, text, 100, 40, 100, 30, 1, 700);
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(code, 1);
  EXPECT_EQ(Texts().size(), 200u);  // two columns of 100, then the fold band at x 20
  EXPECT_EQ(Texts()[0].text, QStringLiteral("乙"));
  EXPECT_EQ(Texts()[1].text, QStringLiteral("𠀀"));
  QString expected;
  for (int i = 7000 - 198; i-- > 0;) expected += QChar(u'甲' + i % 50);
  EXPECT_EQ(remainder, expected);
}

TEST_F(FoldPage, ACharacterOutsideThePlaneIsOneGlyphAndNeverRepeats) {
  rx().SetNameFontSize(50);
  RunFold(&FlowVerticalTextFoldMetrics, QStringLiteral("𠀀T𠀁乙"), 10, 10);
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0].text, QStringLiteral("𠀀"));
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("𠀁乙"));
}

TEST_F(FoldPage, RedRunsColourTheirGlyphsAndCarryOverACut) {
  RunFold(&FlowVerticalTextFoldMetrics, QStringLiteral("＠甲＃乙"));
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[0].colour, QColor(242, 0, 0));
  EXPECT_EQ(Texts()[1].colour, QColor(0, 0, 0));
  // Cut inside the run: the remainder opens it again, the colour is black.
  RunFold(&FlowVerticalTextFoldMetrics, QStringLiteral("＠甲T乙＃"), 10, 10);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("＠乙＃"));
  EXPECT_EQ(rx().GetDC()->textColor(), QColor(0, 0, 0));
  // A cut inside a name run: no "[" from the printer flow.
  RunFold(&FlowVerticalTextFoldMetrics, QStringLiteral("[甲T乙]"), 10, 10);
  EXPECT_EQ(remainder, QStringLiteral("乙]"));
}

TEST_F(FoldPage, TheCarryFlowSetsAnAtSignRunRedAndHandsItOn) {
  int redRun = -1;
  QString consumed;
  rs.Clear();
  FlowVerticalTextFoldCarry(rx(), 10, 50, 10, 10, QStringLiteral("甲＠乙T丙＃"), 30, 30, &code,
                            &remainder, nullptr, 0, 30, 0, &redRun, &consumed);
  ASSERT_EQ(Texts().size(), 2u);
  EXPECT_EQ(Texts()[1].colour, QColor(255, 0, 0));
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("＠丙＃"));  // "＃" is a plain glyph here
  EXPECT_EQ(redRun, 1);
  EXPECT_EQ(consumed, QStringLiteral("甲＠乙T"));
  // The whole text placed: the flag goes back to 0, consumed grows by all of it.
  FlowVerticalTextFoldCarry(rx(), 100, 50, 10, 10, QStringLiteral("＠丙＃"), 30, 30, &code,
                            &remainder, nullptr, 0, 30, 0, &redRun, &consumed);
  EXPECT_EQ(redRun, 0);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(consumed, QStringLiteral("甲＠乙T＠丙＃"));
  EXPECT_EQ(Texts().back().text, QStringLiteral("＃"));
}

TEST_F(FoldPage, TheExtraFlowStartsLaterColumns25PointsUpUnlessTold) {
  QString consumed;
  rs.Clear();
  FlowVerticalTextFoldExtra(rx(), 100, 50, 40, 10, QStringLiteral("甲T乙"), 30, 30, &code,
                            &remainder, nullptr, 0, 30, 0, &consumed);
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@500,208"));
  rs.Clear();
  FlowVerticalTextFoldExtra(rx(), 100, 50, 40, 10, QStringLiteral("甲T乙"), 30, 30, &code,
                            &remainder, nullptr, 0, 30, 1, &consumed);
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@500,416"));
  EXPECT_EQ(consumed, QStringLiteral("甲T乙甲T乙"));
}

TEST_F(FoldPage, TheExtraFlowSetsBracesRedAndSidewaysWithoutRows) {
  QString consumed;
  rs.Clear();
  FlowVerticalTextFoldExtra(rx(), 100, 50, 40, 1, QStringLiteral("{甲}乙"), 30, 30, &code,
                            &remainder, nullptr, 0, 30, 1, &consumed);
  EXPECT_EQ(Placed(), QStringLiteral("甲@893,416 乙@833,479"));
  EXPECT_EQ(Texts()[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(Texts()[0].font.rotation, 270);
  EXPECT_EQ(Texts()[1].colour, QColor(0, 0, 0));
}

TEST_F(FoldPage, TheCrossReferenceBeginsInTheNameFont) {
  // No metrics: the name font is 2.25 x the name size 45 high.
  RunFold(&FlowVerticalTextFoldCrossRef, QStringLiteral("甲[乙]丙"));
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font.emSize, 101);
  EXPECT_EQ(texts[1].font.emSize, 101);
  EXPECT_EQ(texts[2].font.emSize, 67);  // the body font after "]"
}

TEST_F(FoldPage, TheMemberPullsLaterColumnsUpByPrintNameWordRows) {
  rx().SetPrintNameWord(2);
  rx().SetBodySpacing(2.5);
  rs.Clear();
  FlowVerticalTextFoldMember(rx(), 200, 50, 40, 10, QStringLiteral("甲T乙"), 10, 10, &code,
                             &remainder, nullptr, 0, 30, 0);
  EXPECT_EQ(Texts().back().points[0], QPointF(1333, 366));  // 10 x 2.5 x 2 = 50 above
  rs.Clear();
  FlowVerticalTextFoldMember(rx(), 200, 50, 40, 10, QStringLiteral("甲T乙"), 10, 10, &code,
                             &remainder, nullptr, 0, 30, 1);
  EXPECT_EQ(Texts().back().points[0], QPointF(1333, 416));
}

}  // namespace
