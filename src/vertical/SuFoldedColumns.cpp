// The member columns of the printing-house book's folded sheets: the name
// label, the portraits beside it and the rest of the text in boxed columns
// to its left.
#include <cmath>

#include "flows/MemberPortraits.h"
#include "pages/ColumnRoom.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuColumns.h"
#include "pages/NameWrap.h"

namespace {

QString WithoutLeadingBreak(const QString& text) { return text.startsWith(u'T') ? text.mid(1) : text; }

}  // namespace

void CSuColumns::DrawFoldedMemberColumn(const SuColumnInput& in, SuColumnState& state) { DrawFolded(false, in, state); }
void CSuColumns::DrawFoldedMemberColumnCompact(const SuColumnInput& in, SuColumnState& state) {
  DrawFolded(true, in, state);
}

int CSuColumns::FoldedBandFloor(int band) const {
  // Below the fifth band the same line stands above the frame's foot.
  const int nextBar = g_.page.topMargin + 15 + (band + 1) * g_.FoldedBandStep() - 31;
  const int penHalf = static_cast<int>(std::ceil(g_.lineContent * 72.0 / 600 / 2));
  return nextBar - penHalf - 1;
}

// Portraits stand in slots left of the column, the member's first, then each
// spouse's that is stored; a portrait not drawn leaves its slot to the next.
// Returns the width they take (0 when none was drawn); `drawn` their count.
int CSuColumns::FoldedPortraits(const SuColumnInput& in, int x, int y, int& drawn) {
  const int dpi = rx_.dpi > 0 ? rx_.dpi : 72;
  const int height = (g_.folded.boxPitch / 10) * g_.textCount * dpi / 72;
  const int width = height * 3 / 4;
  const int slot = width * 72 / dpi + 5;
  auto rect = [&](int k) {
    const int left = (x - k * slot - g_.textPos) * dpi / 72;
    const int top = (y - 25) * dpi / 72;
    return RECT{left, top, left + width, top + height};
  };
  drawn = 0;
  if (DrawStoredMemberPortrait(tree_, in.name, *rx_.GetDC(), rect(1))) ++drawn;
  for (const QString& spouse : tree_.GetMemberWife(in.name).split(u',', Qt::SkipEmptyParts))
    if (DrawSpousePortrait(tree_, in.name + spouse, *rx_.GetDC(), rect(drawn + 1))) ++drawn;
  return drawn * slot;
}

void CSuColumns::DrawFoldedMemberTextOld(const SuColumnInput& in, SuColumnState& state) {
  const auto& f = g_.folded;
  const FloorScope floor(rx_, FoldedBandFloor(Band(in)));
  const int x = state.cursor == 0 ? f.rightLimit - 5 : state.cursor - 10;
  const int y = g_.page.topMargin + Band(in) * g_.FoldedBandStep() + 35 + g_.suPos;
  const bool named = in.text.contains(u'[') && in.text.contains(QStringLiteral("]T"));
  const QString text = named ? WrapLongName(in.text) : in.text;
  // The name keeps its own column whatever 竖行显示字数 (the details go on
  // at that count too): a smaller count would set it glyph by glyph.
  state.cursor = WriteOutputs(flows_.foldMetrics(rx_, {.x = x, .y = y, .columnStep = g_.textDiffer,
                                                        .perColumn = TextColumnCount(g_.textCount, SuNameColumnGlyphs(text)),
                                                        .text = text,
                                                        .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth,
                                                        .limitX = g_.page.frontMargin + 8 + g_.leftDiffer2,
                                                        .foldWidth = f.width}),
                              &state.overflowCode, &state.carry);
  state.overflow = state.overflowCode != 0;
}

// How far left of a member's x his text's first column starts without
// portraits: a column step, or as many as it takes for the column's glyphs (a body glyph wide,
// drawn from the column's x to the right) to end a point short of the
// name's column, which starts TEXT_POS left of the member's x. At a column
// step narrower than that the text's first column stood on the name.
int CSuColumns::TextStepsAfterName(int step) const {
  if (step <= 0) return step;
  // The boxed flows set the body on the printer's units on either face.
  const int body = (2 * g_.textWidth * 72 + CPrintRX::kPrinterResolution - 1) / CPrintRX::kPrinterResolution;
  const int room = g_.textPos + body + 1;
  return std::max(1, (room + step - 1) / step) * step;
}

