#include "chart/ChartImage.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>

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

bool ExportChartBitmap(CVerticalTree& chart) {
  const int w = chart.Settings().canvasWidth, h = chart.Settings().canvasHeight;
  const QString tooLarge =
      QStringLiteral("图形未生成， 图形宽度建议小于：100000， 图形高度建议小于：8000 ");
  // The size is tested before any memory is taken for the picture.
  if (w <= 0 || h <= 0 || w > kMaxBitmapWidth || h > kMaxBitmapHeight) {
    ShowMessage(tooLarge);
    return false;
  }
  const QImage image = RenderChart(chart, QSize(w, h));
  if (image.isNull()) {
    ShowMessage(tooLarge);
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
