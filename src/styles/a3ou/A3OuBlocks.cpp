#include "styles/a3ou/A3OuBlocks.h"
#include "oucolumns/OuTopBandRoom.h"

#include <algorithm>
#include <cmath>

#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/TextConvert.h"
#include "styles/a3ou/A3OuBlockContext.h"
#include "styles/a3ou/A3OuLayoutValues.h"

namespace {

// Where a part's columns run: the first column's x, the right end of the
// part's span and the x the flow reported for its last column.
struct BlockSpan {
  int startX = 0;  // X0
  int right = 0;   // the span's right end
  int last = 0;    // the flow's last column
};

// The body flow of the form; returns the span.
BlockSpan FlowBody(const A3OuBlockContext& c, A3OuBlockForm form, const A3OuBlock& block, A3OuBlockFlow& flow) {
  const A3OuBlockValues& v = c.values;
  CPrintRX& rx = c.rx;
  const int limit = c.BodyLimit();
  const int bodyTop = v.geometry.topMargin + v.nameBandHeight;
  BlockSpan span;
  if (form == A3OuBlockForm::ShortLine) {
    const int glyph = rx.GlyphWidth2(v.bodySize);
    const int step = (v.ShortLineSlot() - 2 * glyph) / 2;
    // The first column keeps its pause marks off the line right of it.
    const int lead = A3OuShortLineLead(step, glyph);
    span.startX = (flow.x == 0 ? v.RightEdge() - 8 : flow.x) - glyph - lead;
    span.right = span.startX + glyph + 1;
    span.last = OutputsUnlessRefused(
        c.draws.shortLine(rx, {.x = span.startX, .y = bodyTop + 5, .columnStep = step, .perColumn = v.columnChars,
                               .text = block.text, .glyphWidth = v.bodySize, .glyphStep = v.bodySize,
                               .limitX = limit, .floor = c.BodyFloor(), .foldBand = c.BodyFoldBand()}),
        &flow.overflow, &flow.remainder);
    return span;
  }
  const int half = rx.GlyphSize(v.bodySize) / 2;
  span.startX = flow.x == 0 ? v.TextRightLimit() + 37 : flow.x - 25;
  span.right = span.startX + half + 1;
  if (form == A3OuBlockForm::BesidePortrait) {
    // The first columns start below the portrait and hold four glyphs less
    // (at least one: a count of four or fewer ends its columns beside the
    // portrait, and the text goes on under it); the columns after it hold
    // the count again.
    span.last = OutputsUnlessRefused(
        c.draws.portrait(rx, {.x = span.startX - half, .y = bodyTop + 90, .columnStep = v.columnStep,
                              .perColumn = A3OuColumnCharsBesidePortrait(v.columnChars), .text = block.text,
                              .glyphWidth = v.bodySize, .glyphStep = v.bodySize, .limitX = limit, .floor = c.BodyFloor(),
                              .growColumn = block.portraitColumns, .grownPerColumn = v.columnChars,
                              .foldBand = c.BodyFoldBand()}),
        &flow.overflow, &flow.remainder);
  } else {
    span.last = OutputsUnlessRefused(
        c.draws.body(rx, {.x = span.startX - half, .y = bodyTop + 5, .columnStep = v.columnStep,
                          .perColumn = v.columnChars, .text = block.text, .glyphWidth = v.bodySize,
                          .glyphStep = v.bodySize, .limitX = limit, .floor = c.BodyFloor(), .foldBand = c.BodyFoldBand()}),
        &flow.overflow, &flow.remainder);
  }
  return span;
}

// The left end of the span the name is centred over: the text's last column,
// or, when the text stopped short, the edge of the half it filled.
int SpanLeft(const A3OuBlockContext& c, int overflow, int last) {
  if (overflow == 1) return c.values.FoldCentre() + 30;
  if (overflow == 2) return c.values.geometry.frontMargin + 8;
  return last + 10;
}

// A name of four characters or more (two columns from five on) is set at
// three quarters of the name size, a shorter one as a name run.
bool PlainName(const QString& text) { return text.toUcs4().size() >= 4; }

// The size a name is set at, half device units: the name size where the
// band holds it, else smaller, so that its column ends above the name
// band's rule (the text starts below it) and its glyphs are no wider than
// the slot or column step a block takes beside its neighbours. A name run
// steps 1.5 x 1.5 of its size (in 600-dpi units); a plain name's column
// steps 1.5 x its height (1.5 x its size) on the printer and the height's
// fifth in points in PDF, which starts it 5 points lower.
int NameSizeInBand(const A3OuBlockContext& c, const QString& text, A3OuBlockForm form) {
  const A3OuBlockValues& v = c.values;
  const bool plain = PlainName(text);
  const bool pdf = c.rx.outputMode == 1;
  int glyphs = 0;
  for (const QString& column : text.split(u'T')) glyphs = std::max(glyphs, int(column.toUcs4().size()));
  const double room = v.geometry.topMargin + v.nameBandHeight - kA3OuNameBandClear - (v.topBandY + kA3OuNameBandTop) -
                      (plain && pdf ? 5 : 0);
  const int across = form == A3OuBlockForm::ShortLine ? std::min(v.ShortLineSlot(), v.columnStep) : v.columnStep;
  const auto fits = [&](int size) {
    const int set = plain ? size * 3 / 4 : size;
    const int height = int(set * 1.5);
    const double step = !plain ? A3OuNameRunStep(size)
                               : pdf ? height / 5 : int(1.5 * height) * 72.0 / 600;
    return glyphs * step <= room && !GlyphWiderThanColumnStep(set, c.rx.dpi, across);
  };
  return LargestLegibleSizeThatFits(v.nameSize, c.rx.dpi, fits);
}

void DrawName(const A3OuBlockContext& c, const QString& text, int x, int size) {
  const A3OuBlockValues& v = c.values;
  const int y = v.topBandY + kA3OuNameBandTop;
  // The name text breaks after its fourth character.
  constexpr int kNameColumn = 4;
  const int count = c.TextColumnCount(kNameColumn);
  // Characters, not UTF-16 units: a rare character outside the BMP is one.
  if (PlainName(text)) {
    const int s = size * 3 / 4;
    c.draws.plainName(c.rx, x, y, v.columnStep, count, text, s, int(s * 1.5), v.nameFace);
  } else {
    // A name run takes its glyphs' size from the surface's name size: set
    // smaller with the name.
    const int surfaceNameSize = c.rx.nameFontSize;
    if (size != v.nameSize && v.nameSize > 0) c.rx.SetNameFontSize(surfaceNameSize * size / v.nameSize);
    c.draws.runName(c.rx, x, y, v.columnStep, count, u'[' + text + u']', size, int(size * 1.5),
                    v.nameFace);
    c.rx.SetNameFontSize(surfaceNameSize);
  }
}

// How far left of the one before a top-band column stands, points: the PDF
// form a glyph of size / 5 points, the printer form twice the size in
// printer dots (a glyph's full cell, wider than the glyph it measures).
double TopBandColumnShift(const A3OuBlockContext& c, int size) {
  return c.rx.outputMode == 1 ? size / 5 : 2.0 * size * 72 / CPrintRX::kPrinterResolution;
}

// A top-band text and the glyph size it is set at.
struct TopBandSet {
  QString text;
  int size = 0;
};

// The text `textAt` gives, at the largest size its band holds it
// (A3OuBlockContext::TopBandSizeFor). A short-line block's caption runs
// left from over its name, a column a glyph (the PDF form a glyph of size /
// 5 points), and the next block's starts a slot further left: its columns
// keep inside the slot as well. Wherever it stands (`placeAt`: its first
// column's x at a size, its columns given), kept inside its half, its first
// column stays clear of the title before it (left edge `before`, 0 for
// none).
TopBandSet FitTopBand(const A3OuBlockContext& c, const std::function<QString(int)>& textAt, A3OuBlockForm form,
                      const std::function<int(int, const QString&)>& placeAt, int before) {
  const auto fits = [&](int s, const QString& columns) {
    const double shift = TopBandColumnShift(c, s);
    if (form == A3OuBlockForm::ShortLine && (columns.count(u'T') + 1) * shift > c.values.ShortLineSlot() - 2)
      return false;
    return before <= 0 || columns.isEmpty() || placeAt(s, columns) + std::ceil(shift) < before;
  };
  const int size = c.TopBandSizeFor(textAt, fits);
  return {textAt(size), size};
}

void DrawTopBand(const A3OuBlockContext& c, const QString& text, int x, int s) {
  if (text.isEmpty()) return;
  const A3OuBlockValues& v = c.values;
  c.draws.topBand(c.rx, x, v.geometry.topMargin + v.suTitleHeight - 58, v.columnStep / 2,
                  c.TextColumnCount(c.TopBandGlyphs(s)), text, s, s, v.headingFace);
}

// The left edge of the half a block's text starts on: the frame's inner
// left rule (the name bands' rules start at the left edge + 8), or the
// fold's right rule for a block starting on the right half.
int HalfLeftEdge(const A3OuBlockContext& c, int textStart) {
  const int foldRight = c.values.FoldCentre() + 30;
  return textStart >= foldRight ? foldRight : c.values.geometry.frontMargin + 8;
}

// The right edge of that half: the frame's inner right rule, or the fold's
// left rule for a block starting on the left half.
int HalfRightEdge(const A3OuBlockContext& c, int textStart) {
  const int foldRight = c.values.FoldCentre() + 30;
  return textStart >= foldRight ? c.values.RightEdge() - 8 : c.values.FoldCentre() - 30;
}

// The top-band text runs leftwards from its first column, one column per
// "T" part; its last column must stay inside its half, so a block at the
// half's left edge has its top band moved right by what it would overhang:
// a narrow block ending at the fold would set its last column over the
// fold's rule, one at the left edge over the frame. Each column stands
// TopBandColumnShift left of the one before, as wide as that. Its first
// column keeps left of the half's right rule as well.
int TopBandInsideFrame(const A3OuBlockContext& c, const QString& text, int x, int size, int textStart) {
  const double glyph = TopBandColumnShift(c, size);
  const int columns = int(text.count(u'T')) + 1;
  const int inside = std::min(x, HalfRightEdge(c, textStart) - 2 - int(std::ceil(glyph)));
  return std::max(inside, HalfLeftEdge(c, textStart) + 2 + int(std::ceil((columns - 1) * glyph)));
}

// The name is centred over its block's span, which reaches a column step
// left of the text's last column: a one-column block in a half's last
// slot would set its name over the frame's left rule or the fold's, and
// is moved right by what it would overhang, with the room the columns
// keep from their rules. Its second column, for a name of two, stands a
// column step further left.
int NameInsideHalf(const A3OuBlockContext& c, const QString& nameText, int x, int textStart) {
  constexpr int kClear = 6;
  const qsizetype nameBreak = nameText.indexOf(u'T');
  const int columns = nameBreak >= 0 && nameBreak + 1 < nameText.size() ? 2 : 1;
  return std::max(x, HalfLeftEdge(c, textStart) + kClear + (columns - 1) * c.values.columnStep);
}

// More than four Chinese characters: the UTF-8 form is longer than 12 bytes.
bool IsLongName(const QString& printed) { return WideToUtf8(printed).size() > 12; }

int NextX(const A3OuBlockContext& c, A3OuBlockForm form, const QString& printed, const BlockSpan& span) {
  if (form == A3OuBlockForm::ShortLine) return span.last;
  const int half = c.rx.GlyphSize(c.values.bodySize) / 2;
  if (form == A3OuBlockForm::BesidePortrait || !IsLongName(printed)) return span.last + half - 5;
  // A two-column name reaches further left than a short text beside it.
  return span.last > span.startX - 35 ? span.last - 10 : span.last;
}

}  // namespace

