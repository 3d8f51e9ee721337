#include "app/ColorButton.h"

#include <QPainter>

#include "app/DialogBase.h"

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) {
  setMouseTracking(true);
  hoverTimer_.setSingleShot(true);
  hoverTimer_.setInterval(55);
  connect(&hoverTimer_, &QTimer::timeout, this, [this] {
    setCursor(Qt::ArrowCursor);
    update();
  });
}

bool CColorButton::SubclassWithColors(int id, CDialogBase* parent, const QColor& face,
                                      const QColor& text, const QColor& disabledText, unsigned bevel) {
  auto* control = parent ? qobject_cast<QPushButton*>(parent->GetDlgItem(id)) : nullptr;
  if (!control) return false;
  setParent(control->parentWidget());
  setGeometry(control->geometry());
  setText(control->text());
  setEnabled(control->isEnabled());
  control->hide();
  connect(this, &QPushButton::clicked, control, &QPushButton::click);
  face_ = face;
  text_ = text;
  disabled_ = disabledText;
  bevel_ = bevel;
  show();
  return true;
}

std::pair<QColor, QColor> CColorButton::RingColours(int rings, int ring) {
  if (rings == 1) return {Qt::white, QColor(128, 128, 128)};
  const int dark = 255 / (ring + 2);
  const int light = 192 + 63 / (ring + 1);
  return {QColor(light, light, light), QColor(dark, dark, dark)};
}

void CColorButton::DrawBevel(QPainter& painter, QRect r, int width) const {
  const bool sunken = width < 0;
  const int rings = qAbs(width);
  for (int i = 0; i < rings; ++i) {
    auto [light, dark] = RingColours(rings, i);
    QColor topLeft = sunken ? dark : light;
    QColor bottomRight = sunken ? light : dark;
    if (sunken && rings > 1 && i == rings - 1) bottomRight = QColor(1, 1, 1);
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    painter.setPen(topLeft);
    painter.drawLine(left, top, right - 1, top);
    painter.drawLine(left, top, left, bottom - 1);
    painter.setPen(bottomRight);
    painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, top + 1, right - 1, bottom - 1);
    r.adjust(1, 1, -1, -1);
  }
}

void CColorButton::DrawCaption(QPainter& painter, const QRect& r, const QColor& colour) const {
  painter.setPen(colour);
  painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text().left(512));
}

void CColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  const QRect focus = r.adjusted(4, 4, -4, -4);
  painter.fillRect(r, face_);
  DrawBevel(painter, r, static_cast<int>(bevel_));
  DrawCaption(painter, r, text_);
  if (hasFocus()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(focus.adjusted(0, 0, -1, -1));
    if (isDown()) {
      painter.fillRect(r, face_);
      DrawBevel(painter, r, -1);
      DrawCaption(painter, r, text_);
      painter.drawRect(focus.adjusted(0, 0, -1, -1));
    }
  } else if (!isEnabled()) {
    DrawCaption(painter, r, disabled_);
  }
}

void CColorButton::mouseMoveEvent(QMouseEvent* event) {
  hoverTimer_.start();
  QPushButton::mouseMoveEvent(event);
}
