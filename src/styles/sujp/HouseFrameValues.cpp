#include "styles/sujp/HouseFrameValues.h"

#include <algorithm>

#include "pages/SpreadFrame.h"
#include "print/GlyphWalk.h"
#include "styles/sujp/SuJiapuFormControls.h"

namespace {
FoldPlaces HouseFoldPlacesForHeadings(const HouseFrameValues& v);

// The Ou styles' sheets, and the plain style's on paper, set the hall name
// as a compact cell column: glyphs of 1.5 book-name widths, each 2.7 of
// that high and 2.52 of it below the one before, in a 600-dot printer's
// units. Its length, points; 0 when another column sets it.
bool OuSheets(const HouseFrameValues& v) {
  return v.styleChoice == kSjStyleOuColumns || v.styleChoice == kSjStyleOuData || v.styleChoice == kSjStyleOuColumns2;
}

int CompactHallLength(const HouseFrameValues& v, const QString& hall) {
  const bool compact = OuSheets(v) || (v.styleChoice == kSjStylePlain && !v.pdf);
  if (!compact || hall.isEmpty()) return 0;
  const int h = int(v.bookNameWidth * 1.5);
  const int step = int(h * 1.5 * 1.68), height = int(h * 1.5 * 1.5 * 1.2);
  return ((int(GlyphCount(hall)) - 1) * step + height) * 72 / 600;
}

// How far below the lower fish tail's top a sheet's hall name (or the
// upper fish tail over it) may begin, where the sheet sets its fold as on
// paper (the Ou sheets on a PDF page too): below that fish tail, the
// volume's column, the fold texts' glyphs and the numerals rising from the
// hall name. A glyph of those steps about 2.1 of its held size in printer
// dots, its flow beginning 25 points above its y; on a PDF page a fifth of
// its size from its y.
int CellUnderTail(const HouseFrameValues& v) {
  const int glyph = HouseFoldGlyphStep(v);
  const int lift = v.pdf ? 0 : 25;
  const int numerals = HouseFoldNumerals(v);
  const int upper = v.fish == QStringLiteral("1") ? 36 : 0;
  const int n = int(GlyphCount(v.volumeText));
  int texts = int(GlyphCount(v.Converted(v.foldText)));
  if (v.pageSideCheck && v.styleChoice != kSjStyleOuColumns && v.styleChoice != kSjStyleOuColumns2)
    texts = std::max(texts, int(GlyphCount(v.Converted(v.lineageText))));
  // Where the volume's column ends and the fold texts' flow stands, below
  // the fish tail's top.
  int volumeEnd = 36, flow = HousePaperFoldTextBelowTail(v);
  if (v.styleChoice == kSjStylePlain) {
    // The plain sheets' volume is a column of the hall name's glyphs, two
    // of their sizes a step, the texts 26 points below it.
    flow = (v.tangWidth * 2 * 72 / 600) * n + 26 + 35;
    volumeEnd = std::max(volumeEnd, flow - 26);
  } else if (OuSheets(v)) {
    // The Ou sheets' medium cells step 2.05 sizes and stand 2.25 tall, the
    // texts moved 26 points below their foot.
    if (n > 0)
      volumeEnd =
          std::max(volumeEnd, 35 + ((n - 1) * int(2.05 * v.volumeHeight) + int(2.25 * v.volumeHeight)) * 72 / 600);
    flow = std::max(flow, volumeEnd + 26);
  } else if (n > 0) {
    volumeEnd = std::max(volumeEnd, flow - 26);
  }
  int under = volumeEnd;
  if (texts > 0) under = std::max(under, flow - lift + texts * glyph);
  under += numerals * glyph;
  // The plain and Ou sheets were placed with a fold text reckoned from its
  // flow's y under a volume of its own size: where that leaves more room
  // their places stay as they were.
  const int fold = int(GlyphCount(v.Converted(v.foldText)));
  if ((v.styleChoice == kSjStylePlain || OuSheets(v)) && fold > 0)
    under = std::max(under, (v.volumeHeight * 2 * 72 / 600) * n + 26 + 35 + (fold + numerals) * glyph);
  return under + upper;
}

// The marked cell columns of the sheets, measured whole: the book name's,
// and the hall name's (its compact cells where a sheet sets those).
FoldColumnMeasure HouseFoldCells(const HouseFrameValues& v) {
  const QString book = v.Converted(v.bookName), hall = v.Converted(v.hallName);
  FoldColumnMeasure cells;
  cells.foot = v.geometry.frameBottom - 8;
  cells.gap = 5;
  cells.titleTop = v.geometry.topMargin + v.bookNamePos - 5;
  cells.titleAdvance = spread_frame::SheetCellColumnLength(book, v.bookNameWordDiffer, v.bookNameHeight);
  const int compactHall = CompactHallLength(v, hall);
  cells.hallBelowPlace =
      compactHall > 0 ? compactHall : spread_frame::SheetCellColumnLength(hall, v.bookNameWordDiffer, v.bookNameHeight);
  return cells;
}
}  // namespace

