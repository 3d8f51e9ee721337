#include "chart/ChartImage.h"

#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <vector>

#include "chart/VerticalTree.h"
#include "platform/MessageService.h"
#include "platform/ReplacingFile.h"
#include "platform/WorkingFolder.h"
#include "print/DeviceContext.h"
#include "print/ImageDevice.h"

namespace {

// The chart's pictures are drawn at one unit to the pixel.
constexpr double kPixelsPerInch = 72;

// Room left around the chart where the bitmap grows past the canvas.
constexpr int kBitmapMargin = 20;

void Put16(char* at, quint16 v) { qToLittleEndian(v, at); }
void Put32(char* at, quint32 v) { qToLittleEndian(v, at); }

// The bytes of one row of a 16-bit bitmap `width` pixels wide: two a
// pixel, padded to four.
qsizetype Bitmap16RowBytes(int width) { return ((qsizetype(width) * 16 + 31) / 32) * 4; }

// The bitmap file header and information header of a 16-bit picture.
QByteArray Bitmap16Header(const QSize& size) {
  const qsizetype row = Bitmap16RowBytes(size.width());
  QByteArray bytes(54, '\0');
  char* p = bytes.data();
  p[0] = 'B';
  p[1] = 'M';
  Put32(p + 2, quint32(54 + row * size.height()));
  Put32(p + 10, 54);
  Put32(p + 14, 40);
  Put32(p + 18, quint32(size.width()));
  Put32(p + 22, quint32(size.height()));
  Put16(p + 26, 1);
  Put16(p + 28, 16);
  // Compression, image size, resolutions and colour counts stay 0.
  return bytes;
}

// Where the layout can draw: every box with its texts, every label.
QRect LayoutReach(const ChartLayout& layout, int fontSize) {
  QRect reach;
  for (const ChartBox& box : layout.boxes) reach |= box.ink;
  for (const ChartLabel& label : layout.labels)
    reach |= QRect(label.x, label.y, int(label.text.size() + 1) * 2 * fontSize, 3 * fontSize);
  return reach;
}

// The room the whole chart may need, unscrolled: the canvas, grown to every
// place the layout can reach.
QSize ChartRoom(CVerticalTree& chart, const QSize& canvas) {
  const QRect reach = LayoutReach(chart.Layout(canvas), chart.Settings().fontSize);
  if (reach.isNull()) return canvas;
  return {std::max(canvas.width(), reach.right() + 1 + kBitmapMargin),
          std::max(canvas.height(), reach.bottom() + 1 + kBitmapMargin)};
}

// Runs `paint` with the chart unscrolled and, where its texts reach left of
// the canvas (a chart read from the right grows leftwards), the canvas
// widened so that they come inside it; the chart is left as it was.
template <typename Paint>
auto Unscrolled(CVerticalTree& chart, Paint paint) {
  const ChartScroll scroll = chart.Scroll();
  const ChartSettings settings = chart.Settings();
  chart.Scroll() = ChartScroll{};
  const QRect reach = LayoutReach(chart.Layout(chart.ViewSize({})), settings.fontSize);
  if (reach.left() < 0) {
    ChartSettings widened = settings;
    widened.canvasWidth += kBitmapMargin - reach.left();
    chart.SetSettings(widened);
  }
  auto result = paint();
  chart.Scroll() = scroll;
  if (reach.left() < 0) chart.SetSettings(settings);
  return result;
}

// Row y of an RGB555 image as 16-bit bitmap pixels (the top bit 0) at `out`.
void Put16BitRow(const QImage& rgb555, int y, char* out) {
  const quint16* line = reinterpret_cast<const quint16*>(rgb555.constScanLine(y));
  for (int x = 0; x < rgb555.width(); ++x) Put16(out + 2 * x, line[x] & 0x7fff);
}

const QString kCannotWrite = QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！");

bool SaveImageFile(const QString& name, const QImage& image, const char* format) {
  const QString folder = ResolvePath(QStringLiteral(".\\file"));
  if (!QDir().mkpath(folder)) return false;
  ReplacingFile file(JoinInside(folder, name));
  return file.Open() && image.save(file.Device(), format) && file.Commit();
}

}  // namespace

QImage RenderChartTile(CVerticalTree& chart, const QSize& size, const QRect& tile) {
  ImageDevice device(kPixelsPerInch);
  if (!device.BeginTile(QSizeF(size), tile)) return {};
  CDC dc{int(kPixelsPerInch)};
  dc.Attach(&device);
  chart.Paint(dc, size);
  if (!device.EndPage() || device.pages().empty()) return {};
  return device.pages().back();
}

QImage RenderChart(CVerticalTree& chart, const QSize& size) {
  return RenderChartTile(chart, size, QRect(QPoint(0, 0), size));
}

QByteArray Bitmap16Bytes(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB555);
  const int h = image.height();
  const qsizetype row = Bitmap16RowBytes(image.width());
  QByteArray bytes = Bitmap16Header(image.size());
  bytes.append(QByteArray(row * h, '\0'));
  for (int y = 0; y < h; ++y) Put16BitRow(image, h - 1 - y, bytes.data() + 54 + row * y);
  return bytes;
}

