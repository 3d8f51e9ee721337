// The print typesetters of the chart, seen through the text-outs they make
// on a recording device at 600 units to the inch.
#include <gtest/gtest.h>

#include "chart/ChartPrintTypesetters.h"
#include "chart/ChartShapes.h"
#include "print/DeviceContext.h"
#include "print/RecordingDevice.h"

namespace {

struct Out {
  QString text;
  int x, y;
  FontStyle font;
  QColor colour;
};

class PrintTypesetterTest : public ::testing::Test {
 protected:
  PrintTypesetterTest() {
    device.BeginDocument({});
    device.BeginPage(QSizeF(595, 842));
    dc.Attach(&device);
    fonts.face = fonts.spouseFace = fonts.rankFace = QStringLiteral("宋体");
    fonts.spouseSize = 10;
    fonts.stepFactor = 2;
  }
  std::vector<Out> Texts() const {
    std::vector<Out> out;
    for (const RecordedCall& call : device.log())
      if (call.op == u"text")
        out.push_back({call.text, int(call.points.at(0).x()), int(call.points.at(0).y()), call.font, call.colour});
    return out;
  }
  int Set(PrintTypesetter form, const QString& text, int size = 10, int* counter = nullptr,
          TypesetEnd* end = nullptr) {
    return SetPrintText(dc, form, fonts, 100, 200, 10, 10, text, size, size, counter, end);
  }

  RecordingDevice device;
  CDC dc{600};
  PrintTypesetFonts fonts;
};

TEST_F(PrintTypesetterTest, ColumnsBreakByGlyphCountAndAddOneColumnPerBreak) {
  struct Case {
    const char* name;
    QString text;
    int columns;        // further columns started
    int lastX, lastY;   // where the last glyph stands
  };
  const QString eleven = QString(11, QChar(0x5F20));
  const QString ten = QString(10, QChar(0x5F20));
  const Case cases[] = {
      // Ten glyphs fill a column; the eleventh starts the next one 2w right, at the top.
      {"eleven full-width", eleven, 1, 120, 200},
      // A half-width glyph counts 0.8: the thirteenth (10.4) fills the column, the tenth (8) does not.
      {"thirteen half-width", QStringLiteral("abcdefghijklm"), 1, 100 + 5 + 5, 200 + 12 * 15},
      // Exactly ten full-width glyphs leave an empty column behind them.
      {"ten exact", ten, 1, 100, 200 + 9 * 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.BeginPage(QSizeF(595, 842));
    const size_t before = Texts().size();
    int counter = 0;
    EXPECT_EQ(Set(PrintTypesetter::Columns, c.text, 10, &counter), 100 + 10 * c.columns - 13);
    EXPECT_EQ(counter, c.columns);
    const std::vector<Out> texts = Texts();
    ASSERT_GT(texts.size(), before);
    EXPECT_EQ(texts.back().x, c.lastX);
    EXPECT_EQ(texts.back().y, c.lastY);
  }
}

TEST_F(PrintTypesetterTest, SpouseRunTakesItsOwnColumnAndColour) {
  fonts.redSpouse = 1;
  fonts.spouseFace = QStringLiteral("楷体");
  int counter = 0;
  Set(PrintTypesetter::Columns, QStringLiteral("张三(李氏)王"), 10, &counter);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].x, 100);
  EXPECT_EQ(t[1].y, 220);
  // 李氏 in the next column, in the spouse face and red.
  EXPECT_EQ(t[2].x, 120);
  EXPECT_EQ(t[2].y, 200);
  EXPECT_EQ(t[2].font.face, u"楷体");
  EXPECT_EQ(t[2].colour, QColor(255, 0, 0));
  // What follows the run is black again, in the name face.
  EXPECT_EQ(t[4].colour, QColor(0, 0, 0));
  EXPECT_EQ(t[4].font.face, u"宋体");
  EXPECT_EQ(counter, 1);
}

TEST_F(PrintTypesetterTest, FemaleMarkIsSmallShiftedAndAdvancesByItsSize) {
  Set(PrintTypesetter::Columns, QStringLiteral("张{女}"), 12);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 2u);
  const int w = 12 * 2 / 3;
  EXPECT_EQ(t[1].x, 100 + w / 2);
  EXPECT_EQ(t[1].y, 200 + 2 * 12);
  EXPECT_LT(t[1].font.emSize, t[0].font.emSize);
}

