#pragma once
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <functional>

// A push button drawn from pictures, from a cell strip, as a small glyph or
// as plain text, with a hover state and a press that repeats while held.
class CSkinBtn : public QPushButton {
  Q_OBJECT
 public:
  enum State { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };
  enum Style { kPictureStyle = 0, kStripStyle = 1, kGlyphStyle = 2, kTextStyle = 3 };

  explicit CSkinBtn(QWidget* parent = nullptr);

  // The state DrawItem draws: pressed or hover only while the button has
  // the focus, disabled whatever else holds.
  static int DrawState(bool focus, bool selected, bool hovering, bool enabled);
  // Where the strip style copies its cell from: the cell's rectangle in the
  // strip for a kind (1 to 3) and a state.
  static QRect StripCell(int kind, int state);

  void SetStripStyle(int style, int kind);
  // Loads the four state pictures; stops at the first that cannot be loaded.
  void LoadBitmapFiles(const QString& normal, const QString& hover, const QString& pressed,
                       const QString& disabled);
  void SetIcons(const QIcon& first, const QIcon& second, int iconMode);
  void SetTextColors(const QColor& text, const QColor& highlight);
  void SetTextPos(int x, int y) { textPos_ = QPoint(x, y); }
  void SetButtonText(const QString& text);
  void SetHoverFrame(int flag) { hoverFrame_ = flag; }
  void SetNoDrawing(int flag) { noDrawing_ = flag; }
  void SetOwnerDrawn(bool ownerDrawn);
  void SetDrawingStyle(int style) { style_ = style; }
  void SetGlyphKind(int kind) { kind_ = kind; }
  // Starts the one-second repaint timer; `notify` is told once per press
  // where the press began (screen coordinates).
  void SetNotifyWindow(std::function<void(QPoint)> notify);
  bool RepaintsEverySecond() const { return repaintTimer_.isActive(); }
  // While pressed: counts the repeat and calls `fn` with the button, the
  // cursor position, the count and `user`.
  using PressFunction = std::function<void(CSkinBtn*, QPoint, int, void*)>;
  bool OnPressRepeat(const PressFunction& fn, void* user);
  QRect GetRectInParent() const;
  QColor GetTextColor() const { return textColour_; }
  QColor GetHighlightColor() const { return highlight_; }
  int CurrentState() const { return state_; }
  bool IsOwnerDrawn() const { return ownerDrawn_; }
  int PressCount() const { return pressCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void DrawStrip(class QPainter& painter);
  void DrawGlyph(class QPainter& painter);
  void DrawTextStyle(class QPainter& painter);
  void DrawPicture(class QPainter& painter);
  void OnPressTimer();

  QPixmap pictures_[4];
  QPixmap strip_;
  QIcon firstIcon_, secondIcon_;
  int iconMode_ = 0;
  int kind_ = -1;
  int state_ = kNormal;
  QColor textColour_ = Qt::black;
  QColor highlight_ = Qt::white;
  bool hovering_ = false;
  bool enabled_ = true;
  QPoint textPos_{21, 0};
  int hoverFrame_ = 0;
  int style_ = kPictureStyle;
  int noDrawing_ = 0;
  bool ownerDrawn_ = true;
  int pressCount_ = 0;
  QString text_;
  QTimer pressTimer_;
  QTimer repaintTimer_;
  std::function<void(QPoint)> notify_;
};
