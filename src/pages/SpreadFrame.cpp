#include "pages/SpreadFrame.h"

#include <algorithm>
#include <cmath>

#include "pages/BookFrame.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"

using namespace frame_element;

namespace spread_frame {

FrameLine StrokeLine(FrameLine::Stroke stroke, int width, int x1, int y1, int x2, int y2) {
  return {{x1, y1}, {x2, y2}, stroke, width};
}

namespace {

FrameLine ThickLine(int x1, int y1, int x2, int y2, int width) {
  return StrokeLine(FrameLine::Stroke::Thick, width, x1, y1, x2, y2);
}

}  // namespace

void AddBorderSides(PageFrame& f, int x0, int x2, int top, int bottom, BorderWidths w) {
  const int in = -kSheetFrameReach.besideSides, up = kSheetFrameReach.aboveTop;
  f.Add(kOuterLeftLine, ThickLine(x0 + in, top - up, x0 + in, bottom - 3, w.out));
  f.Add(kInnerLeftLine, ThickLine(x0 + 8, top - 63, x0 + 8, bottom - 8, w.inter));
  f.Add(kInnerRightLine, ThickLine(x2 - 8, top - 63, x2 - 8, bottom - 8, w.inter));
  f.Add(kOuterRightLine, ThickLine(x2 - in, top - up, x2 - in, bottom - 3, w.out));
}

void AddBorderRules(PageFrame& f, int x0, int x2, int top, int bottom, BorderWidths w) {
  const int in = -kSheetFrameReach.besideSides, up = kSheetFrameReach.aboveTop;
  f.Add(kTopOuterRule, ThickLine(x0 + in, top - up, x2 - in, top - up, w.out));
  f.Add(kTopInnerRule, ThickLine(x0 + 8, top - 63, x2 - 8, top - 63, w.inter));
  f.Add(kBottomOuterRule, ThickLine(x0 + in, bottom - 3, x2 - in, bottom - 3, w.out));
  f.Add(kBottomInnerRule, ThickLine(x0 + 8, bottom - 8, x2 - 8, bottom - 8, w.inter));
}

void AddFoldLines(PageFrame& f, const Fold& fold, int top, int bottom, int lineInter) {
  for (const int x : {fold.Left(), fold.Right()})
    f.Add(kFoldLine, StrokeLine(FrameLine::Stroke::Pen, lineInter, x, top - 62, x, bottom - 9));
}

void AddFishTail(PageFrame& f, const FrameElementName& name, const Fold& fold, int y, bool down, FishTailShape shape) {
  const int d = down ? 1 : -1;
  const int l = fold.Left(), r = fold.Right(), c = fold.centre;
  const int deep = y + d * shape.depth, notch = y + d * shape.notch;
  f.Add(name, FrameFill{{{l, y}, {r, y}, {r, deep}, {c, notch}, {l, deep}, {l, y}}});
  const auto white = [&shape](int x1, int y1, int x2, int y2) {
    return StrokeLine(FrameLine::Stroke::White, shape.whiteWidth, x1, y1, x2, y2);
  };
  f.Add(FishTailStroke(name, 1), white(l, y + d * 3, r, y + d * 3));
  f.Add(FishTailStroke(name, 2), white(l, deep - d * 3, c, notch - d * 3));
  f.Add(FishTailStroke(name, 3), white(c, notch - d * 3, r, deep - d * 3));
}

namespace {

// How many printer dots (600 an inch, whatever the surface) a cell form sets
// its glyphs wide for each unit of the width it is given: the font's width
// is 1.5, 2 or 2.25 w, and a full-width glyph is set twice the font's width.
double CellGlyphDotsPerWidth(FrameText::Form form) {
  switch (form) {
    case FrameText::Form::Cell: return 2 * 1.5;
    case FrameText::Form::CellMediumApart: return 2 * 2.0;
    default: return 2 * 2.25;
  }
}

}  // namespace

double CellGlyphPoints(FrameText::Form form, int w) { return w * CellGlyphDotsPerWidth(form) * 72 / 600; }

int FoldCellGlyphWidth(FrameText::Form form, int w, int cellWidth) {
  const int room = cellWidth - 2 * (cellWidth / 10);
  const int widest = int(room * 600 / (72 * CellGlyphDotsPerWidth(form)));
  return std::min(w, std::max(1, widest));
}

FrameText FoldCell(FrameText::Form form, const QString& text, const QString& face, const Fold& fold, int y, int step,
                   int w, int h) {
  w = FoldCellGlyphWidth(form, w, 2 * fold.half);
  FrameText t;
  t.form = form;
  t.text = text;
  t.face = face;
  t.x = fold.Left();
  t.y = y;
  t.step = step;
  t.w = w;
  t.h = h;
  t.cellWidth = 2 * fold.half;
  return t;
}

FrameText FoldColumn(const QString& text, const QString& face, const Fold& fold, int y, int size, bool right) {
  FrameText t;
  t.form = FrameText::Form::Vertical;
  t.text = text;
  t.face = face;
  t.x = right ? fold.Right() - 5 : fold.Left() + 5;
  t.y = y;
  t.w = size;
  t.h = size;
  if (right) {
    t.glyphsBack = 1;
    t.measureSize = size;
  }
  return t;
}

void FlowFoldDates(PageFrame& f, int foldWidth) {
  for (const FrameElementName& date : {kFoldFrontDate, kFoldBackDate})
    if (FrameText* t = f.Get<FrameText>(date)) {
      t->form = FrameText::Form::FoldFlow;
      t->bottom = foldWidth;
    }
}

void AddFootPageNumbers(PageFrame& f, const Fold& fold, int bottom, const QString& right, const QString& left) {
  f.Add(kLeftPageNumber, book_frame::FootPageNumber(left, fold.Left() - 5, bottom + 10, true, int(left.size())));
  FrameText r = book_frame::FootPageNumber(right, fold.Right() + 5, bottom + 10, false);
  r.measureSize = 0;
  f.Add(kRightPageNumber, r);
}

void AddFoldPageNumbers(PageFrame& f, const Fold& fold, int y, int size, int foldWidth, const QString& right,
                        const QString& left) {
  const auto upward = [&](const QString& text, bool onRight) {
    FrameText t = FoldColumn(text, QString(), fold, y, size, onRight);
    t.form = FrameText::Form::Upward;
    t.bottom = foldWidth;
    return t;
  };
  f.Add(kRightPageNumber, upward(right, true));
  if (!left.isEmpty()) f.Add(kLeftPageNumber, upward(left, false));
}

int VolumeColumnLength(int height, int glyphs) {
  // Two heights a glyph in printer dots, rounded up to points over the whole
  // column: rounded down a glyph at a time, a long volume's last glyph ran
  // into the first ones of the dates under it.
  return (height * 2 * glyphs * 72 + 599) / 600 + 26;
}

int SheetCellColumnLength(const QString& text, int wordStep, int height) {
  // Printer dots at 600 dpi: the first cell 2.25 heights, each further one
  // 2.3 word steps.
  const int steps = (int(GlyphCount(text)) - 1) * wordStep;
  return int(height * 2.25 + steps * 2.3) * 72 / 600;
}

SheetHeadingPlaces PlaceSheetHeadings(const QString& bookName, const QString& hallName, int wordStep, int height,
                                      int frameBottom, double bookNameTop) {
  SheetHeadingPlaces places;
  places.fishTail = int(SheetCellColumnLength(bookName, wordStep, height) + bookNameTop + 5);
  places.hallName = frameBottom - 8 - SheetCellColumnLength(hallName, wordStep, height) - 5;
  return places;
}

namespace {

// Printer dots at 600 dpi in points.
double DotPoints(double dots) { return dots * 72 / 600; }

// A cell column's length: its first glyph 2.25 heights tall, each further
// one 2.3 steps on (counted glyph by glyph, as it is printed).
double CellColumnPoints(const QString& text, int step, int height) {
  if (text.isEmpty()) return 0;
  return DotPoints(int(2.25 * height) + (int(GlyphCount(text)) - 1) * int(2.3 * step));
}

// How a face sets a column of the texts under the volume: where its first
// glyph's box begins below its y, each glyph's step, a blank's step and a
// glyph's box.
struct ColumnSetting {
  double lift = 0;
  double advance = 0;
  double blank = 0;
  double box = 0;
};

// The fold-shape flow lifts its column top 25 points and steps 2.1 glyph
// heights of printer dots down a glyph; a glyph's box is 2.25 widths.
ColumnSetting PrinterFlowSetting(int w, int h) {
  const double step = DotPoints(int(2.1 * h));
  return {-25, step, step, DotPoints(int(2.25 * w))};
}

ColumnSetting SettingOf(FoldTextSetting setting, int glyph) {
  switch (setting) {
    case FoldTextSetting::PdfFromBaseline: {
      // The sheet cuts such a column where a glyph of its frame measure
      // (2.25 sizes at the PDF resolution) would pass 4 points above the
      // piece below: it is reckoned from its y at that measure.
      const double step = std::max(glyph / 5, int(glyph * 2.25) * 72 / CPrintRX::kPdfResolution);
      return {0, step, 1.5 * step, step + 4};
    }
    case FoldTextSetting::PdfFromTop: {
      // A PDF column sets a glyph s / 5 points tall and as far apart, from
      // its baseline, 0.88 of it above; moved down by that glyph's ascent.
      // A blank takes half a glyph more.
      const double size = glyph / 5;
      return {book_frame::PdfCellAscent(glyph) - 0.88 * size, size, 1.5 * size, size};
    }
    case FoldTextSetting::PrinterColumn: {
      const double step = DotPoints(int(glyph * 2.25));
      return {0, step, 1.5 * step, step};
    }
    case FoldTextSetting::PrinterSheetColumn: {
      // The sheet cuts such a column 4 points above the piece below.
      const double step = DotPoints(int(glyph * 2.25));
      return {0, step, 1.5 * step, step + 4};
    }
    case FoldTextSetting::PrinterFlow:
      // These columns' glyphs are 1.5 sizes high.
      return PrinterFlowSetting(glyph, int(glyph * 1.5));
  }
  return {};
}

double ColumnPoints(const QString& text, const ColumnSetting& c) {
  if (text.isEmpty()) return 0;
  double length = c.box;
  // Each glyph but the last steps on: a surrogate pair is one glyph.
  const qsizetype last = GlyphBoundaryAtOrBefore(text, text.size() - 1);
  for (const Glyph& g : GlyphWalk(text)) {
    if (g.index >= last) break;
    length += g.text == u" " ? c.blank : c.advance;
  }
  return length;
}

}  // namespace

double FoldFlowColumnEnd(bool pdf, int size, const QString& text) {
  if (text.isEmpty()) return 0;
  // A PDF's plain column sets glyphs a fifth of the size tall and as far
  // apart, 0.88 of one above its baseline.
  const double glyph = size / 5.0;
  const ColumnSetting c = pdf ? ColumnSetting{-0.88 * glyph, glyph, 1.5 * glyph, glyph} : PrinterFlowSetting(size, size);
  return c.lift + ColumnPoints(text, c);
}

SpreadFoldSizes ScaledFoldSizes(const SpreadFoldTexts& t, double scale) {
  return {ScaledStripGlyph(t.cellStep, scale),    ScaledStripGlyph(t.cellGlyph, scale),    ScaledStripGlyph(t.cellHeight, scale),
          ScaledStripGlyph(t.volumeWidth, scale), ScaledStripGlyph(t.volumeHeight, scale), ScaledStripGlyph(t.dateGlyph, scale)};
}

FoldStripExtents SpreadFoldExtents(const SpreadFoldTexts& t, double scale) {
  const SpreadFoldSizes z = ScaledFoldSizes(t, scale);
  FoldStripExtents e;
  e.titleEnd = t.bookNameTop + CellColumnPoints(t.bookName, z.cellStep, z.cellHeight);
  e.hallLength = CellColumnPoints(t.hallName, z.cellStep, z.cellHeight);
  // The volume's cells: the first 2.25 heights tall, each further one 2
  // heights on; the texts under it start as the frames place them.
  const int glyphs = int(GlyphCount(t.volume));
  const double volume = glyphs > 0 ? DotPoints(int(2.25 * z.volumeHeight) + (glyphs - 1) * 2 * z.volumeHeight) : 0;
  const ColumnSetting column = SettingOf(t.setting, z.dateGlyph);
  const double textsTop = VolumeColumnLength(z.volumeHeight, glyphs) + t.volumeBelowTail + column.lift;
  e.belowTail = std::max<double>(t.tailDepth, t.volumeBelowTail + volume);
  for (const QString& text : t.underVolume)
    if (!text.isEmpty()) e.belowTail = std::max(e.belowTail, textsTop + ColumnPoints(text, column));
  // The page numbers go up in their printer form on either face, from a
  // column top 25 points over their place, a glyph 2.1 sizes up; a glyph
  // more is kept for the first one's box.
  e.aboveHall = t.lowerTailDepth;
  for (const QString& number : t.numbers)
    if (!number.isEmpty())
      e.aboveHall =
          std::max(e.aboveHall, t.numbersAbove + 25 + double(GlyphCount(number)) * DotPoints(int(2.1 * z.dateGlyph)));
  return e;
}

FoldStripFit FitSpreadFold(const SpreadFoldTexts& t, FoldPlaces stored, int frameBottom) {
  return FitFoldStrip(stored, frameBottom - 10, 2, [&t](double scale) { return SpreadFoldExtents(t, scale); });
}

namespace {

// The room kept between a fold's pieces, as FitSpreadFold keeps it.
constexpr int kSpreadFoldGap = 2;

// A length in points rounded up to the whole point that keeps it clear;
// the slack keeps a whole length but for a double's last bits whole.
int SpreadCeil(double points) { return int(std::ceil(points - 1e-6)); }

// Whether a fit holds every text: FitFoldStrip sets the hall name past
// where it can end by the foot only when no share holds them.
bool SpreadFitHolds(const SpreadFoldTexts& t, const FoldStripFit& fit, int frameBottom) {
  return fit.places.hallNameY <= frameBottom - 10 - SpreadCeil(SpreadFoldExtents(t, fit.scale).hallLength);
}

}  // namespace

SpreadFoldHold HoldSpreadFold(const SpreadFoldTexts& t, FoldPlaces stored, int frameBottom) {
  SpreadFoldHold hold;
  hold.fit = FitSpreadFold(t, stored, frameBottom);
  hold.underVolumeLeftOut.assign(t.underVolume.size(), false);
  if (SpreadFitHolds(t, hold.fit, frameBottom)) return hold;
  const double scale = hold.fit.scale;
  const FoldStripExtents e = SpreadFoldExtents(t, scale);
  const int hall = frameBottom - 10 - SpreadCeil(e.hallLength);
  // Not even the smallest share holds every text: the hall name ends at the
  // foot, the fish tail stands below the whole book name, and what would
  // reach the pieces standing on the hall name is left out whole.
  int fish = SpreadCeil(e.titleEnd) + kSpreadFoldGap;
  const double lowest = hall - kSpreadFoldGap - e.aboveHall;
  // Where not even the bare fish tail has room below the whole book name,
  // the tail may rise as far as the book name's first glyph: the book name
  // is cut, and the texts under the tail keep what room that leaves.
  const bool cutBookName = fish + t.tailDepth > lowest;
  if (cutBookName) fish = t.bookNameTop;
  const auto reach = [&](const QString& volume, const QStringList& underVolume) {
    SpreadFoldTexts only = t;
    only.volume = volume;
    only.underVolume = underVolume;
    return SpreadFoldExtents(only, scale).belowTail;
  };
  // The texts under the volume begin below its whole length: with no room
  // for the volume there is none for them.
  hold.volumeLeftOut = !t.volume.isEmpty() && fish + reach(t.volume, {}) > lowest;
  SpreadFoldTexts kept = t;
  if (hold.volumeLeftOut) kept.volume.clear();
  for (qsizetype k = 0; k < t.underVolume.size(); ++k) {
    const QString& text = t.underVolume[k];
    const bool out = !text.isEmpty() && (hold.volumeLeftOut || fish + reach(t.volume, {text}) > lowest);
    hold.underVolumeLeftOut[size_t(k)] = out;
    if (out) kept.underVolume[k].clear();
  }
  if (cutBookName) {
    // The tail as low as the texts it keeps let it stand, the book name cut
    // at the last whole glyph that ends above it.
    fish = std::max(t.bookNameTop, int(std::floor(lowest - reach(kept.volume, kept.underVolume))));
    const SpreadFoldSizes z = ScaledFoldSizes(t, scale);
    int glyphs = int(GlyphCount(t.bookName));
    while (glyphs > 0 && t.bookNameTop + CellColumnPoints(LeftGlyphs(t.bookName, glyphs), z.cellStep, z.cellHeight) +
                                 kSpreadFoldGap >
                             fish)
      --glyphs;
    hold.bookNameGlyphs = glyphs;
    hold.fit.places = {fish, hall};
    return hold;
  }
  hold.fit.places = {fish, hall};
  // What is left is fitted again: the texts the fold holds are not set at
  // the smallest size for the sake of those it leaves out.
  const FoldStripFit refit = FitSpreadFold(kept, stored, frameBottom);
  if (SpreadFitHolds(kept, refit, frameBottom)) hold.fit = refit;
  return hold;
}

SheetValues WithSheetFoldFitted(const SheetValues& s, const SheetFoldFace& face, const QString& right,
                                const QString& left) {
  const BookFrameValues& b = s.frame;
  const bool lowerTail = s.fish == u"1";
  SpreadFoldTexts t;
  t.bookName = b.bookTitle;
  t.volume = s.volumeTyped;
  t.hallName = b.hallName;
  t.underVolume = {b.frontDate};
  if (s.backDate) t.underVolume << b.backDate;
  if (b.chineseDigits) {
    t.numbers = {right, left};
    t.numbersAbove = lowerTail ? 46 : 0;
  }
  t.bookNameTop = b.geometry.topMargin + b.bookNameOffset - 5;
  t.cellStep = s.bookNameStep;
  t.cellGlyph = b.bookNameGlyph;
  t.cellHeight = s.bookNameHeight;
  t.volumeWidth = s.volumeWidth;
  t.volumeHeight = s.volumeHeight;
  t.dateGlyph = b.dateGlyph;
  t.tailDepth = face.tailDepth;
  t.volumeBelowTail = face.volumeBelowTail;
  t.lowerTailDepth = lowerTail ? t.tailDepth : 0;
  t.setting = face.setting;
  const SpreadFoldHold hold = HoldSpreadFold(t, {b.fishTailY, b.hallNameY}, b.geometry.frameBottom);
  const FoldStripFit& fit = hold.fit;
  const SpreadFoldSizes sizes = ScaledFoldSizes(t, fit.scale);
  SheetValues out = s;
  out.foldFitted = true;
  out.hold = hold;
  out.frame.fishTailY = fit.places.fishTailY;
  out.frame.hallNameY = fit.places.hallNameY;
  out.bookNameStep = sizes.cellStep;
  out.frame.bookNameGlyph = sizes.cellGlyph;
  out.bookNameHeight = sizes.cellHeight;
  out.volumeWidth = sizes.volumeWidth;
  out.volumeHeight = sizes.volumeHeight;
  out.frame.dateGlyph = sizes.dateGlyph;
  return out;
}

void CutFoldBookName(FrameText& t, int glyphs) {
  if (glyphs < 0 || glyphs >= GlyphCount(t.text)) return;
  t.text = LeftGlyphs(t.text, glyphs);
  t.cutBefore = true;
  t.cutBy = QString::fromUtf16(book_frame::kBookNameField);
}

void NameFoldTextByHeading(FrameText& t, const char16_t* field, bool leftOut) {
  if (field) t.cutBy = QString::fromUtf16(field);
  t.wholeOrNone = true;
  // One column however long: a second one would stand across the strip.
  t.count = std::max(t.count, int(GlyphCount(t.text)));
  if (leftOut) {
    t.text.clear();
    t.cutBefore = field != nullptr;
  }
}

PageFrame SheetFrame(const SheetValues& in, const QString& right, const QString& left) {
  const BookFrameValues& v = in.frame;
  const int Y0 = v.geometry.topMargin, Y1 = v.geometry.frameBottom, G = v.fishTailY, H = v.hallNameY;
  const int x0 = v.geometry.frontMargin, x2 = in.Right();
  const Fold fold = in.SheetFold();
  const BorderWidths widths{v.lineOut, v.lineInter};
  PageFrame f;
  AddBorderSides(f, x0, x2, Y0, Y1, widths);
  AddFoldLines(f, fold, Y0, Y1, v.lineInter);
  AddBorderRules(f, x0, x2, Y0, Y1, widths);
  AddFishTail(f, kUpperFishTail, fold, G, true, FishTailShape{});
  if (in.fish == u"0") AddFoldLines(f, fold, Y0, Y1, v.lineInter);
  const int E = VolumeColumnLength(in.volumeHeight, v.volumeGlyphs);
  // The dates step down a glyph and a half of their size, as the book
  // pages' fold texts do: stepped by the size alone their glyphs overlap.
  // What the fold cannot hold above the hall name (or its lower fish tail)
  // is cut; a fitted fold leaves it out whole and names its heading.
  const int datesEnd = (in.fish == u"1" ? H - 46 : H) - 4;
  const auto leftOut = [&in](size_t k) { return k < in.hold.underVolumeLeftOut.size() && in.hold.underVolumeLeftOut[k]; };
  const auto date = [&](const QString& text, bool onRight, size_t k, const char16_t* field) {
    FrameText t = FoldColumn(text, v.dateFont, fold, G + E + 35, v.dateGlyph, onRight);
    t.h = int(v.dateGlyph * 1.5);
    t.limitY = datesEnd;
    if (in.foldFitted) NameFoldTextByHeading(t, field, leftOut(k));
    else t.cutBy = QString::fromUtf16(book_frame::kHallNameField);
    return t;
  };
  f.Add(kFoldFrontDate, date(v.frontDate, true, 0, book_frame::kFrontDateField));
  if (in.backDate) f.Add(kFoldBackDate, date(v.backDate, false, 1, book_frame::kBackDateField));
  // The volume as typed, in the hall name's face, its glyphs no taller than
  // the cells they step down: a volume of several glyphs (第十二卷) keeps
  // each clear of the next.
  FrameText volume = FoldCell(FrameText::Form::CellMediumApart, in.volumeTyped, v.hallFont, fold, G + 35, 15,
                              in.volumeWidth, in.volumeHeight);
  if (in.foldFitted && in.hold.volumeLeftOut) NameFoldTextByHeading(volume, book_frame::kVolumeField, true);
  f.Add(kVolume, volume);
  f.Add(kHallName, FoldCell(FrameText::Form::CellMarked, v.hallName, v.hallFont, fold, H, in.bookNameStep,
                            v.bookNameGlyph, in.bookNameHeight));
  FrameText title = FoldCell(FrameText::Form::CellMarked, v.bookTitle, v.bookNameFont, fold, Y0 + v.bookNameOffset - 5,
                             in.bookNameStep, v.bookNameGlyph, in.bookNameHeight);
  if (in.foldFitted) CutFoldBookName(title, in.hold.bookNameGlyphs);
  f.Add(kBookTitle, title);
  const bool lowerTail = in.fish == u"1";
  if (lowerTail) {
    AddFishTail(f, kLowerFishTail, fold, H, false, FishTailShape{});
    AddFoldLines(f, fold, Y0, Y1, v.lineInter);
  }
  if (!right.isEmpty()) {
    if (!v.chineseDigits) AddFootPageNumbers(f, fold, Y1, right, left);
    else AddFoldPageNumbers(f, fold, lowerTail ? H - 46 : H, v.dateGlyph, in.foldFlowWidth, right, left);
  }
  return f;
}

QString ShownPageNumbers(const PageFrame& f) {
  QStringList shown;
  for (const FrameElementName& name : {frame_element::kRightPageNumber, frame_element::kLeftPageNumber})
    if (const FrameElement* e = f.Find(name))
      if (const auto* text = std::get_if<FrameText>(&e->shape); text && !text->text.isEmpty()) shown << text->text;
  return shown.join(u'|');
}

}  // namespace spread_frame
