// The Su pages that are not variants of the base pages: the lineage-index
// pages, the simple-frame pages and the horizontal page.
#include <algorithm>
#include <cmath>

#include "pages/LegibleTextSize.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "styles/su/SuFrameElements.h"
#include "styles/su/SuFrameRenderer.h"
#include "styles/su/SuFrameVariants.h"

using namespace book_frame;
using namespace frame_element;
using namespace su_frame;

namespace {

FrameLine ThickAt(int width, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, FrameLine::Stroke::Thick, width};
}

FrameBox Outline(int left, int top, int right, int bottom, int width) {
  return {{left, top, right, bottom}, FrameBox::Form::Outline, 0, width};
}

// A black banner of the boxed fold strip: a six-point polygon from edge
// (from) across to the other side, notched at the middle m.
FrameFill Banner(int left, int right, int m, int edgeY, int sideY, int notchY) {
  return {{{left, edgeY}, {right, edgeY}, {right, sideY}, {m, notchY}, {left, sideY}, {left, edgeY}}};
}

FrameText Upward(const QString& text, int x, int y, int size, int foldWidth) {
  FrameText t;
  t.form = FrameText::Form::Upward;
  t.text = text;
  t.x = x;
  t.y = y;
  t.step = 15;
  t.count = 100;
  t.w = t.h = size;
  t.bottom = foldWidth;
  return t;
}

// The lineage-index pages' caption: only on the page a driver opened
// first, never a head's page number.
SuFramePage IndexCaption(SuFramePage page) {
  if (page.captionMode != 1) page.captionMode = 0;
  page.topPageNumber.clear();
  page.labelled = true;
  return page;
}

// The simple frame's label cell: its width, and the room its label keeps
// from the cell's rules either side and from the band's rules.
constexpr int kSimpleLabelCell = 43;
constexpr int kSimpleLabelSideGap = 2;
constexpr int kSimpleLabelBandGap = 6;

// The simple frame's labels, one per band in a cell kSimpleLabelCell points
// wide at x, the bands `step` apart from y1. A label is set at the name
// size, centred in its band; a name size at which it would be wider than
// its cell or taller than its band (a long label, a short page) sets it
// smaller, so that it stays off the rules, the wave row and the names
// beside it. Its cells set each glyph 2 x size device units square, in
// the printer's units on either face (a PDF page draws the cell in its
// printer form).
void AddSimpleLabels(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int x, int y1, int step) {
  constexpr int dpi = CPrintRX::kPrinterResolution;
  const auto glyphPoints = [](int size) { return (size * 2 * 72 + dpi - 1) / dpi; };
  for (int k = 0; k < 5; ++k) {
    const QString& label = page.labels[size_t(k)];
    if (label.isEmpty()) continue;
    const int glyphs = int(GlyphCount(label));
    const int size = LargestLegibleSizeThatFits(v.nameGlyph, dpi, [&](int s) {
      const int glyph = glyphPoints(s);
      return glyph <= kSimpleLabelCell - 2 * kSimpleLabelSideGap && glyph * glyphs <= step - 2 * kSimpleLabelBandGap;
    });
    FrameText t;
    t.form = FrameText::Form::CellNameSize;
    t.text = label;
    t.x = x;
    t.y = y1 + k * step + (step - glyphPoints(size) * glyphs) / 2;
    t.step = 15;
    t.count = 12;
    t.w = t.h = v.geneFontWidth;
    t.cellWidth = kSimpleLabelCell;
    t.nameSize = size;
    f.Add(Numbered(kLabel, k + 1), t);
  }
}

// The first page's address column, between the label column's rule and
// the frame line: the address is centred in it in the book name's glyphs,
// or smaller where those are wider than the column leaves them (3 points
// clear of either line), rather than across both lines.
constexpr int kSimpleAddressColumn = 43;
constexpr int kSimpleAddressClear = 3;