namespace {

bool IsPaper(QRgb pixel) { return (pixel & 0xffffff) == 0xffffff; }

// The right and bottom edge (exclusive) of what is drawn on the white ground
// of an image whose top-left pixel stands at `origin` of the picture.
QSize InkExtent(const QImage& image, QPoint origin = {}) {
  const QImage argb = image.convertToFormat(QImage::Format_RGB32);
  int right = 0, bottom = 0;
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = argb.width() - 1; x >= 0; --x) {
      if (IsPaper(line[x])) continue;
      right = std::max(right, origin.x() + x + 1);
      bottom = origin.y() + y + 1;
      break;
    }
  }
  return {right, bottom};
}

// A picture grows past the canvas only where something is drawn near or
// past its edge, up to the room it was drawn in.
QSize GrownSize(const QSize& canvas, const QSize& ink, const QSize& room) {
  const auto side = [](int canvasSide, int inkSide, int roomSide) {
    return inkSide == 0 ? canvasSide : std::min(roomSide, std::max(canvasSide, inkSide + kBitmapMargin));
  };
  return {side(canvas.width(), ink.width(), room.width()), side(canvas.height(), ink.height(), room.height())};
}

// The tiles of a picture `size` large, band after band from the top: no
// tile wider or taller than a cairo surface may be, a band `bandRows` high.
std::vector<QRect> PictureTiles(const QSize& size, int bandRows) {
  std::vector<QRect> tiles;
  for (int y = 0; y < size.height(); y += bandRows)
    for (int x = 0; x < size.width(); x += kMaxSurfaceSide)
      tiles.emplace_back(x, y, std::min(kMaxSurfaceSide, size.width() - x), std::min(bandRows, size.height() - y));
  return tiles;
}

bool FitsAdvice(const QSize& canvas, const QSize& room) {
  return canvas.width() > 0 && canvas.height() > 0 && room.width() <= kMaxBitmapWidth &&
         room.height() <= kMaxBitmapHeight;
}

// The rows of one band of the picture: the tiles of a band are painted,
// turned into bitmap rows and written before the next band's, so a picture
// of the largest size is never held whole.
constexpr int kBandRows = 1024;

enum class BitmapOutcome { Written, NotMade, NotWritten };

// Paints the unscrolled chart into ".\file\宝塔.bmp" tile by tile: first to
// learn how far it reaches, then band by band from the bottom row up into
// the file. Nothing is written unless every tile was painted.
BitmapOutcome WriteChartBitmap(CVerticalTree& chart) {
  const QSize canvas = chart.ViewSize({});
  const QSize room = ChartRoom(chart, canvas);
  if (!FitsAdvice(canvas, room)) return BitmapOutcome::NotMade;
  const std::vector<QRect> roomTiles = PictureTiles(room, kBandRows);
  QSize ink;
  QImage whole;  // a picture of one tile is painted once
  for (const QRect& tile : roomTiles) {
    const QImage part = RenderChartTile(chart, room, tile);
    if (part.isNull()) return BitmapOutcome::NotMade;
    ink = ink.expandedTo(InkExtent(part, tile.topLeft()));
    if (roomTiles.size() == 1) whole = part;
  }
  const QSize size = GrownSize(canvas, ink, room);

  const QString folder = ResolvePath(QStringLiteral(".\\file"));
  if (!QDir().mkpath(folder)) return BitmapOutcome::NotWritten;
  ReplacingFile file(JoinInside(folder, QStringLiteral("宝塔.bmp")));
  if (!file.Open() || !file.Write(Bitmap16Header(size))) return BitmapOutcome::NotWritten;
  const qsizetype row = Bitmap16RowBytes(size.width());
  const int lastBand = (size.height() - 1) / kBandRows * kBandRows;
  for (int top = lastBand; top >= 0; top -= kBandRows) {
    const int rows = std::min(kBandRows, size.height() - top);
    QByteArray band(row * rows, '\0');
    for (int x = 0; x < size.width(); x += kMaxSurfaceSide) {
      const QRect tile(x, top, std::min(kMaxSurfaceSide, size.width() - x), rows);
      const QImage part = whole.isNull() ? RenderChartTile(chart, room, tile) : whole.copy(tile);
      if (part.isNull()) return BitmapOutcome::NotMade;
      const QImage pixels = part.convertToFormat(QImage::Format_RGB555);
      for (int y = 0; y < rows; ++y) Put16BitRow(pixels, y, band.data() + row * (rows - 1 - y) + 2 * qsizetype(x));
    }
    if (!file.Write(band)) return BitmapOutcome::NotWritten;
  }
  return file.Commit() ? BitmapOutcome::Written : BitmapOutcome::NotWritten;
}

}  // namespace

bool ExportChartBitmap(CVerticalTree& chart) {
  switch (Unscrolled(chart, [&chart] { return WriteChartBitmap(chart); })) {
    case BitmapOutcome::Written:
      ShowMessage(QStringLiteral("输出文件 宝塔.bmp， 文件保存到file目录 "));
      return true;
    case BitmapOutcome::NotMade:
      ShowMessage(QStringLiteral("图形未生成， 图形宽度建议小于：100000， 图形高度建议小于：8000 "));
      return false;
    case BitmapOutcome::NotWritten:
      break;
  }
  ShowMessage(kCannotWrite);
  return false;
}

bool SaveChartImage(CVerticalTree& chart) {
  const QImage image = RenderChart(chart, QSize(2000, 2000)).convertToFormat(QImage::Format_RGB888);
  if (image.isNull() || !SaveImageFile(QStringLiteral("1.bmp"), image, "BMP") ||
      !SaveImageFile(QStringLiteral("1.jpg"), image, "JPG")) {
    ShowMessage(kCannotWrite);
    return false;
  }
  ShowMessage(QStringLiteral("OK!!"));
  return true;
}
