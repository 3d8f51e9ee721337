#include "flows/CountedFlows.h"

#include "flows/FlowRunners.h"
#include "flows/RunFlow.h"

namespace {

// The counted walk: glyphs two steps apart (a half-width one other than a
// space 1.5 steps, filling 0.75 of a place), no hanging punctuation, only
// （ and ） turned, the runs in heavy fonts of the main face, the column
// slots instead of a stop line.
FlowDescription CountedDescription(bool markup) {
  FlowDescription d;
  d.marks = Marks(Mark::BreakLetter) | Mark::LineEnd;
  if (markup) d.marks |= Marks(Mark::NameRun) | Mark::EmphasisRun;
  d.fonts = FontRecipe::FixedMainName;
  d.fixedNameHeight = 1.5;
  d.advance = Advance::Double;
  d.halfStep = 1.5;
  d.halfRows = 0.75;
  d.braceRed = false;
  d.braceFont = BraceFont::HeavyUpright;
  d.braceFullCounts = true;
  d.nameMove = NameMove::Stays;
  d.nameKeepsSteps = true;
  d.nameRemainderPrefix = false;
  d.sideRun = SideRun::Glyphs;
  // A line end breaks as "T" does, also at the very end: a slot brought to
  // the tenth or twentieth is reported, so the caller's next text never goes
  // into a half or a page that is already full.
  d.lineEndJoinsPending = false;
  // A number is never cut between two columns (a year read "17" | "29" is
  // misread): it begins the next column, or the next slot's half or page.
  d.numbersWhole = true;
  d.columnEnd = FlowDescription::ColumnEnd::NoHanging;
  d.stop = FlowDescription::Stop::ColumnSlots;
  d.bracketRule = FlowDescription::Brackets::ParenthesesOnly;
  d.halfGlyphs = FlowDescription::HalfGlyphs::NoWordPosition;
  return d;
}

int Counted(CPrintRX& rx, FlowId id, int x, int y, int columnStep, int perColumn,
            QString text, int w, int h, int* overflow, QString* remainder, int* columnCounter) {
  FlowArgs args{x, y, columnStep, perColumn, std::move(text), w, h};
  args.counter = columnCounter ? *columnCounter : 0;
  const FlowOutcome out = RunFlow(rx, id, std::move(args));
  if (columnCounter) *columnCounter = out.counter;
  if (overflow) *overflow = out.code;
  if (remainder) *remainder = out.remainder;
  return 0;
}

}  // namespace

FlowOutcome RunCountedFlow(CPrintRX& rx, bool markup, FlowArgs args) {
  static const FlowDescription plain = CountedDescription(false);
  static const FlowDescription marked = CountedDescription(true);
  const int slot = args.counter;
  FlowOutcome out = RunPrinterFlow(rx, markup ? marked : plain, std::move(args));
  out.result = 0;  // the caller goes on by the slot, not by x
  if (out.refused) out.counter = slot;
  return out;
}

int FlowVerticalTextCounted(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                            int w, int h, int* overflow, QString* remainder, int,
                            int* columnCounter, int, int) {
  return Counted(rx, FlowId::Counted, x, y, columnStep, perColumn, std::move(text), w, h,
                 overflow, remainder, columnCounter);
}

int FlowVerticalTextCountedMarkup(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                                  QString text, int w, int h, int* overflow, QString* remainder,
                                  int, int* columnCounter, int, int) {
  return Counted(rx, FlowId::CountedMarkup, x, y, columnStep, perColumn, std::move(text), w, h,
                 overflow, remainder, columnCounter);
}
