#include "print/PrintRX.h"

#include <algorithm>
#include <cmath>

#include "print/BlockVariants.h"
#include "print/ScopedSelection.h"

namespace {
const QColor kShapeBlack(0, 0, 0);
const QColor kShapeWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
}  // namespace

// ---- Printer forms (device units of the printer face).

void CPrintRX::PrinterLine(int x1, int y1, int x2, int y2, const CPen* pen) {
  const ScopedSelection selectedPen(printerDC, pen);
  printerDC.MoveTo(ToDevice(x1) + margins.left, ToDevice(y1) + margins.top);
  printerDC.LineTo(ToDevice(x2) + margins.left, ToDevice(y2) + margins.top);
}

void CPrintRX::PrinterPolygon(const POINT* points, int n, const CPen& pen, const CBrush& brush) {
  if (!points || n < 2) return;
  std::vector<POINT> converted(n);
  for (int i = 0; i < n; ++i) converted[i] = POINT{ToDevice(points[i].x), ToDevice(points[i].y)};
  const ScopedSelection selectedPen(printerDC, pen);
  const ScopedSelection selectedBrush(printerDC, brush);
  printerDC.Polygon(converted);
}

void CPrintRX::PrinterEllipse(const RECT& rect, const CPen* pen, int fillKind, bool whiteForZero) {
  std::optional<CBrush> fill;
  if (fillKind == 1)
    fill = CBrush(kRed);
  else if (fillKind == 2)
    fill = CBrush(kShapeBlack);
  else if (fillKind == 0 && whiteForZero)
    fill = CBrush(kShapeWhite);
  const ScopedSelection selectedPen(printerDC, pen);
  const ScopedSelection selectedBrush(printerDC, fill ? &*fill : nullptr);
  printerDC.Ellipse(ToDevice(rect.left), ToDevice(rect.top), ToDevice(rect.right),
                    ToDevice(rect.bottom));
}

std::vector<QPointF> CPrintRX::PdfPoints(const POINT* points, int n) const {
  std::vector<QPointF> out;
  if (!points || n <= 0) return out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) out.push_back(PdfPoint(points[i].x, points[i].y));
  return out;
}

// ---- Lines.

int CPrintRX::DrawLine(int x1, int y1, int x2, int y2, const CPen* pen) {
  if (IsPdf()) return PdfLine(x1, y1, x2, y2, 6 * kPdfLineWidth);
  PrinterLine(x1, y1, x2, y2, pen);
  return 0;
}

int CPrintRX::DrawLine2(int x1, int y1, int x2, int y2, const CPen* pen) {
  return DrawLine(x1, y1, x2, y2, pen);
}

int CPrintRX::DrawThickLine(int x1, int y1, int x2, int y2, int width) {
  if (IsPdf()) return PdfLine(x1, y1, x2, y2, width);
  const CPen pen = CPen::Geometric(width, kShapeBlack);
  PrinterLine(x1, y1, x2, y2, &pen);
  return 0;
}

int CPrintRX::DrawThickLine2(int x1, int y1, int x2, int y2, int width) {
  return DrawThickLine(x1, y1, x2, y2, width);
}

int CPrintRX::EraseThickLine(int x1, int y1, int x2, int y2, int width) {
  if (IsPdf()) {
    // White in a PDF as on paper: the line is meant to cover what lies under it.
    const QColor stroke = pdfStroke_;
    pdfStroke_ = kShapeWhite;
    PdfLine(x1, y1, x2, y2, width);
    pdfStroke_ = stroke;
    return 0;
  }
  const CPen pen = CPen::Geometric(width, kShapeWhite);
  PrinterLine(x1, y1, x2, y2, &pen);
  return 0;
}

int CPrintRX::DrawLineCurrentPen(int x1, int y1, int x2, int y2, int width) {
  if (IsPdf()) return PdfLine(x1, y1, x2, y2, width);
  PrinterLine(x1, y1, x2, y2, nullptr);
  return 0;
}

int CPrintRX::DrawLinePlain(int x1, int y1, int x2, int y2) {
  // No PDF form: the printer form is drawn on the PDF page too.
  PrinterLine(x1, y1, x2, y2, nullptr);
  return 0;
}

