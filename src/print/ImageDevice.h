#pragma once
#include <QRect>
#include <vector>

#include "print/CairoDevice.h"

typedef struct _cairo_surface cairo_surface_t;

// Pages drawn into images (32-bit ARGB, premultiplied, as Qt paints them
// fastest): on-screen previews, the chart, bitmap export. Each ended page is
// kept; the document need not be begun for a page to be drawn.
class ImageDevice : public CairoDevice {
 public:
  explicit ImageDevice(double pixelsPerInch = 96, const QColor& paper = Qt::white);
  ~ImageDevice() override;

  bool BeginDocument(const DocumentInfo& info) override;
  bool EndDocument() override;
  bool IsDocumentOpen() const override { return documentOpen_; }
  bool BeginPage(const QSizeF& sizeInPoints) override;
  // Begins a page of which only the pixels in `tile` are kept: what is drawn
  // lands where it would on the whole page, and the page's image is the
  // tile's. False (and no page) when the tile is empty or cairo cannot make
  // a surface of its size (more than 32767 pixels a side).
  bool BeginTile(const QSizeF& sizeInPoints, const QRect& tile);
  bool EndPage() override;
  bool IsPageOpen() const override { return cr_ != nullptr; }

  double pixelsPerInch() const { return pixelsPerInch_; }
  const std::vector<QImage>& pages() const { return pages_; }
  // The image of a page; the open page while it is being drawn.
  QImage Page(int index) const;
  // Saves a page as PNG or BMP (by the format name, or the file's suffix when empty).
  bool Save(int index, const QString& path, const char* format = nullptr) const;

 private:
  void Close();

  double pixelsPerInch_;
  QColor paper_;
  bool documentOpen_ = false;
  std::vector<QImage> pages_;
  QImage current_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};
