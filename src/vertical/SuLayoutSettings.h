#pragma once
#include <QString>
#include <array>
#include <optional>

#include "vertical/SuColumnGeometry.h"

// Five per-band slots, band 1 (the block's first generation) first.
template <class T>
using SuBands = std::array<T, 5>;

// What the Su tree book's layout reads of the Su form for one run: the
// column geometry (page layout in points, glyph sizes, the check boxes the
// columns read) plus the choices and check boxes only the layout reads. The
// Su form fills it; the layout never reads the form itself.
struct SuLayoutSettings {
  SuColumnGeometry geometry;

  int layoutChoice = 1;       // the nine layout choices, 0-8
  int printMode = 0;          // the command that opened the form, 0-8
  bool frontSideFirst = true; // 正面 (else 反面)
  int startPageNumber = 1;    // 起始页码
  int runStartGeneration = 1; // 起始世代
  int runEndGeneration = 1;   // 结束世代
  int firstGeneration = 1;    // the genealogy's lowest generation
  int topTextFontSize = 0;    // 题头字号, half device units
  QString fontFace = QStringLiteral("宋体");  // 字体, the body font

  bool shortLines = false;       // 短线
  bool topRank = false;          // 顶部排行
  bool topPageNumber = false;    // 顶部页码
  bool nameSpouse = false;       // 普通苏式配偶
  bool fiveGenPageRefs = false;  // 小五代页码 (the marks are left out)
  bool currentNode = false;      // 当前节点
  bool hideMothers = false;      // 隐藏母亲
  // 名称对齐 as the run's print settings take it (their name alignment, 1
  // or 0); unset keeps the genealogy's.
  std::optional<int> nameAlign;

  // Page layout in the names the layout speaks.
  int MemberSpacing() const { return geometry.brotherDiffer; }
  int ColumnSpacing() const { return geometry.textDiffer; }
  int CharsPerColumn() const { return geometry.textCount; }
  int ConnectorPos() const { return geometry.nameDiffer; }
  int BodyFontSize() const { return geometry.textWidth; }
  int FrontRightStart() const { return geometry.FrontTextRight(); }
  int BackRightStart() const { return geometry.BackTextRight(); }
  int RightStart(bool front) const { return front ? FrontRightStart() : BackRightStart(); }
  // The x the member columns of a page must stay right of.
  // On a spread: the right half's columns stay clear of the fold, the left
  // half's of the sheet's left edge, by the limits of the A3 walk.
  int LeftEdge(bool front) const {
    if (geometry.Spread()) return front ? geometry.foldCentre + 34 : geometry.page.frontMargin - 7;
    return front ? geometry.page.frontMargin + 35 : geometry.page.backMargin + 5;
  }
  // The first column of a page without generation labels (取消世系).
  int PlainOrigin(bool front) const {
    return SuPlainOrigin(geometry.page, front, MemberSpacing(), geometry.EdgeShortfall());
  }
  bool BriefLineage() const { return !geometry.cancelLineage && (printMode == 7 || printMode == 8); }
};
