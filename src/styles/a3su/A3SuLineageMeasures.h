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