// The simple frame's lines between `left` and `right`: two thick frame
// lines, wave rows along the top and the bottom, the band rules (to
// `rulesEnd`) and the label column at the right edge; the first page of a
// run has an address column right of its labels.
void AddSimpleFrameBody(PageFrame& f, const SuFrameValues& v, const SuFramePage& page, int left, int right,
                        bool first, int rulesEnd) {
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int y0 = t - 71, step = (b - y0) / 5;
  f.Add(kLeftFrameLine, Thick(v, left, t - 74, left, b));
  f.Add(kRightFrameLine, Thick(v, right, t - 74, right, b));
  if (first) {
    f.Add(kAddressColumnRule, Thin(v, right - kSimpleAddressColumn, t - 74, right - kSimpleAddressColumn, b));
    f.Add(kLabelColumnRule, Thin(v, right - 86, t - 74, right - 86, b));
  }
  f.Add(kTopWaves, FrameWave{left - 2, t - kSimpleFrameWavesAboveTop, right - left, v.bodyGlyph, v.addressGlyph, b - 10});
  f.Add(kBottomWaves, FrameWave{left - 2, b - 3, right - left, v.bodyGlyph, v.addressGlyph, b - 10});
  for (int k = 1; k <= 4; ++k)
    f.Add(Numbered(kBandRule, k), Thin(v, left, y0 + k * step, rulesEnd, y0 + k * step));
  if (first) {
    AddSimpleLabels(f, v, page, right - 86, y0, step);
  } else if (page.labelled) {
    f.Add(kLabelColumnRule, Thin(v, right - 43, t - 74, right - 43, b));
    AddSimpleLabels(f, v, page, right - 43, y0, step);
  }
}

// The fold column of a simple-frame page holds, top to bottom, the book
// name, the volume, the date, the hall name's black box and the page
// number going up from under the frame's foot. Each stands at its stored
// position unless the one above would reach it (a longer book name, a
// fish tail stored above the name's end), and the box ends above the page
// number however low its stored place or long the name. Each text takes
// a glyph's advance per character, whatever its plane.
constexpr int kSimpleColumnGap = 6;

// The y of the book name down the fold column: its stored place
// (家谱名称位置 below TOP - 40), or lower where that would set its first glyph
// above the top wave row's cells, the frame's reach that the top-margin
// check keeps on the sheet. A PDF column hangs its first glyph its ascent
// above its y.
int SimpleTitleY(const SuFrameValues& v, int stored) {
  const int highest = v.geometry.topMargin - kSimpleFrameReachAboveTop + (v.pdf ? PdfCellAscent(v.bookNameGlyph) : 0);
  return std::max(stored, highest);
}

int FoldLength(const SuFrameValues& v, const QString& text, int size) {
  return int(GlyphCount(text)) * FoldGlyphAdvance(v, size);
}

// The top of the page number set upward from `numberY`, with a glyph of
// room to spare: the upward column's first glyph ends a little above its
// start.
int SimpleNumberTop(const SuFrameValues& v, const QString& number, int numberY) {
  return numberY - int(GlyphCount(number) + 1) * FoldGlyphAdvance(v, 55);
}

// The box's height for the hall name set at glyph size `glyph`, as
// AddHallBox draws it.
int HallBoxHeight(const SuFrameValues& v, bool extraGlyph, int glyph) {
  return v.glyphWidth(int(glyph * 1.21)) * int(GlyphCount(v.hallNameTyped) + (extraGlyph ? 1 : 0));
}
int HallBoxHeight(const SuFrameValues& v, bool extraGlyph) { return HallBoxHeight(v, extraGlyph, v.hallGlyph); }

// Where the texts under the fish tail begin: 50 points below it, or below
// the text above them (ending at `clearBelow`) where that reaches further
// down, but never so low that they, `length` points, run past `foot`. A
// fish tail stored below the column (an older folder's key.ini lacks it and
// the form's 300 mm stands in) moves up as the fitted fold strips of the
// other layouts move theirs.
int UnderTailTop(const SuFrameValues& v, int clearBelow, int length, int foot) {
  return std::max(std::min(v.fishTailY + 50, foot - length), clearBelow);
}

// What the hall name's box takes below the texts above it: its height at
// its own size and the gap before it; nothing without a hall name.
int HallBoxRoom(const SuFrameValues& v) {
  return v.hallNameTyped.isEmpty() ? 0 : kSimpleColumnGap + HallBoxHeight(v, true);
}

// Where the hall name's box stands below the texts above it (ending at
// `clearBelow`) and above the page number (beginning at `numberTop`): its
// top, and the glyph size it sets the name at.
struct HallBoxPlace {
  int top = 0;
  int glyph = 0;
};

