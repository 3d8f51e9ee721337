#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>

class CVerticalTree;

// The chart painted into an image of the given size with the current scroll
// offsets, as the window shows it.
QImage RenderChart(CVerticalTree& chart, const QSize& size);

// An image as an uncompressed 16-bit Windows bitmap (5 bits each of red,
// green and blue, rows bottom-up, each padded to 4 bytes).
QByteArray Bitmap16Bytes(const QImage& image);

// The largest canvas the bitmap export takes.
inline constexpr int kMaxBitmapWidth = 100000;
inline constexpr int kMaxBitmapHeight = 8000;

// The whole chart painted unscrolled: the canvas, grown to the right and
// downwards (and, for a chart read from the right, to the left) to hold
// every box and label that lies beyond it. *tooLarge (and a null image)
// when the canvas is empty or the picture would pass the largest size.
QImage RenderWholeChart(CVerticalTree& chart, bool* tooLarge);

// Writes the whole chart (at least the canvas size) as ".\file\宝塔.bmp" and
// tells the user where it went; a canvas that cannot be made or a file that
// cannot be written is reported and writes nothing.
bool ExportChartBitmap(CVerticalTree& chart);

// The top-left 2000 x 2000 pixels of the chart as ".\file\1.bmp" and
// ".\file\1.jpg"; "OK!!" once both are written.
bool SaveChartImage(CVerticalTree& chart);
