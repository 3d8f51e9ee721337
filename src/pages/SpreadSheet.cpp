#include "pages/SpreadSheet.h"

#include "pages/PageNumber.h"

int SheetHalfPageNumber(int sheet, int firstPageNumber, bool twoPagesASheet, bool leftHalf) {
  if (!twoPagesASheet) return PrintedPageNumber(sheet, firstPageNumber);
  const SheetPageNumbers pages = PrintedSheetPageNumbers(sheet, firstPageNumber);
  return leftHalf ? pages.left : pages.right;
}

std::vector<int> SheetPageNumbersOf(int sheet, int firstPageNumber, bool twoPagesASheet) {
  if (!twoPagesASheet) return {PrintedPageNumber(sheet, firstPageNumber)};
  const SheetPageNumbers pages = PrintedSheetPageNumbers(sheet, firstPageNumber);
  return {pages.right, pages.left};
}
