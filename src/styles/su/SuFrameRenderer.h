#pragma once
#include <functional>

#include "vertical/SuFrames.h"

class CPrintRX;
class GenealogyData;
struct SuPageHead;

// Which page a Su page is drawn as, by the layout choice, the page's side,
// whether it is the first page of the run, and the switches that send a
// page elsewhere (PDF output, 取消世系, the style code, 取消外框).
SuFrameKind SuFrameKindOf(const SuFrameValues& v, const SuPageHead& head);

// How far the pages of a run with these values reach past their frames'
// sides, points: the printer's book frames draw their fold strip
// kFoldStripPastFrame past the margin (the lineage-index pages only
// without their double fish tails); the simple-frame pages their fold
// column's texts and hall name box (SuSimpleFrameFoldReach, measured by
// `v.glyphWidth`); the PDF bodies and the horizontal pages stop at their
// margins. The form's margin checks count it.
int SuFoldReach(const SuFrameValues& v);

// The simple frame's top wave row stands this far above 页面顶边距, points.
inline constexpr int kSimpleFrameWavesAboveTop = 81;
// How far the simple frame's pages reach above 页面顶边距: the wave row with
// its glyphs' cells a point above their line. The book name in the fold
// column begins no higher.
inline constexpr int kSimpleFrameReachAboveTop = kSimpleFrameWavesAboveTop + 1;
// How far the pages of a run with these values reach above 页面顶边距: the
// book frames' outer top rule (kFrameRuleAboveTop), the simple frame's wave
// row with its glyphs' cells a point above their line.
int SuAboveTop(const SuFrameValues& v);

// The frame of that kind for the page.
PageFrame SuFrameOf(SuFrameKind kind, const SuFrameValues& v, const SuFramePage& page);

// The page renderer the Su runs install as their page hook: it composes the
// page's texts, picks the frame and draws it on the run's surface. Pages of
// kind None (PDF output of the layouts that have a PDF body) go to
// `pdfBody` when one is given.
class SuFrameRenderer {
 public:
  SuFrameRenderer(SuFrameValues values, const GenealogyData& tree);
  void operator()(CPrintRX& rx, const SuPageHead& head) const;

  std::function<void(CPrintRX&, const SuPageHead&)> pdfBody;

 private:
  SuFrameValues values_;
  const GenealogyData* tree_;
};
