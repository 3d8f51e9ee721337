#pragma once
#include <QString>
#include <array>

#include "pages/BookGeometry.h"
#include "print/PageFrame.h"
#include "styles/gua/GuaFrameInputs.h"
#include "styles/gua/GuaLayoutValues.h"

class CPrintRX;

// The element names the Gua frames add to the shared ones.
namespace gua_frame_element {
// The generation's name (字辈) under a column label: "generation name 3".
inline const FrameElementName kGenerationName{QStringLiteral("generation name")};
}  // namespace gua_frame_element

// Pieces of the Gua frames' one-line texts.
namespace gua_frame {
// The width, points, of a full-width glyph of a heavy line made `size`
// wide: on paper a font is made from its average width, which a full-width
// glyph takes twice; a PDF page sets the glyph `size` wide.
int HeavyGlyphWidth(const GuaFrameInputs& in, int size);
// The y of a heavy line of `size` over a rule whose top edge is at
// `ruleTop`: on paper the line's cell reaches 2.5 x size below y and goes up
// until it clears the rule by a point; a PDF line, set on a baseline 5
// points under y, stays.
int HeavyLineAbove(const GuaFrameInputs& in, int y, int ruleTop, int size);
// A heavy line of `size` whose last glyph ends `gap` points before x.
FrameText HeavyLineEndingAt(const GuaFrameInputs& in, const QString& text, int x, int gap, int y, int size);
// The top edge of a rule `width` device units wide on the line y.
int RuleTop(int y, int width);
}  // namespace gua_frame

// The frame bodies of a Gua-style book; the run's settings choose one for
// every page of a print.
enum class GuaFrameBody {
  Printer,          // the full frame on paper: double border, fold strip, five headings
  Pdf,              // the same in a PDF document
  Simple,           // 简单外框 on paper: a plain double box
  GenerationStrip,  // 打印字辈: a double rule with five labelled columns
  FiveGeneration,   // x打印五代: a double box with six labelled columns
};
GuaFrameBody GuaFrameBodyOf(const GuaFrameInputs& in);
// The body the run draws for a form's values on a PDF or a printer's page.
GuaFrameBody GuaFrameBodyOf(const GuaLayoutValues& values, bool pdf);
// The simple frame's outer rules stand this far left of its margin and
// below its foot, its page number 10 points under that foot rule.
inline constexpr int kGuaSimpleRuleLeft = 10;
// How far left of a printer back page's frame its address column ends,
// points: ten points, its glyphs left of that.
inline constexpr int kGuaPrinterBackAddressOut = 10;
// A PDF back page's address column begins this far left of the frame, or
// further where its glyphs with 5 points to spare ask for more.
inline constexpr int kGuaPdfBackAddressOut = 25;
inline constexpr int kGuaSimpleFootRule = 20;
// How far a body's frame reaches past its geometry: the printer's full
// frame is the book frame, its rules past the fold strip's side; the simple
// frame's rules stand left of the margin on either face and its page number
// lower under the foot; the others stop at their margins.
BookFrameReach GuaFrameReach(GuaFrameBody body);
// The name of the routine that draws a body on one side ("DrawFrontPageFramePdf").
QString GuaFrameRoutine(GuaFrameBody body, bool front);
// The lowest y (points) the generation headings over the member columns
// reach in the full, PDF and simple frames, as the frame sets them at the
// largest; 0 for the other bodies.
int GuaHeadingsFoot(const GuaFrameInputs& in, GuaFrameBody body);

// One page's own texts: its side, the block's first generation, the page
// number and the column headings.
struct GuaFramePage {
  bool front = true;
  int g0 = 1;          // the generation of the leftmost column
  int printedPage = 1;
  // The page number of the full and PDF frames: Arabic digits, or Chinese
  // digits when the configuration writes them so.
  QString pageNumber;
  // Column t's heading: 第二一世 over the full, PDF and simple frames (empty
  // under 隐藏世代), 二十一世 over the strip and five-generation columns.
  std::array<QString, 6> headings;
  // Column t's generation name in full-width parentheses: （德）.
  std::array<QString, 6> names;
};
GuaFramePage GuaFramePageOf(const GuaFrameInputs& in, GuaFrameBody body, bool front, int g0, int printedPage);
// The page number as the body draws it; empty when it draws none.
QString GuaFramePageText(const GuaFrameInputs& in, GuaFrameBody body, const GuaFramePage& page);

// The bodies as element lists.
PageFrame GuaPrinterFrame(const GuaFrameInputs& in, const GuaFramePage& page);
PageFrame GuaPdfFrame(const GuaFrameInputs& in, const GuaFramePage& page);
PageFrame GuaSimpleFrame(const GuaFrameInputs& in, const GuaFramePage& page);
PageFrame GuaGenerationStripFrame(const GuaFrameInputs& in, const GuaFramePage& page);
PageFrame GuaFiveGenerationFrame(const GuaFrameInputs& in, const GuaFramePage& page);
PageFrame GuaFrameOf(GuaFrameBody body, const GuaFrameInputs& in, const GuaFramePage& page);

// What one page's frame was: the routine that drew it and its page number
// as drawn (empty when it drew none).
struct GuaFrameDrawn {
  QString routine;
  QString pageText;
};

// Draws the frame of the page just begun: the body the inputs choose, on
// the side given, its columns headed from generation g0, numbered
// `printedPage` (the run's page counter + 起始页码 - 1, or - 2 when the book
// begins on a back page). Call it once per page, after the page is begun and
// before anything is placed on it. Leaves the surface's main face as it
// found it.
GuaFrameDrawn DrawGuaPageFrame(CPrintRX& rx, const GuaFrameInputs& in, bool front, int g0, int printedPage);
