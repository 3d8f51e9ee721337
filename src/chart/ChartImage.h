#pragma once
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

class CVerticalTree;

// The chart painted into an image of the given size with the current scroll
// offsets, as the window shows it.
QImage RenderChart(CVerticalTree& chart, const QSize& size);

// An image as an uncompressed 16-bit Windows bitmap (5 bits each of red,
// green and blue, rows bottom-up, each padded to 4 bytes).
QByteArray Bitmap16Bytes(const QImage& image);

// The largest picture the bitmap export takes (the size its message
// advises), and the largest side of one painted surface (cairo's limit): a
// wider picture is painted in tiles.
inline constexpr int kMaxBitmapWidth = 100000;
inline constexpr int kMaxBitmapHeight = 8000;
inline constexpr int kMaxSurfaceSide = 32767;

// The pixels in `tile` of the chart painted into an image `size` large, with
// the current scroll offsets; a null image when the tile cannot be painted.
QImage RenderChartTile(CVerticalTree& chart, const QSize& size, const QRect& tile);

// Writes the whole chart painted unscrolled as ".\file\宝塔.bmp": the
// canvas, grown to the right and downwards (and, for a chart read from the
// right, to the left) to hold every box and label beyond it, painted in
// tiles where it is wider or taller than one surface may be. A chart that
// would pass the largest size or cannot be painted is reported and leaves
// the file as it was; so is a file that cannot be written. Tells the user
// where the file went.
bool ExportChartBitmap(CVerticalTree& chart);

// The top-left 2000 x 2000 pixels of the chart as ".\file\1.bmp" and
// ".\file\1.jpg"; "OK!!" once both are written.
bool SaveChartImage(CVerticalTree& chart);
