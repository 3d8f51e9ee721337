/*
 * Frames the sheets of a printing-house run and reports what the layout needs to place its
 * columns. The page head gives a role, the role and style give a frame kind, and the frame is
 * built, drawn and summed up in a HouseSheetFramed. A compact sheet skips the role step and is
 * started here as well. Both paths take the page counter from the sequence before building a
 * frame.
 */
#include "styles/sujp/HouseFramePageHook.h"

#include "flows/MemberFlowServices.h"
#include "pages/BookPageSequence.h"
#include "pages/SpreadFrame.h"
#include "print/PrintRX.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuLayoutContext.h"

// firstOfRun wins when both flags are set. Compact never comes from here.
HouseSheetRole HouseSheetRoleOf(const SuPageHead& head) {
  if (head.firstOfRun) return HouseSheetRole::FirstOfRun;
  return head.full ? HouseSheetRole::Generation : HouseSheetRole::Continuation;
}

void MeasureHouseFrameBy(CPrintRX& rx, HouseFrameValues& v) {
  // Captures the surface by reference, so the measured values must not be used after `rx` is gone.
  v.glyphWidth = [&rx](int size) { return rx.GlyphWidth(size); };
  v.nameGlyphPoints = SuNameGlyphPoints(rx.nameFontSize, rx.dpi, v.pdf);
}

HouseSheetFramed DrawHouseSheetFrame(CPrintRX& rx, const HouseFrameValues& values, HouseSheetRole role,
                                     int generation) {
  HouseSheetFramed framed;
  HouseFrameValues v = values;
  // Comes before the frame and the header width are worked out, since both may read these
  // measures. It fills the local copy, leaving the caller's values untouched.
  MeasureHouseFrameBy(rx, v);
  framed.kind = HouseFrameKindOf(v, role);
  const PageFrame frame = HouseFrameOf(framed.kind, v, generation);
  framed.pageNumbers = spread_frame::ShownPageNumbers(frame);
  DrawPageFrame(rx, frame, MemberFlowServices());
  framed.headerWidth = HouseHeaderWidth(framed.kind, v);
  switch (framed.kind) {
    case HouseFrameKind::FirstTotal:
    // Falls through on purpose: a doubled header also counts as a header, so both flags end up
    // set.
    case HouseFrameKind::GenerationTotal: framed.totalColumns = true; [[fallthrough]];
    case HouseFrameKind::First:
    case HouseFrameKind::FirstPdf:
    case HouseFrameKind::Generation:
    case HouseFrameKind::GenerationPdf:
    case HouseFrameKind::Plain:
    case HouseFrameKind::PlainPdf:
    case HouseFrameKind::Plain2:
    case HouseFrameKind::Plain2Pdf:
    case HouseFrameKind::PlainOld:
    case HouseFrameKind::PlainOldPdf:
    case HouseFrameKind::PlainOld2:
    case HouseFrameKind::PlainOld2Pdf: framed.headerColumns = true; break;
    default: break;
  }
  return framed;
}

std::function<void(CPrintRX&, const SuPageHead&)> HouseRenderPage(HouseFrameValues values,
                                                                   const BookPageSequence& sequence,
                                                                   HouseSheetFramed& framed) {
  // Mutable because each call updates the hook's own copy of the values. `sequence` is held by
  // reference and must outlive the hook too.
  return [values = std::move(values), &sequence, &framed](CPrintRX& rx, const SuPageHead& head) mutable {
    values.pageCounter = sequence.PageIndex();
    framed = DrawHouseSheetFrame(rx, values, HouseSheetRoleOf(head), head.blockStart);
  };
}

HouseCompactSheet StartHouseCompactSheet(CPrintRX& rx, BookPageSequence& sequence, bool singleDocument,
                                         HouseFrameValues v, const std::function<bool(int printedPage)>& pageStarted) {
  sequence.StartNextPage(rx, singleDocument, pageStarted);
  // Read after StartNextPage, so that the frame gets the new sheet's index and not the previous
  // one's.
  v.pageCounter = sequence.PageIndex();
  HouseCompactSheet sheet = HouseCompactSheetOf(v);
  DrawPageFrame(rx, sheet.frame, MemberFlowServices());
  return sheet;
}