int HouseFoldGlyphStep(const HouseFrameValues& v) {
  return v.pdf ? (v.dateWidth + 4) / 5 : (v.dateWidth * 21 * 72 + 5999) / 6000;
}

int HouseFoldNumerals(const HouseFrameValues& v) {
  return v.deletePage || (!v.pdf && v.page == QStringLiteral("0")) ? 0 : 4;
}

HouseSheet HouseSheetOf(const HouseFrameValues& v) {
  HouseSheet g;
  g.xl = v.geometry.frontMargin;
  g.xr = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  g.yt = v.geometry.topMargin;
  g.yb = v.geometry.frameBottom;
  g.xc = g.xl + (v.geometry.frameWidth + 4) / 2 + 8;
  g.f = v.fishWidth;
  // A header column is as wide as three member columns, two when they are
  // wide.
  g.s = v.columnSpacing * (v.columnSpacing > 20 ? 2 : 3);
  g.bandH = (g.yb - g.yt + 2) / 5;
  return g;
}

int HouseLabelBoxTop(const HouseFrameValues& v, const HouseSheet& g, int k) {
  return g.yt + k * g.bandH + 20 - v.geneWidth;
}

int HouseLabelBoxBottom(const HouseFrameValues& v, const HouseSheet& g, int k) {
  return HouseLabelBoxTop(v, g, k) + 87 + v.geneHeight;
}

bool HouseLabelBoxesOverrunBands(const HouseFrameValues& v) {
  const HouseSheet g = HouseSheetOf(v);
  constexpr int kOutline = 4;
  return HouseLabelBoxBottom(v, g, 0) + kOutline > HouseLabelBoxTop(v, g, 1) - kOutline ||
         HouseLabelBoxBottom(v, g, 4) + kOutline > g.yb - 9;
}

int HousePaperFoldTextBelowTail(const HouseFrameValues& v) {
  const int n = int(GlyphCount(v.volumeText));
  const int room = (v.volumeHeight * 2 * 72 / 600) * n + 26 + 35;
  // The Ou sheets move their fold texts below their volume themselves.
  if (n == 0 || OuSheets(v)) return room;
  // The medium cells step two sizes and stand 2.25 sizes tall, printer dots.
  const int dots = (n - 1) * 2 * v.volumeHeight + int(2.25 * v.volumeHeight);
  const int foot = 35 + (dots * 72 + 599) / 600;
  return std::max(room, foot + 26);
}

namespace {

// A PDF sheet's fish tail stands this tall below its top; its volume column
// begins 45 points below it.
constexpr int kPdfFishTailHeight = 55;
constexpr int kPdfVolumeBelowTail = 45;

// Where a PDF sheet's volume column ends below the fish tail's top, 6
// points clear.
int PdfVolumeEndBelowTail(const HouseFrameValues& v) {
  const int n = int(GlyphCount(v.volumeText));
  const int step = std::max(v.tangWidth / 5, v.volumeHeight * 2 * 72 / 600);
  return kPdfVolumeBelowTail + n * step + 6;
}

}  // namespace

int HousePdfFoldTextBelowTail(const HouseFrameValues& v) { return std::max(190, PdfVolumeEndBelowTail(v)); }

void FitHouseFoldNames(HouseFrameValues& v) {
  // A PDF page sets the block and plain styles' names in a column of
  // glyphs the fold places for itself.
  if (v.pdf && !OuSheets(v)) return;
  const bool book = !v.Converted(v.bookName).isEmpty(), hall = !v.Converted(v.hallName).isEmpty();
  // The names' sizes at a percent of the run's.
  const auto scaled = [&v](int percent) {
    HouseFrameValues s = v;
    s.bookNameWordDiffer = v.bookNameWordDiffer * percent / 100;
    s.bookNameHeight = v.bookNameHeight * percent / 100;
    s.bookNameWidth = v.bookNameWidth * percent / 100;
    return s;
  };
  // Whether the fold holds the names at a percent of their size with
  // `under` points below the lower fish tail's top.
  const auto fits = [&](int percent, int under) {
    const FoldColumnMeasure m = HouseFoldCells(scaled(percent));
    const int names = (book ? m.titleAdvance : 0) + (hall ? m.hallBelowPlace : 0);
    return m.titleTop + names + m.gap + under + m.gap <= m.foot - m.gap;
  };
  const int tails = 36 + (v.fish == QStringLiteral("1") ? 36 : 0);
  int percent = 100;
  while (percent > 60 && !fits(percent, CellUnderTail(v))) percent -= 2;
  if (!fits(percent, CellUnderTail(v)) && v.styleChoice != kSjStylePlain) {
    // The names at their smallest share still leave the texts under the
    // fish tail (the volume, the fold texts, the numerals) too little room:
    // those are set smaller with them, as far as a quarter of their size,
    // before any is left out. (The plain sheets set their volume in the
    // hall name's glyphs: they leave out what does not fit.)
    const auto texts = [&v](int share) {
      HouseFrameValues t = v;
      for (int* size : {&t.dateWidth, &t.volumeWidth, &t.volumeHeight, &t.tangWidth})
        *size = ScaledStripGlyph(*size, share / 100.0);
      return t;
    };
    for (int share = 98; share >= 25; share -= 2) {
      if (!fits(percent * share / 100, CellUnderTail(texts(share)))) continue;
      const HouseFrameValues t = texts(share);
      v.dateWidth = t.dateWidth;
      v.volumeWidth = t.volumeWidth;
      v.volumeHeight = t.volumeHeight;
      v.tangWidth = t.tangWidth;
      percent = percent * share / 100;
      break;
    }
  }
  while (percent > 20 && !fits(percent, tails)) percent -= 2;
  if (percent == 100) return;
  const HouseFrameValues s = scaled(percent);
  v.bookNameWordDiffer = s.bookNameWordDiffer;
  v.bookNameHeight = s.bookNameHeight;
  v.bookNameWidth = s.bookNameWidth;
}