// The box at its stored top where it ends above the page number, else
// moved up as far as the texts above leave it; where a long name leaves
// the box too little room even so, the name is set smaller until the box
// ends above the page number, which the box would otherwise cover.
HallBoxPlace PlaceHallBox(const SuFrameValues& v, int stored, int clearBelow, int numberTop) {
  const int highest = clearBelow + kSimpleColumnGap, lowestEnd = numberTop - kSimpleColumnGap;
  int glyph = v.hallGlyph;
  while (glyph > 1 && highest + HallBoxHeight(v, true, glyph) > lowestEnd) --glyph;
  return {std::max(std::min(stored, lowestEnd - HallBoxHeight(v, true, glyph)), highest), glyph};
}

// How far the hall name's box, a glyph and 25 points wide from 30 points
// inside the frame's fold side, reaches past that side.
int HallBoxPastFold(const SuFrameValues& v) { return v.glyphWidth(v.hallGlyph) - 5; }

// The hall name in white on a black box; `boxTop` its top, its glyphs of
// size `glyph`. The later pages' box is one glyph taller than the name,
// which stands half a glyph lower.
void AddHallBox(PageFrame& f, const SuFrameValues& v, int boxLeft, int boxRight, int boxTop, int textX, int textY,
                bool extraGlyph, int glyph) {
  if (v.hallNameTyped.isEmpty()) return;
  const int g1 = v.glyphWidth(int(glyph * 1.21));
  const int chars = int(GlyphCount(v.hallNameTyped)) + (extraGlyph ? 1 : 0);
  f.Add(kHallColour, FrameTextColour{QColor(255, 255, 255)});
  f.Add(kHallBox,
        FrameBox{{boxLeft, boxTop, boxRight, boxTop + g1 * chars}, FrameBox::Form::RoundFilled, 0, 1});
  f.Add(kHallName, FoldText(v.hallNameTyped, textX, textY + (extraGlyph ? g1 / 2 : 0), glyph, v.hallFont));
  f.Add(kHallColourEnd, FrameTextColour{QColor(0, 0, 0)});
}

// The address's glyph size in the first page's address column.
int SimpleAddressGlyph(const SuFrameValues& v) {
  constexpr int room = kSimpleAddressColumn - 2 * kSimpleAddressClear;
  return LargestLegibleSizeThatFits(v.bookNameGlyph, v.dpi, [&](int size) {
    return std::max(v.glyphWidth(size), v.pdf ? PdfGlyphWidth(size) : 0) <= room;
  });
}

// Where the book name begins down a back page's fold column: below the
// first back page's hall-name box at the head of the column.
int SimpleBackTitleY(const SuFrameValues& v, bool first) {
  const int t = v.geometry.topMargin;
  const int headBoxEnd = first && !v.hallNameTyped.isEmpty() ? t - 71 + HallBoxHeight(v, false) : t - 71;
  return SimpleTitleY(v, std::max(t + v.bookNameOffset - 40, headBoxEnd + kSimpleColumnGap));
}

// Where the fold column's texts above the page number end, top to bottom
// with their gaps: the book name, the volume (the first back page), the
// date and the hall name's box (at the head of the first back page's
// column instead).
int SimpleFoldEnd(const SuFrameValues& v, bool front, bool first) {
  if (front) {
    const int titleY = SimpleTitleY(v, v.geometry.topMargin + v.bookNameOffset - 40);
    const QString& dateText = first ? v.frontDate : v.frontDateTyped;
    return titleY + FoldLength(v, v.bookTitle, v.bookNameGlyph) + kSimpleColumnGap +
           FoldLength(v, dateText, v.dateGlyph) + HallBoxRoom(v);
  }
  return SimpleBackTitleY(v, first) + FoldLength(v, v.bookTitle, v.bookNameGlyph) + kSimpleColumnGap +
         (first ? VolumeLength(v) : 0) + FoldLength(v, v.backDateTyped, v.dateGlyph) + (first ? 0 : HallBoxRoom(v));
}

