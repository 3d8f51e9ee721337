/*
 * Decides which frame a Su page gets and draws it. SuFrameKindOf turns the run's values and the
 * page head into a kind, SuFrameOf builds the frame for that kind, and the renderer's call
 * operator joins the two on the run's surface. SuFoldReach uses the same choice of kind to tell
 * how far pages extend sideways, so a new kind or rule has to be considered in all of these
 * places.
 */
#include "styles/su/SuFrameRenderer.h"

#include <algorithm>

#include "flows/MemberFlowServices.h"
#include "print/PrintRX.h"
#include "styles/su/SuFrameVariants.h"
#include "styles/su/SuPdfFrames.h"
#include "vertical/SuLayoutContext.h"

namespace {

// Style codes 5 and 6 use index pages on both sides, 9 and 10 only on the back. With code 9 a
// front page therefore goes on to the later tests in LineageKind.
bool LineageIndexStyle(int styleCode, bool front) {
  return styleCode == 5 || styleCode == 6 || (!front && (styleCode == 9 || styleCode == 10));
}

// The main layouts' pages while 取消世系 is unticked.
SuFrameKind LineageKind(const SuFrameValues& v, bool front) {
  // The style code is tested before the outer-frame switch, so code 7 stays BriefLineage even when
  // noOuterFrame is set.
  if (LineageIndexStyle(v.styleCode, front)) return SuFrameKind::LineageIndex;
  if (v.styleCode == 7 || v.styleCode == 8) return SuFrameKind::BriefLineage;
  if (v.noOuterFrame) return SuFrameKind::Boxed;
  return SuFrameKind::Lineage;
}

}  // namespace

SuFrameKind SuFrameKindOf(const SuFrameValues& v, const SuPageHead& head) {
  const int choice = v.layoutChoice;
  // The simple-frame and horizontal pages have no PDF body: the surface
  // draws their calls in either output.
  if (choice == 8) return head.firstOfRun ? SuFrameKind::SimpleFrameFirst : SuFrameKind::SimpleFrame;
  if (choice == 7) return SuFrameKind::Horizontal;
  if (v.pdf) return SuFrameKind::None;
  // Choices without a case, such as 0, 1 and 3, share the default, the only branch where style
  // code and page side matter.
  switch (choice) {
    case 6: return head.firstOfRun ? SuFrameKind::GenerationFirst : SuFrameKind::Generation;
    case 2: return head.firstOfRun ? SuFrameKind::DataBranchFirst : SuFrameKind::DataBranch;
    case 5: return v.cancelLineage ? SuFrameKind::OuData : SuFrameKind::OuDataLineage;
    case 4: return v.cancelLineage ? SuFrameKind::DataSimple : SuFrameKind::DataSimpleLineage;
    default: return v.cancelLineage ? SuFrameKind::Main : LineageKind(v, head.front);
  }
}

int SuFoldReach(const SuFrameValues& v) {
  int reach = 0;
  // The kind can depend on side and on first page, so all four combinations are tried and the
  // reach covers the widest. With style code 9, double fish tails and lineage shown, the back
  // pages add nothing but the front pages still give kFoldStripPastFrame.
  for (const bool front : {true, false})
    for (const bool first : {true, false}) {
      SuPageHead head;
      head.front = front;
      head.firstOfRun = first;
      switch (SuFrameKindOf(v, head)) {
        case SuFrameKind::None:
        case SuFrameKind::Horizontal: break;
        case SuFrameKind::SimpleFrame:
        case SuFrameKind::SimpleFrameFirst: reach = std::max(reach, SuSimpleFrameFoldReach(v)); break;
        case SuFrameKind::LineageIndex:
          if (!v.doubleFish) reach = kFoldStripPastFrame;
          break;
        // Plain assignment is enough: the layout choice is fixed within the call, so simple-frame
        // kinds never mix with these.
        default: reach = kFoldStripPastFrame; break;
      }
    }
  return reach;
}

