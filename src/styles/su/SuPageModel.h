#pragma once
#include <QString>
#include <vector>

#include "settings/SymmetricMargin.h"
#include "styles/su/SuLayoutSettings.h"
#include "styles/su/SuLayoutValues.h"

// The bands of the Su-style tree book's pages: five consecutive generations
// share a set of pages, one horizontal band per generation; member columns
// run from right to left. Band k (1 to 5) of a member of generation g in the
// block that starts at generation s is (g - s + 1) mod 5, 0 meaning band 5.

// The band 1..5 of generation g in the block starting at s; 0 when the
// remainder is negative (g more than one below s).
int SuBandOf(int generation, int blockStart);

// The A3 books print every sheet as a spread: two book pages around the
// fold, the right one first. Their runs count sheets; the book pages follow
// from the sheet.
struct SuSpread {
  bool on = false;
  bool twoPagesASheet = false;  // 页码正反面显示: each half its own number
  int leftHalfBelow = 0;        // a column x below this (and not 0) is on the left page
};

class SuPageModel {
 public:
  SuPageModel() = default;
  explicit SuPageModel(const SuLayoutValues& values) : v_(values) {}
  // The page model of a run laid out with `settings`; 取消世系 comes from
  // its check box.
  explicit SuPageModel(const SuLayoutSettings& settings);
  void SetValues(const SuLayoutValues& values) { v_ = values; }
  const SuLayoutValues& Values() const { return v_; }

  // 取消世系: pages without generation labels place columns from the margin.
  bool hideLineage = false;

  // ---- Spreads (the A3 books) ----
  SuSpread spread;
  // Sheets started in the run; a spread book's one page counter.
  int sheets = 0;
  // A new sheet of a spread book: counted, its bands started at the right edge.
  void NewSheet(SuBands<int>* cursors = nullptr);
  // The book page a column at x of the current sheet stands on: with two
  // pages a sheet, P0 + 2n - 2 on the right half and P0 + 2n - 1 on the left
  // (x = 0, nothing placed, counts as right); else P0 + n - 1.
  int SheetPageNumber(int x) const;
  // The book page numbers the current sheet carries, right half first.
  std::vector<int> SheetPageNumbers() const;

  // A new page of the given side: the band page starts go to the page's
  // right start and the cursors, when given, to the right start + 10. The
  // page counter and the side are the run's page sequence's.
  void NewPage(bool front, SuBands<int>* cursors = nullptr);
  int RightStart(bool front) const { return front ? v_.frontRightStart : v_.backRightStart; }

  // ---- Band cursors (x of the leftmost column placed in each band; 0 fresh) ----
  // Stores value into the cursor of the member's band.
  static void SetBandCursor(int value, int generation, int blockStart, SuBands<int>& cursors);
  // Stores value into slot generation - blockStart (0..4); other offsets store nothing.
  template <class T>
  static void SetBandCursorByOffset(const T& value, int generation, int blockStart,
                                    SuBands<T>& bands) {
    const int d = generation - blockStart;
    if (d >= 0 && d < 5) bands[size_t(d)] = value;
  }
  // The x of the member's next column: from the page right start (lineage
  // labels shown) or from margin and text width (取消世系).
  int NextColumnX(int generation, int blockStart, bool front, SuBands<int>& cursors) const;
  int NextColumnXLineage(int generation, int blockStart, bool front, SuBands<int>& cursors) const;
  int NextColumnXPlain(int generation, int blockStart, bool front, SuBands<int>& cursors) const;
  // The next position in a band of the horizontal layout; 0 starts the row.
  int NextRowX(int generation, int blockStart, const SuBands<int>& cursors) const;

  // ---- Band page starts (x of the first column of each band on the page) ----
  SuBands<int> bandPageStart{};
  // Each stores x into the band's page start, or its default on a page of
  // the given side when x is 0.
  void SetBandPageStart(int generation, int blockStart, int x, bool front);
  void SetBandPageStartHalf(int generation, int blockStart, int x, bool front);
  void SetBandPageStartByLineage(int generation, int blockStart, int x, bool front);
  void SetBandPageStartLeft(int generation, int blockStart, int x);
  // *out = the band's page start; a negative remainder leaves it unchanged.
  void GetBandPageStart(int generation, int blockStart, int* out) const;
  // The band's page start; 0 for a generation above the block.
  int BandPageStart(int generation, int blockStart) const;

 private:
  void StoreBandPageStart(int generation, int blockStart, int x, int fallback);

  SuLayoutValues v_;
};
