// The frames of the Ou styles of the printing-house book: the first
// sheet's frame with its fold and the branch column at the right edge, the
// data sheets' two rulings under the top, and the column sheets' grid.
// Each is an edit of the first sheet's frame by name.
#include <algorithm>

#include "pages/BookFrame.h"
#include "pages/SpreadFrame.h"
#include "styles/sujp/HouseFrames.h"
#include "print/GlyphWalk.h"

using namespace frame_element;
using namespace house_frame;

namespace {

// The branch column of the first data sheet: two column steps, three
// times, or twice when wide.
int OuBranchWidth(const HouseFrameValues& v) {
  const int d = 2 * v.columnSpacing;
  return d * (d >= 21 ? 2 : 3);
}

// Two rulings across both halves, at y1 and y2, the right pieces ending at `rightEnd`.
void SetOuRulings(PageFrame& f, const HouseFrameValues& v, const HouseSheet& g, int y1, int y2, int rightEnd) {
  f.RemoveGroup(kOuRuleTop);
  f.RemoveGroup(kOuRuleBelow);
  PageFrame rulings;
  for (const auto& [name, y] : {std::pair{kOuRuleTop, y1}, std::pair{kOuRuleBelow, y2}}) {
    rulings.Add(name.With(QStringLiteral(" left")), RulingPen(v, g.xl + 8, y, g.xc - g.f, y));
    rulings.Add(name.With(QStringLiteral(" right")), RulingPen(v, g.xc + g.f, y, rightEnd, y));
  }
  f.InsertBefore(kBottomOuterRule, rulings);
}

// The page numbers, put right after the fish tail.
void SetOuPageNumbers(PageFrame& f, const PageFrame& numbers) {
  f.Remove(kRightPageNumber);
  f.Remove(kLeftPageNumber);
  f.InsertBefore(kFoldText, numbers);
}

// The foot of the volume's column as the medium cell column sets it: its
// glyphs 2.25 sizes high, 2.05 sizes apart, in a 600-dot printer's units.
int OuVolumeFoot(const HouseFrameValues& v, int top) {
  const int n = int(GlyphCount(v.volumeText));
  if (n == 0) return top;
  const int h = v.volumeHeight;
  return top + ((n - 1) * int(2.05 * h) + int(2.25 * h)) * 72 / 600;
}

// The fold's texts begin 26 points below the volume as it is drawn (the
// volume's column measured from its size as a step would reach into them),
// and the book name shrinks until it ends above the fish tail.
void FitOuFold(PageFrame& f, const HouseFrameValues& v, int titleStep) {
  const FrameText* volume = f.Get<FrameText>(kVolume);
  const int below = volume ? OuVolumeFoot(v, volume->y) + 26 : 0;
  for (const FrameElementName& part : {kFoldText, kLineageText})
    if (FrameText* t = f.Get<FrameText>(part)) t->y = std::max(t->y, below);
  if (FrameText* t = f.Get<FrameText>(kBookTitle)) {
    t->h = TitleHeight(v, int(GlyphCount(t->text)), titleStep, t->y);
    t->step = TitleStep(v, titleStep, t->h);
  }
}

}  // namespace

