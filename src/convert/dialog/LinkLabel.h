#pragma once
#include <QColor>
#include <QCursor>
#include <QLabel>
#include <QUrl>
#include <functional>

// A static text that behaves as a hyperlink: link colour, underlined, a hand
// cursor and a tooltip with its target; a click opens the target (a web
// address or a "mailto:" address).
class CLinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CLinkLabel(const QString& text, QWidget* parent = nullptr);

  // What binding the control does once its text and place are set: an empty
  // target takes the text, an empty text shows the target; fit to the text;
  // arrow cursor until the owner gives the link cursor; tooltip = target.
  void PreSubclassWindow();

  void SetTarget(const QString& target);
  QString target() const { return target_; }
  void SetUnderlined(bool underlined);
  void SetFitToText(bool fit);
  void MarkVisited(bool visited);
  bool visited() const { return visited_; }
  void SetLinkCursor(const QCursor& cursor);
  // Resizes the control to its text, keeping its right edge with right
  // alignment and its centre with centre alignment.
  void FitToText();

  // Opens a target; returns a result code above 32 on success.
  int OpenTarget(const QString& target);
  void ShowOpenError(int code);

  // How targets are opened (the desktop's handler by default); tests replace it.
  using UrlOpener = std::function<bool(const QUrl&)>;
  static UrlOpener SetUrlOpener(UrlOpener opener);

  static QColor LinkColor() { return QColor(0, 0, 238); }
  static QColor VisitedColor() { return QColor(85, 26, 139); }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void OnClicked();
  void ApplyLook();

  bool visited_ = false;
  bool underlined_ = true;
  bool fitToText_ = true;
  QString target_;
};
