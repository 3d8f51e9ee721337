#pragma once
#include <QString>
#include <array>

#include "print/PageFrame.h"
#include "styles/sujp/HouseFrameValues.h"

// The frames of the printing-house book's sheets. A sheet is a spread of
// two book pages read right to left around a centre fold; the header
// columns (branch name, generation labels) stand at its right edge. The
// first sheet's frame is the base; the others change it by element name.

enum class HouseFrameKind {
  First,            // the sheet that opens the run's start generation
  FirstPdf,
  FirstTotal,       // with the total-generation column
  Generation,       // a sheet that opens a later generation
  GenerationPdf,
  GenerationTotal,
  Continuation,     // a later sheet of the same generations
  ContinuationPdf,
  Compact,          // the compact layouts' extra sheet: the continuation frame's printer form, on a PDF page too
  Plain,            // 苏式普通: the opening sheet of the run's first block
  PlainPdf,
  Plain2,           // 苏式普通: the first sheet of a later block
  Plain2Pdf,
  Plain3,           // 苏式普通: every further sheet of a block
  Plain3Pdf,
  PlainOld,         // 苏式普通's older driver: the opening sheet
  PlainOldPdf,
  PlainOld2,        // the first sheet of a later block
  PlainOld2Pdf,
  PlainOld3,        // every further sheet of a block
  PlainOld3Pdf,
  OuColumns,        // 欧式分栏: every sheet
  OuData,           // 欧式资料: the first sheet
  OuData2,          // 欧式资料: every further sheet
};

// Where a sheet stands in the run, as the layout knows it when it starts it.
enum class HouseSheetRole {
  FirstOfRun,    // it opens the run's start generation
  Generation,    // it opens a later generation (a later block of 苏式普通)
  Continuation,  // the same generations go on
  Compact,       // the compact layouts' extra sheet for a further generation's header
};

// Which frame a sheet gets: the style (苏式普通, the Ou styles, else the
// block styles), then the PDF switch, then 打印总世代, then the printer
// frame.
HouseFrameKind HouseFrameKindOf(const HouseFrameValues& v, HouseSheetRole role);
inline HouseFrameKind HouseFrameKindOf(const HouseFrameValues& v, bool firstSheet) {
  return HouseFrameKindOf(v, firstSheet ? HouseSheetRole::FirstOfRun : HouseSheetRole::Generation);
}
// The name the book's page lines give a frame of that kind.
QString HouseFrameName(HouseFrameKind kind);

// The frame of that kind for the sheet whose first band is `generation`,
// its fold texts fitted (FitHouseFoldTexts).
PageFrame HouseFrameOf(HouseFrameKind kind, const HouseFrameValues& v, int generation);
// When the headings leave the fold texts under the fish tail too little
// room (a long volume, fold text and hall name together), each that does
// not end above the page numerals rising from the hall name (or above the
// hall name itself) is left out whole rather than set over them or cut to
// a part that reads as another text, and the run names its field.
void FitHouseFoldTexts(PageFrame& f, const HouseFrameValues& v);
// The width the header columns take from the member area at the sheet's
// right (the plain frames: the width they reserve there); -1 where the
// frame leaves the layout's width as it was.
int HouseHeaderWidth(HouseFrameKind kind, const HouseFrameValues& v);

// The frames by name.
PageFrame HouseFirstFrame(const HouseFrameValues& v, int generation);
PageFrame HouseFirstFramePdf(const HouseFrameValues& v, int generation);
PageFrame HouseFirstFrameTotal(const HouseFrameValues& v, int generation);
PageFrame HouseGenerationFrame(const HouseFrameValues& v, int generation);
PageFrame HouseGenerationFramePdf(const HouseFrameValues& v, int generation);
PageFrame HouseGenerationFrameTotal(const HouseFrameValues& v, int generation);
PageFrame HouseContinuationFrame(const HouseFrameValues& v);
PageFrame HouseContinuationFramePdf(const HouseFrameValues& v);
PageFrame HousePlainFrame(const HouseFrameValues& v, int generation);
PageFrame HousePlainFramePdf(const HouseFrameValues& v, int generation);
PageFrame HousePlainFrame2(const HouseFrameValues& v, int generation);
PageFrame HousePlainFrame2Pdf(const HouseFrameValues& v, int generation);
PageFrame HousePlainFrame3(const HouseFrameValues& v);
PageFrame HousePlainFrame3Pdf(const HouseFrameValues& v);
// The older plain frames: band rules across the member area; the opening
// sheet with the branch strip alone beside the boxes.
PageFrame HousePlainFrameOld(const HouseFrameValues& v, int generation);
PageFrame HousePlainFrameOldPdf(const HouseFrameValues& v, int generation);
PageFrame HousePlainFrameOld2(const HouseFrameValues& v, int generation);
PageFrame HousePlainFrameOld2Pdf(const HouseFrameValues& v, int generation);
PageFrame HousePlainFrameOld3(const HouseFrameValues& v);
PageFrame HousePlainFrameOld3Pdf(const HouseFrameValues& v);
PageFrame HouseOuColumnsFrame(const HouseFrameValues& v);
PageFrame HouseOuDataFrame(const HouseFrameValues& v);
PageFrame HouseOuDataFrame2(const HouseFrameValues& v);

