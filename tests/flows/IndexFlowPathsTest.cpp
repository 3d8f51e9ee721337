// The column rules of the page-index flows beside the Ou-style ones, with the
// numbers of their layouts. At 600 dpi x 100, y 50 points give X 833, Y0 416;
// glyph width and step 30 advance a glyph 60 (spacing 2); the column step
// 40 points is 333 device units, the Ou-style move 2.5 x 30 = 75.
#include <gtest/gtest.h>

#include <functional>

#include "FlowTestSupport.h"
#include "flows/OuFlows.h"
#include "flows/PageIndexFlows.h"

namespace {

struct Outputs {
  bool stopped = false;
  QString remainder;
};

// One flow at x 100, y 50 with separator lines from 40 to 800 where it rules them.
using Runner = std::function<Outputs(CPrintRX&, const QString& text, int perColumn, int limitX)>;

struct NamedFlow {
  const char* name;
  Runner run;
};

Outputs Index(CPrintRX& rx, const QString& text, int perColumn, int limitX) {
  Outputs o;
  FlowVerticalTextIndex(rx, 100, 50, 40, perColumn, text, 30, 30, &o.stopped, &o.remainder,
                        nullptr, limitX, 0, 1, 40, 800);
  return o;
}

Outputs IndexPos(CPrintRX& rx, const QString& text, int perColumn, int limitX) {
  Outputs o;
  int y = 50;
  FlowVerticalTextIndexPos(rx, 100, &y, 25, perColumn, text, 30, 30, &o.stopped, &o.remainder,
                           nullptr, limitX, 0, 0, 0, 0);
  return o;
}

// The centre fold far to the right of every column these cases reach.
Outputs Boxed(CPrintRX& rx, const QString& text, int perColumn, int limitX) {
  Outputs o;
  int code = 0;
  FlowVerticalTextIndexBoxed(rx, 100, 50, 40, perColumn, text, 30, 30, &code, &o.remainder,
                             QString(), limitX, 0, 2000, 1, 40, 800);
  o.stopped = code != 0;
  return o;
}

Outputs Ou(CPrintRX& rx, const QString& text, int perColumn, int limitX) {
  Outputs o;
  FlowVerticalTextOu(rx, 100, 50, 40, perColumn, text, 30, 30, &o.stopped, &o.remainder, nullptr,
                     limitX, 0);
  return o;
}

Outputs OuFold(CPrintRX& rx, const QString& text, int perColumn, int limitX) {
  Outputs o;
  int code = 0;
  FlowVerticalTextOuFold(rx, 100, 50, 40, perColumn, text, 30, 30, &code, &o.remainder, nullptr,
                         limitX, 0, 2000);
  o.stopped = code != 0;
  return o;
}

const NamedFlow kIndex{"index", Index};
const NamedFlow kIndexPos{"index pos", IndexPos};
const NamedFlow kBoxed{"boxed", Boxed};
const NamedFlow kOu{"ou", Ou};
const NamedFlow kOuFold{"ou fold", OuFold};

class IndexPaths : public FlowPage {
 protected:
  int Lines() const { return static_cast<int>(rs.Calls(QStringLiteral("line")).size()); }
  Outputs Run(const NamedFlow& flow, const QString& text, int perColumn, int limitX = 0) {
    rs.Clear();
    return flow.run(rx(), text, perColumn, limitX);
  }
};

// A column begun by "T" or by an automatic break takes a CR LF right behind
// it as its own start in the index flows; the boxed flow honours only the
// break, the Ou fold flow neither.
TEST_F(IndexPaths, LineEndBehindAColumnStart) {
  struct Case {
    const NamedFlow& flow;
    QString text;
    int perColumn;
    int secondX;  // where 乙 stands
    int lines;
  };
  const Case cases[] = {
      {kIndex, QStringLiteral("甲T\r\n乙"), 10, 500, 1},
      {kIndex, QStringLiteral("甲\r\n乙"), 1, 500, 1},
      {kIndex, QStringLiteral("甲\r\n\r\n乙"), 10, 167, 2},
      {kIndexPos, QStringLiteral("甲T\r\n乙"), 10, 758, 0},
      {kIndexPos, QStringLiteral("甲\r\n乙"), 1, 758, 0},
      {kBoxed, QStringLiteral("甲T\r\n乙"), 10, 167, 1},
      // The break's own line and the line end's, on the same column.
      {kBoxed, QStringLiteral("甲\r\n乙"), 1, 500, 2},
      {kOu, QStringLiteral("甲T\r\n乙"), 10, 683, 0},
      {kOu, QStringLiteral("甲\r\n乙"), 1, 758, 0},
      {kOuFold, QStringLiteral("甲\r\n乙"), 1, 683, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow.name) + " " + c.text.toStdString());
    const Outputs o = Run(c.flow, c.text, c.perColumn);
    EXPECT_FALSE(o.stopped);
    EXPECT_EQ(Placed(), QStringLiteral("甲@833,416 乙@%1,416").arg(c.secondX));
    EXPECT_EQ(Lines(), c.lines);
  }
}

