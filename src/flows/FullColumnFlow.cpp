// The whole member text in columns with the punctuation rules of the member
// texts: a mark may hang below a full column, and a break right after a full
// column adds no empty one.
#include "flows/FullColumnFlow.h"

#include "flows/FlowRunners.h"
#include "flows/RunFlow.h"
#include "print/PrintRX.h"

namespace {

FlowDescription FullColumnsDescription() {
  FlowDescription d;
  d.marks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun;
  // Body and name fonts by the face's own metrics, the body by the glyph
  // height; half-width glyphs turned in a font as wide as a glyph.
  d.fonts = FontRecipe::MetricsMainFace;
  d.rotatedWidth = 1.0;
  // Glyphs trunc(h x s / 1.5) apart; a name run steps by 1.5 x the glyph
  // width, and after it the glyph width is the step.
  d.spacingDivisor = 1.5;
  d.nameMove = NameMove::Stays;
  d.nameRunWidthFactor = 1.5;
  d.sideRun = SideRun::Glyphs;
  // Every new column 2.5 steps left, its top at y.
  const ColumnMove steps{ColumnMove::Steps, 2.5};
  d.explicitFirst = d.explicitLater = d.autoAfterFull = d.autoAfterHalf = steps;
  d.wholeStepMoves = true;
  d.numbersWhole = false;
  d.columnEnd = FlowDescription::ColumnEnd::StickyFlag;
  d.stop = FlowDescription::Stop::None;
  d.resultLeft = 10;
  d.bracketRule = FlowDescription::Brackets::SixthOffRow;
  d.halfGlyphs = FlowDescription::HalfGlyphs::TwoStepsAcross;
  return d;
}

}  // namespace

FlowOutcome RunFullColumnsFlow(CPrintRX& rx, FlowArgs args) {
  static const FlowDescription full = FullColumnsDescription();
  // The context draws transparently from here on, a refused text too.
  rx.GetDC()->SetBkMode(CDC::kTransparent);
  return RunPrinterFlow(rx, full, std::move(args));
}

int DrawVerticalColumnsFull(CPrintRX& rx, int x, int y, int step, int count, QString text, int width,
                            int height, QString face) {
  FlowArgs args{x, y, step, count, std::move(text), width, height};
  args.face = std::move(face);
  return RunFlow(rx, FlowId::FullColumns, std::move(args)).result;
}