TEST_F(PrintTypesetterTest, TurnedColumnsHoldSevenFromTheFirstHalfWidthGlyph) {
  int counter = 0;
  TypesetEnd end;
  // Five glyphs and the digits 1950: the third digit reaches 7.4 and breaks
  // the column by w only.
  Set(PrintTypesetter::TurnedColumns, QStringLiteral("张三李四王1950"), 10, &counter, &end);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 9u);
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(t[7].x, 100);
  EXPECT_EQ(t[8].x, 110);
  EXPECT_EQ(t[8].y, 170);  // the column top is 30 above y
  EXPECT_EQ(end.x, 110);
  EXPECT_NE(t[0].font.rotation, 0);
}

// The end tells how far up and down the text reached: the top of its
// highest glyph cell and the foot of its lowest, the glyph's font 1.5 x the
// size high upright, its width (2 x the size) along the column turned; the
// y given when nothing was set. A spouse column longer than the name's
// reaches lower.
TEST_F(PrintTypesetterTest, TheEndGivesTheTopAndFootOfTheGlyphCells) {
  const struct {
    const char* name;
    PrintTypesetter form;
    QString text;
    int top, bottom;
  } cases[] = {
      {"three glyphs", PrintTypesetter::Columns, QStringLiteral("张三李"), 200, 240 + 15},
      {"a longer spouse column", PrintTypesetter::Columns, QStringLiteral("张三(李氏某某)"), 200, 260 + 15},
      {"turned, from 30 above y", PrintTypesetter::TurnedColumns, QStringLiteral("张三"), 170, 190 + 20},
      {"nothing set", PrintTypesetter::Columns, QString(), 200, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypesetEnd end;
    int counter = 0;
    Set(c.form, c.text, 10, &counter, &end);
    EXPECT_EQ(end.top, c.top);
    EXPECT_EQ(end.bottom, c.bottom);
  }
}

// Turned, a spouse font larger than the name's sets its column a font
// height right of the name's (its glyphs lie left of their point as wide as
// the font is high) and steps its glyphs by its own size, as upright.
TEST_F(PrintTypesetterTest, TurnedSpouseColumnsMakeRoomForALargerSpouseFont) {
  fonts.spouseSize = 20;  // a spouse font 30 high, the name's 15
  Set(PrintTypesetter::TurnedColumns, QStringLiteral("张(李氏)"), 10);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].x - t[0].x, 30);
  EXPECT_EQ(t[1].y, t[0].y);
  EXPECT_EQ(t[2].y - t[1].y, 2 * 20);
}

TEST_F(PrintTypesetterTest, SpouseLeftTurnedFormSetsTheNameFirstAndMovesLeft) {
  fonts.spouseLeft = 1;
  int counter = 0;
  Set(PrintTypesetter::TurnedColumnsSpouseLeft, QStringLiteral("(李氏)张三"), 10, &counter);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].text, u"张");
  EXPECT_EQ(t[2].text, u"李");
  EXPECT_LT(t[2].x, t[0].x);
  EXPECT_EQ(counter, 1);
}

TEST_F(PrintTypesetterTest, EmptySpouseRunCountsNoColumnInTheTurnedForms) {
  fonts.spouseLeft = 1;
  struct Case {
    QString text;
    int counter;
  };
  const Case cases[] = {{QStringLiteral("()张三"), 0}, {QStringLiteral("(李氏)张三"), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    int counter = 0;
    Set(PrintTypesetter::TurnedColumns, c.text, 10, &counter);
    EXPECT_EQ(counter, c.counter);
  }
}

TEST_F(PrintTypesetterTest, RightToLeftColumnsBreakLeftAndReturnToTheTopAfterTheSpouse) {
  int counter = 0;
  const int result = Set(PrintTypesetter::ColumnsRightToLeft, QStringLiteral("张(李)王"), 10, &counter);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].x, 80);
  EXPECT_EQ(t[2].x, 80);
  EXPECT_EQ(t[2].y, 200);
  EXPECT_EQ(result, 100 - 10 - 13);
}

TEST_F(PrintTypesetterTest, AGlyphBeyondTheBasicPlaneIsOneGlyph) {
  Set(PrintTypesetter::Columns, QString::fromUcs4(U"\U00020BB7张"), 10);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].text.size(), 2);
  EXPECT_EQ(t[1].y, 220);
}

