// The three frames of the plain Su style (苏式普通): every sheet carries
// the continuation sheet's fold (one numeral a sheet, rising up the fold)
// inside a heavier double border; the first sheet of a block adds a strip
// of five generation boxes at the right, the opening sheet of the run also
// the branch and lineage columns. Here S is the column step itself.
#include "pages/BookFrame.h"

#include "booktext/FormGenerations.h"
#include "pages/SpreadFrame.h"
#include "styles/sujp/HouseFrames.h"
#include "print/GlyphWalk.h"

using namespace frame_element;
using namespace house_frame;

namespace {

// The plain border's outer rules: a 60-unit pen 16 points outside the inner ones.
constexpr int kPlainHeavyPen = 60;

FrameLine PlainHeavy(int x1, int y1, int x2, int y2) {
  return spread_frame::StrokeLine(FrameLine::Stroke::Pen, kPlainHeavyPen, x1, y1, x2, y2);
}

// The fold's texts where the plain frames set them on paper (`paper`) or
// on a PDF page: the fold text below the volume in the date face, or at
// G + 190 in the face in force; the volume from G + 35 or G + 45; the book
// name converted on paper only; the fish tail 36 or 46 points deep. The
// volume of these frames is the hall name's column (two of its glyph
// sizes a step on a 600-dot printer), so the fold text starts 26 points
// below that column's foot, not below a column of the volume's own size.
// `paperFishTail`: the fish tail as on paper whatever the page.
void SetPlainFold(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, bool paper, bool paperFishTail) {
  const int volH = (v.tangWidth * 2 * 72 / 600) * int(GlyphCount(v.volumeText)) + 26;
  if (FrameText* t = f.Get<FrameText>(kFoldText)) {
    t->y = paper ? v.fishPos + volH + 35 : v.fishPos + HousePdfFoldTextBelowTail(v);
    t->face = paper ? v.dateFont : QString();
  }
  if (FrameText* t = f.Get<FrameText>(kVolume)) t->y = v.fishPos + (paper ? 35 : 45);
  if (FrameText* t = f.Get<FrameText>(kBookTitle)) t->text = paper ? v.Converted(v.bookName) : v.bookName;
  const int l = g.xc - g.f, r = g.xc + g.f, c = g.xc, y = v.fishPos;
  const int depth = paperFishTail ? 36 : 46, notch = paperFishTail ? 23 : 28;
  f.Replace(kLowerFishTail, FrameFill{{{l, y}, {r, y}, {r, y + depth}, {c, y + notch}, {l, y + depth}, {l, y}}});
  if (FrameLine* s = f.Get<FrameLine>(FishTailStroke(kLowerFishTail, 2))) {
    s->from = {l, y + depth - 3};
    s->to = {c, y + notch - 3};
  }
  if (FrameLine* s = f.Get<FrameLine>(FishTailStroke(kLowerFishTail, 3))) {
    s->from = {c, y + notch - 3};
    s->to = {r, y + depth - 3};
  }
}

PageFrame PlainFrame3(const HouseFrameValues& v, bool paper, bool paperFishTail) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseContinuationFramePdf(v);
  const int l = g.xl, r = g.xr, t = g.yt, b = g.yb;
  f.Replace(kOuterLeftLine, PlainHeavy(l - 8, t - 79, l - 8, b + 8));
  f.Replace(kInnerLeftLine, RulingPen(v, l + 8, t - 63, l + 8, b - 8));
  f.Replace(kInnerRightLine, RulingPen(v, r - 8, t - 63, r - 8, b - 8));
  f.Replace(kOuterRightLine, PlainHeavy(r + 8, t - 79, r + 8, b + 8));
  f.Replace(kTopOuterRule, PlainHeavy(l - 8, t - 79, r + 8, t - 79));
  f.Replace(kTopInnerRule, RulingPen(v, l + 8, t - 63, r - 8, t - 63));
  f.Replace(kBottomOuterRule, PlainHeavy(l - 8, b + 8, r + 8, b + 8));
  f.Replace(kBottomInnerRule, RulingPen(v, l + 8, b - 8, r - 8, b - 8));
  f.RemoveGroup(kBandRuleLeft);
  f.RemoveGroup(kBandRuleRight);
  if (paper) {
    f.Remove(kPdfFishTailColour);
    f.Remove(kPdfFishTailColourEnd);
    // On paper the hall name and the book name stay the printer's cells.
    if (FrameText* t = f.Get<FrameText>(kHallName)) {
      t->form = FrameText::Form::CellCompact;
      t->x = g.xc - g.f;
      t->y = v.hallPos;
      t->cellWidth = 2 * g.f;
      t->step = 15;
      t->w = v.bookNameWidth;
      t->h = int(v.bookNameWidth * 1.5);
      t->text = v.Converted(v.hallName);
    }
    if (FrameText* t = f.Get<FrameText>(kBookTitle)) {
      t->form = FrameText::Form::CellMarked;
      t->x = g.xc - g.f;
      t->y = g.yt + v.bookNamePos - 5;
      t->w = v.bookNameWidth;
      t->cellWidth = 2 * g.f;
      // TITLE_WIDTH, unless the name would run into the fish tail below it;
      // stepped by the configuration's step, never closer than overprints.
      t->h = TitleHeight(v, int(GlyphCount(v.bookName)), v.bookNameWordDiffer, t->y);
      t->step = TitleStep(v, v.bookNameWordDiffer, t->h);
    }
  }
  SetPlainFold(f, v, g, paper, paperFishTail);
  return f;
}
PageFrame PlainFrame3(const HouseFrameValues& v, bool paper) { return PlainFrame3(v, paper, paper); }

