/*
 * Tracks where the next column or row goes on a page of five generation bands. SuBandOf maps a
 * generation to its band; the caller's cursors hold how far each band is filled, and bandPageStart
 * holds where its columns begin. NewPage or NewSheet sets both afresh before members are placed,
 * then the Next methods work out a position from the cursors and the setters record what was used.
 */
#include "vertical/SuPageModel.h"

#include <algorithm>
#include <optional>

#include "platform/NumberParse.h"
#include "pages/PageNumber.h"

int SuBandOf(int generation, int blockStart) {
  // With a block starting at 6, generation 6 gives 1, generation 10 leaves remainder 0 and so
  // gives 5, and 11 wraps to 1. Generation 4 gives -1, since the remainder keeps the dividend's
  // sign, and ends as 0, no band.
  const int k = (generation - blockStart + 1) % 5;
  if (k < 0) return 0;
  return k == 0 ? 5 : k;
}

SuPageModel::SuPageModel(const SuLayoutSettings& s) : hideLineage(s.geometry.cancelLineage) {
  v_.geometry = s.geometry.page;
  v_.frontRightStart = s.FrontRightStart();
  v_.backRightStart = s.BackRightStart();
  v_.memberSpacing = s.MemberSpacing();
  v_.edgeSpacing = s.geometry.EdgeSpacing();
  v_.columnSpacing = s.ColumnSpacing();
  v_.connectorPos = s.ConnectorPos();
  v_.charsPerColumn = s.CharsPerColumn();
  v_.bodyFontSize = s.BodyFontSize();
  v_.topTextFontSize = s.topTextFontSize;
  v_.startPageNumber = s.startPageNumber;
  v_.frontSideFirst = s.frontSideFirst;
  v_.runStartGeneration = s.runStartGeneration;
  v_.runEndGeneration = s.runEndGeneration;
}

void SuPageModel::NewPage(bool front, SuBands<int>* cursors) {
  bandPageStart.fill(RightStart(front));
  // The 10 must match the origin NextColumnXLineage passes on, or a fresh page would no longer be
  // recognised as empty.
  if (cursors) cursors->fill(RightStart(front) + 10);
}

void SuPageModel::NewSheet(SuBands<int>* cursors) {
  ++sheets;
  NewPage(true, cursors);
}

int SuPageModel::SheetPageNumber(int x) const {
  return SheetHalfPageNumber(sheets, v_.startPageNumber, spread.twoPagesASheet, spread.OnLeftHalf(x));
}

std::vector<int> SuPageModel::SheetPageNumbers() const {
  return SheetPageNumbersOf(sheets, v_.startPageNumber, spread.twoPagesASheet);
}

void SuPageModel::SetBandCursor(int value, int generation, int blockStart, SuBands<int>& cursors) {
  const int band = SuBandOf(generation, blockStart);
  if (band > 0) cursors[size_t(band - 1)] = value;
}

void SuPageModel::SetBandCursorOrReset(int value, int generation, int blockStart, int right,
                                       SuBands<int>& cursors) {
  // Zero is no position here: it puts all the bands back to their fresh cursor.
  if (value == 0) {
    cursors.fill(right + 10);
    return;
  }
  SetBandCursorByOffset(value, generation, blockStart, cursors);
}

int SuPageModel::BandCursorOrRight(int generation, int blockStart, int right, const SuBands<int>& cursors) {
  // The offset is not wrapped as in SuBandOf: with a block starting at 6, generation 11 gets right
  // + 10, not the first band's cursor.
  const int d = generation - blockStart;
  const int x = d >= 0 && d < 5 ? cursors[size_t(d)] : 0;
  return x != 0 ? x : right + 10;
}

// Zero cursors are replaced by the origin on the way, so the caller's array may change.
int SuPageModel::NextColumnX(int generation, int blockStart, bool front,
                             SuBands<int>& cursors) const {
  return hideLineage ? NextColumnXPlain(generation, blockStart, front, cursors)
                     : NextColumnXLineage(generation, blockStart, front, cursors);
}

