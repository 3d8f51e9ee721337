/*
 * Prints drawn sheet numbers and page references as driver output lines.
 */
#include "RunReportLines.h"

#include <set>

#include "DriverCommand.h"

void PrintSheetNumbers(const std::vector<BookFrameLogEntry>& frames) {
  // The text is tested before the insert, so a frame without a number does not use up its sheet.
  std::set<int> reported;
  for (const BookFrameLogEntry& f : frames)
    if (!f.pageText.isEmpty() && reported.insert(f.page).second)
      PrintLine(QStringLiteral("number=%1|%2").arg(f.page).arg(f.pageText));
}

void PrintPageMarks(const std::vector<BookPageMark>& marks) {
  for (const BookPageMark& m : marks)
    PrintLine(QStringLiteral("ref=%1|%2|%3|%4").arg(m.sheet).arg(m.name, m.word).arg(m.page));
}