// The older plain frames' band rules: five, k = 1 to 5 at T - 8 + k D, each
// in two pieces either side of the fold, the right one ending at `right`;
// after the border's horizontals.
void AddPlainBandRules(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int right) {
  const int d = (g.yb - g.yt + 2) / 5;
  for (int k = 1; k <= 5; ++k) {
    const int y = g.yt - 8 + k * d;
    f.InsertBefore(kLowerFishTail, Numbered(kBandRuleLeft, k), RulingPen(v, g.xl + 8, y, g.xc - g.f, y));
    f.InsertBefore(kLowerFishTail, Numbered(kBandRuleRight, k), RulingPen(v, g.xc + g.f, y, right, y));
  }
}

// The label of a block's generation n: 第 up to the tenth, then the
// numeral alone, and the generation word (always 世 on a PDF page).
QString PlainLabel(const HouseFrameValues& v, int n, bool paper) {
  const QString word = paper && !v.generationWord.isEmpty() ? v.generationWord : QStringLiteral("世");
  const QString numeral = v.numeralNian ? v.numeralNian(n) : QString::number(n);
  return (n <= 10 ? QStringLiteral("第") : QString()) + numeral + word;
}

// The five generation boxes from xB, S wide, white labels on black; the
// middle two with rounder corners.
PageFrame PlainBoxes(const HouseFrameValues& v, const HouseSheet& g, int xB, int generation, bool paper) {
  const int s = v.columnSpacing;
  PageFrame col;
  col.Add(kLabelColour, FrameTextColour{Qt::white});
  for (int k = 0; k < 5; ++k) {
    const int corner = k == 2 || k == 3 ? 100 : 65;
    const int top = HouseLabelBoxTop(v, g, k);
    FrameBox fill{RECT{xB, top, xB + s, HouseLabelBoxBottom(v, g, k)}, FrameBox::Form::RoundFilled};
    fill.corner = corner;
    col.Add(Numbered(kLabelBoxFill, k + 1), fill);
    FrameBox outline{RECT{xB - 5, top - 5, xB + s + 5, top + 92 + v.geneHeight}, FrameBox::Form::RoundOutline};
    outline.corner = corner;
    col.Add(Numbered(kLabelBox, k + 1), outline);
    if (v.hideGenerations) continue;
    FrameText t;
    t.form = FrameText::Form::CellStep;
    t.text = PlainLabel(v, GenerationPlus(generation, k), paper);
    // The label's glyphs stand centred across the filled box, clear of
    // its edges.
    t.x = xB;
    t.y = top + CentredLabelOffset(v.geneHeight + (paper ? 87 : 100), v.geneFontWidth, int(t.text.size()), v.dpi);
    t.step = 68;
    t.count = 12;
    t.w = t.h = v.geneFontWidth;
    t.cellWidth = s;
    col.Add(Numbered(kLabel, k + 1), t);
  }
  return col;
}

// Puts the box strip before the fish tail and the colour back to black
// after the fish tail's fold lines; on a PDF page, where the labels' white
// would be the strokes' colour too, already before the fish tail.
void AddPlainBoxes(PageFrame& f, const PageFrame& boxes, bool paper) {
  f.InsertBefore(kLowerFishTail, boxes);
  if (!paper) f.InsertBefore(kLowerFishTail, kLabelColourEnd, FrameTextColour{Qt::black});
  const FrameElementName after = f.Has(kRightPageNumber) ? kRightPageNumber : kFoldText;
  f.InsertBefore(after, kTextColour, FrameTextColour{Qt::black});
}

// The first sheet of a later block: one strip rule, the boxes in the middle of the strip.
PageFrame PlainFrame2(const HouseFrameValues& v, int generation, bool paper, bool older = false) {
  const HouseSheet g = HouseSheetOf(v);
  const int s = v.columnSpacing;
  PageFrame f = PlainFrame3(v, paper);
  const int x = g.xr - 3 * s + 4;
  f.InsertBefore(kTopOuterRule, kStripRule, RulingPen(v, x, g.yt - 10, x, g.yb - 9));
  if (older) AddPlainBandRules(f, v, g, x);
  AddPlainBoxes(f, PlainBoxes(v, g, g.xr - 2 * s - 2, generation, paper), paper);
  return f;
}

