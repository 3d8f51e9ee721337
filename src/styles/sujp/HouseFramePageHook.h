#pragma once
#include <functional>

#include "styles/sujp/HouseFrames.h"

class BookPageSequence;
class CPrintRX;
struct SuPageHead;

// The sheet is one leaf of an A3 sheet across, 1190 x 842 points: the PDF
// page (CPrintRX::paperIndex) a run opens for it. The frames' positions are
// points (the form's millimetres converted by the settings step) and land
// on it at either resolution; the A4 page upright that a surface opens by
// default cuts the sheet off right of its fold.
inline constexpr int kHouseSheetPaper = 1;

// The printing-house run's page furniture: after the layout has started a
// sheet and counted it, the sheet's frame by the style and the sheet's
// place, and what the layout reads back to place the sheet's first column.
struct HouseSheetFramed {
  HouseFrameKind kind = HouseFrameKind::First;
  // What the frame took from the member area at the sheet's right (the
  // plain frames: what they reserve there); -1: the layout's stays as it was.
  int headerWidth = -1;
  // The frame drew generation header columns at the sheet's right, doubled
  // for 打印总世代 (`totalColumns`).
  bool headerColumns = false;
  bool totalColumns = false;
  // The page numbers the frame shows (ShownPageNumbers).
  QString pageNumbers;
};

// The sheet's place as the page head tells it: `firstOfRun` opens the
// run's start generation, `full` another generation (a later block),
// neither a sheet on which the same generations go on.
HouseSheetRole HouseSheetRoleOf(const SuPageHead& head);

// The frame's glyph measures taken on `rx`, the surface it is drawn on: the
// fold text and the branch name's right half keep a glyph's width from the
// fold line and the frame.
void MeasureHouseFrameBy(CPrintRX& rx, HouseFrameValues& v);

// Draws the frame of a sheet whose first band is `generation` and tells
// what the layout reads; v.pageCounter counts the sheet.
HouseSheetFramed DrawHouseSheetFrame(CPrintRX& rx, const HouseFrameValues& v, HouseSheetRole role, int generation);

// The run's page hook, usable as SuRunHooks::renderPage: the values are
// gathered once for the run (HouseFrameValuesOf), the sheet's counter is
// taken from `sequence` at each call, and `framed` (owned by the caller,
// outliving the hook) holds what the last sheet's frame left for the
// layout.
std::function<void(CPrintRX&, const SuPageHead&)> HouseRenderPage(HouseFrameValues values,
                                                                   const BookPageSequence& sequence,
                                                                   HouseSheetFramed& framed);

// The compact layouts' extra sheet: ends the sheet, starts the next (a
// print job of its own unless `singleDocument`), counts it and draws the
// continuation frame's printer form, on a PDF page too. The caller goes on
// from the returned column x with the returned header width, its band
// marks cleared.
HouseCompactSheet StartHouseCompactSheet(CPrintRX& rx, BookPageSequence& sequence, bool singleDocument,
                                         HouseFrameValues v,
                                         const std::function<bool(int printedPage)>& pageStarted = {});