// The values whose fold-column texts fit between the top wave row and the
// page number: as given where they do; on a frame too short for them (a
// low 页面高度) the book name, volume, date and hall name are set smaller
// together, in proportion, none below the smallest legible size, rather
// than over one another and the page number.
SuFrameValues SimpleFoldFitted(const SuFrameValues& v, const QString& pageNumber, bool front, bool first) {
  const int numberTop = SimpleNumberTop(v, pageNumber, v.geometry.frameBottom + 17);
  const auto fits = [&](const SuFrameValues& w) { return SimpleFoldEnd(w, front, first) <= numberTop - kSimpleColumnGap; };
  if (v.bookNameGlyph <= 0 || fits(v)) return v;
  const int floor = SmallestLegibleHalfUnits(v.dpi);
  const auto sized = [&](int size) {
    SuFrameValues w = v;
    const auto scaled = [&](int glyph) {
      return std::max(std::min(glyph, floor), int(int64_t(glyph) * size / v.bookNameGlyph));
    };
    w.bookNameGlyph = size;
    w.volumeGlyph = scaled(v.volumeGlyph);
    w.dateGlyph = scaled(v.dateGlyph);
    w.hallGlyph = scaled(v.hallGlyph);
    return w;
  };
  return sized(LargestLegibleSizeThatFits(v.bookNameGlyph, v.dpi, [&](int size) { return fits(sized(size)); }));
}

}  // namespace

PageFrame SuFrontLineageIndexFrame(const SuFrameValues& v, SuFramePage page) {
  PageFrame f;
  const int top = v.geometry.topMargin, hight = v.geometry.frameBottom, out = v.lineOut, in = v.lineInter;
  const int x0 = v.geometry.frontMargin - 25, x1 = v.geometry.frontMargin + 30,
            x2 = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  f.Add(kFoldLine, ThickAt(out, x1, top - 68, x1, hight));
  f.Add(kInnerFoldLine, ThickAt(in, x1 + 5, top - 63, x1 + 5, hight - 5));
  f.Add(kInnerRightLine, ThickAt(in, x2 - 5, top - 63, x2 - 5, hight - 5));
  f.Add(kOuterRightLine, ThickAt(out, x2, top - 68, x2, hight));
  f.Add(kTopOuterRule, ThickAt(out, x1, top - 68, x2, top - 68));
  f.Add(kTopInnerRule, ThickAt(in, x1 + 5, top - 63, x2 - 5, top - 63));
  f.Add(kHeaderRule, ThickAt(in, x1 + 5, top - 15, x2 - 5, top - 15));
  f.Add(kBottomOuterRule, ThickAt(out, x1, hight, x2, hight));
  f.Add(kBottomInnerRule, ThickAt(in, x1 + 5, hight - 5, x2 - 5, hight - 5));
  if (!v.doubleFish) {
    const int bh = v.bookNameOffset, g = v.fishTailY;
    const int l = x0 + 5, r = x1 - 5, m = x0 + (r - l) / 2 + 5, b = hight - 5 - v.hallNameY;
    f.Add(kStripBox, Outline(x0, top - 68, x1, hight, out));
    f.Add(kTitleBox, Outline(l, top - 63, r, top + bh - 63, in));
    f.Add(kTitleBannerTop, Banner(l, r, m, top - 63, top - 33, top - 43));
    f.Add(kTitleBannerBottom, Banner(l, r, m, top + bh - 63, top + bh - 93, top + bh - 83));
    f.Add(kHallBox, Outline(l, b, r, hight - 5, in));
    f.Add(kHallBannerTop, Banner(l, r, m, b, b + 30, b + 20));
    f.Add(FishTailStroke(kHallBannerTop, 1), EraseStroke(l, b + 5, r, b + 5));
    f.Add(FishTailStroke(kHallBannerTop, 2), EraseStroke(l, b + 25, m, b + 15));
    f.Add(FishTailStroke(kHallBannerTop, 3), EraseStroke(m, b + 15, r, b + 25));
    f.Add(kHallBannerBottom, Banner(l, r, m, hight - 5, hight - 35, hight - 25));
    f.Add(FishTailStroke(kHallBannerBottom, 1), EraseStroke(l, hight - 10, r, hight - 10));
    f.Add(FishTailStroke(kHallBannerBottom, 2), EraseStroke(l, hight - 30, m, hight - 20));
    f.Add(FishTailStroke(kHallBannerBottom, 3), EraseStroke(m, hight - 20, r, hight - 30));
    f.Add(kVolumeBox, Outline(l, top + bh - 58, r, top + bh - 58 + g, in));
    f.Add(kDateBox, Outline(l, top + bh - 53 + g, r, b - 5, in));
    const int span = x1 - x0 - 10;
    f.Add(kBookTitle, CentredText(v.bookTitle, l, top - 33, v.bookNameGlyph, v.bookNameFont, span,
                                                v.bookNameGlyph, true));
    f.Add(kVolume,
          CentredText(v.volume, l, top + bh - 53, v.volumeGlyph, v.dateFont, span, v.bookNameGlyph, true));
    f.Add(kDate,
          CentredText(v.frontDate, l, top + bh - 53 + g, v.dateGlyph, v.dateFont, span, v.dateGlyph, true));
    f.Add(kHallName,
          CentredText(v.hallName, l, b + 35, v.hallGlyph, v.hallFont, span, v.bookNameGlyph, true));
  }
  page = IndexCaption(page);
  AddCaption(f, v, page, v.FrontTextRight(), 0);
  AddLabelBoxes(f, v, page, x2 - 40, top + 20, v.BandStep());
  const int chars = int(page.pageNumber.size());
  f.Add(kFootPageNumber, v.pageNumberLeft
                                                ? FootPageNumber(page.pageNumber, x1, hight + 10, false, chars)
                                                : FootPageNumber(page.pageNumber, x2, hight + 10, true, chars));
  return f;
}

