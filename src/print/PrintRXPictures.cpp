#include <QImage>
#include <algorithm>

#include "platform/WorkingFolder.h"
#include "print/PrintRX.h"

// Portraits in PDF: the picture a layout exported for a member, fitted whole
// into the photo box beside the member's column.

namespace {

constexpr double kPhotoBoxWidth = 45;   // points
constexpr double kPhotoBoxHeight = 58;  // points

}  // namespace

int CPrintRX::PdfPlacePhoto(QString name, int x, int y) {
  // A member's name becomes a file name: it must not leave the picture folder.
  if (!IsSafeFileNameComponent(name) || !PdfReady()) return 0;
  const QString path = JoinInside(ResolvePath(QStringLiteral(".\\bmp")), name + QStringLiteral(".jpg"));
  const QImage picture(path);
  if (path.isEmpty() || picture.isNull()) return 0;
  const double scale = std::min(kPhotoBoxWidth / picture.width(), kPhotoBoxHeight / picture.height());
  const QPointF lowerLeft(x, pdfPageHeight - y);
  device_->DrawImage(picture, lowerLeft,
                     lowerLeft + QPointF(picture.width() * scale, picture.height() * scale));
  return 0;
}
