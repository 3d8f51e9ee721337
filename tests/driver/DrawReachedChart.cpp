#include "DrawRoutine.h"
#include "chart/ChartPrintTypesetters.h"
#include "chart/ChartShapes.h"
#include "chart/VerticalTree.h"

// The chart's older typesetters and heading setters, its rectangle and
// glyph height, and the four-glyph column breaks, on the surface's printer
// context in the surface's main face (spouse size = glyph width).
namespace {

PrintTypesetFonts OlderFonts(const DrawCall& c, int glyphWidth) {
  PrintTypesetFonts f;
  f.face = f.spouseFace = f.rankFace = c.surface.mainFontName;
  f.charset = c.surface.charset;
  f.spouseSize = glyphWidth;
  return f;
}

// x y step limit text glyphWidth glyphHeight
DrawFunction OlderTypesetter(PrintTypesetter form) {
  return [form](DrawCall& c) {
    int columns = 0;
    TypesetEnd end;
    const int result = SetPrintText(*c.surface.GetDC(), form, OlderFonts(c, c.Int(5)), c.Int(0), c.Int(1),
                                    c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6), &columns, &end);
    c.Result(QStringLiteral("result"), result);
    c.Result(QStringLiteral("columns"), columns);
    c.Result(QStringLiteral("right"), end.right);
  };
}

DRAW_ROUTINE("PrintColumnsPlain", "iiiisii", OlderTypesetter(PrintTypesetter::ColumnsPlain));
DRAW_ROUTINE("PrintRankChartFace", "iiiisii", OlderTypesetter(PrintTypesetter::RankChartFace));
DRAW_ROUTINE("PrintLinesPlain", "iiiisii", OlderTypesetter(PrintTypesetter::LinesPlain));
DRAW_ROUTINE("PrintLinesPlainPoints", "iiiisii", OlderTypesetter(PrintTypesetter::LinesPlainPoints));

using HeadingSetter = int (*)(CDC&, const LabelTypesetFonts&, int, int, int, int, const QString&, int, int);

// x y step limit text glyphWidth glyphSize (points)
DrawFunction Heading(HeadingSetter setter) {
  return [setter](DrawCall& c) {
    const LabelTypesetFonts fonts{c.surface.mainFontName, c.surface.charset, 0, 400, 700};
    c.Result(QStringLiteral("result"), setter(*c.surface.GetDC(), fonts, c.Int(0), c.Int(1), c.Int(2), c.Int(3),
                                              c.Text(4), c.Int(5), c.Int(6)));
  };
}

DRAW_ROUTINE("PrintHeadingColumns", "iiiisii", Heading(&PrintHeadingColumns));
DRAW_ROUTINE("PrintLargeHeadingColumns", "iiiisii", Heading(&PrintLargeHeadingColumns));
DRAW_ROUTINE("PrintHeadingLine", "iiiisii", Heading(&PrintHeadingLine));

// left top right bottom (points)
void ChartRect(DrawCall& c) {
  RECT points;
  points.left = c.Int(0);
  points.top = c.Int(1);
  points.right = c.Int(2);
  points.bottom = c.Int(3);
  DrawChartRect(*c.surface.GetDC(), points);
}
DRAW_ROUTINE("DrawChartRect", "iiii", &ChartRect);

// glyphWidth
void GlyphHeight(DrawCall& c) {
  c.Result(QStringLiteral("result"),
           MeasureGlyphHeight(*c.surface.GetDC(), c.surface.mainFontName, c.surface.charset, c.Int(0)));
}
DRAW_ROUTINE("MeasureGlyphHeight", "i", &GlyphHeight);

// text: the text with its column breaks; nothing is drawn.
void FourGlyphs(DrawCall& c) { c.Result(QStringLiteral("result"), CVerticalTree::BreakEveryFourGlyphs(c.Text(0))); }
DRAW_ROUTINE("BreakEveryFourGlyphs", "s", &FourGlyphs);

// face: the chart's name height ratio of the face ("" the surface's main face).
void NameRatio(DrawCall& c) {
  const QString face = c.Text(0).isEmpty() ? c.surface.mainFontName : c.Text(0);
  CVerticalTree chart;
  c.Result(QStringLiteral("chart"), QString::number(chart.GetNameRatio(face)));
  c.Result(QStringLiteral("surface"), QString::number(c.surface.GetNameRatio(face)));
}
DRAW_ROUTINE("GetNameRatio", "s", &NameRatio);

}  // namespace
