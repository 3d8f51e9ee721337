#pragma once

// Where a book page's frame stands, points, y down, as every style's form
// gives it once converted: the one set of page measures the layout values
// hold and the frames read. A spread sheet (the A3 books, the printing
// house's folded sheet) has one frame across both halves: its front and
// back margins are the sheet's left edge.
struct BookGeometry {
  int topMargin = 0;    // 页面顶边距: the frame's reference top; its outer rule stands above it
  int frontMargin = 0;  // 正面页边距: the frame's left edge on a front page
  int backMargin = 0;   // 反面页边距: the frame's left edge on a back page
  int frameWidth = 0;   // the frame's width as drawn: its right edge stands at the margin + frameWidth + 20
  int frameBottom = 0;  // the y of the frame's foot, its bottom outer rule

  // The frame's left edge on a page of that side.
  int Margin(bool front) const { return front ? frontMargin : backMargin; }
};
