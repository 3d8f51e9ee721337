// The ink check of the page checks: each recorded glyph asked for ink on the
// rendered page.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>

#include "GlyphCells.h"
#include "PageInk.h"

namespace {

// How far a pixel's grey is from its cell's ground before it counts as ink:
// the anti-aliased edge of a thin stroke at 150 dpi still reaches it.
constexpr int kInkContrast = 56;

bool IsChinese(const QString& glyph) {
  const char32_t c = glyph.toUcs4().value(0);
  return (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

bool HasLetterOrDigit(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The ink of one cell of the page: which pixels stand apart from the
// cell's ground (the commonest grey of its rim), a pixel inside the cell's
// edge so a neighbour's anti-aliasing does not count.
struct CellInk {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<bool> ink;
  int count = 0;

  bool At(int x, int y) const { return ink[size_t(y * width + x)]; }
};

CellInk InkOf(const QImage& grey, const QRectF& box, double pixelsPerPoint) {
  CellInk cell;
  const QRect pixels = QRectF(box.left() * pixelsPerPoint, box.top() * pixelsPerPoint, box.width() * pixelsPerPoint,
                              box.height() * pixelsPerPoint)
                           .toAlignedRect()
                           .adjusted(1, 1, -1, -1)
                           .intersected(grey.rect());
  if (pixels.isEmpty()) return cell;
  cell.left = pixels.left();
  cell.top = pixels.top();
  cell.width = pixels.width();
  cell.height = pixels.height();
  // The ground is read along the cell's rim, where a glyph's ink does not
  // reach (a bold glyph can ink more of its cell than it leaves bare).
  std::array<int, 256> histogram{};
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    const uchar* line = grey.constScanLine(y);
    const bool rimRow = y == pixels.top() || y == pixels.bottom();
    for (int x = pixels.left(); x <= pixels.right(); ++x)
      if (rimRow || x == pixels.left() || x == pixels.right()) ++histogram[line[x]];
  }
  const int ground = int(std::max_element(histogram.begin(), histogram.end()) - histogram.begin());
  cell.ink.resize(size_t(cell.width * cell.height));
  for (int y = 0; y < cell.height; ++y) {
    const uchar* line = grey.constScanLine(cell.top + y);
    for (int x = 0; x < cell.width; ++x) {
      const bool inked = std::abs(int(line[cell.left + x]) - ground) >= kInkContrast;
      cell.ink[size_t(y * cell.width + x)] = inked;
      cell.count += inked ? 1 : 0;
    }
  }
  return cell;
}

// Glyphs that are a frame themselves: small, their inner stroke can fall
// between the pixels of the rendered page (日 in a date under a fish tail).
bool IsFrameGlyph(const QString& glyph) {
  return glyph == u"口" || glyph == u"囗" || glyph == u"日" || glyph == u"曰";
}

// Whether a cell's ink is the outline of a rectangle at least half an em
// high, empty inside or crossed only by its diagonals: the box a font or a
// renderer sets for a glyph it has not got.
bool IsMissingGlyphBox(const CellInk& cell, double emPixels) {
  if (cell.count == 0) return false;
  int x0 = cell.width, y0 = cell.height, x1 = -1, y1 = -1;
  for (int y = 0; y < cell.height; ++y)
    for (int x = 0; x < cell.width; ++x)
      if (cell.At(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (h < 0.5 * emPixels || w < 0.25 * emPixels || w < 6 || h < 6) return false;
  // Each side of the ink's bounds inked nearly along its whole length (a
  // stroke two pixels deep, as anti-aliasing spreads it).
  auto inkedAlong = [&](bool across, int at, int step) {
    int inked = 0;
    const int length = across ? w : h;
    for (int k = 0; k < length; ++k) {
      const int x = across ? x0 + k : at, y = across ? at : y0 + k;
      const bool here = cell.At(x, y) || (across ? cell.At(x, y + step) : cell.At(x + step, y));
      inked += here ? 1 : 0;
    }
    return inked >= 0.85 * length;
  };
  if (!inkedAlong(true, y0, 1) || !inkedAlong(true, y1, -1) || !inkedAlong(false, x0, 1) || !inkedAlong(false, x1, -1))
    return false;
  // Inside: empty, or crossed by the two diagonals and bare beside them
  // (日 and 田 have strokes across the middle; a dense glyph fills it).
  const int ix0 = x0 + w / 4, ix1 = x1 - w / 4, iy0 = y0 + h / 4, iy1 = y1 - h / 4;
  int inside = 0, insideAll = 0;
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      ++insideAll;
      inside += cell.At(x, y) ? 1 : 0;
    }
  if (insideAll == 0 || inside <= 0.03 * insideAll) return true;
  if (inside > 0.4 * insideAll) return false;
  // Each diagonal of the ink's bounds inked nearly all along (a pixel
  // beside it counts), and the inside bare away from them: the legs of 四,
  // the strokes of a small dense glyph, stand apart from its diagonals.
  auto inkedNear = [&](int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
      if (x + dx >= 0 && x + dx < cell.width && cell.At(x + dx, y)) return true;
    return false;
  };
  const int steps = std::max(w, h);
  int falling = 0, rising = 0;
  for (int k = 0; k < steps; ++k) {
    const int x = x0 + k * (w - 1) / std::max(steps - 1, 1), y = y0 + k * (h - 1) / std::max(steps - 1, 1);
    falling += inkedNear(x, y) ? 1 : 0;
    rising += inkedNear(x, y1 - (y - y0)) ? 1 : 0;
  }
  if (falling < 0.9 * steps || rising < 0.9 * steps) return false;
  const double diagonal = std::hypot(double(w), double(h));
  int apart = 0, apartInked = 0;
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      const double fromFalling = std::abs(double(x - x0) * h - double(y - y0) * w) / diagonal;
      const double fromRising = std::abs(double(x - x0) * h - double(y1 - y) * w) / diagonal;
      if (fromFalling <= 2 || fromRising <= 2) continue;
      ++apart;
      apartInked += cell.At(x, y) ? 1 : 0;
    }
  return apart > 0 && apartInked <= 0.05 * apart;
}

QString Where(const QString& glyph, const QRectF& box) {
  return QStringLiteral("\"%1\" at %2").arg(glyph, LaidPoint(box.topLeft()));
}

}  // namespace

QStringList PageInkFaults(const QImage& rendered, const LaidPage& page) {
  QStringList faults;
  if (rendered.isNull() || page.paper.width() <= 0) return {QStringLiteral("no rendered page")};
  const QImage grey = rendered.format() == QImage::Format_Grayscale8 ? rendered
                                                                      : rendered.convertToFormat(QImage::Format_Grayscale8);
  const double pixelsPerPoint = double(grey.width()) / page.paper.width();
  for (const LaidText& t : page.texts) {
    const QStringList glyphs = GlyphsOf(t.text);
    if (glyphs.isEmpty()) continue;
    const double em = t.em > 0 ? t.em : std::min(t.box.width(), t.box.height());
    const double length = std::max(t.box.width(), t.box.height());
    const bool cellPerEm = std::abs(length / double(glyphs.size()) - em) <= 0.05 * em;
    bool chineseChecked = false;
    if (cellPerEm) {
      LaidPage one;
      one.texts = {t};
      for (const GlyphCell& c : GlyphCellsOf(one)) {
        if (!IsChinese(c.glyph)) continue;
        chineseChecked = true;
        const CellInk ink = InkOf(grey, c.box, pixelsPerPoint);
        if (ink.width == 0) continue;  // off the paper: another check's fault
        if (ink.count == 0)
          faults << QStringLiteral("no ink: ") + Where(c.glyph, c.box);
        else if (!IsFrameGlyph(c.glyph) && IsMissingGlyphBox(ink, c.em * pixelsPerPoint))
          faults << QStringLiteral("missing-glyph box: ") + Where(c.glyph, c.box);
      }
    }
    if (chineseChecked || !(HasLetterOrDigit(t.text))) continue;
    const CellInk ink = InkOf(grey, t.box, pixelsPerPoint);
    if (ink.width > 0 && ink.count == 0) faults << QStringLiteral("no ink: ") + Where(t.text, t.box);
  }
  return faults;
}

QStringList PdfInkFaults(const QString& pdf, const std::vector<LaidPage>& pages, int dpi) {
  QTemporaryDir dir;
  if (!dir.isValid()) return {QStringLiteral("no folder to render %1 in").arg(pdf)};
  QProcess render;
  render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), pdf,
                                            dir.filePath(QStringLiteral("page"))});
  if (!render.waitForFinished(600000) || render.exitCode() != 0)
    return {QStringLiteral("%1 could not be rendered: %2").arg(pdf, QString::fromUtf8(render.readAllStandardError()))};
  // pdftoppm numbers the pages with as many digits as the last one has.
  const QStringList files = QDir(dir.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
  // A layout pass printed before the book records its draft pages first:
  // the PDF holds the book, the layout's last pages.
  if (files.isEmpty() || size_t(files.size()) > pages.size())
    return {QStringLiteral("%1 renders %2 pages, its layout records %3").arg(pdf).arg(files.size()).arg(pages.size())};
  const size_t first = pages.size() - size_t(files.size());
  QStringList faults;
  for (qsizetype k = 0; k < files.size(); ++k) {
    const QImage image(dir.filePath(files.at(k)));
    for (const QString& fault : PageInkFaults(image, pages[first + size_t(k)]))
      faults << QStringLiteral("page %1: %2").arg(k + 1).arg(fault);
  }
  return faults;
}