// One pause mark hangs below a full column of two; where a second follows
// it, the glyph before them begins the next column with both (neither heads
// a column); with the switch "0" no mark hangs, and the glyph before it
// begins the next column with it.
TEST_F(IndexPaths, HangingPunctuationOnAFullColumn) {
  struct Case {
    const NamedFlow& flow;
    const char* hanging;
    QString text;
    QString placed;  // %1 the second column's x, %2 that x + 30, %3 the third column's x
  };
  const Case cases[] = {
      {kIndex, "1", QStringLiteral("甲乙，丙"), QStringLiteral("甲@833,416 乙@833,476 ，@863,506 丙@%1,416")},
      {kIndex, "1", QStringLiteral("甲乙，。丙"), QStringLiteral("甲@833,416 乙@%1,416 ，@%2,446 。@%2,506 丙@%3,416")},
      {kIndex, "0", QStringLiteral("甲乙，丙"), QStringLiteral("甲@833,416 乙@%1,416 ，@%2,446 丙@%3,416")},
      {kOu, "1", QStringLiteral("甲乙，丙"), QStringLiteral("甲@833,416 乙@833,476 ，@863,506 丙@%1,416")},
      {kOu, "1", QStringLiteral("甲乙，。丙"), QStringLiteral("甲@833,416 乙@%1,416 ，@%2,446 。@%2,506 丙@%3,416")},
      {kOu, "0", QStringLiteral("甲乙，丙"), QStringLiteral("甲@833,416 乙@%1,416 ，@%2,446 丙@%3,416")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow.name) + " " + c.hanging + " " + c.text.toStdString());
    rx().SetPrintWord2(QString::fromLatin1(c.hanging));
    Run(c.flow, c.text, 2);
    const bool index = &c.flow == &kIndex;
    const int second = index ? 500 : 758, third = index ? 167 : 683;
    EXPECT_EQ(Placed().toStdString(), c.placed.arg(second).arg(second + 30).arg(third).toStdString());
  }
}

// In half-step mode two half-width glyphs take the rows and the height of
// one in the index flows; the overview's flow (kIndex) does so in either
// mode, a turned digit being half a glyph long; the Ou-style flow ignores
// the mode.
TEST_F(IndexPaths, HalfStepMode) {
  struct Case {
    const NamedFlow& flow;
    int mode;
    QString placed;
  };
  const Case cases[] = {
      {kIndex, 1, QStringLiteral("A@887,416 B@887,446 甲@833,476 乙@500,416")},
      {kIndex, 0, QStringLiteral("A@887,416 B@887,446 甲@833,476 乙@500,416")},
      {kBoxed, 1, QStringLiteral("A@887,416 B@887,446 甲@833,476 乙@500,416")},
      {kBoxed, 0, QStringLiteral("A@887,416 B@887,476 甲@500,416 乙@500,476")},
      {kOu, 1, QStringLiteral("A@893,416 B@893,476 甲@758,416 乙@758,476")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow.name) + " " + std::to_string(c.mode));
    rx().SetHalfStepMode(c.mode);
    Run(c.flow, QStringLiteral("AB甲乙"), 2);
    EXPECT_EQ(Placed(), c.placed);
  }
}

