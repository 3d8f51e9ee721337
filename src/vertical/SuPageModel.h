#pragma once
#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "vertical/SuLayoutSettings.h"
#include "vertical/SuLayoutValues.h"
#include "pages/PageNumber.h"
#include "pages/SpreadSheet.h"

// The bands of the Su-style tree book's pages: five consecutive generations
// share a set of pages, one horizontal band per generation; member columns
// run from right to left. Band k (1 to 5) of a member of generation g in the
// block that starts at generation s is (g - s + 1) mod 5, 0 meaning band 5.

// The band 1..5 of generation g in the block starting at s; 0 when the
// remainder is negative (g more than one below s).
int SuBandOf(int generation, int blockStart);

// The frames a folded sheet gets, and the header columns a block drawn on
// a sheet already open gets.
enum class SuFoldedFrame {
  None,
  FirstPage,          // the run's first generation
  Generation,         // another block's first sheet
  Continuation,       // a later sheet of the block: leaves the width as it was
  LeftHalf,           // the block goes on left of the fold: header columns only
  CompactHeader,      // 世代紧凑: header columns where the previous block ended
  Compact,            // the extra sheet of the compact layouts
  Plain,              // 苏式普通's first sheet
  PlainLater,         // 苏式普通's first sheet of a later block
  PlainContinuation,
  DirectHeader,       // the direct line's generation boxes at headerX on a sheet already open
};

// The printing-house book prints every sheet folded down its middle: the
// right half is filled first, the fold band between FoldLeft and FoldRight
// carries the centre texts and page numbers and no member column. Off
// unless a run of that book sets it; all arithmetic whole points.
struct SuFoldedSheet {
  bool on = false;
  BookGeometry geometry;  // the width both halves'
  int fishWidth = 0;   // half the width of the fold band
  int columnSpacing = 0;
  int firstPageNumber = 1;

  int HalfWidth() const { return (geometry.frameWidth + 4) / 2; }
  int FoldCentre() const { return geometry.frontMargin + HalfWidth(); }
  int FoldLeft() const { return FoldCentre() + 8 - fishWidth; }
  int FoldRight() const { return FoldCentre() + 8 + fishWidth; }
  // Where every position goes when the right half is full and the block
  // goes on in the left half.
  int FoldEnd() const { return FoldCentre() + 5 - fishWidth; }
  int RowHeight() const { return (geometry.frameBottom - geometry.topMargin + 2) / 5; }
  // The generation header columns of a block: two for a wide column step.
  int HeaderColumns() const { return columnSpacing > 20 ? 2 : 3; }
  int RightLimit() const { return geometry.frontMargin + geometry.frameWidth - 45; }
  // What an empty band position reads as: its first column lands at
  // RightLimit() + 29.
  int EmptyBandX() const { return RightLimit() + columnSpacing + 29; }

  // One number a sheet, and the two of its halves (right, left).
  int SheetNumber(int sheet) const { return PrintedPageNumber(sheet, firstPageNumber); }
  int RightHalfNumber(int sheet) const { return SheetHalfPageNumber(sheet, firstPageNumber, true, false); }
  int LeftHalfNumber(int sheet) const { return SheetHalfPageNumber(sheet, firstPageNumber, true, true); }
  // The half a column at x stands on: the left one below the fold centre
  // less 22 (x 0, nothing placed, counts as right).
  bool OnLeftHalf(int x) const { return x != 0 && x < FoldCentre() - 22; }

