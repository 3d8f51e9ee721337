/*
 * Lays a white rectangle over the open PDF page, its size scaled from points to device units.
 */
#include "pages/PdfPageGround.h"

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <optional>

#include "print/PageDevice.h"
#include "print/PrintRX.h"

void GroundPdfPage(CPrintRX& rx) {
  PageDevice* device = rx.device();
  if (rx.outputMode != 1 || !device || !device->IsPageOpen()) return;
  const double scale = device->Units().perInch / 72.0;
  // Without an outline, a PaperWatch on the surface records no rules from it.
  device->DrawRect(QPointF(0, 0), QPointF(rx.pdfPageWidth * scale, rx.pdfPageHeight * scale), QSizeF(), std::nullopt,
                   QColor(Qt::white));
}
