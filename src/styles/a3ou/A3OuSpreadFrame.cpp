#include "styles/a3ou/A3OuSpreadFrame.h"

#include <algorithm>

#include "pages/BookFrame.h"
#include "pages/SpreadFramePdf.h"
#include "print/GlyphWalk.h"

using namespace frame_element;
using namespace spread_frame;

namespace {

FrameLine SpreadPen(int x1, int y1, int x2, int y2, int width) {
  return StrokeLine(FrameLine::Stroke::Pen, width, x1, y1, x2, y2);
}

FrameLine SpreadWhite(int x1, int y1, int x2, int y2, int width) {
  return StrokeLine(FrameLine::Stroke::White, width, x1, y1, x2, y2);
}

// The branch-name column from `xs` to the inner right rule: the band rules
// erased across it, its line, the inner rule drawn again over the erasures,
// and the name centred in `span` points from `textX`, its glyphs no wider
// than the column (a glyph of size s is s x 2 x 72 / 600 points wide), a
// point clear of its rules either side: a larger frame text size would set
// it over them.
int BranchNameGlyph(const A3OuFrameValues& v, int span) { return std::min(v.frameGlyph, (span - 2) * 600 / 144); }

void AddBranchColumn(PageFrame& f, const A3OuFrameValues& v, int xs, int textX, int span) {
  const int R = v.Right(), T = v.geometry.topMargin, B = v.geometry.frameBottom;
  const int nameY = T + v.nameBandDepth;
  f.Add(kBranchColumnTopErase, SpreadWhite(xs, v.topBandY, R - 8, v.topBandY, 20));
  f.Add(kBranchColumnNameErase, SpreadWhite(xs, nameY, R - 8, nameY, 20));
  f.Add(kBranchColumnLine, SpreadPen(xs, T - 63, xs, B - 8, 8));
  f.Add(kBranchColumnInnerLine, StrokeLine(FrameLine::Stroke::Thick, v.lineInter, R - 8, T - 63, R - 8, B - 8));
  const int glyph = BranchNameGlyph(v, span);
  FrameText name = book_frame::FoldText(v.branchName, textX, T - 58, glyph, v.bookNameFont);
  name.centreSpan = span;
  name.measureSize = glyph;
  f.Add(kBranchName, name);
}

// A fold text in the form of the A4 book's fold column: glyphs 1.5 times
// as tall as wide, so that they stand apart down the column.
FrameText FoldText(const QString& text, const A3OuFrameValues& v, int y, bool right) {
  FrameText t = FoldColumn(text, v.dateFont, v.Fold(), y, v.dateGlyph, right);
  t.h = int(v.dateGlyph * 1.5);
  return t;
}

// The text right of the fold's centre under the volume: the generation in
// 普通欧式, else the front date.
QString RightFoldText(const A3OuFrameValues& v, const A3OuSpreadPage& page) {
  return v.style == 0 ? QStringLiteral("   ") + A3OuGenerationLabel(v, page.generation) : v.frontDate;
}

// The values with the fold's fish tail and hall name placed, and its texts
// sized, for the headings this sheet prints: the stored places where they
// leave every text room, else moved, else the texts set smaller; past the
// smallest size what the fold leaves out goes to `hold`.
A3OuFrameValues WithFoldFitted(const A3OuFrameValues& in, const A3OuSpreadPage& page, SpreadFoldHold& hold) {
  SpreadFoldTexts t;
  t.bookName = in.bookName;
  t.volume = in.volume;
  t.hallName = in.hallName;
  t.underVolume = {RightFoldText(in, page)};
  if (in.twoPageNumbers) t.underVolume << in.backDate;
  const bool lowerTail = in.fish == u"1";
  if (in.chineseDigits && !in.noPageNumber) {
    const A3OuSpreadNumbers numbers = A3OuSpreadPageNumbers(in, page.sheet);
    t.numbers = {numbers.right, in.twoPageNumbers ? numbers.left : QString()};
    t.numbersAbove = lowerTail ? 36 : 0;
  }
  t.lowerTailDepth = lowerTail ? 36 : 0;
  t.bookNameTop = in.geometry.topMargin + in.bookNameDepth - 5;
  t.cellStep = in.bookNameStep;
  t.cellGlyph = in.bookNameGlyph;
  t.cellHeight = in.bookNameHeight;
  t.volumeWidth = in.volumeWidth;
  t.volumeHeight = in.volumeHeight;
  t.dateGlyph = in.dateGlyph;
  t.setting = in.pdf ? FoldTextSetting::PdfFromTop : FoldTextSetting::PrinterColumn;
  hold = HoldSpreadFold(t, {in.fishTailY, in.hallNameY}, in.geometry.frameBottom);
  const FoldStripFit& fit = hold.fit;
  const SpreadFoldSizes sizes = ScaledFoldSizes(t, fit.scale);
  A3OuFrameValues v = in;
  v.fishTailY = fit.places.fishTailY;
  v.hallNameY = fit.places.hallNameY;
  v.bookNameStep = sizes.cellStep;
  v.bookNameGlyph = sizes.cellGlyph;
  v.bookNameHeight = sizes.cellHeight;
  v.volumeWidth = sizes.volumeWidth;
  v.volumeHeight = sizes.volumeHeight;
  v.dateGlyph = sizes.dateGlyph;
  return v;
}

// The fold's texts and page numbers, top to bottom as the spread draws them.
void AddFold(PageFrame& f, const A3OuFrameValues& stored, const A3OuSpreadPage& page) {
  SpreadFoldHold hold;
  const A3OuFrameValues v = WithFoldFitted(stored, page, hold);
  const auto leftOut = [&hold](size_t k) { return k < hold.underVolumeLeftOut.size() && hold.underVolumeLeftOut[k]; };
  const Fold fold = v.Fold();
  const int F = v.fishTailY, H = v.hallNameY, T = v.geometry.topMargin;
  AddFishTail(f, kUpperFishTail, fold, F, true, FishTailShape{36, 23, 25});
  if (v.fish == u"0") AddFoldLines(f, fold, T, v.geometry.frameBottom, v.lineInter);
  // The fold texts follow the volume, whose length is reckoned in its
  // glyph height at 600 dpi.
  const int volumeLength = (v.volumeHeight * 2 * 72 / 600) * int(GlyphCount(v.volume)) + 26;
  const int textY = F + volumeLength + 35;
  const QString right = RightFoldText(v, page);
  // What the fold cannot hold even at its smallest size is left out whole
  // and named by its heading (the generation is the run's own).
  const auto underVolume = [&](const QString& text, bool onRight, size_t k, const char16_t* field) {
    FrameText t = FoldText(text, v, textY, onRight);
    NameFoldTextByHeading(t, field, leftOut(k));
    return t;
  };
  f.Add(kRightFoldText, underVolume(right, true, 0, v.style == 0 ? nullptr : book_frame::kFrontDateField));
  if (v.twoPageNumbers) f.Add(kLeftFoldText, underVolume(v.backDate, false, 1, book_frame::kBackDateField));
  f.Add(kHallName, FoldCell(FrameText::Form::CellMarked, v.hallName, v.hallFont, fold, H, v.bookNameStep,
                            v.bookNameGlyph, v.bookNameHeight));
  FrameText title = FoldCell(FrameText::Form::CellMarked, v.bookName, v.bookNameFont, fold, T + v.bookNameDepth - 5,
                             v.bookNameStep, v.bookNameGlyph, v.bookNameHeight);
  CutFoldBookName(title, hold.bookNameGlyphs);
  f.Add(kBookTitle, title);
  FrameText volume = FoldCell(FrameText::Form::CellMedium, v.volume, v.bookNameFont, fold, F + 35, 15, v.volumeWidth,
                              v.volumeHeight);
  if (hold.volumeLeftOut) NameFoldTextByHeading(volume, book_frame::kVolumeField, true);
  f.Add(kVolume, volume);
  const bool lowerTail = v.fish == u"1";
  if (lowerTail) {
    AddFishTail(f, kLowerFishTail, fold, H, false, FishTailShape{36, 23, 25});
    AddFoldLines(f, fold, T, v.geometry.frameBottom, v.lineInter);
  }
  if (v.noPageNumber) return;
  const A3OuSpreadNumbers numbers = A3OuSpreadPageNumbers(v, page.sheet);
  if (!v.chineseDigits) {
    AddFootPageNumbers(f, fold, v.geometry.frameBottom, numbers.right, numbers.left);
  } else {
    AddFoldPageNumbers(f, fold, lowerTail ? H - 36 : H, v.dateGlyph, v.geometry.frameWidth, numbers.right,
                       v.twoPageNumbers ? numbers.left : QString());
  }
}

// The printer's branch column: from R - 64 to the inner right rule.
int WideColumnLeft(int R) { return R - 64; }

// The spread frame as the printer draws it, the branch column 56 points wide.
PageFrame WideSpread(const A3OuFrameValues& v, const A3OuSpreadPage& page) {
  const int L = v.geometry.frontMargin, T = v.geometry.topMargin, B = v.geometry.frameBottom, R = v.Right();
  const Fold fold = v.Fold();
  PageFrame f;
  const BorderWidths widths{v.lineOut, v.lineInter};
  AddBorderSides(f, L, R, T, B, widths);
  AddBorderRules(f, L, R, T, B, widths);
  const int nameY = T + v.nameBandDepth;
  f.Add(kLeftTopBandRule, SpreadPen(L + 8, v.topBandY, fold.Left(), v.topBandY, v.lineInter));
  f.Add(kRightTopBandRule, SpreadPen(fold.Right(), v.topBandY, R - 8, v.topBandY, v.lineInter));
  f.Add(kLeftNameBandRule, SpreadPen(L + 8, nameY, fold.Left(), nameY, v.lineInter));
  f.Add(kRightNameBandRule, SpreadPen(fold.Right(), nameY, R - 8, nameY, v.lineInter));
  if (page.branchColumn) AddBranchColumn(f, v, WideColumnLeft(R), R - 63, 55);
  AddFold(f, v, page);
  return f;
}

// The short-line twin's branch column: (h - 30) / 8 points wide, a short
// line's slot, the name centred in it.
int NarrowColumnWidth(const A3OuFrameValues& v) { return (v.Half() - 30) / 8; }

void NarrowBranchColumn(PageFrame& f, const A3OuFrameValues& v) {
  const int k = NarrowColumnWidth(v), xs = v.Right() - 8 - k;
  for (const FrameElementName& name : {kBranchColumnTopErase, kBranchColumnNameErase})
    if (FrameLine* erase = f.Get<FrameLine>(name)) erase->from.x = xs;
  if (FrameLine* line = f.Get<FrameLine>(kBranchColumnLine)) line->from.x = line->to.x = xs;
  if (FrameText* name = f.Get<FrameText>(kBranchName)) {
    name->x = xs;
    name->centreSpan = k;
    if (const int glyph = BranchNameGlyph(v, k); glyph != name->w) {
      name->w = name->measureSize = glyph;
      name->h = int(glyph * 1.5);
    }
  }
}

PageFrame Finished(PageFrame f, const A3OuFrameValues& v) {
  if (v.pdf) A3OuPdfForm(f);
  return f;
}

}  // namespace