PageFrame SuBackLineageIndexFrame(const SuFrameValues& v, SuFramePage page) {
  PageFrame f;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom, out = v.lineOut, in = v.lineInter;
  const int x0 = v.geometry.backMargin, xi = x0 + v.geometry.frameWidth - 10, xr = x0 + v.geometry.frameWidth + 20;
  const int xs = xi + 5, xe = xr + 20, m = xs + 22;
  f.Add(kOuterLeftLine, ThickAt(out, x0, t - 68, x0, b));
  f.Add(kOuterRightLine, ThickAt(out, xi, t - 68, xi, b));
  f.Add(kInnerLeftLine, ThickAt(in, x0 + 5, t - 63, x0 + 5, b - 5));
  f.Add(kInnerRightLine, ThickAt(in, xi - 5, t - 63, xi - 5, b - 5));
  f.Add(kTopOuterRule, ThickAt(out, x0, t - 68, xi, t - 68));
  f.Add(kTopInnerRule, ThickAt(in, x0 + 5, t - 63, xi - 5, t - 63));
  f.Add(kHeaderRule, ThickAt(in, x0 + 5, t - 15, xi - 5, t - 15));
  f.Add(kBottomOuterRule, ThickAt(out, x0, b, xi, b));
  f.Add(kBottomInnerRule, ThickAt(in, x0 + 5, b - 5, xi - 5, b - 5));
  if (!v.doubleFish) {
    const int n = v.bookNameOffset, fy = v.fishTailY, h = v.hallNameY;
    f.Add(kStripBox, Outline(xi, t - 68, xr + 25, b, out));
    f.Add(kTitleBox, Outline(xs, t - 63, xe, t - 63 + n, in));
    f.Add(kTitleBannerTop, Banner(xs, xe, m, t - 63, t - 33, t - 43));
    f.Add(kTitleBannerBottom, Banner(xs, xe, m, t + n - 63, t + n - 93, t + n - 83));
    f.Add(kHallBox, Outline(xs, b - 5 - h, xe, b - 5, in));
    f.Add(kHallBannerTop, Banner(xs, xe, m, b - 5 - h, b - h + 25, b - h + 15));
    f.Add(FishTailStroke(kHallBannerTop, 1), EraseStroke(xs, b - h, xe, b - h));
    f.Add(FishTailStroke(kHallBannerTop, 2), EraseStroke(xs, b - h + 20, m, b - h + 10));
    f.Add(FishTailStroke(kHallBannerTop, 3), EraseStroke(m, b - h + 10, xe, b - h + 20));
    f.Add(kHallBannerBottom, Banner(xs, xe, m, b - 5, b - 35, b - 25));
    f.Add(FishTailStroke(kHallBannerBottom, 1), EraseStroke(xs, b - 10, xe, b - 10));
    f.Add(FishTailStroke(kHallBannerBottom, 2), EraseStroke(xs, b - 30, m, b - 20));
    f.Add(FishTailStroke(kHallBannerBottom, 3), EraseStroke(m, b - 20, xe, b - 30));
    f.Add(kVolumeBox, Outline(xs, t + n - 58, xe, t + n + fy - 58, in));
    f.Add(kDateBox, Outline(xs, t + n + fy - 53, xe, b - h - 10, in));
    f.Add(kBookTitle,
          CentredText(v.bookTitle, xs, t - 33, v.bookNameGlyph, v.bookNameFont, 45, v.bookNameGlyph, false));
    f.Add(kVolume,
          CentredText(v.volume, xs, t + n - 53, v.volumeGlyph, v.dateFont, 45, v.bookNameGlyph, false));
    f.Add(kDate,
          CentredText(v.frontDate, xs, t + n + fy - 53, v.dateGlyph, v.dateFont, 45, v.dateGlyph, false));
    f.Add(kHallName,
          CentredText(v.hallName, xs, b - h + 30, v.hallGlyph, v.hallFont, 45, v.bookNameGlyph, false));
  }
  page = IndexCaption(page);
  AddCaption(f, v, page, v.BackTextRight(), 0);
  AddLabelBoxes(f, v, page, xr - 70, t + 20, v.BandStep());
  f.Add(kFootPageNumber, v.pageNumberLeft ? FootPageNumber(page.pageNumber, xi, b + 10, true, 0)
                                                             : FootPageNumber(page.pageNumber, x0, b + 10, false, 0));
  return f;
}

