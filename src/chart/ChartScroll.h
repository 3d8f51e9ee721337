#pragma once
#include <QSize>

// One scroll bar of the chart as the chart sets it: shown or hidden, its
// position, range maximum and page.
struct ChartScrollBar {
  bool visible = false;
  int pos = 0;
  int max = 0;
  int page = 0;
  // The largest position the bar can take (a page before the end).
  int Limit() const { return max - page + 1 > 0 ? max - page + 1 : 0; }
};

// Scroll-bar codes of a scroll step.
enum ChartScrollCode {
  kLineUp = 0,
  kLineDown = 1,
  kPageUp = 2,
  kPageDown = 3,
  kThumbPosition = 4,
  kThumbTrack = 5,
  kTop = 6,
  kBottom = 7,
};

// The chart scrolls itself: its scroll bars follow the extents of the last
// paint, and their positions become the offsets every drawn point gets.
struct ChartScroll {
  ChartScrollBar horizontal;
  ChartScrollBar vertical;

  // Added to every drawn x and y. A chart with a vertical bar is drawn 30
  // pixels higher than one without.
  int HorizontalOffset() const { return horizontal.visible ? -horizontal.pos : 0; }
  int VerticalOffset() const { return vertical.visible ? -vertical.pos - 30 : 0; }

  // After a paint or a size change: a direction whose extent (+ 8) is less
  // than the client's has no bar and position 0; otherwise the bar spans the
  // extent with a page of the client's size, its position kept (within range).
  void Update(int maxX, int maxY, const QSize& client);

  // The position after a scroll step from pos: a line is one pixel, a page
  // the view's size; thumb codes take the carried position; any other code
  // changes nothing.
  static int Step(int code, int pos, int page, int limit, int thumb);
};

// The lineage page's own vertical scroll step from pos: a line 1, a page 10,
// top 5 back and bottom 5 on (steps from pos, not the ends), the thumb codes
// the carried position; any other code changes nothing.
int PageScrollStep(int code, int pos, int thumb);
