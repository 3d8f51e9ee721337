// The A3 traditional Ou-style flows' results and the fixed-font Ou flow's
// name runs, with the numbers of their layouts at 600 dpi.
#include <gtest/gtest.h>

#include <functional>

#include "FlowTestSupport.h"
#include "flows/OuFlows.h"

namespace {

using OuPaths = FlowPage;

// x 300 points: X 2500. Column step 40 points: 333 device units, half 166;
// 孙 in the body font 60 wide. The centre fold of a page 1000 points wide
// (near 502 points) lies right of every column here.
TEST_F(OuPaths, Ou2AndOu2AltResults) {
  using Flow = decltype(&FlowVerticalTextOu2);
  struct Case {
    const char* what;
    Flow flow;
    QString text;
    int perColumn;
    int result;
  };
  const Case cases[] = {
      // Counter 1, odd: one column beyond its own, (2500 - 333 - 60 - 166) x 72 / 600.
      {"alt, no move", FlowVerticalTextOu2Alt, QStringLiteral("甲"), 10, 232},
      // Counter 2, even: X 2107, (2107 - 166) x 72 / 600.
      {"alt, one T", FlowVerticalTextOu2Alt, QStringLiteral("甲T乙"), 10, 232},
      // Counter 3, odd: X 1714.
      {"alt, two T", FlowVerticalTextOu2Alt, QStringLiteral("甲T乙T丙"), 10, 138},
      // The CR LF behind the automatic break neither moves nor counts.
      {"alt, break and line end", FlowVerticalTextOu2Alt, QStringLiteral("甲\r\n乙"), 1, 232},
      {"ou2, no move", FlowVerticalTextOu2, QStringLiteral("甲"), 10, 290},
      // One column step in device units: (2500 - 333) x 72 / 600 - 10.
      {"ou2, one T", FlowVerticalTextOu2, QStringLiteral("甲T乙"), 10, 250},
      // An automatic change moves by the same step: 1834 x 72 / 600 - 10.
      {"ou2, two full columns", FlowVerticalTextOu2, QStringLiteral("甲乙丙"), 1, 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    int code = -1;
    const int result = c.flow(rx(), 300, 50, 40, c.perColumn, c.text, 30, 30, &code, &remainder,
                              nullptr, 0, 0, 1000);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(result, c.result);
  }
}

// Names in the fixed-font flow: unit 2 x 30 = 60 in the run, each glyph
// fills 2; the first in the small font (45 x 0.6 x 1.5 x 1.8 = 72 high) a
// third of the unit left, the next in the name font (2.25 x 45 = 101, weight
// 1000) half the unit left. Two fill a column of 4; the break comes before "]".
TEST_F(OuPaths, FixedFontNameRuns) {
  FlowVerticalTextOuFixedFont(rx(), 100, 50, 40, 4, QStringLiteral("[甲乙]丙"), 30, 30, &overflow,
                              &remainder, nullptr, 0, 0);
  EXPECT_EQ(Placed(), QStringLiteral("甲@813,416 乙@803,536 丙@485,416"));
  const std::vector<RecordedCall> texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].font.emSize, 72);
  EXPECT_EQ(texts[1].font.emSize, 101);
  EXPECT_EQ(texts[1].font.weight, 1000);
  EXPECT_EQ(texts[2].font.emSize, 60);
  EXPECT_FALSE(overflow);

  // Cut inside the run (the second column at 60 points, the stop line 50 +
  // 7 + 5): the rest without "[", and its continuation in the body font.
  rs.Clear();
  FlowVerticalTextOuFixedFont(rx(), 100, 50, 40, 4, QStringLiteral("[甲乙丙]丁"), 30, 30,
                              &overflow, &remainder, nullptr, 50, 0);
  EXPECT_TRUE(overflow);
  EXPECT_EQ(remainder, QStringLiteral("丙]丁"));
  rs.Clear();
  FlowVerticalTextOuFixedFont(rx(), 100, 50, 40, 4, remainder, 30, 30, &overflow, &remainder,
                              nullptr, 0, 0);
  EXPECT_EQ(Placed(), QStringLiteral("丙@818,416 丁@818,476"));
  EXPECT_EQ(Texts()[0].font.emSize, 60);
}

