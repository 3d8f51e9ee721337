/*
 * Lays marked-up text out in vertical columns that progress leftwards, for the printer device or
 * for a PDF, and can count the columns without drawing. Every route fills a ColumnGeometry and a
 * ColumnStart and hands them to SetColumns with a painter, so the walk is shared and only fonts,
 * units and drawing differ. The printer variants first build a set of four fonts and meet in
 * PrinterColumns. The drawing routes return a horizontal position derived from the walk's tracker,
 * in the caller's units.
 */
#include <algorithm>
#include <optional>

#include "print/ColumnEngine.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"
#include "print/TurningColumnPainter.h"

// The vertical text columns: thin faces over the column engine.

struct CPrintRX::ColumnFonts {
  LOGFONT body;
  LOGFONT name;
  LOGFONT turned;      // the ASCII parentheses
  LOGFONT turnedBold;  // the full-width brackets
};

namespace {

// Counting, printing and PDF output all honour this one set; if they differed, a count could
// disagree with the columns drawn.
constexpr Marks kColumnMarks = Marks(Mark::BreakLetter) | Mark::NameRun;

// The PDF face: points, y up, every glyph upright (the marks ，。 and their
// kind in their vertical place); a name run only changes the font size.
class PdfColumnPainter : public ColumnPainter {
 public:
  PdfColumnPainter(CPrintRX& rx, int w) : rx_(rx), w_(w) {}
  int Draw(const ColumnGlyph& g) override {
    rx_.PdfShowColumnGlyph(g.x, g.y, g.text);
    return 0;
  }
  void NameRun(bool inside) override {
    // The enlarged size is cut to a whole number: a w of 15 gives 22 inside a run and 15 again
    // after it.
    rx_.PdfSetFont(rx_.mainFontName, inside ? static_cast<int>(1.5 * w_) : w_);
  }

 private:
  CPrintRX& rx_;
  int w_;
};

// Draws nothing: keeps the leftmost column a glyph was placed in, the
// columns one unit apart.
class UnseenColumnPainter : public ColumnPainter {
 public:
  int Draw(const ColumnGlyph& g) override {
    // Later columns have smaller x, so the minimum marks the last column that holds a glyph. A
    // column opened by a break but left empty does not count.
    leftmost = leftmost ? std::min(*leftmost, g.x) : g.x;
    return 0;
  }
  void NameRun(bool) override {}
  std::optional<int> leftmost;
};

}  // namespace

int CPrintRX::VerticalTextColumns(const QString& text, int count) {
  UnseenColumnPainter painter;
  ColumnGeometry geometry;
  geometry.fixedShift = 1;
  ColumnStart start;
  start.perColumn = count;
  start.honoured = kColumnMarks;
  SetColumns(text, geometry, start, painter);
  // With the first column at x 0 and a shift of 1, a third column lies at -2 and gives 1 - (-2) =
  // 3. Text that places no glyph gives 0.
  return painter.leftmost ? 1 - *painter.leftmost : 0;
}

int CPrintRX::DrawVerticalText(int x, int y, int columnStep, int count, QString text, int w,
                               int h) {
  if (IsPdf()) return PdfVerticalText(x, y, columnStep, count, std::move(text), w, h);
  return DrawVerticalTextGdi(x, y, columnStep, count, std::move(text), w, h);
}

int CPrintRX::DrawVerticalTextGdi(int x, int y, int columnStep, int count, QString text, int w,
                                  int h) {
  const double bodyRatio = GetBodyRatio(mainFontName);
  const double nameRatio = GetNameRatio(mainFontName);
  // Body and name heights come from w times the face's ratio; h sizes only the two turned fonts
  // here.
  const ColumnFonts fonts{
      MakeFont(static_cast<int>(bodyRatio * w), w, static_cast<int>(GetBodyWeight(mainFontName))),
      MakeFont(static_cast<int>(nameRatio * 1.5 * w), static_cast<int>(1.5 * w),
               static_cast<int>(GetNameWeight(mainFontName))),
      MakeFont(h, w, 0, 2700), MakeFont(static_cast<int>(1.5 * h), w, 700, 2700)};
  return PrinterColumns(x, y, columnStep, count, text, w, h, fonts);
}

int CPrintRX::DrawVerticalTextBold(int x, int y, int columnStep, int count, QString text, int w,
                                   int h) {
  // Fixed ratios replace the face's metrics: an h of 20 gives a body height of 30 and a name
  // height of 45.
  const ColumnFonts fonts{
      MakeFont(static_cast<int>(1.5 * h), w, 700),
      MakeFont(static_cast<int>(2.25 * h), static_cast<int>(1.5 * w), 700),
      MakeFont(h, w, 0, 2700), MakeFont(static_cast<int>(1.5 * h), w, 700, 2700)};
  return PrinterColumns(x, y, columnStep, count, text, w, h, fonts);
}

int CPrintRX::DrawVerticalTextSecondFace(int x, int y, int columnStep, int count, QString text,
                                         int w, int h) {
  const QString& face = secondFontName;
  const ColumnFonts fonts{MakeFaceFont(face, h, w, 700),
                         MakeFaceFont(face, static_cast<int>(1.5 * h), static_cast<int>(1.5 * w),
                                      700),
                         MakeFaceFont(face, h, w, 0, 2700), MakeFaceFont(face, h, w, 0, 2700)};
  return PrinterColumns(x, y, columnStep, count, text, w, h, fonts, false);
}

int CPrintRX::PrinterColumns(int x, int y, int columnStep, int count, const QString& text, int w,
                             int h, const ColumnFonts& fonts, bool turnsBrackets) {
  printerDC.SetBkMode(CDC::kTransparent);  // stays so after the call
  const ScopedSelection selected(printerDC, fonts.body);
  TurningColumnPainter painter(
      printerDC, {fonts.body, fonts.name, fonts.turned, fonts.turnedBold}, h,
      {.sideways = false, .bodyAfterTurned = true, .turnsBrackets = turnsBrackets});
  ColumnGeometry geometry;
  geometry.bodyStep = h;
  geometry.nameStep = 2 * h;
  ColumnStart start;
  // Glyphs are placed in device units while the tracker starts from the unconverted x, which keeps
  // the result in the caller's units.
  start.x = ToDevice(x);
  start.top = ToDevice(y);
  start.trackerX = x;
  start.columnStep = columnStep;
  start.perColumn = count;
  start.honoured = kColumnMarks;
  return SetColumns(text, geometry, start, painter).tracker - w + 20;
}

int CPrintRX::PdfVerticalText(int x, int y, int columnStep, int count, QString text, int w,
                              int h) {
  // Needed before the walk, since the painter sets a font only when a name run starts or ends.
  PdfSetFont(mainFontName, w);
  PdfColumnPainter painter(*this, w);
  ColumnGeometry geometry;
  // Integer division: a w of 12 steps by 2, and a w below 5 would not step at all.
  geometry.bodyStep = geometry.nameStep = w / 5;
  // Negative because y grows upwards in the PDF, so moving down the column lowers it.
  geometry.advance = -1;
  geometry.spaceAdvance = -(h / 5);
  geometry.fixedShift = columnStep;
  ColumnStart start;
  start.x = x;
  start.top = pdfPageHeight - y;
  start.trackerX = x;
  start.columnStep = columnStep;
  start.perColumn = count;
  start.honoured = kColumnMarks;
  return SetColumns(text, geometry, start, painter).tracker - w + 20;
}
