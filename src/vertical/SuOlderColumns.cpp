// The older member and carried columns of the Su tree book: the live
// bodies on the flows they were first written for, and the member text set
// alone by the short or the wide fixed-font flow, or bracketed in one short
// column.
#include <utility>

#include "pages/NameWrap.h"
#include "print/PrintRX.h"
#include "vertical/SuColumns.h"

CSuColumns::OlderFlowsScope::OlderFlowsScope(SuColumnFlows& flows, SuColumnFlows older)
    : flows_(flows), live_(std::exchange(flows, std::move(older))) {}
CSuColumns::OlderFlowsScope::~OlderFlowsScope() { flows_ = std::move(live_); }

void CSuColumns::DrawWrappedText(const SuColumnFlows::Flow& flow, const SuColumnInput& in, SuColumnState& state) {
  const FloorScope floor(rx_, BandFloor(in, false));
  const int x = RightX(in, state.cursor, CursorStep(Body::Standard)) - g_.textPos;
  state.cursor = Flow(flow, x, ColumnTop(in, false), WrapLongName(in.text), DetailLimit(in.isFront), state);
}

void CSuColumns::DrawBracketTextOld(const SuColumnInput& in, SuColumnState& state) {
  state.overflow = false;
  state.carry.clear();
  const SuBracketColumnValues values{g_.page.frontMargin, g_.page.topMargin, g_.textDiffer, g_.textCount,
                                     g_.textWidth};
  state.cursor = DrawSuBracketColumn(rx_, flows_.shortColumn, values, in.text, Band(in), state.cursor, in.isFront);
}

void CSuColumns::DrawMemberTextShortOld(const SuColumnInput& in, SuColumnState& state) {
  state.overflow = false;
  state.carry.clear();
  DrawWrappedText(flows_.shortText, in, state);
}

void CSuColumns::DrawMemberTextOld(const SuColumnInput& in, SuColumnState& state) {
  DrawWrappedText(flows_.wide, in, state);
}

void CSuColumns::DrawMemberColumnOld(const SuColumnInput& in, SuColumnState& state) {
  const OlderFlowsScope older(flows_, flows_.Older());
  DrawBody(Body::Standard, in, state);
}

void CSuColumns::DrawCarriedMemberTextOld(const SuColumnInput& in, SuColumnState& state) {
  const OlderFlowsScope older(flows_, flows_.Older());
  DrawCarriedStandard(in, state, true);
}

void CSuColumns::DrawCarriedMemberColumnOld(const SuColumnInput& in, SuColumnState& state) {
  DrawCarriedCompact(in, state, true);
}