int A3OuColumnCharsBesidePortrait(int columnChars) { return std::max(columnChars - 4, 1); }

void DrawA3OuMemberTopBand(const A3OuBlockContext& c, const QString& member, int x) {
  const A3OuBlockValues& v = c.values;
  const int start = x == -5 || x == 0 || x == 5 ? v.TextRightLimit() + 38 : x - 20;
  const TopBandSet top = FitTopBand(
      c, [&](int s) { return A3OuMemberTopBandText(c, member, A3OuBlockForm::Normal, s); }, A3OuBlockForm::Normal, {},
      0);
  DrawTopBand(c, top.text, start + 13 - c.rx.GlyphSize(top.size) + v.topPos, top.size);
}

A3OuBlockForm A3OuEffectiveForm(const A3OuBlockContext& c, const A3OuBlock& block) {
  if (!block.IsSpouse() && block.form == A3OuBlockForm::Normal && c.values.shortLine) return A3OuBlockForm::ShortLine;
  return block.form;
}

void DrawA3OuBlock(const A3OuBlockContext& c, const A3OuBlock& block, A3OuBlockFlow& flow) {
  const A3OuBlockValues& v = c.values;
  const A3OuBlockForm form = A3OuEffectiveForm(c, block);
  const bool spouse = block.IsSpouse();
  const QString& person = spouse ? block.spouse : block.member;
  flow.overflow = 0;
  flow.remainder.clear();

  // The title before this block's on its side, if any: a fresh side has none.
  const int titleBefore = flow.x == 0 ? 0 : flow.titleLeft;
  flow.titleLeft = titleBefore;
  const BlockSpan span = FlowBody(c, form, block, flow);
  const int left = SpanLeft(c, flow.overflow, span.last);
  const int centre = left + (span.right - left) / 2;
  // A part cut short is centred over a half's edge: nudged off it.
  const int shift = flow.overflow != 0 ? v.topPos + 5 : 0;
  const QString nameText = A3OuBlockNameText(c, person, spouse, form);
  const int nameSize = NameSizeInBand(c, nameText, form);
  const int nameX = NameInsideHalf(c, nameText, centre - c.rx.GlyphSize(nameSize) / 2 + shift, span.startX);
  DrawName(c, nameText, nameX, nameSize);

  const auto topXAt = [&](int s) {
    if (form == A3OuBlockForm::ShortLine) {
      // Centred on the name column: half the name glyph's 2.25 steps at 600 dpi.
      const double nameHalf = nameSize * 2.25 * 72 / 600 / 2;
      return int(nameX + nameHalf - c.rx.GlyphWidth2(s) / 2.0) + v.topPos;
    }
    const int x = centre + v.topPos + (flow.overflow != 0 ? 5 : 0);
    return spouse ? x - c.rx.GlyphSize(s) / 2 : x;
  };
  const auto placeAt = [&](int s, const QString& columns) {
    return TopBandInsideFrame(c, columns, topXAt(s), s, span.startX);
  };
  const TopBandSet top = FitTopBand(
      c,
      [&](int s) {
        return spouse ? A3OuSpouseTopBandText(c, block.member, block.spouse) : A3OuMemberTopBandText(c, block.member, form, s);
      },
      form, placeAt, titleBefore);
  if (!top.text.isEmpty()) {
    const int x = placeAt(top.size, top.text);
    DrawTopBand(c, top.text, x, top.size);
    flow.titleLeft = x - int(std::ceil(top.text.count(u'T') * TopBandColumnShift(c, top.size)));
  }

  flow.x = NextX(c, form, c.tree.GetPrintName(person.trimmed()), span);
  // A name of two columns sets its second one a column step left of the
  // first, however narrow the text under it: the rule before the next block
  // (at the next x, 5 points right of it in the long-line forms) stays left
  // of that column rather than crossing it.
  const qsizetype nameBreak = nameText.indexOf(u'T');
  if (nameBreak >= 0 && nameBreak + 1 < nameText.size()) {
    const int ruleOffset = form == A3OuBlockForm::ShortLine ? 0 : 5;
    flow.x = std::min(flow.x, nameX - v.columnStep - 2 + ruleOffset);
  }
}

A3OuBlockEnd DrawA3OuBlockContinued(const A3OuBlockContext& c, const A3OuBlock& block, A3OuBlockFlow& flow,
                                    const std::function<void(A3OuBlockFlow&)>& turn) {
  DrawA3OuBlock(c, block, flow);
  A3OuBlock next = block;
  next.form = c.values.shortLine ? A3OuBlockForm::ShortLine : A3OuBlockForm::Normal;
  bool placedNothingBefore = false;
  while (flow.overflow != 0 && !flow.remainder.isEmpty()) {
    turn(flow);
    const bool freshSide = flow.x == 0;
    next.text = flow.remainder;
    DrawA3OuBlock(c, next, flow);
    // A cut inside a name run gives the rest a leading "[": a part that
    // placed nothing leaves at least its whole text.
    const bool placedNothing = flow.overflow != 0 && flow.remainder.size() >= next.text.size();
    if (placedNothing && (freshSide || placedNothingBefore)) return A3OuBlockEnd::Stuck;
    placedNothingBefore = placedNothing;
  }
  return A3OuBlockEnd::Placed;
}
