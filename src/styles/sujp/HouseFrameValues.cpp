#include "styles/sujp/HouseFrameValues.h"

#include <algorithm>

#include "pages/SpreadFrame.h"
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
  return ((int(hall.size()) - 1) * step + height) * 72 / 600;
}
}  // namespace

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

int HousePdfFoldTextBelowTail(const HouseFrameValues& v) {
  const int n = int(v.volumeText.size());
  const int step = std::max(v.tangWidth / 5, v.volumeHeight * 2 * 72 / 600);
  return std::max(190, 45 + n * step + 6);
}

FoldPlaces HouseFoldPlaces(const HouseFrameValues& v) {
  // Never above where the book name's column starts, whatever its length.
  const int least = v.geometry.topMargin + v.bookNamePos;
  FoldPlaces places = HouseFoldPlacesForHeadings(v);
  places.fishTailY = std::max(places.fishTailY, least);
  return places;
}

namespace {

FoldPlaces HouseFoldPlacesForHeadings(const HouseFrameValues& v) {
  const QString book = v.Converted(v.bookName), hall = v.Converted(v.hallName);
  const int titleGlyphs = book.isEmpty() ? 0 : 1, hallGlyphs = hall.isEmpty() ? 0 : 1;
  // The marked cell columns of the sheets, measured whole.
  FoldColumnMeasure cells;
  cells.foot = v.geometry.frameBottom - 8;
  cells.gap = 5;
  cells.titleTop = v.geometry.topMargin + v.bookNamePos - 5;
  cells.titleAdvance = spread_frame::SheetCellColumnLength(book, v.bookNameWordDiffer, v.bookNameHeight);
  const int compactHall = CompactHallLength(v, hall);
  cells.hallBelowPlace =
      compactHall > 0 ? compactHall : spread_frame::SheetCellColumnLength(hall, v.bookNameWordDiffer, v.bookNameHeight);
  if (!v.pdf) {
    // The fold text follows the volume below the fish tail, each glyph
    // about 2.1 of its held size in printer dots; the upper fish tail and
    // numerals rising from the hall name stand above it.
    const QString fold = v.Converted(v.foldText);
    const int volH = (v.volumeHeight * 2 * 72 / 600) * int(v.volumeText.size()) + 26;
    const int glyph = (v.dateWidth * 21 * 72 + 5999) / 6000;
    const int numerals = v.deletePage || v.page == QStringLiteral("0") ? 0 : 4;
    if (!fold.isEmpty())
      cells.underTail = volH + 35 + (int(fold.size()) + numerals) * glyph + (v.fish == QStringLiteral("1") ? 36 : 0);
    return FoldPlacesForMeasure({v.fishPos, v.hallPos}, cells, titleGlyphs, hallGlyphs);
  }
  // A PDF run's sheets set them in one column of glyphs a fifth of their
  // width tall, the first glyph's baseline a glyph below the top; each
  // glyph reckoned from its baseline down, to be safe.
  FoldColumnMeasure column = cells;
  column.underTail = 0;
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
    column.underTail = HousePdfFoldTextBelowTail(v) + (int(fold.size()) + (v.deletePage ? 0 : 4)) * (v.dateWidth / 5);
  // The Ou styles' PDF sheets keep the printer's cells for the names.
  const FoldPlaces stored = OuSheets(v)
                                ? FoldPlacesForMeasure({v.fishPos, v.hallPos}, cells, titleGlyphs, hallGlyphs)
                                : FoldPlaces{v.fishPos, v.hallPos};
  return FoldPlacesForMeasure(stored, column, int(book.size()), int(hall.size()));
}

}  // namespace
