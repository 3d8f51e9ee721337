#include "chart/ChartImage.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>

#include "chart/VerticalTree.h"
#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "print/DeviceContext.h"
#include "print/ImageDevice.h"

namespace {

// The chart's pictures are drawn at one unit to the pixel.
constexpr double kPixelsPerInch = 72;

void Put16(char* at, quint16 v) { qToLittleEndian(v, at); }
void Put32(char* at, quint32 v) { qToLittleEndian(v, at); }

const QString kCannotWrite = QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！");

// Writes bytes into ".\file\<name>" through a temporary file, so a failed
// write leaves any earlier file whole.
bool WriteOutputFile(const QString& name, const QByteArray& bytes) {
  const QString folder = ResolvePath(QStringLiteral(".\\file"));
  if (!QDir().mkpath(folder)) return false;
  QSaveFile file(JoinInside(folder, name));
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool SaveImageFile(const QString& name, const QImage& image, const char* format) {
  const QString folder = ResolvePath(QStringLiteral(".\\file"));
  if (!QDir().mkpath(folder)) return false;
  QSaveFile file(JoinInside(folder, name));
  return file.open(QIODevice::WriteOnly) && image.save(&file, format) && file.commit();
}

}  // namespace

QImage RenderChart(CVerticalTree& chart, const QSize& size) {
  ImageDevice device(kPixelsPerInch);
  if (!device.BeginPage(QSizeF(size))) return {};
  CDC dc{int(kPixelsPerInch)};
  dc.Attach(&device);
  chart.Paint(dc, size);
  device.EndPage();
  return device.pages().empty() ? QImage() : device.pages().back();
}

QByteArray Bitmap16Bytes(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB555);
  const int w = image.width(), h = image.height();
  const qsizetype row = ((qsizetype(w) * 16 + 31) / 32) * 4;
  QByteArray bytes(54 + row * h, '\0');
  char* p = bytes.data();
  p[0] = 'B';
  p[1] = 'M';
  Put32(p + 2, quint32(bytes.size()));
  Put32(p + 10, 54);
  Put32(p + 14, 40);
  Put32(p + 18, quint32(w));
  Put32(p + 22, quint32(h));
  Put16(p + 26, 1);
  Put16(p + 28, 16);
  // Compression, image size, resolutions and colour counts stay 0.
  for (int y = 0; y < h; ++y) {
    const uchar* line = image.constScanLine(h - 1 - y);
    char* out = p + 54 + row * y;
    for (int x = 0; x < w; ++x) Put16(out + 2 * x, reinterpret_cast<const quint16*>(line)[x] & 0x7fff);
  }
  return bytes;
}

namespace {

// Room left around the chart where the bitmap grows past the canvas.
constexpr int kBitmapMargin = 20;

bool IsPaper(QRgb pixel) { return (pixel & 0xffffff) == 0xffffff; }

// The right and bottom edge (exclusive) of what is drawn on the white ground.
QSize InkExtent(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_RGB32);
  int right = 0, bottom = 0;
  for (int y = 0; y < argb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = argb.width() - 1; x >= 0; --x) {
      if (IsPaper(line[x])) continue;
      right = std::max(right, x + 1);
      bottom = y + 1;
      break;
    }
  }
  return {right, bottom};
}

// Where the layout can draw: every box with its texts, every label.
QRect LayoutReach(const ChartLayout& layout, int fontSize) {
  QRect reach;
  for (const ChartBox& box : layout.boxes) reach |= box.ink;
  for (const ChartLabel& label : layout.labels)
    reach |= QRect(label.x, label.y, int(label.text.size() + 1) * 2 * fontSize, 3 * fontSize);
  return reach;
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

}  // namespace

QImage RenderWholeChart(CVerticalTree& chart, bool* tooLarge) {
  *tooLarge = false;
  return Unscrolled(chart, [&]() -> QImage {
    const QSize canvas = chart.ViewSize({});
    const QRect reach = LayoutReach(chart.Layout(canvas), chart.Settings().fontSize);
    // First every place the chart may reach, then cut to what it drew.
    const QSize room = reach.isNull() ? canvas
                                      : QSize(std::max(canvas.width(), reach.right() + 1 + kBitmapMargin),
                                              std::max(canvas.height(), reach.bottom() + 1 + kBitmapMargin));
    if (canvas.width() <= 0 || canvas.height() <= 0 || room.width() > kMaxBitmapWidth ||
        room.height() > kMaxBitmapHeight) {
      *tooLarge = true;
      return {};
    }
    const QImage drawn = RenderChart(chart, room);
    if (drawn.isNull()) {
      *tooLarge = true;
      return {};
    }
    // Grown only where something is drawn near or past the canvas edge.
    const QSize ink = InkExtent(drawn);
    const auto side = [](int canvasSide, int inkSide, int roomSide) {
      return inkSide == 0 ? canvasSide : std::min(roomSide, std::max(canvasSide, inkSide + kBitmapMargin));
    };
    const QSize size(side(canvas.width(), ink.width(), room.width()),
                     side(canvas.height(), ink.height(), room.height()));
    return size == room ? drawn : drawn.copy(QRect(QPoint(0, 0), size));
  });
}

bool ExportChartBitmap(CVerticalTree& chart) {
  const QString tooLargeText =
      QStringLiteral("图形未生成， 图形宽度建议小于：100000， 图形高度建议小于：8000 ");
  bool tooLarge = false;
  const QImage image = RenderWholeChart(chart, &tooLarge);
  if (tooLarge || image.isNull()) {
    ShowMessage(tooLargeText);
    return false;
  }
  if (!WriteOutputFile(QStringLiteral("宝塔.bmp"), Bitmap16Bytes(image))) {
    ShowMessage(kCannotWrite);
    return false;
  }
  ShowMessage(QStringLiteral("输出文件 宝塔.bmp， 文件保存到file目录 "));
  return true;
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
