#include <QImage>

#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "print/PrintRX.h"

// The PDF services the member-text flows call beside the surface's own text
// operations: the text matrix and the member's photo box.

void CPrintRX::PdfSetMatrix(double a, double b, double c, double d, double e, double f) {
  pdfMatrix = {a, b, c, d, e, f};
}

int CPrintRX::PdfPlacePhoto(QString memberName, int x, int y) {
  constexpr double kBoxWidth = 45;
  constexpr double kBoxHeight = 58;
  if (!PdfReady()) return 0;
  const QString path = JoinInside(ResolvePath(QStringLiteral(".\\bmp")), memberName + ".jpg");
  if (path.isEmpty() || !IsSafeFileNameComponent(memberName)) return 0;
  const std::optional<QByteArray> bytes = ReadDecodablePicture(path);
  if (!bytes) return 0;
  const QImage image = QImage::fromData(*bytes);
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return 0;
  // "fitmethod entire": the whole picture, as large as the box allows.
  const double scale = std::min(kBoxWidth / image.width(), kBoxHeight / image.height());
  const double left = x;
  const double bottom = pdfPageHeight - y;
  device_->DrawImage(image, QPointF(left, bottom),
                     QPointF(left + image.width() * scale, bottom + image.height() * scale));
  return 0;
}
