#pragma once
#include <QString>

#include "booktext/PageDigits.h"

// The text a page number prints as.
QString PageNumberText(int number, PageDigits digits);

// The number printed on the page at `pageIndex` (counted from 1) of a run
// whose first page carries `startPageNumber` (起始页码).
constexpr int PrintedPageNumber(int pageIndex, int startPageNumber) {
  return pageIndex + startPageNumber - 1;
}

// The two numbers printed on sheet `sheetIndex` (counted from 1) of a run
// that numbers both book pages of a sheet: its right-hand page, read first,
// and its left-hand page.
struct SheetPageNumbers {
  int right = 0;
  int left = 0;
};
constexpr SheetPageNumbers PrintedSheetPageNumbers(int sheetIndex, int startPageNumber) {
  return {PrintedPageNumber(2 * sheetIndex - 1, startPageNumber), PrintedPageNumber(2 * sheetIndex, startPageNumber)};
}

// What the main window's status bar shows while a PDF page of a book is
// written: "打印页码," and the page number as printed.
QString PdfPageProgressText(const QString& pageNumber);
