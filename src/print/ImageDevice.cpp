/*
 * Renders pages through cairo into images held in memory. BeginPage works out the pixel size of a
 * full page and leaves the setup to BeginTile, which can also render just a part of one. EndPage
 * finishes the drawing and moves the image to the page list, where Page and Save find it. Cairo
 * writes straight into the pixels of the current image, so the surface has to go before that image
 * is handed on.
 */
#include "print/ImageDevice.h"

#include <cairo.h>

#include <QFileInfo>
#include <cmath>

#include "platform/ReplacingFile.h"

ImageDevice::ImageDevice(double pixelsPerInch, const QColor& paper)
    : pixelsPerInch_(pixelsPerInch > 0 ? pixelsPerInch : 96), paper_(paper) {}

ImageDevice::~ImageDevice() { Close(); }

void ImageDevice::Close() {
  ReleaseCairo(cr_, surface_);
}

bool ImageDevice::BeginDocument(const DocumentInfo&) {
  Close();
  // Finished pages stay readable after EndDocument; they are dropped here, when the next document
  // begins.
  pages_.clear();
  documentOpen_ = true;
  return true;
}

bool ImageDevice::EndDocument() {
  if (cr_) EndPage();
  const bool wasOpen = documentOpen_;
  documentOpen_ = false;
  return wasOpen;
}

bool ImageDevice::BeginPage(const QSizeF& size) {
  if (!(size.width() > 0) || !(size.height() > 0)) return false;
  const double scale = pixelsPerInch_ / 72.0;
  // Sizes are in points and round up so that no edge is cut: 595 points at 96 pixels per inch is
  // 793.3, giving 794 pixels.
  const int w = std::max(1, static_cast<int>(std::ceil(size.width() * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(size.height() * scale)));
  return BeginTile(size, QRect(0, 0, w, h));
}

bool ImageDevice::BeginTile(const QSizeF& size, const QRect& tile) {
  // One page at a time: an open page has to be ended first. The negated comparisons turn away NaN
  // sizes as well.
  if (cr_ || !(size.width() > 0) || !(size.height() > 0) || tile.isEmpty()) return false;
  current_ = QImage(tile.size(), QImage::Format_ARGB32_Premultiplied);
  if (current_.isNull()) return false;
  current_.fill(paper_);
  surface_ = cairo_image_surface_create_for_data(current_.bits(), CAIRO_FORMAT_ARGB32, tile.width(), tile.height(),
                                                 static_cast<int>(current_.bytesPerLine()));
  // A surface cairo cannot make draws nothing: no page rather than a blank one.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    Close();
    current_ = QImage();
    return false;
  }
  cr_ = cairo_create(surface_);
  const double scale = pixelsPerInch_ / 72.0;
  // The tile offset is in pixels, so it is set before the scale. At 144 pixels per inch with a
  // tile at x 100, a point at 50 scales to 100 and lands on the tile's column 0.
  cairo_translate(cr_, -tile.x(), -tile.y());
  cairo_scale(cr_, scale, scale);
  // The height passed is that of the full page, even when the tile covers only part of it.
  SetContext(cr_, size.height());
  return true;
}

bool ImageDevice::EndPage() {
  if (!cr_) return false;
  // Pending text has to reach the surface before the surface is flushed, or it would be missing
  // from the image.
  FlushText();
  cairo_surface_flush(surface_);
  // The status is read while the context still exists; Close releases it. A page in error is still
  // stored, and only the result tells.
  const bool ok = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  Close();
  pages_.push_back(current_);
  current_ = QImage();
  return ok;
}

QImage ImageDevice::Page(int index) const {
  // The open page answers to the index it will have once ended. It is returned as a deep copy
  // because cairo goes on drawing into the original pixels.
  if (cr_ && index == static_cast<int>(pages_.size())) {
    FlushText();
    cairo_surface_flush(surface_);
    return current_.copy();
  }
  if (index < 0 || index >= static_cast<int>(pages_.size())) return {};
  return pages_[index];
}

bool ImageDevice::Save(int index, const QString& path, const char* format) const {
  const QImage page = Page(index);
  if (page.isNull()) return false;
  const QByteArray fmt = format ? QByteArray(format) : QByteArray();
  const bool bmp = fmt.isEmpty() ? path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)
                                 : fmt.compare("BMP", Qt::CaseInsensitive) == 0;
  // A bitmap file carries no alpha: the page is flattened onto its paper.
  const QImage out = bmp ? page.convertToFormat(QImage::Format_RGB32) : page;
  // Without a format named, the file name's suffix chooses it.
  const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
  ReplacingFile file(path);
  // Commit is reached only when the file opened and the image was fully encoded.
  return file.Open() && out.save(file.Device(), fmt.isEmpty() ? suffix.constData() : fmt.constData()) &&
         file.Commit();
}