PageFrame HouseOuDataFrame(const HouseFrameValues& v) {
  const HouseSheet g = HouseSheetOf(v);
  const int b = OuBranchWidth(v);
  const int xb = g.xr - 8 - b;
  PageFrame f = HouseFirstFrame(v, 1);
  f.Replace(kBranchColumnLine, RulingPen(v, xb, g.yt - 63, xb, g.yb - 8));
  f.Remove(kGenerationColumnLine);
  f.Remove(kTopStripLeft);
  f.Remove(kTopStripRight);
  SetOuRulings(f, v, g, g.yt, g.yt + 100, xb);
  f.RemoveGroup(kBandRuleLeft);
  f.RemoveGroup(kBandRuleRight);
  for (const FrameElementName& part : {kBranchName, kBranchNameRight, kBranchNameLeft}) f.Remove(part);
  PageFrame branch;
  AddBranchName(branch, v, g, xb, b);
  f.InsertBefore(kLowerFishTail, branch);
  RemoveLabelColumn(f);
  f.Remove(kTextColour);
  // One fish tail, the fold lines always drawn again over it.
  f.Remove(kFoldLinesAgain);
  f.Remove(kUpperFishTail);
  for (int k = 1; k <= 3; ++k) f.Remove(FishTailStroke(kUpperFishTail, k));
  f.Remove(kUpperFoldLinesAgain);
  PageFrame again;
  for (const int x : {g.xc - g.f, g.xc + g.f}) again.Add(kFoldLinesAgain, RulingPen(v, x, g.yt - 62, x, g.yb - 9));
  f.InsertBefore(kFoldText, again);
  PageFrame numbers;
  AddPageNumbers(numbers, v, g, false, v.hallPos);
  SetOuPageNumbers(f, numbers);
  if (FrameText* t = f.Get<FrameText>(kHallName)) {
    t->form = FrameText::Form::CellCompact;
    t->step = 15;
    t->h = int(v.bookNameWidth * 1.5);
  }
  if (FrameText* t = f.Get<FrameText>(kBookTitle)) t->text = v.bookName;
  FitOuFold(f, v, v.bookNameWordDiffer);
  return f;
}

PageFrame HouseOuDataFrame2(const HouseFrameValues& v) {
  const HouseSheet g = HouseSheetOf(v);
  PageFrame f = HouseOuDataFrame(v);
  f.Remove(kBranchColumnLine);
  for (const FrameElementName& part : {kBranchName, kBranchNameRight, kBranchNameLeft}) f.Remove(part);
  SetOuRulings(f, v, g, g.yt, g.yt + 100, g.xr - 8);
  PageFrame numbers;
  AddPageNumbers(numbers, v, g, true, v.hallPos);
  SetOuPageNumbers(f, numbers);
  return f;
}

PageFrame HouseOuColumnsFrame(const HouseFrameValues& v) {
  const HouseSheet g = HouseSheetOf(v);
  // The caller keeps 栏数 at 1 or more; a frame never divides by less.
  const int columns = std::max(1, v.juanTable);
  const int half = (v.geometry.frameWidth + 4) / 2;
  const int cw = (half - g.f) / columns;
  PageFrame f = HouseOuDataFrame2(v);
  SetOuRulings(f, v, g, g.yt - 10, g.yt + 130, g.xc + (columns - 1) * cw + 30);
  PageFrame separators;
  for (int i = 1; i < columns; ++i) {
    const int left = g.xl + i * cw + 8, right = g.xc + g.f + i * cw;
    separators.Add(kOuSeparator, RulingPen(v, left, g.yt + 130, left, g.yb - 8));
    separators.Add(kOuSeparator, RulingPen(v, right, g.yt + 130, right, g.yb - 8));
  }
  f.InsertBefore(kLowerFishTail, separators);
  // The same numeral on both halves, whatever the digits switch says.
  PageFrame numbers;
  if (!v.deletePage) {
    const QString n = PageNumeral(v, v.pageCounter + v.firstPageNumber - 1);
    spread_frame::AddFoldPageNumbers(numbers, {g.xc, g.f}, v.hallPos, v.dateWidth, v.geometry.frameWidth, n,
                                     v.pageSideCheck ? n : QString());
    if (FrameText* r = numbers.Get<FrameText>(kRightPageNumber)) {
      r->x = g.xc + g.f - 25;
      r->glyphsBack = 0;
    }
  }
  SetOuPageNumbers(f, numbers);
  f.Remove(kLineageText);
  if (FrameText* t = f.Get<FrameText>(kFoldText)) {
    t->x = g.xc + g.f - 25;
    t->glyphsBack = 0;
  }
  if (FrameText* t = f.Get<FrameText>(kBookTitle)) t->text = v.Converted(v.bookName);
  // The form's own step, hidden and 0 unless set, would put every glyph of
  // the name on one point: the configuration's step stands in for it.
  FitOuFold(f, v, v.bookNameSpacing > 0 ? v.bookNameSpacing : v.bookNameWordDiffer);
  return f;
}
