#pragma once
#include <vector>

// The A3 books print every sheet as a spread: two book pages around the
// fold, the right one first. Their runs count sheets (counted from 1); the
// book pages follow from the sheet.
struct SpreadSheet {
  bool on = false;
  bool twoPagesASheet = false;  // 页码正反面显示: each half its own number
  int leftHalfBelow = 0;        // a column x below this (and not 0) is on the left page

  // The half a column at x stands on (x 0, nothing placed, counts as right).
  bool OnLeftHalf(int x) const { return x != 0 && x < leftHalfBelow; }
};

// The book page a half of sheet `sheet` stands on in a run whose first
// page carries `firstPageNumber` (P0): with two pages a sheet P0 + 2n - 2 on
// the right half and P0 + 2n - 1 on the left; else P0 + n - 1 on either.
int SheetHalfPageNumber(int sheet, int firstPageNumber, bool twoPagesASheet, bool leftHalf);
// The book page numbers sheet `sheet` carries, right half first.
std::vector<int> SheetPageNumbersOf(int sheet, int firstPageNumber, bool twoPagesASheet);
