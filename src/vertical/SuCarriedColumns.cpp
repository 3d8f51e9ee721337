// The texts carried to the top of the bands of a new Su tree book page: they
// continue a member's column, without name column or portraits.
#include "print/PrintRX.h"
#include "vertical/SuColumns.h"

namespace {

// The raise of a text set with the name step (WORD_DIFFER_2 per name word).
int NameStepRaised(int y, const SuColumnGeometry& g, int dpi) {
  if (dpi <= 0) return y;
  return static_cast<int>(y - g.textWidth * g.wordDiffer2 * g.printNameWord * 72 / dpi);
}

}  // namespace

void CSuColumns::DrawCarriedMemberColumn(const SuColumnInput& in, SuColumnState& state) {
  if (g_.cancelLineage) DrawCarriedCompact(in, state);
  else DrawCarriedMemberColumnStandard(in, state);
}

void CSuColumns::DrawCarriedMemberColumnDataBranch(const SuColumnInput& in, SuColumnState& state) {
  DrawCarriedCompact(in, state);
}

void CSuColumns::DrawCarriedMemberColumnStandard(const SuColumnInput& in, SuColumnState& state) {
  if (g_.styleCode == 7 || g_.styleCode == 8) {
    DrawCarriedMemberColumnPaged(in, state);
    return;
  }
  DrawCarriedStandard(in, state, false);
}

void CSuColumns::DrawCarriedStandard(const SuColumnInput& in, SuColumnState& state, bool older) {
  const FloorScope floor(rx_, BandFloor(in, false));
  const int x = RightX(in, state.cursor, 10) - g_.textPos;
  int y = ColumnTop(in, false);
  if (!g_.printPictures && g_.nameAlign) y += 20 - g_.textHight;
  const int limit = DetailLimit(in.isFront);
  if (g_.printPdf) {
    // The "[]" of the empty name is not printed on a PDF page.
    state.cursor = Flow(flows_.photoColumn, x, y, in.text.mid(2), limit, state);
  } else if (g_.nameAlign) {
    // The older column set the aligned text at the column top.
    state.cursor = Flow(flows_.photoColumnAligned, x, older ? y : y - AlignedOffset(), in.text, limit, state);
  } else {
    state.cursor = Flow(flows_.photoColumn, x, older ? y : NameStepRaised(y, g_, rx_.dpi), in.text, limit, state);
  }
}

void CSuColumns::DrawCarriedMemberColumnPaged(const SuColumnInput& in, SuColumnState& state) {
  const FloorScope floor(rx_, BandFloor(in, true));
  const int x = RightX(in, state.cursor, 10) - g_.textPos;
  int y = ColumnTop(in, true);
  if (!g_.printPictures && g_.nameAlign) y += 20 - g_.textHight;
  const int limit = DetailLimit(in.isFront);
  state.cursor = Flow(flows_.photoColumn, x, y, g_.printPdf ? in.text.mid(2) : in.text, limit, state);
}

void CSuColumns::DrawCarriedCompact(const SuColumnInput& in, SuColumnState& state, bool older) {
  const FloorScope floor(rx_, BandFloor(in, false));
  const int start =
      in.isFront ? g_.page.frontMargin + g_.page.frameWidth + 12 : g_.page.backMargin + g_.page.frameWidth - 18;
  const int x = (state.cursor != 0 ? state.cursor - g_.brotherDiffer : start - g_.EdgeSpacing()) - g_.textPos;
  int y = ColumnTop(in, false);
  // The older column knew neither 名称对齐 nor the name step.
  const bool aligned = g_.nameAlign && !older;
  if (aligned) y += 20 - g_.textHight;
  const int limit = DetailLimit(in.isFront);
  // A PDF page prints no "[]" for the empty name and sets the text by its
  // own twin: nothing takes the name's steps, as in the standard column.
  if (g_.printPdf) state.cursor = Flow(flows_.photoColumn, x, y, in.text.mid(2), limit, state);
  else if (aligned) state.cursor = Flow(flows_.photoColumnAligned, x, y - AlignedOffset(), in.text, limit, state);
  else if (older) state.cursor = Flow(flows_.photoColumn, x, y, in.text, limit, state);
  else state.cursor = Flow(flows_.photoColumn, x, NameStepRaised(y, g_, rx_.dpi), in.text, limit, state);
}

void CSuColumns::DrawCarriedMemberColumnSimpleFrame(const SuColumnInput& in, SuColumnState& state) {
  const int start =
      in.isFront ? g_.page.frontMargin + g_.page.frameWidth + 12 : g_.page.backMargin + g_.page.frameWidth - 18;
  const int x0 = state.cursor != 0 ? state.cursor - g_.brotherDiffer : start - g_.EdgeSpacing() / 2;
  int y = (g_.page.topMargin - 71) + Band(in) * g_.SimpleFrameBandStep() + 15;
  if (g_.nameAlign) y += 20 - g_.textHight;
  const FloorScope floor(rx_, SimpleFrameBandFloor(in));
  state.cursor = Flow(flows_.fixedFont, x0 - g_.textPos, y, in.text, DetailLimit(in.isFront), state);
}
