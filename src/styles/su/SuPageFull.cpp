/*
 * Carries a block of five generations over to the next page when the current one is full. Flush
 * turns pages until no more are asked for: each turn FlushOnce rules off the old page, starts and
 * renders the new one, draws the text still carried in each band, and lets RunAgain judge whether
 * a further page is needed. The caller's block, carried texts and x are updated in place, while
 * band starts and flags live in the shared run state. A policy chosen from the settings decides
 * the origins, line offsets, column drawing and the test for another page.
 */
#include "styles/su/SuPageFull.h"

#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "print/PrintRX.h"
#include "store/TreeListData.h"

// The brief lineage refines the lineage policy, so it keeps the red PDF lines; with the lineage
// cancelled the early return leaves decision, raise and drawCarried at their defaults.
SuPageFullPolicy SuMainPageFullPolicy(const SuLayoutSettings& s) {
  SuPageFullPolicy p;
  if (s.geometry.cancelLineage) {
    p.lineStartOffset = s.MemberSpacing() / 2;
    p.plainOrigins = true;
    return p;
  }
  p.redLinesInPdf = true;
  p.decision = SuPageFullPolicy::Decision::Lineage;
  if (s.BriefLineage()) {
    p.raise = 48;
    p.decision = SuPageFullPolicy::Decision::Brief;
    p.drawCarried = &CSuColumns::DrawCarriedMemberColumnPaged;
  }
  return p;
}

int CSuPageFull::EmptyBandX(bool front) const {
  const SuLayoutSettings& s = c_.settings;
  if (!p_.plainOrigins) return s.RightStart(front) + 10;
  return front ? s.FrontMargin() + s.TextWidth() + 12 : s.BackMargin() + s.TextWidth() - 18;
}

// Must run before the page turns: it reads block.front and the band page starts of the page being
// finished. A line is drawn where the band's item has a next sibling; band 0 gets none.
void CSuPageFull::CloseOpenLines(const SuBlockState& block) {
  const SuLayoutSettings& s = c_.settings;
  const int h = c_.BandHeight(p_.raise);
  const int edge = block.front ? s.FrontMargin() + 38 : s.BackMargin() + 8;
  const CPen pen = c_.LinePen();
  const bool red = p_.redLinesInPdf && s.geometry.printPdf;
  if (red) c_.rx.PdfSetColor(1, 0, 0, 0);
  for (size_t k = 1; k < 5; ++k) {
    const TreeItem* item = block.bandItems[k];
    if (!item || !item->nextSibling) continue;
    // With a top margin of 100, bands 200 high and a raise of 48, k = 2 gives 100 + 400 - 15 - 48
    // = 437.
    const int y = s.TopMargin() + int(k) * h - 15 - p_.raise;
    c_.rx.DrawLine2(c_.run.page.bandPageStart[k] - p_.lineStartOffset, y, edge, y, &pen);
  }
  if (red) c_.rx.PdfSetColor(0, 0, 0, 0);
}

// The band starts set here serve the next turn's CloseOpenLines; when no turn follows, Flush
// overwrites them all.
bool CSuPageFull::RunAgain(SuBlockState& block, const QString& name, int g, bool carriedLeft, bool fullAgain) {
  const SuLayoutSettings& s = c_.settings;
  const int bs = block.blockStart;
  const bool front = block.front;
  const int limit = s.LeftEdge(front);
  const int gw = c_.GlyphWidth();
  const CBlockWalkers walkers(c_.tree);
  auto setBandStarts = [&](size_t from, int value) {
    std::fill(c_.run.page.bandPageStart.begin() + long(from), c_.run.page.bandPageStart.end(), value);
  };
  const int pageStart = p_.plainOrigins ? s.PlainOrigin(front) : s.RightStart(front) + 10;
  if (p_.decision == SuPageFullPolicy::Decision::Plain) {
    if (carriedLeft || fullAgain) {
      setBandStarts(1, pageStart);
      return true;
    }
    if (!s.geometry.printPictures) return false;
    const int need = limit + walkers.MeasureBlockContinuation(name, bs, g) + gw + s.geometry.leftDiffer + 20;
    // One band with too little room left is enough to ask for another page.
    if (std::none_of(block.cursors.begin(), block.cursors.end(), [need](int c) { return c < need; })) return false;
    setBandStarts(0, pageStart);
    return true;
  }
  const int need = s.geometry.printPictures
                       ? limit + walkers.MeasureBlockContinuation(name, bs, g) + gw + 5 + s.geometry.leftDiffer + 15
                       : limit + gw + 5 + s.geometry.leftDiffer + 30;
  const int c = walkers.FindBlockContinuationGene(name, bs, g);
  const int free = c_.run.page.NextColumnX(c, bs, front, block.cursors);
  if (carriedLeft || fullAgain) {
    setBandStarts(1, s.RightStart(front));
    // Under Brief, text left over or a full band is reason enough; Lineage also wants too little
    // room or a continuation above the block.
    return p_.decision == SuPageFullPolicy::Decision::Brief || free < need || c < bs;
  }
  // For a block starting at 6 this covers generations 7 to 10; a continuation in generation 6
  // itself asks for no page.
  if (free < need && c >= bs + 1 && c <= bs + 4) {
    setBandStarts(1, s.RightStart(front));
    return true;
  }
  return false;
}

