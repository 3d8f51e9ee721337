#include "DrawRoutine.h"
#include "chart/ChartPrintTypesetters.h"
#include "chart/ChartShapes.h"

// The chart's typesetters and shapes on the surface's printer context, in
// the surface's main face (the spouse and rank faces too), spouse size =
// glyph width, glyph step factor 2.25.
namespace {

PrintTypesetFonts Fonts(const DrawCall& c, int glyphWidth) {
  PrintTypesetFonts f;
  f.face = f.spouseFace = f.rankFace = c.surface.mainFontName;
  f.charset = c.surface.charset;
  f.spouseSize = glyphWidth;
  return f;
}

// x y step limit text glyphWidth glyphHeight
DrawFunction Typesetter(PrintTypesetter form) {
  return [form](DrawCall& c) {
    int columns = 0;
    TypesetEnd end;
    const int result = SetPrintText(*c.surface.GetDC(), form, Fonts(c, c.Int(5)), c.Int(0), c.Int(1), c.Int(2),
                                    c.Int(3), c.Text(4), c.Int(5), c.Int(6), &columns, &end);
    c.Result(QStringLiteral("result"), result);
    c.Result(QStringLiteral("columns"), columns);
    if (form == PrintTypesetter::TurnedColumns || form == PrintTypesetter::TurnedColumnsSpouseLeft) {
      c.Result(QStringLiteral("endX"), end.x);
      c.Result(QStringLiteral("endY"), end.y);
    }
  };
}

DRAW_ROUTINE("PrintColumns", "iiiisii", Typesetter(PrintTypesetter::Columns));
DRAW_ROUTINE("PrintColumnsRightToLeft", "iiiisii", Typesetter(PrintTypesetter::ColumnsRightToLeft));
DRAW_ROUTINE("PrintTurnedColumns", "iiiisii", Typesetter(PrintTypesetter::TurnedColumns));
DRAW_ROUTINE("PrintTurnedColumnsSpouseLeft", "iiiisii", Typesetter(PrintTypesetter::TurnedColumnsSpouseLeft));
DRAW_ROUTINE("PrintRankColumns", "iiiisii", Typesetter(PrintTypesetter::Rank));

// x y step limit text glyphWidth glyphSize (points)
void LabelColumns(DrawCall& c) {
  const LabelTypesetFonts fonts{c.surface.mainFontName, c.surface.charset, 0, 400, 700};
  c.Result(QStringLiteral("result"), PrintLabelColumns(*c.surface.GetDC(), fonts, c.Int(0), c.Int(1), c.Int(2),
                                                       c.Int(3), c.Text(4), c.Int(5), c.Int(6)));
}
DRAW_ROUTINE("PrintLabelColumns", "iiiisii", &LabelColumns);

// x0 y0 x1 y1 x2 y2 x3 y3 (points)
void Quad(DrawCall& c) {
  int points[8];
  for (int i = 0; i < 8; ++i) points[i] = c.Int(i);
  FillChartQuad(*c.surface.GetDC(), points);
}
DRAW_ROUTINE("FillQuad", "iiiiiiii", &Quad);

// glyphWidth
void GlyphWidth(DrawCall& c) {
  c.Result(QStringLiteral("result"),
           MeasureGlyphWidth(*c.surface.GetDC(), c.surface.mainFontName, c.surface.charset, c.Int(0)));
}
DRAW_ROUTINE("MeasureGlyphWidth", "i", &GlyphWidth);

}  // namespace
