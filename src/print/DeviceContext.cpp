/*
 * Offers a drawing context in the manner of GDI on top of a print device. It holds the selected
 * pen, brush, font, colours and current position, and turns calls in whole units into the device's
 * floating-point calls. Drawing passes through Ready, which checks the device and page and sets
 * the units first. Text is unescaped and its font converted by ToFontStyle, then drawn in one
 * piece or, for a vertical face, glyph by glyph.
 */
#include "print/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/MarkupData.h"
#include "print/GlyphWalk.h"

CDC::CDC(int unitsPerInch) : unitsPerInch_(unitsPerInch) {
  // Twelve points in device units: at 600 units per inch, 12 * 600 / 72 = 100. Multiplying first
  // keeps the integer division from losing more than the last fraction.
  font_.lfHeight = 12 * unitsPerInch / 72;
  font_.lfWeight = 400;
  font_.lfFaceName = QStringLiteral("宋体");
}

// Like the other setters here, returns the previous value, so that a caller can put it back when
// done.
CPen CDC::SelectPen(const CPen& pen) { return std::exchange(pen_, pen); }

CBrush CDC::SelectBrush(const CBrush& brush) { return std::exchange(brush_, brush); }

LOGFONT CDC::SelectFont(const LOGFONT& font) { return std::exchange(font_, font); }

QColor CDC::SetTextColor(const QColor& colour) { return std::exchange(textColour_, colour); }

int CDC::SetBkMode(int mode) { return std::exchange(bkMode_, mode); }

// Drawing needs an open page and no quiet mode; measuring passes false and needs only the device.
// The units are compared on each call because the device may have been left in others, and are set
// only when they differ.
bool CDC::Ready(bool drawing) {
  if (!device_ || (drawing && (quiet_ || !device_->IsPageOpen()))) return false;
  const DeviceUnits units{double(unitsPerInch_), false};
  if (!(device_->Units() == units)) device_->SetUnits(units);
  return true;
}

std::optional<Pen> CDC::Outline() const {
  switch (pen_.kind()) {
    case CPen::Kind::Null:
      return std::nullopt;
    case CPen::Kind::Geometric:
      return Pen{double(pen_.width()), pen_.colour(), LineCap::Square, LineJoin::Bevel};
    case CPen::Kind::Solid:
      break;
  }
  return Pen{double(pen_.width()), pen_.colour(), LineCap::Round, LineJoin::Round};
}

std::optional<QColor> CDC::Fill() const {
  if (brush_.hollow()) return std::nullopt;
  return brush_.colour();
}

void CDC::MoveTo(int x, int y) { position_ = POINT{x, y}; }

void CDC::LineTo(int x, int y) {
  const POINT from = position_;
  // Moved even when nothing is drawn, so that the next segment starts at the right place after a
  // null pen or while no page is open.
  position_ = POINT{x, y};
  const std::optional<Pen> pen = Outline();
  if (!pen || !Ready()) return;
  device_->DrawLine(QPointF(from.x, from.y), QPointF(x, y), *pen);
}

void CDC::Polygon(const std::vector<POINT>& points) {
  if (points.size() < 2 || !Ready()) return;
  std::vector<QPointF> converted;
  converted.reserve(points.size());
  for (const POINT& p : points) converted.emplace_back(p.x, p.y);
  device_->DrawPolygon(converted, Outline(), Fill());
}

void CDC::Rectangle(int left, int top, int right, int bottom) {
  if (!Ready()) return;
  device_->DrawRect(QPointF(left, top), QPointF(right, bottom), QSizeF(0, 0), Outline(), Fill());
}

void CDC::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
  if (!Ready()) return;
  device_->DrawRect(QPointF(left, top), QPointF(right, bottom), QSizeF(cornerWidth, cornerHeight),
                    Outline(), Fill());
}

void CDC::Ellipse(int left, int top, int right, int bottom) {
  if (!Ready()) return;
  // Dividing by 2.0 keeps half units: from 0 to 5 the centre and radius are 2.5. The absolute
  // values let the corners come in either order.
  device_->DrawEllipse(QPointF((left + right) / 2.0, (top + bottom) / 2.0),
                       std::abs(right - left) / 2.0, std::abs(bottom - top) / 2.0, Outline(),
                       Fill());
}

