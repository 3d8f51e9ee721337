#pragma once
#include <QString>

// A mark a run set beside a member's entry that sends the reader to another
// page (承, 提, 接, 上見): the sheet it stands on (counted from 1 in the
// run), the member whose entry stands on the page it names (the member the
// mark stands beside, or the relative the mark leads to: a parent, a first
// child), its word and the number of the page it names, as printed.
struct BookPageMark {
  int sheet = 0;
  QString name;
  QString word;
  int page = 0;
};
