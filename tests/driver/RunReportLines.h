#pragma once
#include <vector>

#include "pages/BookRunRecord.h"

// Report lines a book command adds to its own, in the same form whatever the
// book:
// number=SHEET|N[|N]: the page numbers each sheet's first frame that shows
// any shows, its first page's then its second's, as drawn (sheets without
// a number print no line);
void PrintSheetNumbers(const std::vector<BookFrameLogEntry>& frames);
// ref=SHEET|NAME|WORD|N: each mark set beside a member's entry that names a
// page (承, 提, 接, 上見), N the number it shows, NAME the member whose entry
// stands on that page (he himself, or the parent or first child a brief
// lineage's ▲ / ▼ leads to).
void PrintPageMarks(const std::vector<BookPageMark>& marks);
