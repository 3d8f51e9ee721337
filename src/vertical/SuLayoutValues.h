#pragma once
#include <QList>
#include <QString>
#include <algorithm>
#include <utility>

#include "pages/BookGeometry.h"

// The layout values of a Su-style run, read from the form as the user left
// it. Lengths are points (millimetres x 72 / 25.4, truncated towards zero);
// the font sizes are in half device units of the print surface. The layout
// code reads only these, never the form.
struct SuLayoutValues {
  // Page geometry: the top of band 1, the frame's width (页面宽度 less 45),
  // its foot the bottom of band 5 (页面高度 as typed).
  BookGeometry geometry;
  int frontRightStart = 0;  // frontMargin + frameWidth - 45
  int backRightStart = 0;   // backMargin + frameWidth - 75
  int memberSpacing = 0;    // gap between two member columns of a band
  // The spacing a page's first columns keep from the frame's right rule
  // (and the caption over them); 0 or less: memberSpacing.
  int edgeSpacing = 0;
  int columnSpacing = 0;    // step between the text columns of one member
  // Positions of the page furniture.
  int fishTailPos = 0;
  int hallNamePos = 0;
  int addressPos = 0;
  int bookNamePos = 0;
  int bodyHeight = 0;
  int connectorPos = 0;
  int charsPerColumn = 0;
  int blockGenerations = 0;  // 打印代数; 20 or more counts as 5
  int addressFontSize = 0;
  int bodyFontSize = 0;
  int nameFontSize = 0;
  int topTextFontSize = 0;
  int leftPageNumber = 0;   // 1: the page number stands on the left
  int startPageNumber = 0;  // the number the first page of a run carries
  bool frontSideFirst = true;
  int runStartGeneration = 0;
  int runEndGeneration = 0;
  QString interText;
  QString brotherInterText;
  QString branchTagText;

  int EdgeSpacing() const { return std::max(memberSpacing, edgeSpacing); }
};

// Every value as (name, text): the member's name, integers in decimal,
// flags as 0 / 1.
QList<std::pair<QString, QString>> SuLayoutNamedValues(const SuLayoutValues& values);
