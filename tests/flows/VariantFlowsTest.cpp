// The variants of the member flow, each by the rule that sets it apart.
// Device units: x 100, y 50 -> X 833, Y0 416; glyph width and step h = 30,
// name font size 45, spacing factors 2, column step 333 units.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"

namespace {

using Variants = FlowPage;

// One row of the table below: a text, the flow that sets it, and where its glyphs must land. A
// case fails on one wrong unit, one missing glyph or a different drawing order, because the whole
// page is compared as a single string.
struct VariantCase {
  const char* what;
  FlowPage::Flow flow;
  const char16_t* text;
  // Glyphs a column takes before the flow breaks it by itself. The value 10 keeps that break out
  // of the short texts here, so that a new column in those cases can only come from a mark, a
  // bracket or a line end; 1 or 2 brings the automatic break in.
  int perColumn;
  // Glyph@x,y in device units, separated by single spaces, in drawing order. Brackets and braces
  // the flow takes as marks do not appear, while a glyph kept as text does, as ≤ does in the fixed
  // font.
  const char* placed;
};

TEST_F(Variants, EachVariantPlacesByItsOwnRule) {
  // Most positions follow from a few sums. A body row is 30 x 2 = 60 units and a name row 45 x 2 =
  // 90; a column step leads from 833 to 500 and then 167, so a 丙 at 167 means one column was left
  // empty. Two rows, or four steps, up from the top is 416 - 120 = 296. The wide step flows move
  // by multiples of h instead: 833 - 90 = 743 at the first explicit break, then 743 - 75 = 668.
  const VariantCase cases[] = {
      // Fixed fonts: every glyph two steps; columns at the top or two rows up.
      {"fixed font: later columns at the top", &FlowVerticalTextFixedFont, u"甲乙丙", 2,
       "甲@833,416 乙@833,476 丙@500,416"},
      {"Ou style: later columns 4 steps up", &FlowVerticalTextOuStyle, u"甲乙丙", 2,
       "甲@833,416 乙@833,476 丙@500,296"},
      {"fixed font: a closing name bracket moves a third column left", &FlowVerticalTextFixedFont,
       u"[甲乙]丙", 10, "甲@833,416 乙@833,506 丙@722,596"},
      {"fixed font: brace glyph at X + 2h stepping h", &FlowVerticalTextFixedFont, u"甲{3}乙", 10,
       "甲@833,416 3@893,476 乙@833,506"},
      {"Ou style: brace glyph at X + 3h", &FlowVerticalTextOuStyle, u"甲{3}乙", 10,
       "甲@833,416 3@923,476 乙@833,506"},
      {"Ou style: a pause mark a whole step up", &FlowVerticalTextOuStyle, u"甲，", 10,
       "甲@833,416 ，@863,446"},
      {"fixed font: a pause mark a whole step up, in its cell's upper right", &FlowVerticalTextFixedFont,
       u"甲，", 10, "甲@833,416 ，@863,446"},
      {"fixed font: side marks are glyphs", &FlowVerticalTextFixedFont, u"≤子≥", 10,
       "≤@833,416 子@833,476 ≥@833,536"},
      {"Ou style: a line end after a full column leaves it empty", &FlowVerticalTextOuStyle,
       u"甲乙\r\n丙", 2, "甲@833,416 乙@833,476 丙@167,296"},
      {"name prefix: a line end after a full column leaves it empty", &FlowVerticalTextNamePrefix,
       u"甲乙\r\n丙", 2, "甲@833,416 乙@833,476 丙@167,296"},
      {"fixed font: a line end joins the automatic break", &FlowVerticalTextFixedFont,
       u"甲乙\r\n丙", 2, "甲@833,416 乙@833,476 丙@500,416"},
      {"name prefix: a leading 讳 offset, a later one plain", &FlowVerticalTextNamePrefix,
       u"[讳甲][讳乙]", 10, "讳@863,438 甲@833,506 讳@500,596 乙@500,686"},
      // Generation arrows.
      {"arrow: the page number turned 0.1 h further left", &FlowVerticalTextArrows, u"▼{7}", 10,
       "▼@833,416 7@884,476"},
      {"arrow: a brace digit steps 1.3 h uncounted", &FlowVerticalTextArrows, u"{7}甲", 1,
       "7@887,416 甲@833,455"},
      {"arrow: half-width glyphs move only after an arrow", &FlowVerticalTextArrows, u"甲{7}▲{8}",
       10, "甲@833,416 7@887,476 ▲@833,515 8@884,575"},
      {"arrow: later columns two rows up", &FlowVerticalTextArrows, u"甲乙丙", 2,
       "甲@833,416 乙@833,476 丙@500,296"},
      // Beside the photo, aligned, carried.
      {"beside photo: every [ moves a column, the first too", &FlowVerticalTextBesidePhoto,
       u"[甲]乙", 10, "甲@500,416 乙@500,506"},
      {"beside photo: a full column breaks before T, which joins it", &FlowVerticalTextBesidePhoto,
       u"甲乙T丙", 2, "甲@833,416 乙@833,476 丙@500,416"},
      {"beside photo: a crosswise run", &FlowVerticalTextBesidePhoto, u"≤甲乙≥丙", 10,
       "甲@863,236 乙@803,236 丙@833,296"},
      {"no photo aligned: four steps up from the first column, names a name size apart",
       &FlowVerticalTextNoPhotoAligned, u"[甲][乙]", 10, "甲@833,296 乙@788,386"},
      {"carried column: a pulled-back glyph a row below the top", &FlowVerticalTextCarriedColumn,
       u"≤子≥", 10, "子@848,476"},
      {"carried column: a trailing ASCII character begins a column", &FlowVerticalTextCarriedColumn,
       u"甲乙a", 2, "甲@833,416 乙@833,476 a@554,416"},
      {"the plain flow keeps that character in the column", &FlowVerticalText, u"甲乙a", 2,
       "甲@833,416 乙@833,476 a@887,536"},
      {"carried aligned: a crosswise run one row up", &FlowVerticalTextCarriedColumnAligned,
       u"≤甲乙≥丙", 10, "甲@863,356 乙@803,356 丙@833,416"},
      // Wide steps and the red heavy run.
      {"wide step: 3 h at the first explicit break, 2.5 h after", &FlowVerticalTextWideStep,
       u"甲\r\n乙T丙", 10, "甲@833,416 乙@743,416 丙@668,416"},
      {"wide step: a line end after a full column moves again", &FlowVerticalTextWideStep,
       u"甲乙\r\n丙", 2, "甲@833,416 乙@833,476 丙@683,416"},
      {"wide step fixed font: a line end joins the automatic break",
       &FlowVerticalTextWideStepFixedFont, u"甲乙\r\n丙", 2, "甲@833,416 乙@833,476 丙@773,416"},
      {"wide step no PDF: 2.5 h at an automatic break", &FlowVerticalTextWideStepNoPdf, u"甲乙丙",
       2, "甲@833,416 乙@833,476 丙@758,416"},
      {"wide step: a heavy glyph counts", &FlowVerticalTextWideStep, u"{甲}乙", 1,
       "甲@839,386 乙@773,416"},
      {"red bold: a red glyph does not count", &FlowVerticalTextFixedFontRedBold, u"{甲}乙", 1,
       "甲@893,416 乙@833,476"},
      {"wide step: side marks are glyphs", &FlowVerticalTextWideStep, u"≤≥", 10,
       "≤@833,416 ≥@833,476"},
      {"wide step: a second [ moves the name size", &FlowVerticalTextWideStep, u"[甲][乙]", 10,
       "甲@833,416 乙@788,506"},
      {"red bold: a second [ moves a column", &FlowVerticalTextFixedFontRedBold, u"[甲][乙]", 10,
       "甲@833,416 乙@500,506"},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the flow, the text and the count differ between cases; the start point, the glyph size
    // and the column step are those given at the top of the file, so the expected numbers depend
    // on them.
    Run(c.flow, QString::fromUtf16(c.text), c.perColumn);
    EXPECT_EQ(Placed(), QString::fromUtf8(c.placed));
  }
}

TEST_F(Variants, LaterColumnsBeginWherePrintNameWordOrTheAlignmentSays) {
  // The setting stays on the context until it is set again, so the order of the runs matters. The
  // leading T moves to the second column before any glyph is drawn, and 甲 lands one row up: 416 -
  // 60 = 356.
  rx().SetPrintNameWord(1);
  Run(&FlowVerticalTextBesidePhoto, QStringLiteral("T甲"));
  EXPECT_EQ(Placed(), QStringLiteral("甲@500,356"));  // one row of h x s up
  // Three rows would lift the column to 416 - 180 = 236. The aligned flow is expected at 416 - 4 x
  // 30 = 296, so the setting has no part in it.
  rx().SetPrintNameWord(3);
  Run(&FlowVerticalTextBesidePhotoAligned, QStringLiteral("甲乙丙"), 2);
  EXPECT_EQ(Texts().back().points[0], QPointF(500, 296));  // 4 steps whatever the factors
  // The setting is still 3 here, yet both later columns begin at 416: this flow does not raise
  // them.
  Run(&FlowVerticalTextCarriedColumn, QStringLiteral("甲乙丙T丁"), 2);
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@833,476 丙@500,416 丁@167,416"));
}

TEST_F(Variants, BraceRunsTakeTheirOwnFontsAndColours) {
  Run(&FlowVerticalTextFixedFont, QStringLiteral("甲{3}乙"));
  // The braces are not drawn, so index 1 is the 3 and index 2 is 乙. This is a copy of the recorded
  // calls and has to be fetched again after each further run.
  auto texts = Texts();
  EXPECT_EQ(texts[1].font.rotation, 270);  // heavy rotated: 1.5 g high, bold
  EXPECT_EQ(texts[1].font.emSize, 45);
  EXPECT_TRUE(texts[1].font.bold());
  EXPECT_EQ(texts[1].colour, QColor(255, 0, 0));
  EXPECT_EQ(texts[2].font.emSize, 60);  // the body font again: 2 g
  EXPECT_FALSE(texts[2].font.bold());

  Run(&FlowVerticalTextOuStyle, QStringLiteral("甲{3}乙"));
  texts = Texts();
  EXPECT_EQ(texts[1].font.rotation, 0);  // heavy upright, 1.8 g
  EXPECT_EQ(texts[1].font.emSize, 54);

  Run(&FlowVerticalTextArrows, QStringLiteral("{7}"));
  EXPECT_EQ(Texts()[0].colour, QColor(0, 0, 0));  // the arrow flow sets no colour

  // The same text goes through two flows: the wide step sets its heavy run in bold black, the red
  // bold flow in red and turned by 270 degrees.
  Run(&FlowVerticalTextWideStep, QStringLiteral("{甲}"));
  EXPECT_EQ(Texts()[0].colour, QColor(0, 0, 0));
  EXPECT_TRUE(Texts()[0].font.bold());
  Run(&FlowVerticalTextFixedFontRedBold, QStringLiteral("{甲}"));
  EXPECT_EQ(Texts()[0].colour, QColor(255, 0, 0));
  EXPECT_EQ(Texts()[0].font.rotation, 270);
}

TEST_F(Variants, TheWideStepFlowsCutEveryFaceNameBeforeItsStar) {
  rx().SetMainFontName(QStringLiteral("宋体*2"));
  for (Flow flow : {&FlowVerticalTextWideStep, &FlowVerticalTextWideStepFixedFont,
                    &FlowVerticalTextWideStepNoPdf, &FlowVerticalTextFixedFontRedBold}) {
    // The text mixes body glyphs, a brace run, a name run and an ASCII character, so that a font
    // chosen separately for one of these kinds is checked for the star as well.
    Run(flow, QStringLiteral("甲{乙}[丙]a"));
    for (const RecordedCall& c : Texts())
      EXPECT_EQ(c.font.face, QStringLiteral("宋体")) << c.text.toStdString();
  }
}

TEST_F(Variants, ThePaddedFlowIgnoresItsTrailingArguments) {
  // The filler goes into the eight last arguments, so two calls with different fillers must give
  // the same page. The flow is called directly because its argument list is longer than the one
  // Run takes; the page is therefore cleared by hand.
  auto padded = [&](int filler) {
    rs.Clear();
    FlowVerticalTextFixedFontPadded(rx(), 100, 50, 40, 10, QStringLiteral("甲{3}乙"), 30, 30,
                                    &overflow, &remainder, nullptr, 0, filler, filler, filler,
                                    filler, filler, filler, filler, filler);
    return Placed();
  };
  // The 3 stands at 833 + 1.8 x 30 = 887 and takes a full row of 60, which puts 乙 at 536. The
  // fixed font flow above has it at 893 and steps only 30, so 乙 comes at 506 there.
  EXPECT_EQ(padded(0), QStringLiteral("甲@833,416 3@887,476 乙@833,536"));
  EXPECT_EQ(padded(-7), padded(0));
}

struct StopCase {
  const char* what;
  FlowPage::Flow flow;
  // In points, as the stop line is, while the placed positions are in device units.
  int limitX;
  bool stops;
};

// The second column is at 60 points. W is 10 points in the name font, 7 in
// the body font of the carried columns (60 units wide).
TEST_F(Variants, EachStopLineKeepsItsOwnMargin) {
  // A flow stops when the next column's x is at or below its line. Plain: 45 + 10 + 5 = 60 stops
  // the column at 60, and 44 gives 59 and lets it through. With no photo aligned, 47 gives 57 and
  // passes, though a margin of 5 would have stopped it. Carried: 43 + 7 + 10 = 60 stops, 42 does
  // not.
  const StopCase cases[] = {
      {"plain: limit + W + 5", &FlowVerticalText, 45, true},
      {"plain: one short", &FlowVerticalText, 44, false},
      {"no photo aligned: limit + W, no margin", &FlowVerticalTextNoPhotoAligned, 47, false},
      {"no photo aligned: at the line", &FlowVerticalTextNoPhotoAligned, 50, true},
      {"carried: limit + W(body) + 10", &FlowVerticalTextCarriedColumn, 43, true},
      {"carried: one short", &FlowVerticalTextCarriedColumn, 42, false},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Two glyphs fill the first column, so 丙 alone needs the second and is the whole remainder
    // when the flow stops.
    Run(c.flow, QStringLiteral("甲乙丙"), 2, c.limitX);
    EXPECT_EQ(overflow, c.stops);
    EXPECT_EQ(remainder, c.stops ? QStringLiteral("丙") : QString());
  }
  Run(&FlowVerticalTextBesidePhoto, QStringLiteral("甲乙T丙"), 2, 45);
  EXPECT_EQ(remainder, QStringLiteral("T丙"));  // the break before the T stopped
}

// The code tells how the flow ended: 0 when all is placed, 1 when it stopped in the band, 2 when
// it stopped at the line. The remainder begins with the first glyph of the column that was
// refused.
struct FoldCase {
  const char* what;
  int bandTest;
  const char16_t* text;
  int code;
  const char16_t* remainder;
};

// Limit 0, fold width 90: F = 50, the band is 25 < x <= 90 and the stop
// line 15; columns at 100, 60, 20, -19 points.
TEST_F(Variants, TheFoldOptionalFlowStopsInTheBandOnlyWhenAsked) {
  // One glyph a column makes each glyph test its own column. With the band tested, 乙 at 60 lies
  // between 25 and 90 and stops the flow. Without it, 乙 at 60 and 丙 at 20 are set, and 丁 at -19 is
  // past the line at 15.
  const FoldCase cases[] = {
      {"band tested", 1, u"甲乙丙丁", 1, u"乙丙丁"},
      {"band not tested: stops at the line", 0, u"甲乙丙丁", 2, u"丁"},
      {"all placed", 1, u"甲", 0, u""},
  };
  for (const FoldCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts at a value no case expects, so a code the flow failed to write would show.
    int code = -1;
    rs.Clear();
    FlowVerticalTextFoldOptional(rx(), 100, 50, 40, 1, QString::fromUtf16(c.text), 30, 30, &code,
                                 &remainder, nullptr, 0, c.bandTest, 0, 1, 90);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(remainder, QString::fromUtf16(c.remainder));
  }
}

TEST_F(Variants, TheFoldOptionalFlowStartsLaterNameRunsAtTheTop) {
  int code = -1;
  // Band test and fold width are both 0 here, which leaves the pull-up switch as the one flow
  // setting that varies.
  auto fold = [&](const QString& text, int perColumn, int pullUpSwitch) {
    rs.Clear();
    FlowVerticalTextFoldOptional(rx(), 100, 50, 40, perColumn, text, 30, 30, &code, &remainder,
                                 nullptr, 0, 0, 0, pullUpSwitch, 0);
    return Placed();
  };
  // The second name run opens a new column at the top, 416, though 乙 before it stood at 506. The
  // body glyph after that run goes 180 units above the top, to 236.
  EXPECT_EQ(fold(QStringLiteral("[甲]乙[丙]丁"), 10, 1),
            QStringLiteral("甲@833,416 乙@833,506 丙@500,416 丁@500,236"));
  // The same text is set twice to isolate the switch: with 1 the column after an automatic break
  // begins at 416, with 0 it begins two rows higher, at 296.
  EXPECT_EQ(fold(QStringLiteral("甲乙丙"), 2, 1),
            QStringLiteral("甲@833,416 乙@833,476 丙@500,416"));
  EXPECT_EQ(fold(QStringLiteral("甲乙丙"), 2, 0),
            QStringLiteral("甲@833,416 乙@833,476 丙@500,296"));
}

}  // namespace
