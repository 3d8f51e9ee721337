#pragma once
#include <QString>

#include "store/PrintHeadings.h"

// The page geometry of a framed chart page, in points, read again from
// key.ini for every framed page ([SPRINT] for the Su-style page, [SPRINT2_JIAPU]
// for the A3 sheet), with the chart's own defaults.
struct ChartPageGeometry {
  int frontMargin = 0;   // LEFT
  int backMargin = 0;    // RIGHT
  int top = 0;           // TOP
  int width = 0;         // WIDTH less 45
  int bottom = 0;        // HIGHT: an absolute y
  int hallY = 0;         // TANGHIGHT
  int fishY = 0;         // GENE_HIGHT
  int addressY = 0;      // ADDR_HIGHT
  int bookNameOffset = 0;  // BENAME_HIGHT
  int pageBase = 0;      // PRINT_PAGE: the number of the run's first page
  int headingSize = 0;   // TITLE_WIDTH in half device units

  static ChartPageGeometry ReadSu(int dpi, const QString& keyIni = QStringLiteral(".\\key.ini"));
};

struct ChartSheetGeometry {
  int left = 0;          // LEFT
  int top = 0;           // TOP
  int width = 0;         // WIDTH
  int bottom = 0;        // HIGHT + TOP
  int hallY = 0;         // TANGHIGHT
  int fishY = 0;         // GENE_HIGHT
  int addressY = 0;      // ADDR_HIGHT
  int bookNameOffset = 0;  // BENAME_HIGHT
  int fold = 0;          // FISH: half the width of the centre band
  int volumeWidth = 0;   // JUAN_WIDTH
  int volumeHeight = 0;  // JUAN_HIGHT
  int pageBase = 0;      // PRINT_PAGE

  static ChartSheetGeometry Read(const QString& keyIni = QStringLiteral(".\\key.ini"));
};

// Millimetres as typed in key.ini to points, truncated after `less` is taken off.
int ChartMillimetresToPoints(const QString& text, double less = 0);
