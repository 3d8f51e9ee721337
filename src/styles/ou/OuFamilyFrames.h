#pragma once
#include "print/PageFrame.h"
#include "oucolumns/OuFrameValues.h"

// The element names the register frame adds to the shared ones.
namespace frame_element {
// The boxed fold strip: its outline and the boxes of the book title (with a
// fish tail at either end), the hall name (the same), the volume and the
// date; the hall box's tails are crossed by white strokes.
inline const FrameElementName kFoldBox{QStringLiteral("fold box")};
inline const FrameElementName kTitleBox{QStringLiteral("title box")};
inline const FrameElementName kTitleBoxTopTail{QStringLiteral("title box top tail")};
inline const FrameElementName kTitleBoxFootTail{QStringLiteral("title box foot tail")};
inline const FrameElementName kHallBox{QStringLiteral("hall box")};
inline const FrameElementName kHallBoxTopTail{QStringLiteral("hall box top tail")};
inline const FrameElementName kHallBoxFootTail{QStringLiteral("hall box foot tail")};
inline const FrameElementName kVolumeBox{QStringLiteral("volume box")};
inline const FrameElementName kDateBox{QStringLiteral("date box")};
}  // namespace frame_element

// What one family page's frame needs beyond the classic page's: whether the
// layout writes the page's volume, date and number itself when the page
// closes (a PDF page then leaves them out), and whether the register frame
// heads this page with the address (the print's first page of its start
// generation).
struct OuFamilyPage : OuFramePage {
  bool closingTexts = false;
  bool addressHeader = false;
};

// The family pair (家族版式, the 配偶打印 styles and every page the
// generation-range break opens). On paper the classic border and fold strip
// with the address in the date's face, no volume, date or page number: the
// range texts write them when the page closes. On a PDF page (v.pdf) a
// geometry of its own: a 30-point strip, the border as two open polylines
// from the strip's edge, fish tails 55 points deep, the name band 85 points
// below the top; the volume, date and page number its own unless
// `closingTexts`.
PageFrame OuFamilyFrontFrame(const OuFrameValues& v, const OuFamilyPage& page);
PageFrame OuFamilyBackFrame(const OuFrameValues& v, const OuFamilyPage& page);
// The register pair (苏式资料家谱 / 齿录 styles on paper): a border of outer
// and inner rules 5 points apart closed on all sides, the address heading
// the band on the print's first page, the fold strip as boxes with four
// black fish tails (FISH "0" only) and the page number at the foot always.
PageFrame OuRegisterFrontFrame(const OuFrameValues& v, const OuFamilyPage& page);
PageFrame OuRegisterBackFrame(const OuFrameValues& v, const OuFamilyPage& page);
