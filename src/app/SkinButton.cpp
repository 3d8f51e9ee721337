/*
 * Tracks the hover, press and enabled state of a push button and paints it in one of four styles.
 * Mouse events change the state fields and ask for a repaint; paintEvent then works the state out
 * afresh from the widget and passes a painter to the drawing method that the style selects. One
 * timer counts ticks while a strip button is held, and another repaints every second once
 * SetNotifyWindow has been called.
 */
#include "app/SkinButton.h"

#include <QCursor>
#include <QEnterEvent>
#include <QPainter>

#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"

CSkinBtn::CSkinBtn(QWidget* parent) : QPushButton(parent) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);
  pressTimer_.setInterval(20);
  connect(&pressTimer_, &QTimer::timeout, this, &CSkinBtn::OnPressTimer);
  repaintTimer_.setInterval(1000);
  connect(&repaintTimer_, &QTimer::timeout, this, [this] { update(); });
  connect(this, &QPushButton::pressed, this, [this] {
    if (style_ == kStripStyle) pressTimer_.start();
  });
  connect(this, &QPushButton::released, this, [this] {
    pressTimer_.stop();
    // Back to zero so that the first tick of the next press counts as 1 again, which is what
    // OnPressTimer waits for.
    pressCount_ = 0;
  });
}

int CSkinBtn::DrawState(bool focus, bool selected, bool hovering, bool enabled) {
  if (!enabled) return kDisabled;
  if (focus) return selected ? kPressed : (hovering ? kHover : kNormal);
  return kNormal;
}

QRect CSkinBtn::StripCell(int kind, int state) {
  const int x = kind == 2 ? 18 : (kind == 3 ? 36 : 0);
  // Cells lie 18 pixels apart: kind 2 when pressed gives (18, 36), 15 wide and 14 high. Other
  // kinds and states fall back to column or row 0.
  const int y = state == kHover ? 18 : (state == kPressed ? 36 : 0);
  return QRect(x, y, 15, kind == 3 ? 15 : 14);
}

void CSkinBtn::SetStripStyle(int style, int kind) {
  strip_ = QPixmap::fromImage(ReadPictureFile(ResolvePath(QStringLiteral("Image\\FolderScrollbar.bmp"))));
  style_ = style;
  kind_ = kind;
}

void CSkinBtn::LoadBitmapFiles(const QString& normal, const QString& hover, const QString& pressed,
                               const QString& disabled) {
  const QString files[] = {normal, hover, pressed, disabled};
  // A failed load leaves its own slot null, since the assignment comes before the test; the slots
  // after it keep what they held.
  for (int i = 0; i < 4; ++i)
    if ((pictures_[i] = QPixmap::fromImage(ReadPictureFile(ResolvePath(files[i])))).isNull()) break;
}

void CSkinBtn::SetIcons(const QIcon& first, const QIcon& second, int iconMode) {
  firstIcon_ = first;
  secondIcon_ = second;
  iconMode_ = iconMode;
}

void CSkinBtn::SetTextColors(const QColor& text, const QColor& highlight) {
  textColour_ = text;
  highlight_ = highlight;
  update();
}

void CSkinBtn::SetButtonText(const QString& text) {
  text_ = text;
  setText(text);
}

void CSkinBtn::SetOwnerDrawn(bool ownerDrawn) {
  if (noDrawing_) return;
  ownerDrawn_ = ownerDrawn;
  update();
}

void CSkinBtn::SetNotifyWindow(std::function<void(QPoint)> notify) {
  notify_ = std::move(notify);
  repaintTimer_.start();
}

bool CSkinBtn::OnPressRepeat(const PressFunction& fn, void* user) {
  // state_ becomes kPressed only in paintEvent, so a press counts here once it has been painted.
  // The count is shared with OnPressTimer.
  if (state_ == kPressed) {
    ++pressCount_;
    if (fn) fn(this, QCursor::pos(), pressCount_, user);
  }
  return true;
}

QRect CSkinBtn::GetRectInParent() const {
  return parentWidget() ? geometry() : rect();
}

void CSkinBtn::OnPressTimer() {
  ++pressCount_;
  // Only the first tick reports, about 20 ms into the press; a shorter press reports nothing.
  if (pressCount_ == 1 && notify_) notify_(QCursor::pos());
}

void CSkinBtn::enterEvent(QEnterEvent* event) {
  if (!hovering_ && enabled_) {
    hovering_ = true;
    state_ = kHover;
    update();
  }
  QPushButton::enterEvent(event);
}

void CSkinBtn::leaveEvent(QEvent* event) {
  if (hovering_ && enabled_) {
    hovering_ = false;
    state_ = kNormal;
    update();
  }
  QPushButton::leaveEvent(event);
}

void CSkinBtn::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) enabled_ = isEnabled();
}