// The opening sheet: three strips (boxes, lineage, branch), the header
// rule stopping at the branch strip.
PageFrame PlainFrame(const HouseFrameValues& v, int generation, bool paper) {
  const HouseSheet g = HouseSheetOf(v);
  const int s = v.columnSpacing;
  PageFrame f = PlainFrame3(v, paper);
  const int x1 = g.xr - 3 * s - 8, x2 = g.xr - 6 * s + 4, x3 = g.xr - 9 * s + 16;
  f.InsertBefore(kTopOuterRule, kStripRule, RulingPen(v, x1, g.yt - 62, x1, g.yb - 9));
  f.InsertBefore(kTopOuterRule, kStripRule, RulingPen(v, x2, g.yt - 62, x2, g.yb - 9));
  f.InsertBefore(kTopOuterRule, kStripRule, RulingPen(v, x3, g.yt - 10, x3, g.yb - 9));
  EndLineAt(f, kTopStripRight, x2);
  // The branch and lineage texts as typed, in heavy glyphs.
  const auto column = [&](const QString& text, int x) {
    FrameText t;
    t.form = FrameText::Form::CellBlack;
    t.text = text;
    t.face = v.bookNameFont;
    t.x = x;
    t.y = g.yt + 20 - v.geneWidth;
    t.w = v.branchFontSize;
    t.h = int(v.branchFontSize * 2.5);
    t.cellWidth = 68;
    return t;
  };
  f.InsertBefore(kLowerFishTail, kBranchName, column(BranchNameWhole(v.branchName), g.xr - 4 * s + 28));
  f.InsertBefore(kLowerFishTail, kLineageColumn, column(v.lineageText, g.xr - 7 * s + 28));
  AddPlainBoxes(f, PlainBoxes(v, g, g.xr - 8 * s + 10, generation, paper), paper);
  return f;
}

// The older opening sheet: two strips (boxes and branch), band rules across
// the member area, the branch converted for the book's script and no
// lineage column; on a PDF page the fish tail keeps its paper form.
PageFrame PlainFrameOld(const HouseFrameValues& v, int generation, bool paper) {
  const HouseSheet g = HouseSheetOf(v);
  const int s = v.columnSpacing;
  PageFrame f = PlainFrame3(v, paper, true);
  const int x1 = g.xr - 3 * s - 8, x2 = g.xr - 6 * s + 4;
  f.InsertBefore(kTopOuterRule, kStripRule, RulingPen(v, x1, g.yt - 62, x1, g.yb - 9));
  f.InsertBefore(kTopOuterRule, kStripRule, RulingPen(v, x2, g.yt - 10, x2, g.yb - 9));
  EndLineAt(f, kTopStripRight, x1);
  AddPlainBandRules(f, v, g, x2);
  FrameText branch;
  branch.form = FrameText::Form::CellBlack;
  branch.text = v.Converted(BranchNameWhole(v.branchName));
  branch.face = v.bookNameFont;
  branch.x = g.xr - 3 * s - 2;
  branch.y = g.yt - 58;
  branch.w = v.branchFontSize;
  branch.h = int(v.branchFontSize * 2.5);
  branch.cellWidth = 68;
  f.InsertBefore(kLowerFishTail, kBranchName, branch);
  AddPlainBoxes(f, PlainBoxes(v, g, g.xr - 5 * s - 2, generation, paper), paper);
  return f;
}

// The older block and continuation sheets: the live ones with the band rules.
PageFrame PlainFrameOld3(const HouseFrameValues& v, bool paper) {
  PageFrame f = PlainFrame3(v, paper);
  const HouseSheet g = HouseSheetOf(v);
  AddPlainBandRules(f, v, g, g.xr - 8);
  return f;
}

}  // namespace

PageFrame HousePlainFrame(const HouseFrameValues& v, int generation) { return PlainFrame(v, generation, true); }
PageFrame HousePlainFramePdf(const HouseFrameValues& v, int generation) { return PlainFrame(v, generation, false); }
PageFrame HousePlainFrame2(const HouseFrameValues& v, int generation) { return PlainFrame2(v, generation, true); }
PageFrame HousePlainFrame2Pdf(const HouseFrameValues& v, int generation) {
  return PlainFrame2(v, generation, false);
}
PageFrame HousePlainFrame3(const HouseFrameValues& v) { return PlainFrame3(v, true); }
PageFrame HousePlainFrame3Pdf(const HouseFrameValues& v) { return PlainFrame3(v, false); }
PageFrame HousePlainFrameOld(const HouseFrameValues& v, int generation) { return PlainFrameOld(v, generation, true); }
PageFrame HousePlainFrameOldPdf(const HouseFrameValues& v, int generation) {
  return PlainFrameOld(v, generation, false);
}
PageFrame HousePlainFrameOld2(const HouseFrameValues& v, int generation) {
  return PlainFrame2(v, generation, true, true);
}
PageFrame HousePlainFrameOld2Pdf(const HouseFrameValues& v, int generation) {
  return PlainFrame2(v, generation, false, true);
}
PageFrame HousePlainFrameOld3(const HouseFrameValues& v) { return PlainFrameOld3(v, true); }
PageFrame HousePlainFrameOld3Pdf(const HouseFrameValues& v) { return PlainFrameOld3(v, false); }
