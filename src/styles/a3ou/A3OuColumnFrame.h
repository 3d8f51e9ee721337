#pragma once
#include "print/PageFrame.h"
#include "styles/a3ou/A3OuFrameValues.h"

// The element names of the column layout's frame.
namespace frame_element {
// The heading band between T - 55 and T - 10: its inner rule and the rule
// under it; the branch name flowed into it.
inline const FrameElementName kHeadingBandInnerRule{QStringLiteral("heading band inner rule")};
inline const FrameElementName kHeadingBandRule{QStringLiteral("heading band rule")};
inline const FrameElementName kHeadingBranchName{QStringLiteral("heading branch name")};
// The column grid of each half: Numbered(kLeftHalfColumnLine, 1) ... 5,
// Numbered(kLeftColumnLine, 1) ... 4, the rules under the parent row
// (T + 35) and over the texts (T + 155); the same on the right.
inline const FrameElementName kLeftHalfColumnLine{QStringLiteral("left half-column line")};
inline const FrameElementName kLeftColumnLine{QStringLiteral("left column line")};
inline const FrameElementName kLeftParentRule{QStringLiteral("left parent rule")};
inline const FrameElementName kLeftTextRule{QStringLiteral("left text rule")};
inline const FrameElementName kRightHalfColumnLine{QStringLiteral("right half-column line")};
inline const FrameElementName kRightColumnLine{QStringLiteral("right column line")};
inline const FrameElementName kRightParentRule{QStringLiteral("right parent rule")};
inline const FrameElementName kRightTextRule{QStringLiteral("right text rule")};
// The fold: the genealogy name at its top, the page number between two rules.
inline const FrameElementName kFoldGenealogyName{QStringLiteral("fold genealogy name")};
inline const FrameElementName kPageNumberRule{QStringLiteral("page number rule")};
inline const FrameElementName kPageNumber{QStringLiteral("page number")};
// The generation header's pieces.
inline const FrameElementName kHeaderLineErase{QStringLiteral("header line erase")};
inline const FrameElementName kHeaderRuleErase{QStringLiteral("header rule erase")};
inline const FrameElementName kHeaderTick{QStringLiteral("header tick")};
inline const FrameElementName kHeaderBottomRule{QStringLiteral("header bottom rule")};
inline const FrameElementName kGenerationHeader{QStringLiteral("generation header")};
}  // namespace frame_element

// The frame of the column layout (分栏版式) for the n-th sheet side of the
// print: a double border with a heading band carrying the branch name, the
// fold with its fish tail, genealogy name, front date and page number, and
// each half cut into five columns of two half-columns under a parent row.
// On a PDF page (v.pdf) its PDF form.
PageFrame A3OuColumnSpreadFrame(const A3OuFrameValues& v, int sheet);

// The columns of a half in the grid: the x of the line `p` half-columns
// from the half's left edge `x0` (even p a column line, odd p a
// half-column line).
int A3OuGridLineX(const A3OuFrameValues& v, int x0, int p);

// The header column a new generation's members start under in the column
// layout ("第五世"), at `slot` (0 to 19, half-columns counted from the
// sheet's right edge, 10 to 19 on the left half): it takes the two
// half-columns either side of the slot's grid line, the line and the text
// rule erased between them. The page body moves the slot on by 2. A slot
// outside 0 to 19 has no place: the frame is empty.
PageFrame A3OuColumnGenerationHeader(const A3OuFrameValues& v, int slot, int generation);
