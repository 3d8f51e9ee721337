/*
 * Works out where a member's next column goes from five band cursors, one for each generation band
 * of a block. Columns run leftwards, so a smaller x is a later column.
 */
#include "styles/su/SuInterimPageModel.h"

#include <algorithm>

int SuInterimPageModel::BandOf(int generation, int blockStart) {
  // With blockStart 6, generation 7 gives band 2, and generation 10 leaves remainder 0, which
  // stands for band 5.
  const int k = (generation - blockStart + 1) % 5;
  if (k < 0) return 0;
  return k == 0 ? 5 : k;
}

void SuInterimPageModel::SetBandCursor(int value, int generation, int blockStart, SuBands<int>& cursors) {
  const int band = BandOf(generation, blockStart);
  if (band > 0) cursors[size_t(band - 1)] = value;
}

int SuInterimPageModel::NextColumnX(int generation, int blockStart, bool front, SuBands<int>& cursors) const {
  const bool plain = s_.geometry.cancelLineage;
  const int origin = plain ? s_.PlainOrigin(front) : s_.RightStart(front) + 10;
  for (int& c : cursors)
    if (c == 0) c = origin;
  if (std::all_of(cursors.begin(), cursors.end(), [origin](int c) { return c == origin; }))
    return plain ? origin : s_.RightStart(front);
  // Bands above the member's own are ignored: for band 3, cursors 300, 250, 280, 400, 400 give 280
  // less the member spacing, although band 2 already reaches 250.
  const int first = std::max(BandOf(generation, blockStart), 1) - 1;
  return *std::min_element(cursors.begin() + first, cursors.end()) - s_.MemberSpacing();
}

void SuInterimPageModel::SetBandPageStartByLineage(int generation, int blockStart, int x, bool front) {
  const int band = BandOf(generation, blockStart);
  if (band <= 0) return;
  const int fallback = s_.RightStart(front) + (s_.geometry.cancelLineage ? s_.MemberSpacing() / 2 : 0);
  bandPageStart[size_t(band - 1)] = x != 0 ? x : fallback;
}

int SuInterimPageModel::BandPageStart(int generation, int blockStart) const {
  const int band = BandOf(generation, blockStart);
  return band > 0 ? bandPageStart[size_t(band - 1)] : 0;
}
