#pragma once
#include <QPushButton>
#include <QTimer>
#include <utility>

class CDialogBase;

// A push button with a flat face colour, a caption colour, a caption colour
// for the disabled state and a bevel of a given width (negative: sunken).
class CColorButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CColorButton(QWidget* parent = nullptr);

  // Takes the place of the dialog's push button `id` (its position and
  // text; a click on this button clicks that control) and stores the
  // colours. False, storing nothing, when the dialog has no push button of
  // that id.
  bool SubclassWithColors(int id, CDialogBase* parent, const QColor& face, const QColor& text,
                          const QColor& disabledText, unsigned bevel = 2);

  QColor FaceColour() const { return face_; }
  QColor TextColour() const { return text_; }
  QColor DisabledTextColour() const { return disabled_; }
  unsigned BevelWidth() const { return bevel_; }

  // The light and dark colours of bevel ring `ring` (0 outermost) of a bevel
  // of `rings` rings.
  static std::pair<QColor, QColor> RingColours(int rings, int ring);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void DrawBevel(class QPainter& painter, QRect rect, int width) const;
  void DrawCaption(class QPainter& painter, const QRect& rect, const QColor& colour) const;

  QColor face_ = QColor(246, 246, 246);
  QColor text_ = Qt::black;
  QColor disabled_ = Qt::gray;
  unsigned bevel_ = 2;
  QTimer hoverTimer_;
};
