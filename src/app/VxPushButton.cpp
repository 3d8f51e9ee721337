#include "app/VxPushButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/Colours.h"
#include "platform/MessageService.h"

namespace {

// The raised frame of a push button, two pixels deep: light outer and inner
// edges on the top and left, dark ones on the bottom and right.
void DrawPushFrame(QPainter& p, const QRect& r, const QPalette& palette) {
  const QColor outerLight = palette.color(QPalette::Light);
  const QColor outerDark = palette.color(QPalette::Shadow);
  const QColor innerLight = palette.color(QPalette::Midlight);
  const QColor innerDark = palette.color(QPalette::Dark);
  p.fillRect(r, palette.color(QPalette::Button));
  auto edge = [&](const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(rect.topLeft(), rect.topRight() - QPoint(1, 0));
    p.drawLine(rect.topLeft(), rect.bottomLeft() - QPoint(0, 1));
    p.setPen(bottomRight);
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    p.drawLine(rect.topRight(), rect.bottomRight());
  };
  edge(r, outerLight, outerDark);
  edge(r.adjusted(1, 1, -1, -1), innerLight, innerDark);
}

}  // namespace

CVxPushButton::CVxPushButton(const QString& text, QWidget* parent, bool ownerDrawn)
    : QPushButton(text, parent), ownerDrawn_(ownerDrawn) {
  face_ = palette().color(QPalette::Button);
  text_ = palette().color(QPalette::ButtonText);
  setMouseTracking(true);
}

void CVxPushButton::SetFaceColor(const QColor& colour) {
  face_ = colour;
  update();
}

void CVxPushButton::SetTextColors(const QColor& colour) {
  text_ = colour;
  update();
}

void CVxPushButton::SetHoverCursor(const QCursor& cursor) {
  hasHoverCursor_ = true;
  setCursor(cursor);
}

std::optional<Qt::CursorShape> CVxPushButton::HoverCursor() const {
  if (!hasHoverCursor_) return std::nullopt;
  return cursor().shape();
}

void CVxPushButton::SetHover(bool on) {
  if (hover_ == on) return;
  hover_ = on;
  update();
}

void CVxPushButton::enterEvent(QEnterEvent* event) {
  if (!pressed_) SetHover(true);
  QPushButton::enterEvent(event);
}

void CVxPushButton::leaveEvent(QEvent* event) {
  SetHover(false);
  QPushButton::leaveEvent(event);
}

void CVxPushButton::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_ && rect().contains(event->position().toPoint())) SetHover(true);
  QPushButton::mouseMoveEvent(event);
}

void CVxPushButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressed_ = true;
    SetHover(false);
  }
  QPushButton::mousePressEvent(event);
}

void CVxPushButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = false;
  QPushButton::mouseReleaseEvent(event);
}

void CVxPushButton::PaintPlain(QPainter& p) {
  const bool down = isDown();
  QRect r = rect();
  // Face with slightly rounded corners, then the frame; the light fill
  // leaves only the frame's outer edge, or covers it all while pressed.
  p.setPen(Qt::black);
  p.setBrush(face_);
  p.drawRoundedRect(r.adjusted(0, 0, -1, -1), down ? 0 : 1, down ? 0 : 1);
  DrawPushFrame(p, r, palette());
  if (!down) r.adjust(1, 1, -1, -1);
  p.fillRect(r, colours::kFace);
  if (text().isEmpty()) return;
  if (!isEnabled()) {
    // Grayed text at the top-left corner of the face.
    p.setPen(palette().color(QPalette::Light));
    p.drawText(r.translated(1, 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text());
    p.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text());
    return;
  }
  p.setPen(text_);
  p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

void CVxPushButton::PaintHover(QPainter& p) {
  QRect r = rect();
  DrawPushFrame(p, r, palette());
  r.adjust(2, 2, -2, -2);
  p.fillRect(r, colours::kFace);
  QFont light = font();
  light.setUnderline(false);
  light.setWeight(QFont::Light);
  light.setPixelSize(15);
  p.setFont(light);
  p.setPen(text_);
  p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
}

void CVxPushButton::paintEvent(QPaintEvent* event) {
  const bool showHover = hover_ && !hoverOff_ && !pressed_ && isEnabled();
  if (!ownerDrawn_) {
    QPushButton::paintEvent(event);
    if (!showHover) return;
    QPainter p(this);
    PaintHover(p);
    return;
  }
  QPainter p(this);
  if (showHover) PaintHover(p);
  else PaintPlain(p);
}

void CVxPushButton::ShowButtonId(int id) const {
  ShowMessage(QStringLiteral("BUTTON ID : %1").arg(id), QStringLiteral("From uiPushBtnCB..."));
}
