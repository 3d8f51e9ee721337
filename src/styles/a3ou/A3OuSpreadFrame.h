#pragma once
#include "print/PageFrame.h"
#include "styles/a3ou/A3OuFrameValues.h"

// The element names of the A3 Ou-style frames beyond the shared ones.
namespace frame_element {
// The two rules across each half: under the top band and under the name band.
inline const FrameElementName kLeftTopBandRule{QStringLiteral("left top band rule")};
inline const FrameElementName kRightTopBandRule{QStringLiteral("right top band rule")};
inline const FrameElementName kLeftNameBandRule{QStringLiteral("left name band rule")};
inline const FrameElementName kRightNameBandRule{QStringLiteral("right name band rule")};
// The branch-name column at the right edge of a run's first sheet: the
// group's prefix, its two erasures of the band rules, its line, the inner
// right rule drawn again over the erasures, and the branch name.
inline const FrameElementName kBranchColumn{QStringLiteral("branch column")};
inline const FrameElementName kBranchColumnTopErase{QStringLiteral("branch column top band erase")};
inline const FrameElementName kBranchColumnNameErase{QStringLiteral("branch column name band erase")};
inline const FrameElementName kBranchColumnLine{QStringLiteral("branch column line")};
inline const FrameElementName kBranchColumnInnerLine{QStringLiteral("branch column inner line")};
inline const FrameElementName kBranchName{QStringLiteral("branch column name")};
// The fold's texts under the volume: right of the centre the generation or
// the front date, left of it the back date.
inline const FrameElementName kRightFoldText{QStringLiteral("right fold text")};
inline const FrameElementName kLeftFoldText{QStringLiteral("left fold text")};
}  // namespace frame_element

// What one sheet's spread frame shows of the print's progress.
struct A3OuSpreadPage {
  int sheet = 1;        // n: the sheet sides started in this print, this one included
  int generation = 0;   // the generation the fold names (普通欧式)
  bool branchColumn = false;  // the run's first sheet (A3OuBranchColumnDue)
};

// The branch-name column's left line: 56 points left of the inner right
// rule, (h - 30) / 8 in the short-line twin. What starts a side that has
// the column stands left of it.
int A3OuBranchColumnLeft(const A3OuFrameValues& v);

// The spread frame of the normal, family and generation styles: the double
// border round the sheet, the top-band and name-band rules across each half
// (the fold left clear), the branch-name column, the fold with its fish
// tails, book name, volume, fold texts, hall name and page numbers. With
// 短线 on it is the short-line twin. On a PDF page (v.pdf) its PDF form.
PageFrame A3OuSpreadFrame(const A3OuFrameValues& v, const A3OuSpreadPage& page);
// The short-line twin: the spread frame with a branch-name column (h - 30)
// / 8 points wide instead of 56.
PageFrame A3OuSpreadFrameShortLine(const A3OuFrameValues& v, const A3OuSpreadPage& page);

// The spread frame's PDF form with one Arabic number a sheet side (P + n -
// 1) under the frame's foot beside the fold: left of it with 左边页码, else
// right of it; none under PRINT_DELETE_PAGE. No print draws it: the book's
// sheets number their halves as A3OuSpreadFrame does.
PageFrame A3OuSpreadFramePdfSingleNumber(const A3OuFrameValues& v, const A3OuSpreadPage& page);

// A frame as a PDF page draws it: a pen line keeps its width (the PDF line
// operation would set every one a point wide), a white stroke stays white
// (the PDF line colour is black), and a text column set from its baseline
// moves down by the part of its first glyph that would stand above it.
void A3OuPdfForm(PageFrame& f);