int CPrintRX::DrawLineCurrentPenWide(int x1, int y1, int x2, int y2) {
  if (IsPdf()) return PdfLine(x1, y1, x2, y2, 20);
  PrinterLine(x1, y1, x2, y2, nullptr);
  return 0;
}

int CPrintRX::PdfLine(int x1, int y1, int x2, int y2, int width) {
  if (!PdfReady()) return 0;
  pdfLineWidth_ = width / 6;
  device_->DrawLine(PdfPoint(x1, y1), PdfPoint(x2, y2), PdfPen(pdfLineWidth_));
  return 0;
}

// ---- Filled shapes and polylines.

void CPrintRX::FillQuad(const POINT* points) {
  if (IsPdf()) return PdfFillQuad(points);
  PrinterPolygon(points, 4, CPen(0, kShapeBlack), CBrush(kShapeBlack));
}

void CPrintRX::PdfFillQuad(const POINT* points) { PdfFillPolygon(points, 4); }

void CPrintRX::FillPolygon(const POINT* points, int n) {
  // No PDF form: the printer form is drawn on the PDF page too.
  PrinterPolygon(points, n, CPen(1, kShapeBlack), CBrush(kShapeBlack));
}

void CPrintRX::PdfFillPolygon(const POINT* points, int n) {
  if (!points || n < 2 || !PdfReady()) return;
  pdfFill_ = kShapeBlack;
  device_->DrawPolygon(PdfPoints(points, n), std::nullopt, pdfFill_);
}

void CPrintRX::PdfPolyline(const POINT* points, int width, int n) {
  if (!points || n < 2 || !PdfReady()) return;
  pdfLineWidth_ = width / 5;
  device_->DrawPolyline(PdfPoints(points, n), PdfPen(pdfLineWidth_));
}

void CPrintRX::PdfClosedPolyline(const POINT* points, int width, int n) {
  if (!points || n < 2 || !PdfReady()) return;
  pdfLineWidth_ = width / 5;
  device_->DrawPolygon(PdfPoints(points, n), PdfPen(pdfLineWidth_), pdfFill_);
}

// ---- Label boxes.

namespace {
// The column flow sets its first cell this far below the y it is given.
constexpr int kFlowDrop = 10;
// The text of a reverse-video box starts this far inside it, across and down:
// its 7-point outline reaches 3.5 points into the box and would cover a
// glyph hung from the top edge.
constexpr int kBoxInset = 5;
}  // namespace

void CPrintRX::PdfLabelText(int x, int cellTop, int size, const QString& text,
                            const FlowServices& flows) {
  // The least of the Ou-style column flow the labels need: the glyphs set
  // upright, top-down, in one column a quarter of the size apart, the first
  // glyph cell hanging from `cellTop` so that the label stays in its box.
  PdfSetFont(mainFontName, size);
  if (flows.labelColumn)
    return flows.labelColumn(*this, x, qRound(cellTop + kCellAscent * pdfFont.emSize), size, text);
  double baseline = pdfPageHeight - cellTop - kCellAscent * pdfFont.emSize;
  const double step = size / 4;
  for (char32_t c : text.toUcs4()) {
    if (!QChar::isSpace(c)) {
      const QByteArray glyph = QString::fromUcs4(&c, 1).toUtf8();
      PdfShowText(x, baseline, glyph.constData());
    }
    baseline -= step;
  }
}

void CPrintRX::PdfLabelBox(const POINT* points, int size, const QString& text, int n,
                           const FlowServices& flows, const POINT* textAt) {
  if (!points || n < 2 || !PdfReady()) return;
  pdfLineJoin_ = LineJoin::Round;
  pdfFill_ = kShapeBlack;
  PdfClosedPolyline(points, 35, n);
  pdfFill_ = pdfStroke_ = kShapeWhite;
  PdfPolyline(points, 10, n);
  if (textAt) PdfLabelText(textAt->x, textAt->y, size, text, flows);
  else PdfLabelText(points[0].x + kBoxInset, points[0].y + kBoxInset, size, text, flows);
  pdfFill_ = pdfStroke_ = kShapeBlack;
  pdfLineJoin_ = LineJoin::Miter;
}

void CPrintRX::PdfLabelFrame(const POINT* points, int size, const QString& text, int n,
                             const FlowServices& flows) {
  if (!points || n < 2 || !PdfReady()) return;
  pdfLineJoin_ = LineJoin::Round;
  pdfStroke_ = kShapeBlack;
  PdfPolyline(points, 10, n);
  PdfLabelText(points[0].x + 5, points[0].y + 8 + kFlowDrop, size, text, flows);
  pdfStroke_ = kShapeBlack;
  pdfLineJoin_ = LineJoin::Miter;
}

