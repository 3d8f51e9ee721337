#include "print/ColumnEngine.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"
#include "print/TurningColumnPainter.h"

// The lineage chart's sideways text and the vertical-face title: the column
// engine with a painter of their own.

namespace {

constexpr Marks kSidewaysMarks = Marks(Mark::BreakLetter) | Mark::NameRun;

// Every glyph handed to the device one by one in the selected font.
class PlainPainter : public ColumnPainter {
 public:
  explicit PlainPainter(CDC& dc) : dc_(dc) {}
  int Draw(const ColumnGlyph& g) override {
    dc_.TextOut(g.x, g.y, g.text);
    return 0;
  }
  void NameRun(bool) override {}

 private:
  CDC& dc_;
};

}  // namespace

int CPrintRX::DrawVerticalTextTree(int x, int y, int step, int count, QString text, int width,
                                   int height) {
  if (IsPdf()) {
    PdfVerticalText(x, y, step, count, text, width, height);
    return 0;
  }
  const int nameWidth = static_cast<int>(1.5 * width);
  const LOGFONT body = MakeFont(static_cast<int>(GetBodyRatio(mainFontName) * width), width,
                                static_cast<int>(GetBodyWeight(mainFontName)), 900);
  const LOGFONT name = MakeFont(static_cast<int>(GetNameRatio(mainFontName) * nameWidth),
                                nameWidth, static_cast<int>(GetNameWeight(mainFontName)));
  const LOGFONT paren = MakeFont(height, width, 0, 2700);
  const LOGFONT bracket = MakeFont(static_cast<int>(1.5 * height), width, 700, 2700);

  printerDC.SetBkMode(CDC::kTransparent);  // stays so after the call
  const ScopedSelection selected(printerDC, body);
  TurningColumnPainter painter(printerDC, {body, name, paren, bracket}, height,
                               {.sideways = true, .bodyAfterTurned = false});
  ColumnGeometry geometry;
  geometry.bodyStep = height;
  geometry.nameStep = 2 * height;
  ColumnStart start;
  start.x = ToDevice(y);
  start.top = ToDevice(x);
  start.trackerX = y;
  start.columnStep = step;
  start.perColumn = count;
  start.honoured = kSidewaysMarks;
  return SetColumns(text, geometry, start, painter).tracker - width + 20;
}

int CPrintRX::DrawVerticalTitle(int x, int y, int columnStep, int count, QString text, int w,
                                int h) {
  // The vertical face sets full-width glyphs upright in a turned line, so the
  // title reads down the column.
  const LOGFONT title =
      MakeFaceFont(QStringLiteral("@") + StripFontName(mainFontName), h, w, 700, 2700);
  printerDC.SetBkMode(CDC::kTransparent);
  const ScopedSelection selected(printerDC, title);
  PlainPainter painter(printerDC);
  ColumnGeometry geometry;
  geometry.bodyStep = geometry.nameStep = h;
  // Each glyph steps 2 x h down, a comma only h.
  geometry.advanceOf = [h](const ColumnGlyph& g) { return g.text == u"," ? h : 2 * h; };
  geometry.fullShift = geometry.halfShift = 2;
  ColumnStart start;
  start.x = ToDevice(x);
  start.top = ToDevice(y);
  start.trackerX = x;
  start.columnStep = columnStep;
  start.perColumn = count;
  start.honoured = Mark::BreakLetter;
  return SetColumns(text, geometry, start, painter).tracker - w + 20;
}