// No flow squeezes its glyph step for a pause mark at index N: the boxed
// flow stepped every glyph of the run h x N / (N + 1) = 20 apart, closer
// than their cells, until a name run set the step anew; its mark hangs
// below the full column as the index flow's does.
TEST_F(IndexPaths, APauseMarkAtTheColumnsCountSqueezesNoStep) {
  struct Case {
    const NamedFlow& flow;
    QString text;
    QString placed;
  };
  const Case cases[] = {
      {kBoxed, QStringLiteral("甲乙，丙[丁]戊"),
       QStringLiteral("甲@833,416 乙@833,476 ，@863,506 丙@500,416 丁@475,476 戊@167,416")},
      {kBoxed, QStringLiteral("甲乙丙，"), QStringLiteral("甲@833,416 乙@833,476 丙@500,416 ，@530,446")},
      {kIndex, QStringLiteral("甲乙，丙"), QStringLiteral("甲@833,416 乙@833,476 ，@863,506 丙@500,416")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow.name) + " " + c.text.toStdString());
    Run(c.flow, c.text, 2);
    EXPECT_EQ(Placed(), c.placed);
  }
}

// What a cut remainder begins with: the boxed flow reopens its name and
// reverse runs ("@" first) and leaves the text colour black; every flow but
// the positioned index flow drops a leading CR LF.
TEST_F(IndexPaths, RemainderPrefixes) {
  struct Case {
    const NamedFlow& flow;
    QString text;
    int limitX;
    QString remainder;
  };
  const Case cases[] = {
      {kBoxed, QStringLiteral("甲#乙"), 0, QStringLiteral("乙")},
      {kBoxed, QStringLiteral("[甲#乙]"), 0, QStringLiteral("[乙]")},
      {kBoxed, QStringLiteral("@甲#乙&"), 0, QStringLiteral("@乙&")},
      {kBoxed, QStringLiteral("@[甲#乙]&"), 0, QStringLiteral("@[乙]&")},
      {kBoxed, QStringLiteral("甲#\r\n乙"), 0, QStringLiteral("乙")},
      {kIndex, QStringLiteral("[甲#乙]"), 0, QStringLiteral("乙]")},
      // The new column at 60 points against the stop line 50 + 7 + 5.
      {kIndex, QStringLiteral("甲T\r\n乙"), 50, QStringLiteral("乙")},
      // At 90 points against 80 + 7 + 5.
      {kIndexPos, QStringLiteral("甲T\r\n乙"), 80, QStringLiteral("\r\n乙")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.flow.name) + " " + c.text.toStdString());
    const Outputs o = Run(c.flow, c.text, 10, c.limitX);
    EXPECT_TRUE(o.stopped);
    EXPECT_EQ(o.remainder, c.remainder);
    EXPECT_EQ(rx().GetDC()->textColor(), QColor(0, 0, 0));
  }
}