TEST_F(PrintTypesetterTest, LabelColumnsWorkInPointsAndBreakLeftwards) {
  const LabelTypesetFonts label{QStringLiteral("宋体"), 134, 0, 400, 700};
  EXPECT_EQ(PrintLabelColumns(dc, label, 100, 200, 65, 12, QStringLiteral("一世"), 20, 20), 100);
  std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].x, 833);
  EXPECT_EQ(t[0].y, 1666);
  EXPECT_EQ(t[1].y, 1726);
  // The thirteenth glyph starts a second column 2.5 x 20 to the left.
  EXPECT_EQ(PrintLabelColumns(dc, label, 100, 200, 65, 12, QString(13, QChar(0x4E00)), 20, 20), 35);
  t = Texts();
  EXPECT_EQ(t.back().x, 833 - 50);
  EXPECT_EQ(t.back().y, 1666);
  // Twenty-four digits fill one column (0.5 each); the break moves 2 x V.
  PrintLabelColumns(dc, label, 100, 200, 65, 12, QString(25, QChar(u'1')), 20, 20);
  t = Texts();
  EXPECT_EQ(t.back().x, 833 - 40);
}

TEST_F(PrintTypesetterTest, FillQuadTurnsPointsIntoDeviceUnits) {
  const int points[8] = {100, 200, 100, 260, 125, 260, 155, 200};
  FillChartQuad(dc, points);
  const RecordedCall& call = device.log().back();
  ASSERT_EQ(call.op, u"polygon");
  const std::vector<QPointF> expected{{833, 1666}, {833, 2166}, {1041, 2166}, {1291, 1666}};
  EXPECT_EQ(call.points, expected);
  EXPECT_EQ(call.fill, QColor(0, 0, 0));
}

TEST_F(PrintTypesetterTest, MeasureGlyphWidthLeavesTheFontAsItWas) {
  LOGFONT before;
  before.lfFaceName = QStringLiteral("黑体");
  before.lfHeight = 33;
  dc.SelectFont(before);
  EXPECT_GT(MeasureGlyphWidth(dc, QStringLiteral("宋体"), 134, 40), 0);
  EXPECT_EQ(dc.font().lfFaceName, u"黑体");
  EXPECT_EQ(dc.bkMode(), CDC::kTransparent);
}

TEST_F(PrintTypesetterTest, HeadingSettersDifferInFontsAndSteps) {
  const LabelTypesetFonts label{QStringLiteral("宋体"), 134, 0, 400, 700};
  using Setter = int (*)(CDC&, const LabelTypesetFonts&, int, int, int, int, const QString&, int, int);
  struct Case {
    const char* name;
    Setter set;
    int secondX, secondY;  // where the second glyph of 一世 stands
    int height;            // the first glyph's font height
    int escapement;
  };
  const Case cases[] = {
      // Down 1.5 x 10 in the bold body font, 1.5 x 10 high.
      {"heading", PrintHeadingColumns, 833, 1666 + 15, 15, 0},
      // Starts in the name font (2.25 x 10) and moves 2.5 column steps.
      {"large heading", PrintLargeHeadingColumns, 833, 1666 + 162, 22, 0},
      // Along x by 2 x 10, turned a quarter counter-clockwise.
      {"heading line", PrintHeadingLine, 833 + 20, 1666, 15, 900},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.BeginPage(QSizeF(595, 842));
    LOGFONT previous;
    previous.lfFaceName = QStringLiteral("黑体");
    previous.lfHeight = 33;
    dc.SelectFont(previous);
    const std::size_t before = Texts().size();
    EXPECT_EQ(c.set(dc, label, 100, 200, 65, 12, QStringLiteral("一世"), 10, 10), 110);
    const std::vector<Out> t = Texts();
    ASSERT_EQ(t.size(), before + 2);
    EXPECT_EQ(t[before].x, 833);
    EXPECT_EQ(t[before].y, 1666);
    EXPECT_EQ(t[before + 1].x, c.secondX);
    EXPECT_EQ(t[before + 1].y, c.secondY);
    EXPECT_TRUE(t[before].font.bold());
    EXPECT_EQ(t[before].font.emSize, c.height);
    EXPECT_EQ(t[before].font.rotation, c.escapement / 10.0);
    EXPECT_EQ(dc.font().lfFaceName, u"黑体") << "the previous font is selected again";
  }
}

TEST_F(PrintTypesetterTest, HeadingLineSkipsBracketsAndNeverBreaks) {
  const LabelTypesetFonts label{QStringLiteral("宋体"), 134, 0, 400, 700};
  EXPECT_EQ(PrintHeadingLine(dc, label, 100, 200, 65, 2, QStringLiteral("[一二三]T"), 10, 10), 110);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[2].x, 833 + 40);
  EXPECT_EQ(t[3].text, u"T");
  EXPECT_EQ(t[3].x, 833 + 60);
  EXPECT_EQ(t[3].y, 1666);
}