namespace {

// Fresh cursors take the origin; when every cursor is at the origin the page
// holds no column yet (nullopt), else the x left of the columns of the
// member's band and the bands below it. A band the rule cannot name (a
// generation far above the block) counts as band 1: left of everything.
std::optional<int> LeftOfBandsBelow(int origin, int band, int spacing, SuBands<int>& cursors) {
  for (int& c : cursors)
    if (c == 0) c = origin;
  if (std::all_of(cursors.begin(), cursors.end(), [origin](int c) { return c == origin; }))
    return std::nullopt;
  const int first = std::max(band, 1) - 1;
  // Cursors 500, 420, 460, 510, 510 with band 3 and spacing 30 give 430: the 420 of band 2 lies
  // above and does not count.
  return *std::min_element(cursors.begin() + first, cursors.end()) - spacing;
}

}  // namespace

int SuPageModel::NextColumnXLineage(int generation, int blockStart, bool front,
                                    SuBands<int>& cursors) const {
  const int rightStart = front ? v_.frontRightStart : v_.backRightStart;
  return LeftOfBandsBelow(rightStart + 10, SuBandOf(generation, blockStart), v_.memberSpacing,
                          cursors)
      .value_or(rightStart);
}

int SuPageModel::NextColumnXPlain(int generation, int blockStart, bool front,
                                  SuBands<int>& cursors) const {
  // Here the origin is both the empty mark and the first column's x, without the lineage's 10
  // between them.
  const int origin = SuPlainOrigin(v_.geometry, front, v_.memberSpacing, v_.EdgeSpacing() - v_.memberSpacing);
  return LeftOfBandsBelow(origin, SuBandOf(generation, blockStart), v_.memberSpacing, cursors)
      .value_or(origin);
}

int SuPageModel::NextRowX(int generation, int blockStart, const SuBands<int>& cursors) const {
  if (std::all_of(cursors.begin(), cursors.end(), [](int c) { return c == 0; })) return 0;
  const int first = std::max(SuBandOf(generation, blockStart), 1) - 1;
  // Rows grow rightwards, so the largest cursor counts: 0, 90, 120, 0, 0 with spacing 30 puts a
  // band 2 row at 150.
  return *std::max_element(cursors.begin() + first, cursors.end()) + v_.memberSpacing;
}

void SuPageModel::StoreBandPageStart(int generation, int blockStart, int x, int fallback) {
  const int band = SuBandOf(generation, blockStart);
  // An x of zero means none is known and stores the fallback, the one thing the setters below
  // differ in.
  if (band > 0) bandPageStart[size_t(band - 1)] = x != 0 ? x : fallback;
}

void SuPageModel::SetBandPageStart(int generation, int blockStart, int x, bool front) {
  StoreBandPageStart(generation, blockStart, x, RightStart(front));
}

void SuPageModel::SetBandPageStartHalf(int generation, int blockStart, int x, bool front) {
  // SuMainPageFullPolicy's lineStartOffset takes the same half spacing off again when the open
  // lines are drawn.
  StoreBandPageStart(generation, blockStart, x, RightStart(front) + v_.memberSpacing / 2);
}

void SuPageModel::SetBandPageStartByLineage(int generation, int blockStart, int x, bool front) {
  if (hideLineage)
    SetBandPageStartHalf(generation, blockStart, x, front);
  else
    SetBandPageStart(generation, blockStart, x, front);
}

void SuPageModel::SetBandPageStartLeft(int generation, int blockStart, int x) {
  StoreBandPageStart(generation, blockStart, x, v_.geometry.frontMargin);
}

// For band 0 the target keeps its old value, so callers set it beforehand; BandPageStart answers 0
// instead.
void SuPageModel::GetBandPageStart(int generation, int blockStart, int* out) const {
  const int band = SuBandOf(generation, blockStart);
  if (band > 0 && out) *out = bandPageStart[size_t(band - 1)];
}

int SuPageModel::BandPageStart(int generation, int blockStart) const {
  const int band = SuBandOf(generation, blockStart);
  return band > 0 ? bandPageStart[size_t(band - 1)] : 0;
}
