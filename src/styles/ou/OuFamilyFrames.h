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
// How far left of a PDF family page's back frame its address column's outer
// side stands, points: its glyphs run from there towards the frame; glyphs
// wider than that leaves them (`glyphWidth` points) stand further out, to
// end 5 points short of the frame, as the classic page's address keeps
// from it, rather than on the frame's rules. (On a front page, and on
// paper, the address stands beside the frame as the classic page's does.)
inline constexpr int kPdfFamilyBackAddressOut = 25;
int PdfFamilyBackAddressOut(int glyphWidth);
PageFrame OuFamilyBackFrame(const OuFrameValues& v, const OuFamilyPage& page);

// The fold strip of a PDF family page: the stored fish tail and hall name
// where they leave the book name, the volume, the text in the date's place
// (the side's date, a page number in Chinese digits, the range text a
// closing page gets), a page number going up to the lower fish tail and the
// hall name their room, else moved (FitFoldStrip), else those texts set
// smaller together; past the smallest size the book name is cut at the
// fish tail and a volume or date the strip still cannot hold is left out
// whole, each reported by its own heading's field. Both sides' dates are reckoned so that the tails stand
// level on either side of the fold; a closing page reckons its range text
// as the date it holds at least. `values`: the frame's values with the
// places and glyph sizes the fit gives.
struct OuPdfFamilyStrip {
  OuFrameValues values;
  // Where the volume and the text in the date's place begin (before a PDF
  // column is lowered by its first glyph's ascent) and where the texts under
  // the upper fish tail end at the latest: above the lower tail, a page
  // number going up to it, or the hall name.
  int volumeY = 0;
  int dateY = 0;
  int underTailEnd = 0;
  // Where a closing page's number in Chinese digits going up the strip ends.
  int upwardNumberY = 0;
};
OuPdfFamilyStrip OuPdfFamilyStripOf(const OuFrameValues& v, bool closingTexts, const QString& pageNumber);
// A text in the date's place of a PDF family strip, at its y before the
// PDF column lowers it, that would run past the strip's `underTailEnd` (a
// range text longer than the date reckoned) is set smaller until it ends
// there, no smaller than a quarter of its size, and past that cut at its
// last whole glyph (or left out whole, as the volume and the dates are).
void KeepAboveLowerTail(FrameText& t, const OuPdfFamilyStrip& strip);
// The register pair (苏式资料家谱 / 齿录 styles on paper): a border of outer
// and inner rules 5 points apart closed on all sides, the address heading
// the band on the print's first page, the fold strip as boxes with four
// black fish tails (FISH "0" only) and the page number at the foot always.
PageFrame OuRegisterFrontFrame(const OuFrameValues& v, const OuFamilyPage& page);
PageFrame OuRegisterBackFrame(const OuFrameValues& v, const OuFamilyPage& page);