TEST_F(PrintTypesetterTest, RectanglesAndGlyphHeightsTurnPointsIntoDeviceUnits) {
  DrawChartRect(dc, RECT{100, 200, 125, 260});
  const RecordedCall& call = device.log().back();
  ASSERT_EQ(call.op, u"rect");
  const std::vector<QPointF> expected{{833, 1666}, {1041, 2166}};
  EXPECT_EQ(call.points, expected);
  // The height comes back in points: the device height x 72 / 600.
  const int points = MeasureGlyphHeight(dc, QStringLiteral("宋体"), 134, 60);
  dc.SelectFont(ChartFont(QStringLiteral("宋体"), 134, 700, 60, 120));
  EXPECT_EQ(points, dc.GetTextExtent(QStringLiteral("孙")).height() * 72 / 600);
  EXPECT_GT(points, 0);
}

TEST_F(PrintTypesetterTest, PlainColumnsStepTwiceTheSizeAndLiftHalfWidthGlyphs) {
  int counter = 0;
  // 张 at the top, the digit lifted by w / 2 + 5, the spouse run in a column of its own.
  EXPECT_EQ(Set(PrintTypesetter::ColumnsPlain, QStringLiteral("张1 (李)"), 10, &counter), 100 + 10 - 13);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].y, 200);
  EXPECT_EQ(t[0].font.weight, 500);
  EXPECT_EQ(t[0].font.emSize, 12);
  EXPECT_EQ(t[1].x, 110);
  EXPECT_EQ(t[1].y, 220 - 10);
  EXPECT_EQ(t[2].y, 235 - 10) << "after a digit the point moves 1.5 x w";
  // The space moved 2 x w; then "(" opened a column 20 to the right.
  EXPECT_EQ(t[3].text, u"李");
  EXPECT_EQ(t[3].x, 120);
  EXPECT_EQ(t[3].y, 200);
  EXPECT_EQ(counter, 1);
}

// The older form in lines: along x, a line 2 x w below the last, back at x;
// the end position follows the lines from y.
TEST_F(PrintTypesetterTest, PlainLinesRunAlongXAndStepDownTwiceTheSize) {
  int counter = 0;
  EXPECT_EQ(Set(PrintTypesetter::LinesPlain, QStringLiteral("张1 (李)"), 10, &counter), 200 + 10 - 13);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 4u);
  const struct {
    const char16_t* text;
    int x, y, emSize;
  } expected[] = {{u"张", 100, 200, 20}, {u"1", 120, 200, 20}, {u" ", 135, 200, 20}, {u"李", 100, 220, 12}};
  for (std::size_t i = 0; i < t.size(); ++i) {
    EXPECT_EQ(t[i].text, QString::fromUtf16(expected[i].text)) << i;
    EXPECT_EQ(t[i].x, expected[i].x) << i;
    EXPECT_EQ(t[i].y, expected[i].y) << i;
    EXPECT_EQ(t[i].font.emSize, expected[i].emSize) << i;
    EXPECT_EQ(t[i].font.weight, 500) << i;
  }
  EXPECT_EQ(counter, 1);

  // In points, turned into device units; no line is counted.
  device.shared_log()->clear();
  counter = 0;
  EXPECT_EQ(SetPrintText(dc, PrintTypesetter::LinesPlainPoints, fonts, 12, 24, 10, 10,
                         QStringLiteral("张T李"), 10, 10, &counter),
            200 + 10 - 13);
  const std::vector<Out> p = Texts();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].x, 100);
  EXPECT_EQ(p[0].y, 200);
  EXPECT_EQ(p[1].x, 100);
  EXPECT_EQ(p[1].y, 220);
  EXPECT_EQ(counter, 0);
}

TEST_F(PrintTypesetterTest, RankInTheChartFaceHasABaseFontAsHighAsTheSize) {
  fonts.rankFace = QStringLiteral("黑体");
  Set(PrintTypesetter::RankChartFace, QStringLiteral("长子"), 10);
  Set(PrintTypesetter::Rank, QStringLiteral("长子"), 10);
  const std::vector<Out> t = Texts();
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].font.face, u"宋体");
  EXPECT_EQ(t[0].font.emSize, 10);
  EXPECT_EQ(t[2].font.face, u"黑体");
  EXPECT_EQ(t[2].font.emSize, 20);
  EXPECT_EQ(t[1].y - t[0].y, t[3].y - t[2].y) << "both step 2 x w";
}

}  // namespace