bool CSuPageFull::FlushOnce(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g, int& x) {
  const SuLayoutSettings& s = c_.settings;
  const int bs = block.blockStart;
  block.columnCount = 0;
  CloseOpenLines(block);
  // Taken before the loop below replaces the carried texts with what is left of them.
  const bool nothingCarried =
      std::all_of(carried.begin(), carried.end(), [](const QString& t) { return t.isEmpty(); });
  c_.run.pageOpenedByFlush = nothingCarried;
  const int gw = c_.GlyphWidth();
  bool fullAgain = false;

  c_.StartNextPage();
  block.columnX = 0;
  c_.RenderPage({c_.run.page.FrontPage(), bs, block.parentName, block.birthOrder, block.rootName, false});

  // Flipped only now, since CloseOpenLines needed the side of the finished page.
  block.front = !block.front;
  const bool front = block.front;
  block.leftmostX = s.RightStart(front);
  x = 0;
  const int limit = s.LeftEdge(front);
  for (size_t b = 0; b < 5; ++b) {
    if (carried[b].isEmpty()) {
      block.cursors[b] = EmptyBandX(front);
      continue;
    }
    SuColumnState column{x, false, {}};
    (c_.columns.*p_.drawCarried)(SuColumnInput{QStringLiteral("[]") + carried[b], bs + int(b), bs, front, QString()},
                                 column);
    x = column.cursor;
    carried[b] = column.carry;
    // The text fitted, but its band is used up: with limit 100 and a glyph width of 20, an x of
    // 140 or less counts as full.
    if (column.carry.isEmpty() && x <= limit + gw + 20) fullAgain = true;
    block.leftmostX = b == 0 ? x : std::min(block.leftmostX, x);
    block.cursors[b] = x;
    // Each band starts afresh at 0, so the caller gets the fifth band's x, or 0 when that band
    // carried nothing.
    if (b < 4) x = 0;
  }
  const bool carriedLeft = std::any_of(carried.begin(), carried.end(), [](const QString& t) { return !t.isEmpty(); });
  return RunAgain(block, name, g, carriedLeft, fullAgain);
}

void CSuPageFull::Flush(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g, int& x) {
  const SuLayoutSettings& s = c_.settings;
  // Each page must place some carried text; a page that places none and
  // still asks for another would ask for ever.
  for (;;) {
    const SuBands<QString> before = carried;
    const bool again = FlushOnce(block, carried, name, g, x);
    if (!again || c_.run.aborted) break;
    // Also true when nothing was carried and the fresh page is still judged too small, which a
    // further page would not change.
    if (carried == before) {
      c_.Abort(QStringLiteral("内容无法排入页面，打印已停止！"));
      break;
    }
  }
  const int pageStart = p_.plainOrigins ? s.PlainOrigin(block.front) : s.RightStart(block.front) + 10;
  // Runs after an abort too, so the run is left with uniform band starts and pageFull cleared.
  c_.run.page.bandPageStart.fill(pageStart);
  c_.run.pageFull = false;
}
