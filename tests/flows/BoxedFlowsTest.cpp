// The boxed flows: white runs on black boxes, the glyph pitch, pulled-back
// runs and their own stop tests. Device units: x 100, y 50 -> X 833, column
// top 416 - 208 = 208; glyph size 30; the recording device measures 孙 in
// the body font 60 units wide.
#include <gtest/gtest.h>

#include "FlowTestSupport.h"
#include "flows/FoldFlows.h"

namespace {

using BoxedFlow = int (*)(CPrintRX&, int, int, int, int, QString, int, int, int*, QString*, void*,
                          int, int, int, int, int, int);

class BoxedPage : public FlowPage {
 protected:
  int RunBoxed(BoxedFlow flow, const QString& text, int x = 100, int perColumn = 10,
               int pitch = 140, int flag = 0) {
    rs.Clear();
    // Fold width 400, column step and limit margin 20, band extension 30.
    return flow(rx(), x, 50, 20, perColumn, text, 30, 30, &code, &remainder, nullptr, 0, 400, flag,
                pitch, 20, 30);
  }
  int code = -1;
};

TEST_F(BoxedPage, EachBoxedFlowStopsByItsOwnTests) {
  // S = 20 points to 166 units and back = 19; c = (400 + 4) / 2 = 202.
  struct Case {
    const char* what;
    BoxedFlow flow;
    int x;
    int columnX;
    int code;
  };
  const Case cases[] = {
      {"boxed: the stop line is limit + margin", &FlowVerticalTextBoxed, 40, 20, 2},
      {"boxed: right of it", &FlowVerticalTextBoxed, 41, 21, 0},
      {"boxed: the band begins right of c - 25", &FlowVerticalTextBoxed, 197, 177, 0},
      {"boxed: in the band", &FlowVerticalTextBoxed, 198, 178, 1},
      {"boxed: the band reaches c + 30 + S", &FlowVerticalTextBoxed, 271, 251, 1},
      {"boxed: and no further", &FlowVerticalTextBoxed, 272, 252, 0},
      {"boxed 2: the stop line is the limit", &FlowVerticalTextBoxed2, 40, 20, 0},
      {"boxed 2: stops at 0", &FlowVerticalTextBoxed2, 20, 0, 2},
      {"boxed 2: the band begins right of c - 22", &FlowVerticalTextBoxed2, 200, 180, 0},
      {"boxed 2: in the band", &FlowVerticalTextBoxed2, 201, 181, 1},
      {"boxed 2: the band reaches c + 30", &FlowVerticalTextBoxed2, 252, 232, 1},
      {"boxed 2: and no further", &FlowVerticalTextBoxed2, 253, 233, 0},
      {"metrics: as the boxed flow", &FlowVerticalTextBoxedMetrics, 271, 251, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RunBoxed(c.flow, QStringLiteral("甲T乙"), c.x), c.columnX);
    EXPECT_EQ(code, c.code);
  }
}

TEST_F(BoxedPage, BodyGlyphsStandThePitchApartWhiteOnBlackBoxes) {
  // Pitch 140 tenths of a point: 1166 / 10 = 116 units, whatever the size.
  RunBoxed(&FlowVerticalTextBoxed, QStringLiteral("@甲乙&丙"));
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,208 乙@833,324 丙@833,440"));
  const auto texts = Texts();
  EXPECT_EQ(texts[0].colour, QColor(255, 255, 255));
  EXPECT_EQ(texts[2].colour, QColor(0, 0, 0));
  const auto boxes = rs.Calls(QStringLiteral("rect"));
  ASSERT_EQ(boxes.size(), 2u);  // the boxes touch: each from 3 above y down to y + P
  EXPECT_EQ(boxes[0].points[0], QPointF(823, 205));
  EXPECT_EQ(boxes[0].points[1], QPointF(903, 324));
  EXPECT_EQ(boxes[1].points[0], QPointF(823, 321));
  EXPECT_EQ(boxes[1].fill, QColor(0, 0, 0));
}

TEST_F(BoxedPage, ACutCarriesTheWhiteAndNameRunsOver) {
  // x 40: the "T" column falls on the stop line.
  RunBoxed(&FlowVerticalTextBoxed, QStringLiteral("@[甲T乙]&"), 40);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("@[乙]&"));
  EXPECT_EQ(rx().GetDC()->textColor(), QColor(0, 0, 0));
  // A remainder that would begin with CR LF begins after it.
  RunBoxed(&FlowVerticalTextBoxed, QStringLiteral("甲乙\r\n丙"), 40, 2);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(remainder, QStringLiteral("丙"));
}

TEST_F(BoxedPage, AWhiteRunEndingBeforeTBreaksTheFullColumnOnce) {
  RunBoxed(&FlowVerticalTextBoxed, QStringLiteral("@甲乙&T丙"), 100, 2);
  EXPECT_EQ(Texts().back().points[0], QPointF(667, 208));  // one column step, 166 units
}

TEST_F(BoxedPage, APulledBackRunGoesAcrossAboveTheColumn) {
  // 孙 is 67 units high in the body font (2.25 x 30); "≤" moves x by the name
  // size 45 + 1.5 x 30 and y to the column top - 67; each glyph 2 x 30 left;
  // the column goes on a pitch below the run.
  RunBoxed(&FlowVerticalTextBoxed, QStringLiteral("≤甲乙≥丙"));
  EXPECT_EQ(Placed(), QStringLiteral("甲@863,141 乙@803,141 丙@833,257"));
}

TEST_F(BoxedPage, TheMetricsFlowStartsLaterColumnsHigherUnlessFlagged) {
  RunBoxed(&FlowVerticalTextBoxedMetrics, QStringLiteral("甲T乙"), 100, 10, 140, 0);
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@667,208"));
  RunBoxed(&FlowVerticalTextBoxedMetrics, QStringLiteral("甲T乙"), 100, 10, 140, 1);
  EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@667,416"));
}

}  // namespace