PageFrame SuFrontSimpleFrame(const SuFrameValues& given, const SuFramePage& page, bool first) {
  PageFrame f;
  const SuFrameValues v = SimpleFoldFitted(given, page.pageNumberNumerals, true, first);
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int i = v.geometry.frontMargin + 30, o = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  AddSimpleFrameBody(f, given, page, i, o, first, first ? o - 43 : o);
  const int titleY = SimpleTitleY(v, t + v.bookNameOffset - 40);
  FrameText title = FoldText(v.bookTitle, i - 15, titleY, v.bookNameGlyph, v.bookNameFont);
  title.glyphsBack = 1;
  title.measureSize = v.bookNameGlyph;
  f.Add(kBookTitle, title);
  if (first) {
    const int addressGlyph = SimpleAddressGlyph(given);
    f.Add(kAddress, CentredText(v.address, o - kSimpleAddressColumn, t + v.addressY - 40, addressGlyph, v.bookNameFont,
                                kSimpleAddressColumn, addressGlyph, true));
  }
  FrameText number = Upward(page.pageNumberNumerals, i - 15, b + 17, 55, v.geometry.frameWidth);
  number.glyphsBack = 1;
  number.measureSize = given.dateGlyph;
  f.Add(kFoldPageNumber, number);
  const QString& dateText = first ? v.frontDate : v.frontDateTyped;
  const int titleEnd = titleY + FoldLength(v, v.bookTitle, v.bookNameGlyph);
  const int numberTop = SimpleNumberTop(v, page.pageNumberNumerals, b + 17);
  const int dateY = UnderTailTop(v, titleEnd + kSimpleColumnGap, FoldLength(v, dateText, v.dateGlyph) + HallBoxRoom(v),
                                 numberTop - kSimpleColumnGap);
  FrameText date = FoldText(dateText, i - 15, dateY, v.dateGlyph, v.dateFont);
  date.glyphsBack = 1;
  date.measureSize = v.dateGlyph;
  f.Add(kDate, date);
  const HallBoxPlace box = PlaceHallBox(v, t + v.hallNameY - 71, dateY + FoldLength(v, dateText, v.dateGlyph), numberTop);
  AddHallBox(f, v, i - 30 - HallBoxPastFold(v), i - 5, box.top, i - 15, box.top + 5, true, box.glyph);
  if (FrameText* hall = f.Get<FrameText>(kHallName)) {
    hall->glyphsBack = 1;
    hall->measureSize = box.glyph;
  }
  return f;
}

