#pragma once
#include <QFont>
#include <QRect>
#include <QSize>

// Converts dialog units to pixels with the dialog font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth
// of its height, so a form keeps its proportions with whatever face stands in.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int baseWidth() const { return baseWidth_; }
  int baseHeight() const { return baseHeight_; }
  int ToX(int units) const;
  int ToY(int units) const;
  QRect ToPixels(int x, int y, int w, int h) const;
  QSize ToPixels(int w, int h) const;

 private:
  int baseWidth_ = 6;
  int baseHeight_ = 12;
};