// The positioned index flow after switchCount column moves: N and the column
// top change, and the column stands a further 2.5 x h (75) to the left. The
// int receives the y of the next glyph in points.
TEST_F(IndexPaths, IndexPosSwitchesAfterItsColumnMoves) {
  struct Case {
    const char* what;
    QString text;
    int perColumn, switchCount;
    QString placed;
    int y, result;
  };
  const Case cases[] = {
      {"after two breaks", QStringLiteral("甲乙丙丁戊己"), 1, 2,
       QStringLiteral("甲@833,416 乙@758,416 丙@608,666 丁@608,726 戊@608,786 己@533,666"), 87,
       53},
      {"never at 0", QStringLiteral("甲乙丙丁戊己"), 1, 0,
       QStringLiteral("甲@833,416 乙@758,416 丙@683,416 丁@608,416 戊@533,416 己@458,416"), 57,
       44},
      {"a T counts", QStringLiteral("甲T乙"), 10, 1, QStringLiteral("甲@833,416 乙@683,666"), 87, 71},
      // A CR LF behind a column start is no move.
      {"line end behind a start", QStringLiteral("甲\r\n乙丙"), 1, 2,
       QStringLiteral("甲@833,416 乙@758,416 丙@608,666"), 87, 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    int y = 50;
    const int result =
        FlowVerticalTextIndexPos(rx(), 100, &y, 25, c.perColumn, c.text, 30, 30, &overflow,
                                 &remainder, nullptr, 0, 0, c.switchCount, 3, 80);
    EXPECT_EQ(Placed(), c.placed);
    EXPECT_EQ(y, c.y);
    EXPECT_EQ(result, c.result);
    EXPECT_FALSE(overflow);
  }
}

// The fitted grid: an area 300 points wide with 孙 50 device units wide
// (glyph width 25) holds n = 2500 / 50 / 2 = 25 columns 100 apart, the
// first at 2500 - 50 - 25; lines stand 3 points right of the next column.
TEST_F(IndexPaths, FittedGridRulesEveryGapOnce) {
  QString full;
  for (int i = 0; i < 25; ++i) full += QStringLiteral("甲T");
  struct Case {
    const char* what;
    QString text;
    bool stopped;
    int lines;
    int glyphs;
    QString remainder;
  };
  const Case cases[] = {
      // The 24th line fills the grid; the 25th "T" ends the walk.
      {"full", full + QStringLiteral("乙"), true, 24, 25, QStringLiteral("乙")},
      // "#" in the third column rules the 22 gaps left.
      {"stop mark", QStringLiteral("甲T乙T丙#丁"), true, 24, 3, QStringLiteral("丁")},
      // One gap ruled, then the closing line left of the last column.
      {"two columns", QStringLiteral("甲T乙"), false, 2, 2, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    FlowVerticalTextIndexLines(rx(), 0, 300, 50, 10, c.text, 25, 25, &overflow, &remainder,
                               nullptr, 0, 0, 1, 40, 800);
    EXPECT_EQ(overflow, c.stopped);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(static_cast<int>(Texts().size()), c.glyphs);
    EXPECT_EQ(remainder, c.remainder);
    EXPECT_EQ(Texts()[0].points[0].x(), 2425);
  }
}

// Where the lines stand, in points: midway in the gap, (X + S) x 72 / dpi
// less ((S - W) / 2) x 72 / dpi with X the new column: 99 - 16 after a
// column step of 333; in the fitted grid 291 - 3, and the closing line
// 279 - 3 left of the last column.
TEST_F(IndexPaths, LinesStandMidGap) {
  const auto xOf = [&](const RecordedCall& line) { return line.points[0].x(); };
  const auto reference = [&](int points) {
    rs.Clear();
    rx().DrawThickLine(points, 40, points, 800, 10);
    return xOf(rs.Calls(QStringLiteral("line")).at(0));
  };
  for (const NamedFlow* flow : {&kIndex, &kBoxed}) {
    SCOPED_TRACE(flow->name);
    Run(*flow, QStringLiteral("甲\r\n乙"), 10);
    const double x = xOf(rs.Calls(QStringLiteral("line")).at(0));
    EXPECT_EQ(x, reference(83));
  }
  rs.Clear();
  FlowVerticalTextIndexLines(rx(), 0, 300, 50, 10, QStringLiteral("甲T乙"), 25, 25, &overflow,
                             &remainder, nullptr, 0, 0, 1, 40, 800);
  const std::vector<RecordedCall> lines = rs.Calls(QStringLiteral("line"));
  ASSERT_EQ(lines.size(), 2u);
  const double separator = xOf(lines[0]), closing = xOf(lines[1]);
  EXPECT_EQ(separator, reference(288));
  EXPECT_EQ(closing, reference(276));
}

}  // namespace