// The fixed-font flow lets no "（" hang below a full column, whether a
// full-width or a half-width glyph filled it: it begins the next column with
// the glyph it opens. Column of 2; a glyph advances 60; "（" turned at
// (X + 73, Y - 15).
TEST_F(OuPaths, FixedFontOpeningParenthesisBeginsTheNextColumn) {
  struct Case {
    QString text;
    QString placed;
  };
  const Case cases[] = {
      {QStringLiteral("甲乙(丙"), QStringLiteral("甲@818,416 乙@818,476 （@558,401 丙@485,476")},
      {QStringLiteral("甲A(丙"), QStringLiteral("甲@818,416 A@887,476 （@558,401 丙@485,476")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    rs.Clear();
    FlowVerticalTextOuFixedFont(rx(), 100, 50, 40, 2, c.text, 30, 30, &overflow, &remainder,
                                nullptr, 0, 0);
    EXPECT_EQ(Placed().toStdString(), c.placed.toStdString());
  }
}

// The plain Ou-style flows at x 100, y 200 points, two glyphs a column,
// figureChars 1, figureHeight 20: the first columns begin at Y0a = 1666 -
// 166 = 1500, the grown ones at Y0b = 1500 - 708 + 166 = 958 and hold 2 + 1
// + 4 glyphs. Columns move 75 apart. The second plain flow neither raises
// nor lowers its tops (1666) and grows by 4.
TEST_F(OuPaths, PlainFlowsGrowTheirColumns) {
  using Plain = std::function<void(CPrintRX&, const QString&, int growColumn, bool*, QString*)>;
  const Plain plain = [](CPrintRX& rx, const QString& text, int grow, bool* done, QString* rest) {
    FlowVerticalTextOuPlain(rx, 100, 200, 40, 2, text, 30, 30, done, rest, nullptr, 0, 0, grow,
                            1, 20);
  };
  const Plain plain2 = [](CPrintRX& rx, const QString& text, int grow, bool* done, QString* rest) {
    FlowVerticalTextOuPlain2(rx, 100, 200, 40, 2, text, 30, 30, done, rest, nullptr, 0, 0, grow);
  };
  const Plain fixed = [](CPrintRX& rx, const QString& text, int grow, bool* done, QString* rest) {
    FlowVerticalTextOuPlainFixed(rx, 100, 200, 40, 2, text, 30, 30, done, rest, nullptr, 0, 0,
                                 grow, 20);
  };
  // The centre fold far right of these columns.
  const Plain a3 = [](CPrintRX& rx, const QString& text, int grow, bool* done, QString* rest) {
    int code = 0;
    FlowVerticalTextOu2Plain(rx, 100, 200, 40, 2, text, 30, 30, &code, rest, nullptr, 0, 0, grow,
                             1, 20, 2000);
    *done = code != 0;
  };
  struct Case {
    const char* what;
    const Plain& flow;
    QString text;
    int growColumn;
    QString placed;
  };
  const Case cases[] = {
      {"grows at the second new column", plain, QStringLiteral("甲乙丙丁戊己庚辛壬"), 2,
       QStringLiteral("甲@833,1500 乙@833,1560 丙@758,1500 丁@758,1560 戊@683,958 己@683,1018 "
                      "庚@683,1078 辛@683,1138 壬@683,1198")},
      {"never grows at 0, raised from the first new column", plain,
       QStringLiteral("甲乙丙丁戊"), 0,
       QStringLiteral("甲@833,1500 乙@833,1560 丙@758,958 丁@758,1018 戊@683,958")},
      {"second plain: the same top, 4 more", plain2, QStringLiteral("甲乙丙丁戊己庚"), 1,
       QStringLiteral("甲@833,1666 乙@833,1726 丙@758,1666 丁@758,1726 戊@758,1786 己@758,1846 "
                      "庚@758,1906")},
      // A full column and CR LF: a second new column, the first left empty ...
      {"line end after a full column", plain, QStringLiteral("甲乙\r\n丙"), 0,
       QStringLiteral("甲@833,1500 乙@833,1560 丙@683,958")},
      {"fixed, line end after a full column", fixed, QStringLiteral("甲乙\r\n丙"), 0,
       QStringLiteral("甲@833,1500 乙@833,1560 丙@683,958")},
      // ... except in the A3 flow, which stays in the column the break began.
      {"a3, line end after a full column", a3, QStringLiteral("甲乙\r\n丙"), 0,
       QStringLiteral("甲@833,1500 乙@833,1560 丙@758,958")},
      // "[" is a turned half-width glyph, no name run.
      {"name marks are glyphs", plain, QStringLiteral("[甲"), 5,
       QStringLiteral("[@887,1500 甲@833,1560")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rs.Clear();
    bool stopped = true;
    QString rest;
    c.flow(rx(), c.text, c.growColumn, &stopped, &rest);
    EXPECT_EQ(Placed(), c.placed);
    EXPECT_FALSE(stopped);
  }
}

}  // namespace