FoldPlaces HouseFoldPlaces(const HouseFrameValues& v) {
  // Never above where the book name's column starts, whatever its length.
  const int least = v.geometry.topMargin + v.bookNamePos;
  FoldPlaces places = HouseFoldPlacesForHeadings(v);
  places.fishTailY = std::max(places.fishTailY, least);
  return places;
}

namespace {

// How far below the fish tail's top a hall name must begin: past the fish
// tail a sheet draws, with the upper tail hung over the hall name where the
// sheet draws one (the Ou sheets draw the paper's tail on every face and no
// upper one, the other PDF sheets a deeper tail of their own and no upper
// one), and past the page numerals rising from the hall name's place.
int HallBelowTail(const HouseFrameValues& v) {
  const int tail = v.pdf && !OuSheets(v) ? kPdfFishTailHeight
                                         : 36 + (v.fish == QStringLiteral("1") && !OuSheets(v) ? 36 : 0);
  return tail + HouseFoldNumerals(v) * HouseFoldGlyphStep(v);
}

FoldPlaces HouseFoldPlacesForHeadings(const HouseFrameValues& v) {
  const QString book = v.Converted(v.bookName), hall = v.Converted(v.hallName);
  const int titleGlyphs = book.isEmpty() ? 0 : 1, hallGlyphs = hall.isEmpty() ? 0 : 1;
  FoldColumnMeasure cells = HouseFoldCells(v);
  const int compactHall = CompactHallLength(v, hall);
  if (!v.pdf) {
    cells.underTail = CellUnderTail(v);
    // A fish tail stored low rises as far as the book name lets it before
    // the texts under it are left out.
    cells.tailRises = true;
    cells.tailHeight = HallBelowTail(v);
    return FoldPlacesForMeasure({v.fishPos, v.hallPos}, cells, titleGlyphs, hallGlyphs);
  }
  // A PDF run's sheets set them in one column of glyphs a fifth of their
  // width tall, the first glyph's baseline a glyph below the top; each
  // glyph reckoned from its baseline down, to be safe.
  FoldColumnMeasure column = cells;
  // A fish tail moved down below a long book name takes the hall name's
  // place unless the hall name goes below it: the tail itself and its
  // volume stand under its top.
  column.underTail = GlyphCount(v.volumeText) > 0 ? std::max(kPdfFishTailHeight, PdfVolumeEndBelowTail(v))
                                                  : kPdfFishTailHeight;
  const int em = v.bookNameWidth / 5, hallEm = v.tangWidth / 5;
  column.titleTop += em;
  column.titleAdvance = em;
  column.hallBelowPlace = compactHall > 0 ? compactHall : hallEm;
  column.hallAdvance = compactHall > 0 ? 0 : hallEm;
  // The fold text runs from 190 points below the fish tail (or below the
  // volume), a glyph a fifth of its size down; the page number rises from the hall name, room
  // for four numerals.
  const QString fold = v.Converted(v.foldText);
  if (!fold.isEmpty())
    column.underTail = HousePdfFoldTextBelowTail(v) + (int(GlyphCount(fold)) + (v.deletePage ? 0 : 4)) * (v.dateWidth / 5);
  // The Ou styles' PDF sheets keep the printer's cells for the names, and
  // their fold texts under the fish tail.
  cells.underTail = OuSheets(v) ? CellUnderTail(v) : 0;
  const FoldPlaces stored = OuSheets(v)
                                ? FoldPlacesForMeasure({v.fishPos, v.hallPos}, cells, titleGlyphs, hallGlyphs)
                                : FoldPlaces{v.fishPos, v.hallPos};
  column.tailHeight = HallBelowTail(v);
  return FoldPlacesForMeasure(stored, column, int(GlyphCount(book)), int(GlyphCount(hall)));
}

}  // namespace
