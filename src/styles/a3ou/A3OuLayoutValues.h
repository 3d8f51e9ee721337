#pragma once
#include <QList>
#include <QString>
#include <utility>

#include "pages/BookGeometry.h"

class PrintSettingsForm;

// The values an A3 Ou-style run reads, taken from the form as the user left
// it when the print started. Lengths are points (millimetres x 72 / 25.4,
// truncated towards zero); the four text sizes are half device units of the
// print surface. The drivers, frames and blocks read only these, never the
// form. The sheet is 1190 x 842 points; each side is a spread of two book
// pages around the fold in the middle of the frame.
struct A3OuLayoutValues {
  // The outer frame: both margins are 页面左边距, the width 页面宽度, the
  // foot the top + 页面高度.
  BookGeometry geometry;
  int backLeftEdge = 0;    // 60 - the margin: the left edge on a back page
  int textRightLimit = 0;  // the margin + width - 45: where the columns start
  // Bands and the fold's furniture.
  int topBandPos = 0;     // 顶部栏位置: height of the 某某之子 band
  int nameBandHeight = 85;  // 名称栏位置: height of the name band
  int fishTailPos = 0;    // 鱼尾位置
  int hallNamePos = 0;    // 堂号位置
  int bookNamePos = 0;    // 家谱谱名位置
  int volumeWidth = 0;    // 卷号宽度
  int volumeHeight = 0;   // 卷号高度
  // Columns.
  int columnChars = 0;    // 竖行显示字数
  int columnSpacing = 0;  // 竖行文字间距
  int memberSpacing = 0;  // 族人间距
  // Text sizes, half device units.
  int frameTextSize = 0;  // 边框文本字号
  int bodyTextSize = 0;   // 正文字号
  int nameTextSize = 0;   // 名称字号
  int topTextSize = 0;    // 顶部文本字号
  int surfaceDpi = 600;   // the resolution the sizes are in
  double bodySpacing = 2.25;  // 字间距系数: a body glyph's step, times its size
  int suTitleHeight = 0;      // [PRINT] SU_TITLE_HEIGHT: the top band's column shifted down
  // Pages and the run.
  int firstPageNumber = 1;      // 起始页码
  int firstGeneration = 0;      // 起始世代
  int lastGeneration = 0;       // 结束世代
  bool frontFirst = true;       // 打印方式选择 reads "正面"
  bool leftPageNumber = false;  // 左边页码
  bool twoPageNumbers = true;   // 页码正反面显示: two page numbers a side
  bool shortLine = true;        // 短线: the short separator lines
  bool hideMothers = false;     // 隐藏母亲
  bool hideSpouses = false;     // 隐藏配偶
  bool hideLost = false;        // 隐藏失考
  bool printPortraits = false;  // 打印图形
  bool currentNode = false;     // 当前节点
  bool columnStyle = false;     // 分栏版式: the branch print's column layout
  // The book's headings as typed and the body face (字体选择).
  QString bookName, hallName, frontDate, backDate, address, volume, fontFace;
};

// The form's values as a run reads them, for a surface of `dpi` dots per inch.
A3OuLayoutValues A3OuLayoutFromForm(const PrintSettingsForm& form, int dpi);

// The one rule the form and every run check before anything is opened or
// written: the label of the first value the pages cannot be laid out with
// (a column step, characters per column, member spacing, name size or body
// size of 0 or less, body glyphs wider than the column step, a top band's
// rule that leaves the top band no glyph or the name band no name of three
// glyphs at the body size, or more characters a column than reach from
// under the name band to the frame's foot, or a spread frame off the A3
// sheet, larger than it on a side only where `let` lets it through); empty
// when they can.
QString A3OuLayoutProblem(const A3OuLayoutValues& values, OversizeLetThrough let = {});
// Its message: "<label>设置不正确，请修改！"; empty when there is none.
QString A3OuLayoutRefusal(const A3OuLayoutValues& values, OversizeLetThrough let = {});

// The bands' measures the form and the blocks share. A name run's glyph
// steps 1.5 x 1.5 of its size (half units) in 600-dpi units: its step in
// points.
double A3OuNameRunStep(int size);
// A name column in the name band starts this far under the top band's rule
// (顶部栏位置) and ends this far above the name band's rule.
inline constexpr int kA3OuNameBandTop = 10;
inline constexpr int kA3OuNameBandClear = 2;
// The top band's column starts at TOP + SU_TITLE_HEIGHT - 58 and sets its
// glyphs at 0.86 of the top text size: a printer column steps 2 x that in
// 600-dpi units, a PDF column its fifth in points.
int A3OuTopBandTop(int topMargin, int suTitleHeight);
double A3OuTopBandAdvance(int topTextSize, bool pdf);
// The same for a glyph size as the band sets it (0.86 of the top text size,
// or smaller where the band sets a text smaller).
double A3OuTopBandGlyphAdvance(int glyphSize, bool pdf);
// The top of a top-band column's first glyph cell, points: the column's
// start on the printer; on a PDF page its first baseline stands 13 points
// under the start and the cell reaches 0.88 of a glyph above it, so that a
// larger glyph reaches higher, up to the frame's rules.
double A3OuTopBandCellTop(int topMargin, int suTitleHeight, int glyphSize, bool pdf);
// The same for a column starting at `columnTop`.
double A3OuTopBandCellTopAt(int columnTop, int glyphSize, bool pdf);
// The frame's inner top rule stands this far above 页面顶边距.
inline constexpr int kA3OuInnerTopRuleAboveTop = 63;

// The values by name, for the driver.
QList<std::pair<QString, QString>> A3OuLayoutNamedValues(const A3OuLayoutValues& values);
