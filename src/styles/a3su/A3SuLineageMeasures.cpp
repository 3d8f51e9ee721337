/*
 * Does the layout arithmetic for the lineage sheets and composes a few of their short texts, as
 * pure functions of their arguments with no shared state. Header widths come first, since the
 * first column is set left of them. Further members on the sheet are then stepped leftwards, so a
 * smaller x means later in reading order. The break rules compare those x values with the fold and
 * the sheet's left edge, and the walker acts on the answer.
 */
#include "styles/a3su/A3SuLineageMeasures.h"
#include "pages/PageNumber.h"

#include <algorithm>

A3SuLineageHeader A3SuLineageFullHeader(bool nativePlace, bool generationName, bool atRunStart, int s, int r) {
  if (!nativePlace) return {r - s - 24, (generationName ? 3 : 2) * s};
  const int columns = (generationName ? 6 : 5) - (atRunStart ? 1 : 0);
  return {r - 5 * s + 4, columns * s};
}

A3SuLineageHeader A3SuLineageContinuationHeader(bool nativePlace, int s, int r) {
  return {nativePlace ? r - 4 * s + 4 : r - s - 24, 2 * s};
}

// Solves textRight - width - 10 + columnGlyph <= headerLeft - 2 for the width, so the result only
// ever grows.
int A3SuLineageContinuationWidth(int width, int textRight, int headerLeft, int columnGlyph) {
  constexpr int kClear = 2;
  // The column ends at x + columnGlyph, x = A3SuLineageColumnX(textRight - width).
  return std::max(width, textRight - 10 + columnGlyph + kClear - headerLeft);
}

QString A3SuLineagePageText(int page, const std::function<QString(int)>& numeral) {
  const QString text = numeral ? numeral(page) : QString::number(page);
  return page <= 10 ? text + QStringLiteral("頁") : text;
}

int A3SuContinuesOnDigitShift(int digits) {
  static constexpr int kShifts[] = {-3, 2, 6, 10};
  // Guards the table index below; five digits continue the series at 14.
  if (digits <= 0) return 0;
  if (digits <= 4) return kShifts[digits - 1];
  return 10 + 4 * (digits - 4);
}

std::pair<QString, QString> A3SuLineageTitleHalves(const QString& address) {
  const qsizetype comma = address.indexOf(u'，');
  if (comma < 0) return {address, QString()};
  QString left = address.mid(comma + 1);
  std::reverse(left.begin(), left.end());
  return {address.left(comma), left};
}

// With a spacing of 20, 70 measured points leave 30, while 40 and 20 both leave 0, which becomes
// 20 for the run's start generation. A value between one and two spacings stays as it is.
int A3SuLineageAddressAllowance(int measured, int s, bool runStartGeneration) {
  int w = measured;
  if (w >= 2 * s) w -= 2 * s;
  else if (w == s) w = 0;
  if (w == 0 && runStartGeneration) w = s;
  return w;
}

int A3SuLineageFirstColumn(const A3SuLineageSheetStart& s, int allowance, bool blockFirstSheet, bool nativePlace) {
  const int base = s.left + s.width + 12 - allowance;
  // Native place is not consulted here because headerWidth already counts its column.
  if (blockFirstSheet) return base - 3 * s.spacing - s.headerWidth;
  return base - (nativePlace ? 5 : 3) * s.spacing;
}

bool A3SuLineageWidestSheetHoldsAColumn(int left, int width, int spacing, int foldRight) {
  constexpr int kClear = 2;
  // Only the width is used, so the right edge can be 0.
  const int header = A3SuLineageFullHeader(true, true, false, spacing, 0).width;
  const int first = A3SuLineageFirstColumn({left, width, spacing, header}, 0, true, true);
  return first - spacing >= foldRight + kClear;
}