FontStyle CDC::ToFontStyle(const LOGFONT& font) {
  FontStyle result;
  result.face = font.lfFaceName;
  result.emSize = std::abs(font.lfHeight);
  // A width of half the em counts as unscaled: height 100 with width 50 gives 1.0, and width 40
  // gives 0.8. Zero or less leaves the face's own proportions.
  result.horizontalScale =
      font.lfWidth > 0 && result.emSize > 0 ? 2.0 * font.lfWidth / result.emSize : 1.0;
  result.weight = font.lfWeight <= 0 ? 400 : std::min(font.lfWeight, 1000);
  result.italic = font.lfItalic;
  // The escapement is in tenths of a degree: 2700 gives exactly 270, the value IsVerticalFace
  // compares with.
  result.rotation = font.lfEscapement / 10.0;
  result.charset = font.lfCharSet;
  return result;
}

// A text drawn or measured as it stands reads no marks: a data character
// escaped for the print flows (platform/MarkupData.h) is its own character.
void CDC::TextOut(int x, int y, const QString& given) {
  const QString text = UnescapeMarkupData(given);
  const FontStyle font = ToFontStyle(font_);
  // A font of no size is never made: such a text draws nothing.
  if (!(font.emSize > 0) || text.isEmpty() || !Ready()) return;
  if (IsVerticalFace(font)) return VerticalFaceText(x, y, font, text);
  // The background goes down before the text, or it would cover it. Turned text gets none, as the
  // rectangle spans two corners and cannot turn with the line.
  if (bkMode_ == kOpaque && font.rotation == 0) {
    const QSizeF extent = device_->TextExtent(font, text);
    device_->DrawRect(QPointF(x, y), QPointF(x + extent.width(), y + extent.height()),
                      QSizeF(0, 0), std::nullopt, bkColour_);
  }
  device_->DrawText(QPointF(x, y), TextAnchor::CellTopLeft, font, text, textColour_);
}

QSize CDC::GetTextExtent(const QString& given) {
  const QString text = UnescapeMarkupData(given);
  const FontStyle font = ToFontStyle(font_);
  if (!(font.emSize > 0) || !Ready(false)) return {0, 0};
  const QSizeF extent = device_->TextExtent(font, text);
  return {int(std::lround(extent.width())), int(std::lround(extent.height()))};
}

std::optional<std::pair<int, int>> CDC::GetTextInk(const QString& given) {
  const FontStyle font = ToFontStyle(font_);
  if (!(font.emSize > 0) || !Ready(false)) return std::nullopt;
  const std::optional<InkSpan> ink = device_->TextInk(font, UnescapeMarkupData(given));
  if (!ink) return std::nullopt;
  // Rounded outwards so that the span holds all the ink: 1.2 to 8.1 gives 1 and 9.
  return std::make_pair(int(std::floor(ink->from)), int(std::ceil(ink->to)));
}

void CDC::StretchPicture(const QImage& picture, const RECT& rect) {
  if (picture.isNull() || !Ready()) return;
  device_->DrawImage(picture, QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom));
}

bool CDC::IsVerticalFace(const FontStyle& font) {
  return font.face.startsWith(u'@') && font.rotation == 270;
}

void CDC::VerticalFaceText(int x, int y, const FontStyle& font, const QString& text) {
  // A line turned to run down the page: its cells lie left of x, one under
  // the other. A vertical face stands full-width glyphs upright in their
  // cells and leaves half-width ones turned with the line.
  FontStyle upright = font;
  // Only full-width glyphs use this unturned copy. Their anchor is the cell's top left, so they
  // are drawn one em left of x to land in the same strip as the turned ones.
  upright.rotation = 0;
  double along = 0;
  for (const Glyph& g : GlyphWalk(text)) {
    const QPointF at(x, y + along);
    if (g.fullWidth())
      device_->DrawText(at - QPointF(font.emSize, 0), TextAnchor::CellTopLeft, upright, g.text,
                        textColour_);
    else
      device_->DrawText(at, TextAnchor::CellTopLeft, font, g.text, textColour_);
    // The width along the line becomes the step down the page: after a glyph 100 wide at y, the
    // next one starts at y + 100.
    along += device_->TextExtent(font, g.text).width();
  }
}
