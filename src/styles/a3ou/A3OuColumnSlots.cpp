#include "styles/a3ou/A3OuColumnSlots.h"

#include <algorithm>

#include "booktext/BookText.h"
#include "booktext/MemberTitleText.h"
#include "booktext/TextPieces.h"
#include "flows/CountedFlows.h"
#include "flows/RunFlow.h"
#include "platform/MarkupData.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuBlockContext.h"

int A3OuColumnSlotWidth(const A3OuBlockValues& v) { return (v.HalfWidth() - 30) / 10; }

int A3OuColumnSlotX(const A3OuBlockValues& v, int slot) {
  const int w = A3OuColumnSlotWidth(v);
  if (slot < 10) return v.geometry.frontMargin + v.HalfWidth() + 46 + (9 - slot) * w;
  return v.geometry.frontMargin + 16 + (19 - slot) * w;
}

QString A3OuColumnParentRankLine(const A3OuBlockContext& c, const QString& member, const QString& parent) {
  const QString rank = MemberRankWord(CBookText(c.tree, c.config), member).trimmed();
  return ReversedCharacters(EscapeMarkupData(parent.trimmed()) + rank);
}

namespace {

// The parent-and-rank line runs across its slot: at a frame text size too
// large for the slot the line would run into its neighbours, so its glyphs
// shrink until the line fits the slot (a few points spare); below a
// legible size the line keeps that size and loses its last-read characters
// (the front of the reversed line) instead.
struct SlotLine {
  QString text;
  int size = 0;
};

SlotLine FitLineToSlot(CPrintRX& rx, const QString& reversed, int size, int slotWidth) {
  constexpr int kSpare = 4;
  const int room = std::max(slotWidth - kSpare, 1);
  QList<uint> characters = reversed.toUcs4();
  const auto wide = [&](int s) { return int(characters.size()) * rx.GlyphWidth2(s); };
  int fitted = size;
  while (fitted > 1 && wide(fitted) > room) fitted = fitted * 9 / 10;
  const int legible = std::max(rx.dpi, 1) * 5 / 144;  // 5 points, in half device units
  if (fitted < legible) {
    fitted = std::min(size, legible);
    const int glyph = std::max(rx.GlyphWidth2(fitted), 1);
    const qsizetype keep = std::max<qsizetype>(room / glyph, 1);
    if (characters.size() > keep) characters = characters.mid(characters.size() - keep);
  }
  return {QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size()), fitted};
}

}  // namespace

void DrawA3OuMemberSlot(const A3OuBlockContext& c, const QString& member, const QString& text,
                        const QString& parent, const QString& groupHeading, A3OuColumnSlotFlow& flow) {
  const A3OuBlockValues& v = c.values;
  CPrintRX& rx = c.rx;
  const int x = A3OuColumnSlotX(v, flow.slot);
  const int w = A3OuColumnSlotWidth(v);
  const int size = v.frameTextSize;
  // The two line blocks report codes and rests of their own that nothing
  // reads: the text's flow below sets the member's.
  unsigned char lineOverflow = 0;
  QString lineRest;
  // The heading, the line and the name hold their own breaks: the body's
  // count (竖行显示字数) below their glyphs would break them glyph by glyph,
  // down over the name and the text or across the next slots.
  const auto glyphs = [](const QString& t) { return int(t.toUcs4().size()); };
  const QString heading = groupHeading.trimmed();
  if (!heading.isEmpty()) {
    const QString shown = c.DisplayForm(EscapeMarkupData(heading));
    rx.FlowTextBlockEp2(x, v.geometry.topMargin - 39, size * 2, size * 2, shown, &lineOverflow, &lineRest,
                        v.geometry.frameBottom, c.TextColumnCount(glyphs(shown)), int(size * 1.5), int(size * 1.5));
    const CPen rule(15, RGB(0, 0, 0));
    rx.DrawLine(x + w - 8, v.geometry.topMargin - 47, x + w - 8, v.geometry.topMargin + 10, &rule);
  }
  const SlotLine line = FitLineToSlot(rx, c.DisplayForm(A3OuColumnParentRankLine(c, member, parent)), size, w);
  rx.FlowTextBlockPage(x - w, v.geometry.topMargin + 6, line.size, line.size, line.text, &lineOverflow, &lineRest, v.geometry.frameBottom,
                       c.TextColumnCount(glyphs(line.text)), line.size, line.size);
  // A duplicate mark tells the genealogy's members apart; the book does not print it.
  constexpr int kNameColumn = 3;  // glyphs: 9 bytes of three-byte characters
  const QString name =
      GenealogyData::InsertColumnBreak(EscapeMarkupData(c.tree.StripDuplicateMark(member.trimmed())), 3 * kNameColumn);
  // A name of more than three characters takes a second column: it stands
  // at the slot's left edge, in the member's own slot, never a whole column
  // step (竖行文字间距) away over the next member's slot or off the frame.
  const int nameStep = std::min(v.columnStep, w / 2);
  rx.DrawVerticalColumnsPdf(x - w / 2, v.geometry.topMargin + 40, nameStep, c.TextColumnCount(kNameColumn), u'[' + c.DisplayForm(name) + u']',
                            v.nameSize, v.nameSize);
  const FlowOutcome out = RunFlow(rx, FlowId::Counted,
                                  {.x = x, .y = v.geometry.topMargin + 160, .columnStep = w, .perColumn = v.columnChars, .text = text,
                                   .glyphWidth = v.bodySize, .glyphStep = v.bodySize, .counter = flow.slot});
  flow.slot = out.counter;
  WriteOutputs(out, &flow.overflow, &flow.remainder);
  if (flow.overflow == 0) flow.slot += flow.slot % 2 == 0 ? 2 : 1;
}
