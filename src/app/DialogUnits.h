#pragma once
#include <QFont>
#include <QRect>
#include <QString>

// Dialog units are what dialog templates measure in: a quarter of the dialog
// font's average character width across, an eighth of its height down. Every
// form converts its template through this one helper, so all forms scale
// with their font alike.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& dialogFont);

  // The dialog font of a template: face and point size, at 96 pixels an inch
  // as the templates were laid out for.
  static QFont DialogFont(const QString& face, int pointSize);

  int BaseX() const { return baseX_; }
  int BaseY() const { return baseY_; }
  int ToPixelsX(int x) const;
  int ToPixelsY(int y) const;
  QRect ToPixels(int x, int y, int cx, int cy) const;
  QSize ToPixels(int cx, int cy) const;

 private:
  int baseX_ = 0;
  int baseY_ = 0;
};

// a * b / c rounded to the nearest integer (halves away from zero).
int MulDiv(int a, int b, int c);