int A3SuLineageSameSheetX(const A3SuLineageSameSheet& s, int x, int width, bool measuredZero) {
  const int S = s.spacing, t = s.foldCentre, F = s.fold;
  // Tested with the full width, before the reduction below. With centre 600, fold 20, spacing 30
  // and width 60, an x of 700 lies within 800 and moves to 550, then ends at 430.
  if (x <= t + F + width + 4 * S && x > t - F) x = t - F - S;
  if (measuredZero) width = width < 2 * S ? 0 : width - 2 * S;
  return x == s.firstColumnX ? x - (width + S) : x - (width + 2 * S);
}

int A3SuLineageTextsSpacing(int spacing, int step, int nameGlyph, int glyph) {
  // Without a positive step the loop below might never end.
  if (step <= 0) return spacing;
  const auto clear = [&](int s) {
    return A3SuLineageTopTextX(0, s) >= nameGlyph + 2 && A3SuLineageReferenceX(0, s) >= A3SuLineageTopTextX(0, s) + glyph + 2;
  };
  while (!clear(spacing)) spacing += step;
  return spacing;
}

int A3SuLineageJoinXClearOf(int joinX, int right, int spacing, int glyph, int textPos) {
  constexpr int kClear = 3;
  // The reference's x for a column at joinX - 10, its glyph's right edge.
  const int reach = A3SuLineageReferenceX(joinX - 10, spacing) - textPos + glyph - joinX;
  // The reach does not depend on joinX, as it cancels out, so one subtraction gives the limit.
  return std::min(joinX, right - kClear - reach);
}

QString A3SuLineageReference(int recordedPage, int startPage, const std::function<QString(int)>& numeral) {
  if (recordedPage < 1) return {};
  const int page = PrintedPageNumber(recordedPage, startPage);
  const QString text = numeral ? numeral(page) : QString::number(page);
  return QStringLiteral("＠上見%1頁＃").arg(text);
}

QString A3SuLineageTopText(const QString& rank, const QString& parentPrint, const QString& grandparentPrint,
                           bool underGenealogy) {
  if (underGenealogy) return {};
  if (rank == u"嗣孙") return grandparentPrint + QStringLiteral("公嗣孫");
  if (rank == u"兼承" || rank == u"兼嗣") return parentPrint + u'公' + rank + u'子';
  return parentPrint + u'公' + rank;
}

// The order of tests decides where several hold: a spent left half wins over the fold. With left
// 0, centre 600, fold 20, spacing 30 and w 60, need is 128 and the fold band runs from 580 to 740.
A3SuLineageBreak A3SuLineageBreakAfter(const A3SuLineageFold& f, int x, int leftmost, int next, int w,
                                       bool rightHalf) {
  using B = A3SuLineageBreak;
  const int need = f.Need(w), high = f.FoldHigh(w);
  if (x <= need) return B::NextSheet;
  if (x > f.FoldLow() && x <= high) return B::Fold;
  if (leftmost <= need) return B::NextSheet;
  if (next > f.FoldLow() && next < high) return B::Fold;
  if (next < need) return B::NextSheet;
  if (rightHalf && next <= f.FoldLow()) return B::Fold;
  return B::None;
}

bool A3SuLineageNewSheetAfterFold(const A3SuLineageFold& f, const A3SuLineageGoOn& g) {
  const bool noRoom = g.next < f.left + g.w + 4 * f.spacing + 8;
  // A member of the block's own first generation is left out here, because the driver opens the
  // sheet for him.
  if (g.fresh) return noRoom && g.continuing >= g.blockStart + 1 && g.continuing <= g.blockStart + 4;
  return noRoom || g.continuing < g.blockStart;
}

bool A3SuLineageFoldAfterNewSheet(const A3SuLineageFold& f, const A3SuLineageGoOn& g) {
  const int reach = f.centre + f.fold + g.w;
  const bool rightHalf = g.leftmost > f.FoldLow();
  if (g.fresh) return g.next <= reach + 5 * f.spacing && rightHalf && g.continuing >= g.blockStart;
  return (g.next <= reach + 4 * f.spacing && rightHalf) || g.continuing < g.blockStart || g.continuing == 0;
}