  // How a sheet or half a driver starts its members on is framed.
  enum class Start {
    FirstOfRun,   // the run's first generation: the first-page frame
    Generation,   // another generation's first sheet: the generation frame
    Continuation, // a later sheet of the same block
    LeftHalf,     // the block goes on left of the fold: header columns only
  };
  // The x of the first column after the frame (`headerWidth`: what the
  // frame took; `totalGeneration`: 打印总世代's doubled header columns).
  int FirstColumnX(Start start, int headerWidth, bool totalGeneration = false) const {
    const int right = geometry.frontMargin + geometry.frameWidth + 12;
    const int n = HeaderColumns();
    switch (start) {
      case Start::FirstOfRun: return right - headerWidth - n * columnSpacing - columnSpacing;
      case Start::Generation: return right - headerWidth - columnSpacing;
      case Start::Continuation: return right - columnSpacing;
      case Start::LeftHalf: return FoldLeft() - (totalGeneration ? 2 : 1) * n * columnSpacing - columnSpacing;
    }
    return right - columnSpacing;
  }
  // The first column of a sheet the driver starts, by its frame: the
  // first-page, generation and continuation frames as FirstColumnX says;
  // 苏式普通's three steps in from its header. Other frames start nothing.
  int SheetColumnXOf(SuFoldedFrame frame, int headerWidth) const {
    const int right = geometry.frontMargin + geometry.frameWidth + 12;
    switch (frame) {
      case SuFoldedFrame::FirstPage: return FirstColumnX(Start::FirstOfRun, headerWidth);
      case SuFoldedFrame::Generation: return FirstColumnX(Start::Generation, headerWidth);
      case SuFoldedFrame::Plain: return right - headerWidth - 3 * columnSpacing;
      case SuFoldedFrame::PlainLater: return right - headerWidth;
      case SuFoldedFrame::PlainContinuation: return right - 3 * columnSpacing;
      default: return FirstColumnX(Start::Continuation, headerWidth);
    }
  }
  // A new family's column at x: moved left of the fold when it would fall
  // in the band or so near it that its portraits (`portraits` points) and
  // two column steps reach in; else one empty column apart unless compact.
  int PlaceFamilyColumn(int x, int portraits, bool compact) const {
    if (x > FoldLeft() && x <= FoldRight() + portraits + 2 * columnSpacing) return FoldLeft() - columnSpacing;
    return compact ? x : x - columnSpacing;
  }
  // 世代紧凑 and 打印总世代 centre a half-sheet's columns on its grid: half
  // of what the half width up to the fold band leaves over whole column
  // steps, less a body glyph (`glyphWidth` points), shared by the step.
  int ColumnOffset(int glyphWidth) const {
    if (columnSpacing <= 0) return 0;
    const int w = HalfWidth() - fishWidth;
    const int r = (w - (w / columnSpacing) * columnSpacing) / 2;
    return (columnSpacing + 2 * r - glyphWidth) / 2;
  }
  // ---- 世代紧凑 (`total`: with 打印总世代's doubled header columns) ----
  // A block ending up to this far right of the fold lets the next start
  // at the fold; one ending at MinimumRoom or right of it behind itself.
  int CompactUpper(bool total) const { return FoldRight() + (total ? 6 : 4) * columnSpacing; }
  int CompactRoom(bool total) const { return geometry.frontMargin + (total ? 6 : 4) * columnSpacing + 8; }
  // Where the next block goes on on the sheet the previous one left.
  enum class Carry { NewSheet, AtFold, Behind };
  struct CompactStart {
    Carry carry = Carry::NewSheet;
    int x = 0;  // where its header columns end
  };
  CompactStart CompactCarry(int currentX, bool endedAtFold, bool total, int offset) const {
    const int lower = total ? FoldLeft() - offset - 1 : FoldLeft();
    if (currentX >= lower && currentX <= CompactUpper(total))
      return {Carry::AtFold, total ? FoldLeft() : FoldLeft() - columnSpacing};
    if (currentX >= CompactRoom(total) || endedAtFold)
      return {Carry::Behind, currentX - (total ? offset : columnSpacing)};
    return {};
  }
  // The first member column behind header columns that end at `start`;
  // moved left of the fold when it falls into the band. nullopt: below
  // the new-sheet bound, the member wants a sheet of his own.
  std::optional<int> CompactFirstColumn(int start, bool total, int offset) const {
    const int n = HeaderColumns();
    int x = total ? start - 2 * n * columnSpacing - columnSpacing - offset : start - n * columnSpacing - columnSpacing;
    if (x > FoldLeft() && x <= FoldRight() + columnSpacing)
      return total ? FoldLeft() - columnSpacing - offset : FoldLeft() - columnSpacing;
    if (x < geometry.frontMargin + (total ? columnSpacing : n * columnSpacing) + 8) return std::nullopt;
    return x;
  }
  // The first column of a sheet the compact drivers start: the offset and
  // a glyph (`glyphWidth`) where the others step one column in.
  int CompactSheetColumnXOf(SuFoldedFrame frame, int headerWidth, int offset, int glyphWidth) const {
    return SheetColumnXOf(frame, headerWidth) + columnSpacing - offset - glyphWidth;
  }
  // Whether the compact drivers leave the sheet open for the next block.
  bool CompactKeepsSheet(int currentX, bool total) const {
    return (currentX >= FoldLeft() && currentX <= CompactUpper(total)) || currentX >= CompactRoom(total);
  }
  // 苏式普通: a column within four steps right of the fold band goes left of it.
  int PlainFamilyColumn(int x) const {
    if (x > FoldLeft() && x <= FoldRight() + 4 * columnSpacing) return FoldLeft() - columnSpacing;
    return x;
  }
  // The column a member of band offset `offset` (0-4) gets: empty bands
  // filled first, then one step left of the leftmost column of his band and
  // of every deeper band.
  int ClampToBand(int offset, std::array<int, 5>& bandLastX) const {
    for (int& x : bandLastX)
      if (x == 0) x = EmptyBandX();
    int least = bandLastX[4];
    for (int o = std::clamp(offset, 0, 4); o < 5; ++o) least = std::min(least, bandLastX[size_t(o)]);
    return least - columnSpacing;
  }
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
  SpreadSheet spread;
  // ---- The folded sheet (the printing-house book) ----
  SuFoldedSheet folded;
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
  // As SetBandCursorByOffset, but a value of 0 starts every band again at
  // `right` + 10, where a fresh sheet's first columns begin.
  static void SetBandCursorOrReset(int value, int generation, int blockStart, int right, SuBands<int>& cursors);
  // The cursor of slot generation - blockStart; `right` + 10 while it is
  // unset (0) or the generation is outside the block.
  static int BandCursorOrRight(int generation, int blockStart, int right, const SuBands<int>& cursors);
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
