#pragma once
#include <QString>
#include <functional>
#include <utility>

// Measures of the lineage style (世系苏式) of the A3 Su-style book that its
// frames, walker and member text share. Points.

// The header columns a lineage sheet's frame keeps at its right edge, the
// member columns starting left of them: where the generation boxes stand
// (`anchor`) and how wide the columns are.
struct A3SuLineageHeader {
  int anchor = 0;
  int width = 0;
};
// The full frame of a block's first sheet: beside the boxes a native-place
// column when the first member has one, and the generation names when the
// block's first generation has one (one column less at the run's start
// generation). `spacing` is the member spacing, `rightEdge` LEFT + WIDTH - 45.
A3SuLineageHeader A3SuLineageFullHeader(bool nativePlace, bool generationName, bool atRunStart, int spacing,
                                        int rightEdge);
// A continuation sheet keeps two member spacings whatever it shows.
A3SuLineageHeader A3SuLineageContinuationHeader(bool nativePlace, int spacing, int rightEdge);
// A sheet's first member column is set 10 points left of where the header
// leaves off (`cursor`, the text right edge less the header's width).
inline int A3SuLineageColumnX(int cursor) { return cursor - 10; }
// The header width a continuation sheet keeps: `width`, or more where its
// first member column (glyphs up to `columnGlyph` points wide from its x,
// the text right edge `textRight` less the width) would not end two points
// right of the header columns' leftmost x (`headerLeft`). Its native place
// stands three spacings from the frame's right side and the column two from
// the text's right edge: a wide spacing set the column on the native place.
int A3SuLineageContinuationWidth(int width, int textRight, int headerLeft, int columnGlyph);

// The page text of the fold: the page's numeral (`numeral`), with "頁" up to
// page 10.
QString A3SuLineagePageText(int page, const std::function<QString(int)>& numeral);

// How far left of the "提" glyph its page digits start: -3, 2, 6 and 10
// points for one to four digits, 4 more for every further digit; 0 for none.
int A3SuContinuesOnDigitShift(int digits);

// The 地址 heading over the heading rule: whole, or split at its first
// full-width comma into the right half's text and the left half's (the
// latter read from the fold outwards, so reversed).
std::pair<QString, QString> A3SuLineageTitleHalves(const QString& address);

// What the address columns of a sheet's first member take beside the first
// column (`measured` points): two member spacings less, a single spacing
// none, and at least one spacing for a member of the run's start generation.
int A3SuLineageAddressAllowance(int measured, int spacing, bool runStartGeneration);

// The first column of a sheet the lineage driver opens: left of the address
// allowance and three member spacings from the frame's right side, and left
// of the header columns on the block's first sheet; a later sheet whose
// member has a native place keeps five spacings instead of three.
struct A3SuLineageSheetStart {
  int left = 0;
  int width = 0;
  int spacing = 0;
  int headerWidth = 0;
};
int A3SuLineageFirstColumn(const A3SuLineageSheetStart& s, int allowance, bool blockFirstSheet, bool nativePlace);

// Whether a block's first sheet holds its widest header (the first
// member's native place and the generation names beside the label boxes,
// each column a member spacing wide, as the frame draws them) and his
// column right of the fold's right rule `foldRight`: a wider spacing sets
// the column on the fold or on the left book page under the texts there.
// The driver sets the column a member spacing left of the first column.
bool A3SuLineageWidestSheetHoldsAColumn(int left, int width, int spacing, int foldRight);

// A further first-band member on the same sheet: a column that would fall
// into the fold (or too close right of it for the member's `need` width)
// starts left of the fold; then the member's width and the spacings are
// stepped over. `measuredZero` when the block continuation measured nothing
// (its width then loses two spacings); `firstColumnX` is where a sheet's
// very first column stands.
struct A3SuLineageSameSheet {
  int foldCentre = 0;  // LEFT + (WIDTH + 4) / 2 + 8
  int fold = 0;        // half the fold's width
  int spacing = 0;
  int firstColumnX = 0;
};
int A3SuLineageSameSheetX(const A3SuLineageSameSheet& s, int nextX, int width, bool measuredZero);

