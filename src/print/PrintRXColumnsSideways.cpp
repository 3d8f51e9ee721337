#include "print/ColumnEngine.h"
#include "print/ColumnGlyphs.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"

// The lineage chart's sideways text and the vertical-face title: the column
// engine with a painter of their own.

namespace {

constexpr Marks kColumnMarks = Marks(Mark::BreakLetter) | Mark::NameRun;

// Sideways: the engine's column is the device's y (lines go up the page) and
// its walk down the column is the device's x.
class SidewaysPainter : public ColumnPainter {
 public:
  SidewaysPainter(CDC& dc, const LOGFONT& body, const LOGFONT& name, const LOGFONT& paren,
                  const LOGFONT& bracket, int height)
      : dc_(dc), body_(body), name_(name), paren_(paren), bracket_(bracket), height_(height) {}

  int Draw(const ColumnGlyph& g) override {
    const int gx = g.y, ly = g.x, u = g.step;
    if (g.fullWidth && IsBracket(g.text)) {
      const ScopedSelection turned(dc_, bracket_);
      if (IsClosingBracket(g.text))
        dc_.TextOut(gx + static_cast<int>(1.5 * height_), ly + u / 2, g.text);
      else
        dc_.TextOut(gx + static_cast<int>(1.5 * u), ly - u / 3, g.text);
    } else if (g.text == u"(" || g.text == u")") {
      const ScopedSelection turned(dc_, paren_);
      dc_.TextOut(gx + static_cast<int>(1.2 * u), ly + u / 2, g.text);
    } else {
      dc_.TextOut(gx, ly, g.text);
    }
    return 0;
  }
  void NameRun(bool inside) override { dc_.SelectFont(inside ? name_ : body_); }

 private:
  CDC& dc_;
  const LOGFONT& body_;
  const LOGFONT& name_;
  const LOGFONT& paren_;
  const LOGFONT& bracket_;
  int height_;
};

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
  SidewaysPainter painter(printerDC, body, name, paren, bracket, height);
  ColumnGeometry geometry;
  geometry.bodyStep = height;
  geometry.nameStep = 2 * height;
  ColumnStart start;
  start.x = ToDevice(y);
  start.top = ToDevice(x);
  start.trackerX = y;
  start.columnStep = step;
  start.perColumn = count;
  start.honoured = kColumnMarks;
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