PageFrame SuBackSimpleFrame(const SuFrameValues& given, const SuFramePage& page, bool first) {
  PageFrame f;
  const SuFrameValues v = SimpleFoldFitted(given, page.pageNumberNumerals, false, first);
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int x0 = v.geometry.backMargin, xi = x0 + v.geometry.frameWidth - 10;
  AddSimpleFrameBody(f, given, page, x0, xi, first, xi);
  // The first back page sets the hall name's box at the head of the
  // column, above the book name.
  const int titleY = SimpleBackTitleY(v, first);
  f.Add(kBookTitle, FoldText(v.bookTitle, first ? xi + 10 : xi + 15, titleY, v.bookNameGlyph, v.bookNameFont));
  const int titleEnd = titleY + FoldLength(v, v.bookTitle, v.bookNameGlyph);
  const int numberTop = SimpleNumberTop(v, page.pageNumberNumerals, b + 17);
  // The first back page has its hall name at the head of the column.
  const int underTail = (first ? VolumeLength(v) : 0) + FoldLength(v, v.backDateTyped, v.dateGlyph) +
                        (first ? 0 : HallBoxRoom(v));
  const int volumeY = UnderTailTop(v, titleEnd + kSimpleColumnGap, underTail, numberTop - kSimpleColumnGap);
  int volumeLength = 0;
  if (first) {
    f.Add(kAddress, CentredText(v.address, xi - 58, t + v.addressY - 40, given.bookNameGlyph, v.bookNameFont,
                                             50, given.bookNameGlyph, true));
    f.Add(kVolume, FoldText(v.volume, xi + 5, volumeY, v.volumeGlyph, v.dateFont));
    volumeLength = VolumeLength(v);
  }
  f.Add(kFoldPageNumber, Upward(page.pageNumberNumerals, first ? xi + 8 : xi + 15, b + 17, 55, v.geometry.frameWidth));
  const int dateY = volumeY + volumeLength;
  f.Add(kDate, FoldText(v.backDateTyped, first ? xi + 10 : xi + 15, dateY, v.dateGlyph, v.dateFont));
  const int boxRight = xi + 30 + HallBoxPastFold(v);
  if (first) {
    AddHallBox(f, v, xi + 5, boxRight, t - 71, xi + 15, t - 66, false, v.hallGlyph);
  } else {
    const HallBoxPlace box =
        PlaceHallBox(v, t + v.hallNameY - 71, dateY + FoldLength(v, v.backDateTyped, v.dateGlyph), numberTop);
    AddHallBox(f, v, xi + 5, boxRight, box.top, xi + 15, box.top + 5, true, box.glyph);
  }
  return f;
}

int SuSimpleFrameFoldReach(const SuFrameValues& v) {
  // Each text a glyph of its size wide, set outwards from `inside` points
  // inside the fold side.
  int reach = 0;
  const auto text = [&](bool shown, int width, int inside) {
    if (shown) reach = std::max(reach, width - inside);
  };
  text(!v.bookTitle.isEmpty(), v.glyphWidth(v.bookNameGlyph), 15);
  text(!v.frontDate.isEmpty() || !v.backDate.isEmpty(), v.glyphWidth(v.dateGlyph), 15);
  text(!v.volume.isEmpty(), v.glyphWidth(v.volumeGlyph), 25);
  // A front page's number goes up in glyphs of 55, set back by a date
  // glyph in its printer form.
  text(!v.noPageNumber, PrinterFormWidth(v.glyphWidth(v.dateGlyph), v.pdf), 15);
  text(!v.noPageNumber, v.glyphWidth(55), 15);
  text(!v.hallNameTyped.isEmpty(), HallBoxPastFold(v), 0);
  return reach;
}