int A3OuBranchColumnLeft(const A3OuFrameValues& v) {
  return v.shortLine ? v.Right() - 8 - NarrowColumnWidth(v) : WideColumnLeft(v.Right());
}

PageFrame A3OuSpreadFrame(const A3OuFrameValues& v, const A3OuSpreadPage& page) {
  if (v.shortLine) return A3OuSpreadFrameShortLine(v, page);
  return Finished(WideSpread(v, page), v);
}

PageFrame A3OuSpreadFrameShortLine(const A3OuFrameValues& v, const A3OuSpreadPage& page) {
  PageFrame f = WideSpread(v, page);
  NarrowBranchColumn(f, v);
  return Finished(std::move(f), v);
}

PageFrame A3OuSpreadFramePdfSingleNumber(const A3OuFrameValues& v, const A3OuSpreadPage& page) {
  A3OuFrameValues arabic = v;
  arabic.chineseDigits = false;
  PageFrame f = WideSpread(arabic, page);
  f.Remove(kLeftPageNumber);
  f.Remove(kRightPageNumber);
  if (!v.noPageNumber) {
    const Fold fold = v.Fold();
    const QString number = QString::number(v.firstPageNumber + page.sheet - 1);
    if (v.leftPageNumber) {
      f.Add(kLeftPageNumber, book_frame::FootPageNumber(number, fold.Left() - 5, v.geometry.frameBottom + 10, true,
                                                        int(number.size())));
    } else {
      FrameText right = book_frame::FootPageNumber(number, fold.Right() + 5, v.geometry.frameBottom + 10, false);
      right.measureSize = 0;
      f.Add(kRightPageNumber, right);
    }
  }
  A3OuPdfForm(f);
  return f;
}

void A3OuPdfForm(PageFrame& f) {
  PdfForm form;
  form.keepStrokes = true;
  form.columnsFromTop = true;
  ApplyPdfForm(f, form);
}
