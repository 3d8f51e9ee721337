#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

#include "pages/BookPageMark.h"
#include "pages/BookPageSequence.h"
#include "store/BookPageRecords.h"

// A frame or stamp as a run drew it, whatever the book: the page or sheet
// (counted from 1 in the run), the routine that drew it, the page number(s)
// as drawn ("U" or "U|T" on a spread; empty when none), and where the frame
// names them, the generation its block starts at and the heading as drawn
// (column breaks as "T").
struct BookFrameLogEntry {
  int page = 0;
  QString routine;
  QString pageText;
  int generation = 0;
  QString heading;

  // A frame that shows a page number (or none).
  static BookFrameLogEntry Drawn(int page, const QString& routine, const QString& pageText = {}) {
    BookFrameLogEntry entry;
    entry.page = page;
    entry.routine = routine;
    entry.pageText = pageText;
    return entry;
  }
  // A frame that names its block's first generation and heading.
  static BookFrameLogEntry OfBlock(int page, const QString& routine, int generation, const QString& heading = {}) {
    BookFrameLogEntry entry = Drawn(page, routine);
    entry.generation = generation;
    entry.heading = heading;
    return entry;
  }
};

// The pages a typeset pass of a spread book (the A3 Su book) recorded per
// member, in recording order, and the layout it laid out (the book's own
// name for it; empty before any): a print of another layout cannot use them.
struct BookTypesetPages {
  QString layout;
  std::map<QString, std::vector<int>> pages;
};

// What a book's print command or layout pass leaves: whether it went through
// to a finished document, the refusal or end message shown last, the pages
// with the members starting on each, and the frames drawn. A style's record
// adds what only its pages log.
//
// The run writes nothing into the genealogy: what the steps after it read
// (the page index, a print after a typeset pass) it leaves here, and its
// caller keeps it (BookRunsKept).
struct BookRunRecord {
  bool printed = false;    // the run went through to a finished document
  bool cancelled = false;  // the progress window stopped it
  QString message;         // the refusal or end message shown, if any
  std::vector<BookPageLog> pages;
  std::vector<BookFrameLogEntry> frames;
  // The marks that name a page (承, 提, 接, 上見), as set.
  std::vector<BookPageMark> marks;
  // The members (or texts) the run drew off the paper, each with its first
  // page: a run that leaves any says so instead of its success.
  QStringList unplaced;

  // The page records the page index prints from, as the run left them
  // (those it started from with its own pages handed on); unset when the
  // run left them as they were.
  std::optional<BookPageRecords> pageRecords;
  // The typeset pages as the run left them: emptied when a typeset pass
  // starts, filled when it ends whole; unset when the run left them.
  std::optional<BookTypesetPages> typeset;
  // The same for the A4 Su tree book's layout pass (its small-five marks),
  // kept apart so that neither book's pass takes the other's pages away.
  std::optional<BookTypesetPages> suTypeset;
  // The run laid a Su book out as a brief lineage (modes 7 and 8): the page
  // index draws its brief-lineage frames from then on.
  bool briefLineageLayout = false;
};