namespace {

// The horizontal page's title column: its width from the left frame line,
// where its texts begin, and the room they keep from the rule on its right
// (the label column's names stand beyond it).
constexpr int kHorizontalTitleColumn = 35;
constexpr int kHorizontalTitleInset = 5;
constexpr int kHorizontalTitleGap = 2;

// A title-column text's glyph size: its own where a glyph of it is no
// wider than the column leaves it, else the largest that is (none below the
// smallest legible size), rather than over the rule and the names beside
// it. A PDF column sets its glyphs a fifth of their size wide.
int HorizontalTitleGlyph(const SuFrameValues& v, int size) {
  constexpr int room = kHorizontalTitleColumn - kHorizontalTitleInset - kHorizontalTitleGap;
  return LargestLegibleSizeThatFits(size, v.dpi, [&](int s) {
    return std::max(v.glyphWidth(s), v.pdf ? PdfGlyphWidth(s) : 0) <= room;
  });
}

// How far down the title column a text of `size` reaches as the surface
// steps its glyphs, unrounded: a printer's step is seldom whole points, and
// fifteen glyphs each most of a point longer than the whole-point advance
// set the range's last glyph on the frame's foot rule.
int HorizontalTitleLength(const SuFrameValues& v, const QString& text, int size) {
  return int(std::ceil(double(GlyphCount(text)) * FoldGlyphStep(v, size)));
}

// The title and the generation range as the title column sets them: their
// sizes, where the title begins and where it ends.
struct HorizontalTitlePlace {
  int titleGlyph = 0;
  int spanGlyph = 0;
  int titleY = 0;
  int titleEnd = 0;
};

HorizontalTitlePlace PlaceHorizontalTitle(const SuFrameValues& v, int titleGlyph, int spanGlyph) {
  // On either face the title's first glyph stands under the top rule
  // (4 points wide at TOP - 71), not on or above it.
  const int t = v.geometry.topMargin;
  const int stored = t + v.bookNameOffset - 71;
  const int titleY = v.pdf ? PdfBelowRule(t - 69, stored, titleGlyph) : std::max(stored, t - 69 + 2);
  return {titleGlyph, spanGlyph, titleY, titleY + HorizontalTitleLength(v, v.bookTitleTyped, titleGlyph)};
}

// The title column's texts at their column-fitted sizes where the
// generation range, under the title, ends above the frame's foot; on a
// frame too low for them (a low 页面高度) the title and the range are set
// smaller together, in proportion, none below the smallest legible size,
// rather than the range running across the foot rule and off the frame.
HorizontalTitlePlace FitHorizontalTitle(const SuFrameValues& v, const QString& span) {
  const int titleGlyph = HorizontalTitleGlyph(v, v.bookNameGlyph), spanGlyph = HorizontalTitleGlyph(v, v.dateGlyph);
  const int foot = v.geometry.frameBottom - kSimpleColumnGap;
  const auto fits = [&](const HorizontalTitlePlace& p) {
    return p.titleEnd + kSimpleColumnGap + HorizontalTitleLength(v, span, p.spanGlyph) <= foot;
  };
  const HorizontalTitlePlace given = PlaceHorizontalTitle(v, titleGlyph, spanGlyph);
  if (titleGlyph <= 0 || fits(given)) return given;
  const int floor = SmallestLegibleHalfUnits(v.dpi);
  const auto sized = [&](int size) {
    const int scaled = std::max(std::min(spanGlyph, floor), int(int64_t(spanGlyph) * size / titleGlyph));
    return PlaceHorizontalTitle(v, size, scaled);
  };
  return sized(LargestLegibleSizeThatFits(titleGlyph, v.dpi, [&](int size) { return fits(sized(size)); }));
}

}  // namespace

PageFrame SuHorizontalFrame(const SuFrameValues& v, const SuFramePage& page) {
  PageFrame f;
  const int t = v.geometry.topMargin, b = v.geometry.frameBottom;
  const int s = v.geometry.frontMargin, o = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  const int y0 = t - 71, step = (b - y0) / 5;
  f.Add(kLeftFrameLine, Thick(v, s, t - 71, s, b));
  f.Add(kRightFrameLine, Thick(v, o, t - 71, o, b));
  f.Add(kTopOuterRule, Thick(v, s, t - 71, o, t - 71));
  f.Add(kBottomOuterRule, Thick(v, s, b, o, b));
  const int rulesFrom = page.labelled ? s + kHorizontalTitleColumn : s;
  if (page.labelled) {
    f.Add(kTitleColumnRule, Thin(v, s + kHorizontalTitleColumn, t - 71, s + kHorizontalTitleColumn, b));
    f.Add(kLabelColumnRule, Thin(v, s + 70, t - 71, s + 70, b));
  }
  for (int k = 1; k <= 4; ++k)
    f.Add(Numbered(kBandRule, k), Thin(v, rulesFrom, y0 + k * step, o, y0 + k * step));
  if (page.labelled) {
    const int x = s + kHorizontalTitleInset;
    const QString span = v.frontDateTyped + page.labels[0] + QStringLiteral("至") + page.labels[4];
    const HorizontalTitlePlace title = FitHorizontalTitle(v, span);
    f.Add(kBookTitle, FoldText(v.bookTitleTyped, x, title.titleY, title.titleGlyph, v.bookNameFont));
    // The date and the generation range follow the title in its column,
    // below the stored fish-tail place or the title's end, whichever is lower.
    f.Add(kDate, FoldText(span, x,
                          UnderTailTop(v, title.titleEnd + kSimpleColumnGap, HorizontalTitleLength(v, span, title.spanGlyph),
                                       b - kSimpleColumnGap),
                          title.spanGlyph, v.dateFont));
  }
  const bool odd = page.counter % 2 != 0;
  f.Add(kFootPageNumber,
        FootPageNumber(QString::number(page.counter), odd ? s : o, b + 10, !odd, 0));
  return f;
}
