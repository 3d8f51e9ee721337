#pragma once
#include <QString>

#include "pages/BookFrame.h"
#include "pages/BookGeometry.h"

class CBookText;
struct PageIndexLayout;
struct PrintConfig;

// The boxes and bands of the fold strip of the lineage-index form's pages;
// the hall bands carry three strokes each (FishTailStroke).
namespace frame_element {
inline const FrameElementName kIndexFoldBox{QStringLiteral("fold box")};
inline const FrameElementName kIndexHallBandBottom{QStringLiteral("hall band bottom")};
inline const FrameElementName kIndexHallBandTop{QStringLiteral("hall band top")};
inline const FrameElementName kIndexHallBox{QStringLiteral("hall box")};
inline const FrameElementName kIndexMiddleBox{QStringLiteral("middle box")};  // Numbered 1, 2
inline const FrameElementName kIndexTitleBandBottom{QStringLiteral("title band bottom")};
inline const FrameElementName kIndexTitleBandTop{QStringLiteral("title band top")};
inline const FrameElementName kIndexTitleBox{QStringLiteral("title box")};
}  // namespace frame_element

// The frames of the page-number output's pages: the book's base front and
// back frames (fold strip, fish tails, headings, page number), and the
// variants the opener or the configuration asks for — the brief-lineage
// frame after a brief-lineage book, the boxed frame of 家谱页码输出, the
// horizontal frame of 横排页码输出 and the PDF frame — each as an element
// list drawn by DrawPageFrame.

// Everything a frame reads, gathered once per run.
struct PageIndexFrameInputs {
  BookFrameValues book;  // the form's geometry and headings, the configuration's rules and faces
  int startPage = 1;
  bool frontSide = true;  // the run began on a front page
  int outputMode = 0;     // 0 plain, 1 boxed, 2 horizontal
  bool pdf = false;
  bool briefLineage = false;  // a brief-lineage book was laid out in this program run
};

PageIndexFrameInputs PageIndexFrameInputsOf(const PageIndexLayout& layout, const PrintConfig& config, int outputMode,
                                            bool pdf, bool briefLineage, int dpi);

// A page's frame and what the driver reports of it: the variant's kind
// ("front" or "back", with "-pdf", "-boxed", "-horizontal" or "-brief") and
// the page text drawn.
struct PageIndexFrame {
  PageFrame frame;
  QString kind;
  QString pageText;
  // The headings the sheet's fold could not hold even with its fish tail
  // and hall name moved and its names set smaller (a date left out whole),
  // by the fields the user shortens them in: the run names them.
  QStringList cutHeadings;
};

// The frame of the page with counter `pageCounter` (odd: front page), its
// page number written by `text` (the configuration's digits).
PageIndexFrame PageIndexFrameFor(const PageIndexFrameInputs& in, const CBookText& text, int pageCounter);

// How far the frame a page of `in` is drawn in reaches past its geometry,
// points, as BookFrameOffPaperField takes it: the book frame's rules
// (printer, brief lineage) and the boxed frame's fold box run
// kFoldStripPastFrame past the fold strip's side; the PDF frame and the
// boxed frame without its strip (two fish tails) stop at the margin; the
// horizontal frame's rules stand left of the margin on either face and its
// page number lower under the foot.
BookFrameReach PageIndexFrameReach(const PageIndexFrameInputs& in);
// Whether the frame a page of `in` is drawn in sets the address beside it:
// the book frame and the PDF frame do, the boxed and horizontal ones not.
bool PageIndexFrameHasAddress(const PageIndexFrameInputs& in);

// The page text P of a counter: the first page of a run shows 起始页码
// whichever side it begins on.
int PageIndexPrintedPage(const PageIndexFrameInputs& in, int pageCounter);