void CPrintRX::PdfLabelRect(const POINT* points, int size, const QString& text, int n,
                            const FlowServices& flows) {
  if (!points || n < 3 || !PdfReady()) return;
  pdfLineJoin_ = LineJoin::Round;
  pdfFill_ = kShapeBlack;
  PdfPolyline(points, 10, n);
  // The first point is the top-left, the second gives the right edge, the third the bottom.
  device_->DrawRect(QPointF(points[0].x, pdfPageHeight - points[2].y),
                    QPointF(points[1].x, pdfPageHeight - points[0].y), QSizeF(0, 0), std::nullopt,
                    pdfFill_);
  pdfFill_ = pdfStroke_ = kShapeWhite;
  PdfLabelText(points[0].x + 5, points[0].y + 20 + kFlowDrop, size, text, flows);
  pdfFill_ = pdfStroke_ = kShapeBlack;
  pdfLineJoin_ = LineJoin::Miter;
}

// ---- Ellipses.

void CPrintRX::DrawEllipse(RECT rect, const CPen* pen, int fillKind) {
  if (IsPdf()) {
    if (pdfPageOpen != 1) return;
    if (pdfPageHeight == 842) return PdfCircleA4(rect, pen, fillKind);
    if (pdfPageHeight == 1190) return PdfCircleA3(rect, pen, fillKind);
    // Other page heights have no PDF circle: the printer form marks the member instead.
  }
  PrinterEllipse(rect, pen, fillKind, false);
}

void CPrintRX::PdfCircleA4(RECT rect, const CPen*, int) {
  if (!PdfReady()) return;
  const int cx = rect.left + (rect.right - rect.left) / 2;
  const int cy = pdfPageHeight - rect.bottom - 1;
  const int radius = (rect.right - rect.left) / 3;
  pdfFill_ = pdfStroke_ = kRed;
  device_->DrawEllipse(QPointF(cx, cy), radius, radius, PdfPen(pdfLineWidth_), std::nullopt);
  pdfFill_ = pdfStroke_ = kShapeBlack;
}

void CPrintRX::PdfCircleA3(RECT rect, const CPen*, int) {
  if (!PdfReady()) return;
  const int cx = rect.left + (rect.right - rect.left) / 2;
  const int cy = pdfPageHeight - (rect.top + (rect.bottom - rect.top) / 2);
  const int radius = (rect.bottom - rect.top) / 2;
  pdfFill_ = pdfStroke_ = kRed;
  device_->DrawEllipse(QPointF(cx, cy), radius, radius, PdfPen(pdfLineWidth_), std::nullopt);
  pdfFill_ = pdfStroke_ = kShapeBlack;
}

void CPrintRX::DrawEllipseGdi(RECT rect, const CPen* pen, int fillKind) {
  PrinterEllipse(rect, pen, fillKind, true);
}

// ---- Frames of the printer face (drawn on the PDF page too in PDF mode).

void CPrintRX::FillRoundRect(const RECT* r, int cornerWidth, int cornerHeight) {
  if (!r) return;
  const ScopedSelection selectedPen(printerDC, CPen(1, kShapeBlack));
  const ScopedSelection selectedBrush(printerDC, CBrush(kShapeBlack));
  printerDC.RoundRect(ToDevice(r->left), ToDevice(r->top), ToDevice(r->right),
                      ToDevice(r->bottom), cornerWidth, cornerHeight);
}

void CPrintRX::FrameRoundRect(const RECT* r, int cornerWidth, int cornerHeight) {
  if (!r) return;
  const ScopedSelection selectedPen(printerDC, CPen(10, kShapeBlack));
  // The hollow brush stays selected, so later frames draw hollow as well.
  printerDC.SelectBrush(CBrush::Hollow());
  printerDC.RoundRect(ToDevice(r->left), ToDevice(r->top), ToDevice(r->right),
                      ToDevice(r->bottom), cornerWidth, cornerHeight);
}

void CPrintRX::FrameRoundRectAlt(const RECT* r, int cornerWidth, int cornerHeight, int) {
  FrameRoundRect(r, cornerWidth, cornerHeight);
}