void CSkinBtn::paintEvent(QPaintEvent* event) {
  if (!ownerDrawn_) {
    QPushButton::paintEvent(event);
    return;
  }
  if (noDrawing_) return;
  state_ = DrawState(hasFocus(), isDown(), hovering_, isEnabled());
  // The hover handlers test enabled_; changeEvent sets it again when the widget is re-enabled.
  if (state_ == kDisabled) enabled_ = false;
  QPainter painter(this);
  painter.setFont(font());
  switch (style_) {
    case kStripStyle: DrawStrip(painter); break;
    case kGlyphStyle: DrawGlyph(painter); break;
    case kTextStyle: DrawTextStyle(painter); break;
    default: DrawPicture(painter); break;
  }
}

void CSkinBtn::DrawStrip(QPainter& painter) {
  const QRect cell = StripCell(kind_, state_ == kDisabled ? kNormal : state_);
  if (!strip_.isNull()) painter.drawPixmap(QPoint(0, 0), strip_, cell);
}

void CSkinBtn::DrawGlyph(QPainter& painter) {
  QColor text, pen;
  switch (state_) {
    case kHover: text = QColor(36, 93, 219); pen = QColor(0, 255, 0); break;
    case kPressed: text = highlight_; pen = QColor(0, 0, 255); break;
    case kDisabled: text = textColour_; pen = QColor(225, 225, 225); break;
    default: text = QColor(97, 113, 197); pen = QColor(255, 0, 0); break;
  }
  painter.setPen(pen);
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 2, 2);
  switch (kind_) {
    case 1:
      for (int x = 4; x <= 13; ++x) painter.drawLine(x, 7, x, 8);
      break;
    case 2:
      // Without this the white brush would fill the second square and hide the part of the first
      // beneath it.
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(5, 5, 7, 7);
      painter.drawRect(7, 7, 7, 7);
      break;
    case 3:
      // Two 3-pixel runs a row cross over to form an X: row 4 covers x 4 to 6 and 13 to 15, and
      // row 13 covers the same runs swapped.
      for (int i = 0; i < 10; ++i) {
        painter.drawLine(4 + i, 4 + i, 6 + i, 4 + i);
        painter.drawLine(13 - i, 4 + i, 15 - i, 4 + i);
      }
      break;
    case 4:
      // Each row loses a pixel at both ends, from x 3 to 12 down to x 7 to 8, which gives a
      // triangle pointing down.
      for (int j = 0; j < 5; ++j) painter.drawLine(3 + j, 3 + j, 12 - j, 3 + j);
      break;
    case 5:
      for (int x = 4; x <= 14; ++x) painter.drawLine(x, 7, x, 8);
      for (int x = 8; x <= 9; ++x) painter.drawLine(x, 3, x, 13);
      break;
    case 6:
      painter.setPen(text);
      painter.drawText(23, 5 + painter.fontMetrics().ascent(), text_);
      break;
    default: break;
  }
}

void CSkinBtn::DrawTextStyle(QPainter& painter) {
  const QString caption = text();
  if (caption.isEmpty()) return;
  // Longer captions start further left: at width 60, four characters start at x 12 and two at x
  // 20.
  const int x = qMax(0, caption.size() > 3 ? width() / 5 : width() / 3);
  const int y = qMax(0, (height() - 20) / 2);
  QColor colour = highlight_;
  if (state_ == kDisabled) colour = textColour_;
  if (state_ == kHover && hoverFrame_) {
    colour = QColor(36, 93, 219);
    painter.setPen(colour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  painter.setPen(colour);
  painter.drawText(x, y + painter.fontMetrics().ascent(), caption);
}

void CSkinBtn::DrawPicture(QPainter& painter) {
  QColor colour = textColour_;
  QPoint captionAt = textPos_;
  if (iconMode_ != 0) {
    const QIcon& icon = state_ == kHover || state_ == kPressed ? secondIcon_ : firstIcon_;
    const QSize size(16, 16);
    icon.paint(&painter, QRect(QPoint(0, (height() - size.height()) / 2), size));
    captionAt = QPoint(size.width() + 2, qMax(0, (height() - 20) / 2));
    if (state_ == kHover) colour = QColor(36, 93, 219);
    if (state_ == kPressed) colour = highlight_;
  } else {
    // The State values 0 to 3 index the four slots directly, so their order must match the order
    // in which LoadBitmapFiles fills them.
    const QPixmap& picture = pictures_[state_];
    if (!picture.isNull()) {
      if (picture.width() > width() || picture.height() > height())
        painter.drawPixmap(rect(), picture);
      else
        painter.drawPixmap(0, 0, picture);
    }
    if (state_ == kPressed || (state_ == kHover && hoverFrame_)) colour = highlight_;
  }
  if (state_ == kHover && hoverFrame_) {
    painter.setPen(colour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (!text().isEmpty()) {
    painter.setPen(colour);
    // drawText takes the baseline, so the ascent is added to make captionAt the top of the text.
    painter.drawText(captionAt.x(), captionAt.y() + painter.fontMetrics().ascent(), text());
  }
}
