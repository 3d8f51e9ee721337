#pragma once
#include <QPushButton>
#include <optional>

// The flat push button of the dialogs: a thin raised frame around a light
// face while idle, a flat face while pressed, and a deeper frame with light
// thin text while the mouse is over it. Built as a system-drawn button
// (ownerDrawn false) it keeps the system's drawing and only adds the hover
// look.
class CVxPushButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CVxPushButton(const QString& text, QWidget* parent = nullptr, bool ownerDrawn = true);

  void SetFaceColor(const QColor& colour);
  void SetTextColors(const QColor& colour);
  void SetHoverOff(int off) { hoverOff_ = off; }
  int GetHoverOff() const { return hoverOff_; }
  void SetHoverCursor(const QCursor& cursor);
  // The cursor shown over the button, when one was set.
  std::optional<Qt::CursorShape> HoverCursor() const;
  // A value kept for the button's owner; the button itself never reads it.
  void SetSpareValue(int value) { spare_ = value; }
  int SpareValue() const { return spare_; }
  QColor FaceColor() const { return face_; }
  QColor TextColor() const { return text_; }
  // Tells which control the button is: "BUTTON ID : <id>" under the caption
  // "From uiPushBtnCB...".
  void ShowButtonId(int id) const;

  bool IsOwnerDrawn() const { return ownerDrawn_; }
  bool IsHoverLookOn() const { return hover_; }
  bool IsPressed() const { return pressed_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetHover(bool on);
  void PaintPlain(class QPainter& painter);
  void PaintHover(class QPainter& painter);

  bool ownerDrawn_ = true;
  bool pressed_ = false;
  bool hover_ = false;
  int hoverOff_ = 0;
  bool hasHoverCursor_ = false;
  int spare_ = 0;
  QColor face_;
  QColor text_;
};