// Where a block's first member's top text and page reference stand, right
// of his column set at `x` (`spacing` the member spacing): the top text two
// spacings less 15 points right of it, the reference three less 20.
inline int A3SuLineageTopTextX(int x, int spacing) { return x + 2 * spacing - 15; }
inline int A3SuLineageReferenceX(int x, int spacing) { return x + 3 * spacing - 20; }
// The member spacing 世系苏式 lays out: `spacing` (whole column steps less
// 10) and a further `step` at a time until the top text stands clear of
// the member's name glyph (`nameGlyph` points wide) and the reference
// clear of the top text's glyph (`glyph`), two points each. A large column
// step kept as one step (竖行文字间距 9.2 mm: 16 points) set both over the
// name and each other.
int A3SuLineageTextsSpacing(int spacing, int step, int nameGlyph, int glyph);

// The x a block's first member joining a left book page may start his
// column at (the driver's x, ten points right of the column): his
// reference, the rightmost of the texts over him, `glyph` points wide and
// set `textPos` points left of its x, ends `clear` points left of `right`,
// the fold's left rule. A half with nothing placed on it starts him two
// spacings left of its first column: a spacing wider than the room between
// that column and the fold set the reference on the fold's rule.
int A3SuLineageJoinXClearOf(int joinX, int right, int spacing, int glyph, int textPos);

// The reference to the page a block's first member was last seen on,
// "＠上見…頁＃": none when no page is recorded for him (`recordedPage` below
// 1), so a reference never names a page that does not exist.
QString A3SuLineageReference(int recordedPage, int startPage, const std::function<QString(int)>& numeral);

// The top text over a block's first member: "…公嗣孫" under the grandfather
// for a 嗣孙, "…公…子" for 兼承 / 兼嗣, else the parent and the rank; none
// under the genealogy itself.
QString A3SuLineageTopText(const QString& rank, const QString& parentPrint, const QString& grandparentPrint,
                           bool underGenealogy);

// The room rules of the lineage walk on a sheet whose fold band runs from
// centre - fold to centre + fold (`centre` LEFT + (WIDTH + 4) / 2 + 8,
// `fold` 鱼尾宽度), `left` the sheet's LEFT and `spacing` the member
// spacing. A block part `w` points wide needs its columns right of Need(w)
// on the left half and left of FoldHigh(w) on the right half.
struct A3SuLineageFold {
  int left = 0;
  int centre = 0;
  int fold = 0;
  int spacing = 0;

  int Need(int w) const { return left + w + 2 * spacing + 8; }
  int FoldHigh(int w) const { return centre + fold + w + 2 * spacing; }
  int FoldLow() const { return centre - fold; }
  // Where a half-sheet's first column stands left of the fold.
  int LeftHalfStart() const { return centre - fold - 3; }
};

// What a placed member leaves to do when nothing of his text is left over:
// none, go on at the fold (the right half has no room for the block part
// that follows) or on a new sheet (the left half has none). `x` is where
// his column ended, `leftmost` the leftmost column since the line last
// restarted, `next` where the member continuing the block would stand and
// `w` the width that member's part of the block needs. On the right half
// (`rightHalf`) a member going on left of the fold goes on at it: set there
// as a right-half column, his text would stop at the fold at once and be
// carried whole to the left half's first column, over the names.
enum class A3SuLineageBreak { None, Fold, NextSheet };
A3SuLineageBreak A3SuLineageBreakAfter(const A3SuLineageFold& f, int x, int leftmost, int next, int w, bool rightHalf);

// Whether the continuations go on once a half or sheet has drawn what was
// carried: the left half after the fold asks for a new sheet when the
// member continuing the block (`next`, generation `continuing`, 0 for none)
// has no room; a new sheet asks for its left half when its right half has
// none. `fresh` when every carried text fitted and none filled its half.
// `w` the width of the part of the block still to come, `blockStart` the
// block's first generation, `leftmost` the leftmost column on the half.
struct A3SuLineageGoOn {
  bool fresh = true;
  int next = 0;
  int continuing = 0;
  int w = 0;
  int blockStart = 0;
  int leftmost = 0;
};
bool A3SuLineageNewSheetAfterFold(const A3SuLineageFold& f, const A3SuLineageGoOn& g);
bool A3SuLineageFoldAfterNewSheet(const A3SuLineageFold& f, const A3SuLineageGoOn& g);
