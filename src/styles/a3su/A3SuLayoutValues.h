#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <utility>

#include "pages/BookGeometry.h"
#include "vertical/SuLayoutValues.h"
#include "vertical/SuPageModel.h"

class PrintSettingsForm;

// What an A3 Su-style run reads of the form, taken as the user left it when
// the command started. Every sheet is a landscape spread of two book pages
// around the fold. Lengths are points (millimetres x 72 / 25.4, truncated
// towards zero, as the Su form converts them); the four sizes are half
// device units of the print surface. The layout and the frames read only
// these, never the form.
struct A3SuLayoutValues {
  // The frame on the sheet: both margins are 页面左边距, the width 页面宽度
  // (the whole frame, both book pages), the foot the top + 页面高度.
  BookGeometry geometry;
  int rightEdge = 0;    // the margin + width - 45: where the first column starts
  int fishWidth = 0;    // 鱼尾宽度: half the width of the fold band
  int volumeWidth = 0;  // 卷号宽度
  int volumeHeight = 0; // 卷号高度
  // The headings on the fold.
  int fishTailPos = 0;  // 鱼尾位置
  int hallNamePos = 0;  // 堂号位置
  int bookNamePos = 0;  // 家谱名称位置
  // The member columns.
  int memberSpacing = 0;    // 族人间距 rounded down to whole column steps (at least one), less 10
  // The spacing a page's first columns keep from the frame: two steps less 10.
  int edgeSpacing = 0;
  int EdgeSpacing() const { return std::max(memberSpacing, edgeSpacing); }
  int columnStep = 0;       // 竖行文字间距
  int charsPerColumn = 0;   // 竖行显示字数
  int connectorLength = 0;  // 竖线连线位置
  // Sizes, half device units.
  int borderSize = 0;   // 边框文本字号
  int bodySize = 0;     // 正文字号
  int nameSize = 0;     // 名称字号
  int topTextSize = 0;  // 顶部文本字号
  // Pages and the run.
  int startPageNumber = 1;        // 起始页码
  bool leftPageNumber = false;    // 左边页码
  bool pagesBothSides = true;     // 页码正反面显示: a book page number per half
  bool biographyStyle = true;     // 苏式带资料 (else 苏式小五代)
  int startGeneration = 0;        // 起始世代
  int endGeneration = 0;          // 结束世代

  // The fold's centre.
  int FoldCentre() const { return geometry.frontMargin + (geometry.frameWidth + 4) / 2; }
  // A column left of this x (and not 0, nothing placed) stands on the left
  // book page of the sheet.
  int LeftHalfBelow() const { return FoldCentre() - 22; }
};

// The form's values for a surface of `dpi` dots per inch (the sizes depend
// on it). A column step of 0 leaves the member spacing as typed: it cannot
// be divided by it, and the form refuses it anyway.
A3SuLayoutValues A3SuLayoutFromForm(const PrintSettingsForm& form, int dpi);

// The one rule of the Su form applied to the A3 sheet: a column step of 0
// (" 竖行文字间距不能为0！ ") or below, a frame too narrow for its right
// edge, a negative member spacing as typed, no characters per column, body
// glyphs (at `dpi`) wider than the column step, a text size below the
// smallest legible one ("<label>设置不正确，请修改！"), a spread frame off
// the A3 sheet (larger than it on a side only where `let` lets it through).
// Empty when the sheet can be laid out.
QString A3SuLayoutRefusal(const PrintSettingsForm& form, const A3SuLayoutValues& values, int dpi,
                          OversizeLetThrough let = {});

// The Su page model over the A3 values: the band geometry of the Su book
// with the frame's right edge as the start of every band, and sheets
// numbered as spreads.
SuPageModel A3SuPageModel(const A3SuLayoutValues& values);

// The values by name, for the driver.
QList<std::pair<QString, QString>> A3SuLayoutNamedValues(const A3SuLayoutValues& values);
