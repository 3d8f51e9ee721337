/*
 * Turns the sheet kind named in a page head into drawn frames and into the routine name logged for
 * that sheet. The hook built here keeps one set of frame values for the whole run, refreshes it at
 * each call, then branches on the kind. What it draws feeds back into the run state as the header
 * width, and for a compact header also its x. The log is told last, once the name and page numbers
 * of what was drawn are settled.
 */
#include "styles/sujp/SuJiapuBookFrames.h"

#include <memory>

#include "flows/MemberFlowServices.h"
#include "pages/SpreadFrame.h"
#include "print/PageFrame.h"
#include "styles/sujp/HouseFramePageHook.h"
#include "styles/sujp/HouseFrames.h"
#include "styles/sujp/HouseHeaderColumns.h"
#include "styles/sujp/SuJiapuSheet.h"

// The suffixes touch only some kinds: `pdf` wins over `totalGeneration` and both matter only for
// the first-page and generation frames, while `olderPlain` matters only for the plain ones. So
// Generation with both flags set gives DrawGenerationPageFramePdf, and PlainLater with
// `olderPlain` gives DrawPlainPageFrameOld2.
QString SuJiapuFrameRoutine(SuFoldedFrame frame, bool pdf, bool totalGeneration, bool olderPlain) {
  const QString older = olderPlain ? QStringLiteral("Old") : QString();
  const QString variant = pdf ? QStringLiteral("Pdf") : totalGeneration ? QStringLiteral("Total") : QString();
  switch (frame) {
    case SuFoldedFrame::FirstPage: return QStringLiteral("DrawFirstPageFrame") + variant;
    case SuFoldedFrame::Generation: return QStringLiteral("DrawGenerationPageFrame") + variant;
    case SuFoldedFrame::LeftHalf: return QStringLiteral("DrawGenerationHeaderColumns");
    case SuFoldedFrame::CompactHeader: return QStringLiteral("DrawGenerationHeaderColumnsCompact");
    case SuFoldedFrame::Compact: return QStringLiteral("DrawCompactPageFrame");
    case SuFoldedFrame::Plain: return QStringLiteral("DrawPlainPageFrame") + older;
    case SuFoldedFrame::PlainLater: return QStringLiteral("DrawPlainPageFrame") + older + u'2';
    case SuFoldedFrame::PlainContinuation: return QStringLiteral("DrawPlainPageFrame") + older + u'3';
    case SuFoldedFrame::DirectHeader: return QStringLiteral("DrawGenerationHeaderColumnsDirect");
    default: return QStringLiteral("DrawContinuationPageFrame");
  }
}

// The returned function holds `run` by reference, so the run state must outlive it; the frame
// values are moved in and owned by it.
std::function<void(CPrintRX&, const SuPageHead&)> SuJiapuRenderPage(SuRunState& run, HouseFrameValues values,
                                                                     SuJiapuFrameLog logFrame) {
  // Shared because std::function may be copied: every copy then works on the same values, and the
  // lambda can change them without being mutable.
  auto v = std::make_shared<HouseFrameValues>(std::move(values));
  return [&run, v, logFrame](CPrintRX& rx, const SuPageHead& head) {
    // Set anew at each call and before any frame is built, since the frames below take their
    // values from `v`.
    v->pageCounter = run.sequence.PageIndex();
    MeasureHouseFrameBy(rx, *v);
    const int generation = head.blockStart;
    QString numbers;
    auto draw = [&rx, &numbers](const PageFrame& frame) {
      if (const QString shown = spread_frame::ShownPageNumbers(frame); !shown.isEmpty()) numbers = shown;
      DrawPageFrame(rx, frame, MemberFlowServices());
    };
    auto drawStrip = [&](const HouseHeaderStrip& strip) {
      draw(strip.frame);
      // A negative width means the strip has none to report, and the run keeps the one it had.
      if (strip.headerWidth >= 0) run.headerWidth = strip.headerWidth;
    };
    // The routine the sheet is reported by: the one its frame was drawn with.
    QString drawn = SuJiapuFrameRoutine(head.foldedFrame, v->pdf, v->totalGenerationCheck, v->olderPlainFrames);
    switch (head.foldedFrame) {
      case SuFoldedFrame::FirstPage:
      case SuFoldedFrame::Generation: {
        const HouseFrameKind kind = HouseFrameKindOf(*v, head.foldedFrame == SuFoldedFrame::FirstPage);
        draw(HouseFrameOf(kind, *v, generation));
        run.headerWidth = HouseHeaderWidth(kind, *v);
        break;
      }
      case SuFoldedFrame::LeftHalf:
        drawStrip(v->totalGenerationCheck ? HouseGenerationHeaderColumnsTotal(*v, generation)
                                          : HouseGenerationHeaderColumns(*v, generation));
        break;
      case SuFoldedFrame::CompactHeader: {
        const HouseHeaderStrip strip = v->totalGenerationCheck
                                           ? HouseGenerationHeaderColumnsCompactTotal(*v, generation, head.headerX)
                                           : HouseGenerationHeaderColumnsCompact(*v, generation, head.headerX);
        drawStrip(strip);
        // Taken from the strip, not from `head.headerX`, so the run holds the x the strip came
        // back with.
        run.headerX = strip.x;
        break;
      }
      case SuFoldedFrame::DirectHeader:
        drawStrip(HouseGenerationHeaderColumnsDirect(*v, generation, head.headerX));
        break;
      default: {
        // The continuation, compact and plain sheets, and a sheet the
        // page-full handling opens (no frame named: the same generations go
        // on): their frames by the style and the sheet's place, the compact
        // sheet in its printer form.
        const HouseSheetRole role =
            head.foldedFrame == SuFoldedFrame::Compact ? HouseSheetRole::Compact : HouseSheetRoleOf(head);
        const HouseSheetFramed framed = DrawHouseSheetFrame(rx, *v, role, generation);
        if (framed.headerWidth >= 0) run.headerWidth = framed.headerWidth;
        // Replaces the name worked out above the switch: here the role and the values choose the
        // frame, so only the result tells which one was drawn.
        drawn = HouseFrameName(framed.kind);
        numbers = framed.pageNumbers;
        break;
      }
    }
    // An empty `logFrame` is allowed and skips the report.
    if (logFrame) logFrame(run.sequence.PageIndex(), drawn, numbers);
  };
}
