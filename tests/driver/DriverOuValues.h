#pragma once
#include "oucolumns/OuLayoutValues.h"

// The driver's Ou-style page, which the draw routines of the Ou columns and
// tree layouts work on: an A4 page as the built-in preset lays it out, page
// 185 x 270 mm, front margin 12 mm, back margin 14 mm, glyph sizes at 600
// dpi.
inline OuLayoutValues DriverOuValues() {
  OuLayoutValues v;
  v.geometry = {.topMargin = 130, .frontMargin = 34, .backMargin = 39, .frameWidth = 479, .frameBottom = 780};
  v.frontRightEdge = v.geometry.frontMargin + v.geometry.frameWidth - 45;
  v.backRightEdge = v.geometry.backMargin + v.geometry.frameWidth - 75;
  v.topBarPos = 130;
  v.nameBarPos = 70;
  v.columnChars = 26;
  v.columnSpacing = 20;
  v.itemSpacing = 0;
  v.bodyFontSize = 45;
  v.nameFontSize = 62;
  v.topTextFontSize = 50;
  v.pictureChars = 2;
  v.pictureHeight = 70;
  v.startGeneration = 1;
  v.endGeneration = 3;
  v.address = QStringLiteral("福建莆田");
  return v;
}
