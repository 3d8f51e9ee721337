#pragma once
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// Dialog units are what dialog templates measure in: a quarter of the dialog
// font's average character width across, an eighth of its height down. On a
// Chinese system the average character is seven twelfths of a full-width
// glyph and the height is the em height, so the 9-point dialog font (12
// pixels) gives 1.75 pixels per unit across and 1.5 down. Every form of both
// programs converts its template through this one helper.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& dialogFont);

  // The dialog font of a template: its face at its point size, at 96 pixels
  // an inch as the templates were laid out for. A Chinese system shows the
  // 8-point shell font at 9 points, the smallest size its dialog face is
  // drawn at, so smaller sizes come out at 9 points.
  static QFont DialogFont(const QString& face, int pointSize);

  int BaseX() const { return baseX_; }
  int BaseY() const { return baseY_; }
  int ToPixelsX(int x) const;
  int ToPixelsY(int y) const;
  QRect ToPixels(int x, int y, int cx, int cy) const;
  QSize ToPixels(int cx, int cy) const;

 private:
  int baseX_ = 6;
  int baseY_ = 12;
};

// a * b / c rounded to the nearest integer (halves away from zero); -1 when
// c is 0.
int MulDiv(int a, int b, int c);
