/*
 * Resets the state of a run from the saved settings and works out the page numbers recorded for
 * members from its sheet counter.
 */
#include "styles/a3ou/A3OuRunState.h"

#include "styles/a3ou/A3OuOutputSettings.h"
#include "pages/PageNumber.h"
#include "pages/SpreadSheet.h"

void A3OuRunState::Begin(const A3OuOutputSettings& settings) {
  const A3OuLayoutValues& v = settings.layout;
  style = settings.style;
  lowestGeneration = settings.lowestGeneration;
  highestGeneration = settings.highestGeneration;
  firstGeneration = v.firstGeneration;
  lastGeneration = v.lastGeneration;
  firstPageNumber = v.firstPageNumber;
  twoPageNumbers = v.twoPageNumbers;
  branch = settings.branchMode != 0;
  // Begins at 0 for a front side and 1 for a back side; StartSide then replaces it with the page
  // sequence's counter.
  sheetCounter = v.frontFirst ? 0 : 1;
  stop = 0;
  firstPageState = 0;
  members.Clear();
}

int A3OuSinglePageOfSide(int firstPageNumber, int sheetCounter) {
  return PrintedPageNumber(sheetCounter, firstPageNumber);
}

int A3OuRecordedPage(const A3OuRunState& run, bool leftHalf) {
  // `leftHalf` is handed on together with the two-number setting, which decides whether the half
  // matters.
  return SheetHalfPageNumber(run.sheetCounter, run.firstPageNumber, run.twoPageNumbers, leftHalf);
}

QString A3OuPrintUnavailableMessage() { return QStringLiteral("A3欧式家谱的打印输出尚未开放"); }
