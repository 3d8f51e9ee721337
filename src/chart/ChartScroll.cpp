/*
 * Fits the chart's two scroll bars to the painted extents and works out where a scroll code leads.
 * Update treats each axis apart, while Step and PageScrollStep only return a position and store
 * nothing. PageScrollStep does not clamp: line up from 0 gives -1.
 */
#include "chart/ChartScroll.h"

#include <algorithm>

namespace {

void UpdateBar(ChartScrollBar& bar, int extent, int client) {
  if (extent + 8 < client) {
    bar.visible = false;
    bar.pos = 0;
    return;
  }
  bar.visible = true;
  bar.max = extent + 8;
  bar.page = client;
  // Clamped last because Limit() reads max and page: extent 1000 in a client of 600 allows 0 to
  // 1008 - 600 + 1 = 409.
  bar.pos = std::clamp(bar.pos, 0, bar.Limit());
}

}  // namespace

void ChartScroll::Update(int maxX, int maxY, const QSize& client) {
  UpdateBar(vertical, maxY, client.height());
  UpdateBar(horizontal, maxX, client.width());
}

int ChartScroll::Step(int code, int pos, int page, int limit, int thumb) {
  switch (code) {
    case kLineUp: return pos <= 1 ? 0 : pos - 1;
    case kLineDown: return std::min(pos + 1, limit);
    case kPageUp: return std::max(pos - page, 0);
    case kPageDown: return std::min(pos + page, limit);
    case kThumbPosition:
    case kThumbTrack: return thumb;
    default: return pos;
  }
}

int PageScrollStep(int code, int pos, int thumb) {
  switch (code) {
    case kLineUp: return pos - 1;
    case kLineDown: return pos + 1;
    case kPageUp: return pos - 10;
    case kPageDown: return pos + 10;
    case kThumbPosition:
    case kThumbTrack: return thumb;
    case kTop: return pos - 5;
    case kBottom: return pos + 5;
    default: return pos;
  }
}
