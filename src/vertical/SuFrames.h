#pragma once
#include <functional>
#include <QString>
#include <array>

#include "print/PageFrame.h"
#include "vertical/SuFrameValues.h"

class GenealogyData;
struct SuPageHead;

// What one page's furniture shows besides the run's values: the composed
// caption, the generation labels, the page numbers. Composed from the tree
// by SuFramePageOf; tests fill it directly.
struct SuFramePage {
  bool front = true;
  int counter = 1;     // the run's page counter (odd: front)
  int generation = 1;  // the block's first generation (band 1)
  // The top caption: drawn on the page a layout driver opens for a member
  // (captionMode 1 or 2), never on a page the page-full handling opened.
  int captionMode = 0;
  bool nothingCarried = false;
  QString caption;
  QString secondCaption;  // the rank in its own column ("顶部排行" with choice 0)
  QString topPageNumber;  // the head's page (顶部页码); empty for none
  bool labelled = false;  // the generation label boxes
  std::array<QString, 5> labels;
  QString pageNumber;  // the page number's text, Arabic or Chinese digits
  QString pageNumberChinese;  // the same always in Chinese digits, digit by digit
  // counter + 起始页码 - 1 with the digits as Chinese numerals (十二): the
  // simple-frame pages' number, whichever side the run began with.
  QString pageNumberNumerals;  bool firstOfRun = false;

  bool ShowsCaption() const { return !nothingCarried && (captionMode == 1 || captionMode == 2); }
};

// The page kinds of the Su book: the base pages and their variants.
enum class SuFrameKind {
  None,              // nothing of its own: a PDF body draws the page
  Main,              // the plain front and back pages every variant starts from
  Lineage,           // the labels on every page (取消世系 unticked)
  LineageIndex,      // style codes 5 and 6: closed frame, boxed fold strip
  BriefLineage,      // style codes 7 and 8
  Boxed,             // PRINT_KUANG: closed frame, labels and address only
  OuData,            // choice 5
  OuDataLineage,
  DataSimple,        // choice 4
  DataSimpleLineage,
  Generation,        // choice 6
  GenerationFirst,
  DataBranch,        // choice 2
  DataBranchFirst,
  SimpleFrame,       // choice 8
  SimpleFrameFirst,
  Horizontal,        // choice 7, both sides
};

// The page's texts as the kind composes them (caption form, generation
// names in the labels, ...).
SuFramePage SuFramePageOf(const GenealogyData& tree, const SuFrameValues& v, const SuPageHead& head,
                          SuFrameKind kind = SuFrameKind::Main);

// The base frames every Su page variant is told from: the book's base front
// page (frame open at the fold, fold strip at the left) and back page (frame
// closed at the back margin, fold strip at the right) with the Su pages'
// caption over the first member column and their generation label boxes.
PageFrame SuFrontFrame(const SuFrameValues& v, const SuFramePage& page);
PageFrame SuBackFrame(const SuFrameValues& v, const SuFramePage& page);
// The values with the base frame's fold strip fitted to the headings for a
// page numbered `pageNumber` (its places and glyph sizes), so that a
// variant drawing fold pieces of its own stands them where the base does.
SuFrameValues SuFoldStripFitted(const SuFrameValues& v, const QString& pageNumber);

// The pieces of the Su frames that show the page's own texts.
namespace su_frame {
// The five generation label boxes, the inner (filled) box's left edge at
// `innerLeft`, band k anchored at firstY + k x step; the labels' colour
// switch around them when the boxes are filled. Octagons: each box an outer
// octagon filled white under an inner one filled black.
void AddLabelBoxes(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int innerLeft, int firstY,
                   int step, bool octagons = false);
// The points a label's cell column takes down the page at glyph size
// `glyph` (half device units) on a surface of `dpi`: the step of its
// glyphs and blanks, 2.3 sizes in whole dots each, rounded up to a point.
int LabelColumnLength(const QString& label, int glyph, int dpi);
// The glyph size (half device units) a generation label is set at in a
// box `boxWidth` points wide, with a point to spare on either side: the
// size the print configuration gives (GENE_FONT_WIDTH), taken down until
// the glyph fits. A cell label's glyph is three sizes wide in device units
// of the surface's `dpi`; a PDF label's is a fifth of its size in points,
// set `inset` points in from the box's left edge, its `chars` glyphs down a
// box `boxHeight` points high after a blank of half a glyph.
int FittedLabelGlyph(int glyph, int boxWidth, int dpi);
int FittedPdfLabelGlyph(int glyph, int boxWidth, int inset, int boxHeight, int chars);
// How far a label box is raised above its place (GENE_WIDTH, points): as
// far as it stays clear of its band's top rule, 30 points above the place.
// A larger raise (a key.ini without GENE_WIDTH holds 125) would set the box
// in the band above, beside the members of the generation before, or off
// the paper.
int LabelBoxRaise(int geneWidth);
// A label box's extent down its band, points.
struct LabelBoxSpan {
  int top = 0;
  int bottom = 0;
};
// The box of a band whose top stands at `bandTop`: raised by GENE_WIDTH
// (`geneWidth`) above 20 points under the band's top, `tall` points and
// GENE_HEIGHT (`geneHeight`) long, as AddLabelBoxes draws it.
LabelBoxSpan LabelBoxSpanAt(int bandTop, int geneWidth, int geneHeight, int tall);
// Whether a page's five label boxes (`boxOf` a band) overrun their bands:
// the first band's box reaches the second's, or the last the inner foot
// rule 8 points above the frame's foot, each kept clear by a point and its
// outline's pen (`outline` points).
bool LabelBoxesOverrunBands(const std::function<LabelBoxSpan(int)>& boxOf, int frameBottom, int outline);
// A PDF label in its reverse-video box `box`: the glyph size (as
// FrameLabelBox takes it, five to a point) that the box's width and height
// allow, at most `glyph` (GENE_FONT_WIDTH), and where its column starts so
// that it stands centred in the box both ways.
struct PdfLabelSetting {
  int size = 0;
  POINT at{};
};
PdfLabelSetting CentredPdfLabel(int glyph, const RECT& box, const QString& label);
// The top caption (and the second caption, the head's page number) hung on
// the first member column `columnRight`; `shiftedX` is the caption's x on a
// page opened one member spacing further left (captionMode 2).
void AddCaption(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int columnRight, int shiftedX);
// The page caption's glyph size, `size` as fitted to the header strip,
// where the members beside it step by the member spacing with a caption of
// his own over each (资料分支, 世代, and 取消世系, which joins its captions
// so): kept within that step as theirs are, on either face.
int CaptionSizeWithinMembersStep(const SuFrameValues& v, const QString& caption, int size);
// The page number of the head member's first page, over the first member
// column (the main layout's 顶部页码), at caption size `size`.
void AddTopPageNumber(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int columnRight, int size);
}  // namespace su_frame