// The compact layouts' extra sheet: its frame, and where the caller's
// columns go on (one column step inside the inner right rule, past the
// header columns it reserves).
struct HouseCompactSheet {
  PageFrame frame;
  int columnX = 0;
  int headerWidth = 0;
};
HouseCompactSheet HouseCompactSheetOf(const HouseFrameValues& v);

// The elements the variants edit.
namespace house_frame {
inline const FrameElementName kBranchColumnLine{QStringLiteral("branch column line")};
inline const FrameElementName kGenerationColumnLine{QStringLiteral("generation column line")};
inline const FrameElementName kTotalColumnLine{QStringLiteral("total column line")};
inline const FrameElementName kTopStripLeft{QStringLiteral("top strip left")};
inline const FrameElementName kTopStripRight{QStringLiteral("top strip right")};
inline const FrameElementName kBandRuleLeft{QStringLiteral("band rule left")};
inline const FrameElementName kBandRuleRight{QStringLiteral("band rule right")};
inline const FrameElementName kBranchName{QStringLiteral("branch name")};
inline const FrameElementName kBranchNameRight{QStringLiteral("branch name right")};
inline const FrameElementName kBranchNameLeft{QStringLiteral("branch name left")};
inline const FrameElementName kTotalColour{QStringLiteral("total label colour")};
inline const FrameElementName kTotalLabelBoxFill{QStringLiteral("total label box fill")};
inline const FrameElementName kTotalLabelBox{QStringLiteral("total label box")};
inline const FrameElementName kTotalLabel{QStringLiteral("total label")};
inline const FrameElementName kFoldText{QStringLiteral("fold text")};
inline const FrameElementName kLineageText{QStringLiteral("lineage text")};
inline const FrameElementName kFoldLinesAgain{QStringLiteral("fold lines again")};
inline const FrameElementName kUpperFoldLinesAgain{QStringLiteral("upper fold lines again")};
inline const FrameElementName kPdfFishTailColour{QStringLiteral("fish tail colour")};
inline const FrameElementName kPdfFishTailColourEnd{QStringLiteral("fish tail colour end")};
inline const FrameElementName kStripRule{QStringLiteral("strip rule")};
inline const FrameElementName kLineageColumn{QStringLiteral("lineage column")};
inline const FrameElementName kOuRuleTop{QStringLiteral("ou rule top")};
inline const FrameElementName kOuRuleBelow{QStringLiteral("ou rule below")};
inline const FrameElementName kOuSeparator{QStringLiteral("ou column separator")};

// A centre-fold text flowed down from (x, y) by the fold-shape flow with the
// font metrics: column step 15, 100 glyphs a column, both glyph sizes the
// date size, the page width as the fold width; `face` (empty: the face in
// force) for its time.
FrameText HouseFoldFlow(const HouseFrameValues& v, const QString& text, const QString& face, int x, int y);

// A line of the ruling pen (the inner rule's width).
FrameLine RulingPen(const HouseFrameValues& v, int x1, int y1, int x2, int y2);
// Moves a vertical line to x; ends a line at x; the band rules' right
// parts at x.
void MoveLineTo(PageFrame& f, const FrameElementName& name, int x);
void EndLineAt(PageFrame& f, const FrameElementName& name, int x);
void EndBandRulesAt(PageFrame& f, int x);
// Takes out the label column (its colour, boxes and labels).
void RemoveLabelColumn(PageFrame& f);
// The branch name split at asterisks in its column from `left`, `width`
// wide: the first part large, the second small on the right under it, a
// third small on the left.
void AddBranchName(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int left, int width);
// The sheet's page numbers at their place: digits below the frame, or
// numerals rising from `foldY` up the fold.
void AddPageNumbers(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, bool twoPerSheet, int foldY);
// The book name's glyph step where its glyphs are `height` high: the given
// step, but never one at which the glyphs overprint each other.
int TitleStep(const HouseFrameValues& v, int step, int height);
// The book name's glyph height where a frame sets it at TITLE_WIDTH: that
// size, but never so tall that its column of `length` glyphs, stepped by
// TitleStep from `top`, reaches the fish tail.
int TitleHeight(const HouseFrameValues& v, int length, int step, int top);
// The numeral of a page, by 罗马页码.
QString PageNumeral(const HouseFrameValues& v, int n);

// The page numbers of the sheet's right and left halves (the left empty
// when only the right is numbered); `twoPerSheet`: a sheet counts two pages
// whenever both halves are numbered.
struct HalfNumbers {
  QString right;
  QString left;
};
HalfNumbers PageNumbers(const HouseFrameValues& v, bool twoPerSheet);

// The five label boxes of a header column whose boxes' left edge is x:
// filled (white labels) or outlined (black labels), each in a rounded
// outline, the labels centred in the boxes; `glyph` the labels' size.
void AddLabelColumn(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int x, bool filled,
                    const FrameElementName& boxFill, const FrameElementName& box, const FrameElementName& label,
                    const std::array<QString, 5>& labels, int glyph, int corner = 100, int centreHeight = 87, int cellWidth = 30);
// The y offset that centres a column of `length` glyphs of size `glyph` in a
// box of `height` points, on a surface of `dpi`.
int CentredLabelOffset(int height, int glyph, int length, int dpi);
}  // namespace house_frame