int SuAboveTop(const SuFrameValues& v) {
  return v.layoutChoice == 8 ? kSimpleFrameReachAboveTop : kFrameRuleAboveTop;
}

PageFrame SuFrameOf(SuFrameKind kind, const SuFrameValues& v, const SuFramePage& page) {
  const bool front = page.front;
  switch (kind) {
    case SuFrameKind::None: return {};
    case SuFrameKind::Main: return front ? SuFrontFrame(v, page) : SuBackFrame(v, page);
    case SuFrameKind::Lineage: return SuLineageFrame(v, page);
    case SuFrameKind::LineageIndex:
      return front ? SuFrontLineageIndexFrame(v, page) : SuBackLineageIndexFrame(v, page);
    case SuFrameKind::BriefLineage: return SuBriefLineageFrame(v, page);
    case SuFrameKind::Boxed: return SuBoxedFrame(v, page);
    case SuFrameKind::OuData:
    case SuFrameKind::OuDataLineage:
    case SuFrameKind::DataSimple:
    case SuFrameKind::DataSimpleLineage:
      return SuDataFrame(v, page, kind);
    case SuFrameKind::Generation:
    case SuFrameKind::GenerationFirst:
    case SuFrameKind::DataBranch:
    case SuFrameKind::DataBranchFirst:
      return SuStyleFrame(v, page, kind);
    case SuFrameKind::SimpleFrame: return front ? SuFrontSimpleFrame(v, page, false) : SuBackSimpleFrame(v, page, false);
    case SuFrameKind::SimpleFrameFirst:
      return front ? SuFrontSimpleFrame(v, page, true) : SuBackSimpleFrame(v, page, true);
    case SuFrameKind::Horizontal: return SuHorizontalFrame(v, page);
  }
  // Reached only by a value that has no case above; it yields an empty frame.
  return {};
}

SuFrameRenderer::SuFrameRenderer(SuFrameValues values, const GenealogyData& tree)
    : values_(std::move(values)), tree_(&tree) {}

void SuFrameRenderer::operator()(CPrintRX& rx, const SuPageHead& head) const {
  // Works on a copy, so the surface's measures and the fitted strip sizes of one page do not carry
  // over to the next.
  SuFrameValues v = values_;
  v.layoutChoice = head.layoutChoice;
  v.dpi = rx.dpi;
  // These functions hold the surface by reference, so they must not be kept beyond its lifetime.
  v.glyphWidth = [&rx](int size) { return rx.GlyphWidth(size); };
  v.glyphHeight = [&rx](int size) { return rx.GlyphHeight(size); };
  const SuFrameKind kind = SuFrameKindOf(v, head);
  // Without a pdfBody such a page is left undrawn by this renderer.
  if (kind == SuFrameKind::None) {
    if (pdfBody) pdfBody(rx, head);
    return;
  }
  // The page's texts come from the page and the run's settings, not from
  // the sizes the strip is fitted to: composed once.
  const SuFramePage page = SuFramePageOf(*tree_, v, head, kind);
  // The Su frames that draw their own fold pieces stand them where the base
  // frame does, for the headings this run prints.
  // The strip's texts are set at the size the base frame fits them to.
  if (kind != SuFrameKind::Horizontal && kind != SuFrameKind::SimpleFrame && kind != SuFrameKind::SimpleFrameFirst)
    v = SuFoldStripFitted(v, page.pageNumber);
  // Frame-only pages are chosen by side alone; the kind no longer matters here, apart from None,
  // which has already returned, and the strip fitting above.
  if (head.frameOnly) {
    DrawPageFrame(rx, head.front ? SuFrameOnlyFrontFrame(v, page) : SuFrameOnlyBackFrame(v, page), MemberFlowServices());
    return;
  }
  DrawPageFrame(rx, SuFrameOf(kind, v, page), MemberFlowServices());
}