void CPrintRX::DrawRoundRectPen(const RECT* r, int cornerWidth, int cornerHeight,
                                const CPen* pen) {
  if (!r) return;
  const ScopedSelection selectedPen(printerDC, pen);
  printerDC.RoundRect(ToDevice(r->left), ToDevice(r->top), ToDevice(r->right),
                      ToDevice(r->bottom), cornerWidth, cornerHeight);
}

void CPrintRX::FillRect(const RECT* r, int, int) {
  if (!r) return;
  const ScopedSelection selectedPen(printerDC, CPen(1, kShapeBlack));
  const ScopedSelection selectedBrush(printerDC, CBrush(kShapeBlack));
  printerDC.Rectangle(ToDevice(r->left), ToDevice(r->top), ToDevice(r->right),
                      ToDevice(r->bottom));
}

void CPrintRX::FrameRect(const RECT* r, int penWidth) {
  if (!r) return;
  const ScopedSelection selectedPen(printerDC, CPen(penWidth, kShapeBlack));
  printerDC.Rectangle(ToDevice(r->left), ToDevice(r->top), ToDevice(r->right),
                      ToDevice(r->bottom));
}

void CPrintRX::FillRectNoOutline(int left, int top, int right, int bottom) {
  const ScopedSelection selectedPen(printerDC, CPen::Null());
  const ScopedSelection selectedBrush(printerDC, CBrush(kShapeBlack));
  printerDC.Rectangle(left, top - 3, right, bottom);
}

void CPrintRX::DrawOctagon(const RECT* r, int, int, int white) {
  if (!r) return;
  const int l = ToDevice(r->left), t = ToDevice(r->top);
  const int rt = ToDevice(r->right), b = ToDevice(r->bottom);
  const int dx = (rt - l) / 5, dy = (b - t) / 10;
  const std::vector<POINT> points = {{l + dx, t}, {rt - dx, t}, {rt, t + dy}, {rt, b - dy},
                                     {rt - dx, b}, {l + dx, b}, {l, b - dy},  {l, t + dy}};
  const ScopedSelection selectedPen(printerDC, CPen(1, kShapeBlack));
  const ScopedSelection selectedBrush(printerDC, CBrush(white != 0 ? kShapeWhite : kShapeBlack));
  printerDC.Polygon(points);
}

// ---- Glyph measures.

int CPrintRX::GlyphWidth(int size) {
  printerDC.SetBkMode(CDC::kTransparent);
  const ScopedSelection selectedFont(printerDC, MakeFont(size, size, 700));
  const int cx = printerDC.GetTextExtent(QStringLiteral("孙")).width();
  return dpi > 0 ? cx * 72 / dpi : 0;
}

int CPrintRX::GlyphWidth2(int size) { return GlyphWidth(size); }

int CPrintRX::GlyphHeight(int size) {
  printerDC.SetBkMode(CDC::kTransparent);
  const ScopedSelection selectedFont(printerDC, MakeFont(2 * size, size, 700));
  const int cy = printerDC.GetTextExtent(QStringLiteral("孙")).height();
  return dpi > 0 ? cy * 72 / dpi : 0;
}

int CPrintRX::BlockGlyphHeight(int size) const { return BlockLinesHeight(size, 1); }

int CPrintRX::BlockLinesHeight(int size, int lines) const {
  // The flow steps its lines in whole printer dots, as it draws them.
  const BlockVariant& block = VariantOf(BlockMember::Block);
  const double steps = std::max(lines - 1, 0) * block.rules.breakStep.Of(block.bodyStep.Of(size));
  return int(std::ceil((steps + GetBodyRatio(mainFontName) * size) * 72.0 / kPrinterResolution));
}

int CPrintRX::DeviceToPoints(int v) const { return dpi > 0 ? v * 72 / dpi : 0; }

// The text blocks that measure by it are drawn in their printer form on a
// PDF page too, in device units of the printer's resolution; measured at the
// PDF surface's finer resolution their rows would come out longer than the
// room they were measured for.
int CPrintRX::GlyphAdvancePoints(int width, int) {
  printerDC.SetBkMode(CDC::kTransparent);
  const int resolution = IsPdf() ? kPrinterResolution : dpi;
  return resolution > 0 ? 2 * width * 72 / resolution + 1 : 0;
}