void CSuColumns::DrawFolded(bool compact, const SuColumnInput& in, SuColumnState& state) {
  const auto& f = g_.folded;
  const int step = g_.textDiffer;
  const FloorScope floor(rx_, FoldedBandFloor(Band(in)));
  int x = state.cursor == 0 ? f.rightLimit - 10 : state.cursor - step;
  const int y = g_.page.topMargin + Band(in) * g_.FoldedBandStep() + g_.suPos + (f.lineageStyle ? 30 : 35);
  const int textLimit = compact ? g_.page.frontMargin + 8 : g_.page.frontMargin + 8 + g_.leftDiffer2;
  const SuColumnFlows::FoldFlow& body = compact ? flows_.foldBoxed2 : flows_.foldBoxed;
  // The boxed flow stops a column at or left of the limit and a column step
  // (the compact one at the limit): kept inside the frame's inner rule. The
  // fold band stays measured from the limit as configured.
  const int stopLimit = FlowLimitInsideFrame(textLimit, g_.page.frontMargin, compact ? 0 : step);
  // The fold band: the flow's own, widened over the fold strip the frame
  // draws (the fish tail's width either side of the fold's middle).
  const FlowId bodyId = compact ? FlowId::Boxed2 : FlowId::Boxed;
  auto flowRest = [&](int at, const QString& text) {
    FlowArgs a{.x = at, .y = y, .columnStep = step, .perColumn = g_.textCount, .text = text,
               .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth, .limitX = textLimit,
               .foldWidth = f.width, .pitch = f.boxPitch, .limitMargin = step,
               .bandExtension = f.fishWidth};
    a.foldBand = BoxedFoldBandOverStrip(rx_, bodyId, a, g_.FoldedFoldCentre(), f.fishWidth);
    a.limitX = stopLimit;
    return WriteOutputs(body(rx_, std::move(a)), &state.overflowCode, &state.carry);
  };

  int lastX = x;
  if (in.name.isEmpty()) {
    // A text handed on from another sheet: one flow, its long name broken.
    const bool named = in.text.contains(u'[') && in.text.contains(QStringLiteral("]T"));
    lastX = flowRest(x, named ? WrapLongName(in.text) : in.text);
  } else {
    // A name whose column would run past the band's floor is set smaller,
    // as the Su books' names are, rather than over the next band's name; it
    // keeps its own column whatever 竖行显示字数.
    const QString bracketed = BracketName(in.name);
    const SuNameSizeScope nameSize(
        rx_, SuNameSizeInRoom(rx_.nameFontSize, SuNameColumnGlyphs(bracketed), SuNameStepPerWidth(rx_.nameSpacing, g_.printPdf),
                              y, FoldedBandFloor(Band(in)), rx_.dpi, g_.printPdf));
    const FlowOutcome name = flows_.foldName(rx_, {.x = x - g_.textPos, .y = y, .columnStep = step,
                                                   .perColumn = TextColumnCount(g_.textCount, SuNameColumnGlyphs(bracketed)),
                                                   .text = bracketed,
                                                   .glyphWidth = g_.textWidth, .glyphStep = g_.textWidth,
                                                   .limitX = g_.page.frontMargin + 18, .foldWidth = f.width});
    // The line to a first son starts below the foot of the name.
    if (state.nameFoot == 0 && name.nameFoot) state.nameFoot = *name.nameFoot;
    lastX = WriteOutputs(name, &state.overflowCode, &state.carry);
    int portraits = 0;
    const int reserved = g_.printPictures ? FoldedPortraits(in, x, y, portraits) : 0;
    if (f.compactSpacing) x -= portraits > 0 ? 4 * step * portraits : (compact ? step : 0);
    else x -= reserved + step;
    // The text's first column (a column step on, by its leading break or by
    // the step above) keeps clear of the name at a small column step.
    if (portraits == 0 && reserved == 0) x -= TextStepsAfterName(step) - step;

    const qsizetype nameEnd = in.text.indexOf(QStringLiteral("]T"));
    if (nameEnd >= 0) {
      const QString rest = in.text.mid(nameEnd + 1);
      const int centre = g_.FoldedFoldCentre();
      const int bandRight = compact ? centre + f.fishWidth + 5 : centre + f.fishWidth + 2 * step;
      if (centre - f.fishWidth < x && x <= bandRight) {
        state.carry = WithoutLeadingBreak(rest);
        state.overflowCode = 1;
      } else if (compact && x <= g_.page.frontMargin + step + 8) {
        state.carry = WithoutLeadingBreak(rest);
        state.overflowCode = 2;
      } else if (rest != u"T") {
        lastX = flowRest(x, compact ? WithoutLeadingBreak(rest) : rest);
      }
    }
  }
  if (state.carry.size() >= 2 && state.carry.startsWith(QStringLiteral("\r\n"))) state.carry.remove(0, 2);
  state.overflow = state.overflowCode != 0;
  state.cursor = lastX;
}
