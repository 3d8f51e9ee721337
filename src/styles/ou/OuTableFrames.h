#pragma once
#include <QString>

#include "pages/BookGeometry.h"
#include "pages/FoldPlaces.h"
#include "print/PageFrame.h"
#include "styles/ou/OuDecorations.h"
#include "oucolumns/OuFrameValues.h"

class GenealogyData;
struct PrintConfig;

// The page frames of the Ou-style table layouts, as element lists drawn by
// DrawPageFrame.
//
// The table frame (表格版式, 表格配偶 and 表格世代 pages opened by the framed
// table break): the double border of the family frames with its bottom 20
// points lower (HIGHT + 20), no band rules, two column rules 60 and 130
// points beyond the inner fold rule (at the same distances from the left
// border on both sides), deeper fish tails, and the volume, the side's date
// and the page number in the fold strip or at the foot.
PageFrame OuTableFrontFrame(const OuFrameValues& v, const OuFramePage& page);
PageFrame OuTableBackFrame(const OuFrameValues& v, const OuFramePage& page);

// The elements the table frame changes on the family frames' printer list:
// built on the shared base list here, they are the edits a family list gets
// to become the table frame. `family` is laid out with the table's bottom
// (HIGHT + 20) and the page's number and date (a number in Chinese digits
// after the date in its column), its strip fitted for the page's headings
// with the fish tails at `places`.
void MakeTableFrame(PageFrame& family, const OuFrameValues& tableValues, const OuFramePage& page, FoldPlaces places);
// The frame values of the table frame: the border's bottom 20 points lower,
// the address in the date's face, no header rule.
OuFrameValues OuTableFrameValues(const OuFrameValues& v);

// One page of the horizontal register frame (横排齿录排版, 横排齿录输出).
struct OuRegisterPage {
  bool front = true;
  // The print run's first page carries the header band: the address and
  // the starting generation's heading between two rules.
  bool firstPage = false;
  QString pageNumber;  // in decimal digits, whatever the PAGE setting says
  QString heading;     // 第…代（…）
  QString frontDate;   // 续修日期 as typed
  int lineGlyphs = 0;  // 竖行显示字数: glyphs a line of the header texts
};
// A plain double border from M - 10 to M2 = M + W + 20 down to HIGHT + 20,
// the date above it, the header band on the first page, and the page number
// under the border: at its right end on a front page, its left on a back
// page.
PageFrame OuHorizontalRegisterFrame(const OuFrameValues& v, const OuRegisterPage& page);
// The heading of the register's first page: 第, the generation label of
// `generation`, 代 and its generation name in full-width brackets (empty
// brackets when it has none).
QString OuRegisterHeading(const GenealogyData& tree, const PrintConfig& config, int generation);

// The element names the register frame adds.
namespace frame_element {
inline const FrameElementName kHeaderBandRule{QStringLiteral("header band rule")};  // Numbered 1, 2
inline const FrameElementName kRegisterHeading{QStringLiteral("register heading")};
}  // namespace frame_element

// The decoration pairs: the table frame (DrawTableFrameFront / Back) and the
// horizontal register frame (DrawHorizontalRegisterFrame on either side).
OuDecoration OuTableFramePair();
OuDecoration OuHorizontalRegisterPair();
// The table layout a run of `style` prints: the register styles 11 to 13
// as they are, else 表格版式 (3) where its box is ticked and 表格配偶 (4).
int OuTableStyleOf(int style, bool tableLayoutTicked);
// How far a table layout's frame reaches past a page's geometry: 表格世代's
// fish tails 25 points past the fold side; the stamps' and the register
// frame's outer border 10 points left of the margin (表格版式's inner rule 5
// where it has no outer border, `outerBorder` 并列).
FrameSideReach OuTableFrameReach(int tableStyle, bool outerBorder, bool front);

// How far a table layout's page reaches under the frame's foot (HIGHT),
// points, on paper or a PDF page: its page number under the table's border
// (the stamps' of 表格版式 and 表格配偶, the register's, the table frame's).
int OuTableFrameBelowFoot(int tableStyle, bool pdf);
// How far above the top margin the register's date block (横排齿录, styles 11
// and 12) reaches, its glyphs of `dateGlyph` (half device units) on the
// face's surface; 0 for the other tables or without a date (`dated`).
int OuTableFrameAboveTop(int tableStyle, bool dated, int dateGlyph, bool pdf);

// How far under the frame's foot (HIGHT) the register frame's inner foot
// rule stands, points: the rule a register row's text keeps clear above.
int OuRegisterFootRuleBelowFoot();

// The framed table break's pair for a style: the register frame for 横排齿录排版
// and 横排齿录输出 (11, 12), the table frame otherwise.
OuDecoration OuTableFrameOfStyle(int style);
