#include "vertical/SuPageFull.h"

#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"

namespace {

bool AllCarriedEmpty(const SuBands<QString>& texts) {
  return std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
}

}  // namespace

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
    p.raise = SuColumnGeometry::kBriefLineageRaise;
    p.decision = SuPageFullPolicy::Decision::Brief;
    p.drawCarried = &CSuColumns::DrawCarriedMemberColumnPaged;
  }
  p.frameOnlyWhenBlockEnds = s.layoutChoice == 5 && p.decision == SuPageFullPolicy::Decision::Lineage;
  return p;
}

int CSuPageFull::EmptyBandX(bool front) const {
  const SuLayoutSettings& s = c_.settings;
  if (p_.drawRow) return 0;
  if (!p_.plainOrigins) return s.RightStart(front) + 10;
  return front ? s.geometry.page.frontMargin + s.geometry.page.frameWidth + 12
               : s.geometry.page.backMargin + s.geometry.page.frameWidth - 18;
}

int CSuPageFull::PageStart(bool front) const {
  const SuLayoutSettings& s = c_.settings;
  if (p_.drawRow) return 0;
  return p_.plainOrigins ? s.PlainOrigin(front) : s.RightStart(front) + 10;
}

void CSuPageFull::CloseOpenLines(const SuBlockState& block) {
  if (!p_.closeLines) return;
  const SuLayoutSettings& s = c_.settings;
  const int h = c_.BandHeight(p_.raise);
  int edge = block.front ? s.geometry.page.frontMargin + 38 : s.geometry.page.backMargin + 8;
  // A spread's lines run on to its fold's right line or to the frame's
  // inner left one, and end short of it by as much as the pen's cap would
  // reach past the rule's ink: a wide pen (15 points where key.ini names
  // none) stood across the fold line on the fold's date.
  if (s.geometry.Spread())
    edge = (block.front ? s.geometry.foldCentre + 38 : s.geometry.page.frontMargin + 8) + c_.LineCapPastRule();
  const CPen pen = c_.LinePen();
  const bool red = p_.redLinesInPdf && s.geometry.printPdf;
  if (red) c_.rx.PdfSetColor(1, 0, 0, 0);
  for (size_t k = 1; k < 5; ++k) {
    const TreeItem* item = block.bandItems[k];
    if (!item || !item->nextSibling) continue;
    const int y = s.geometry.page.topMargin + int(k) * h - s.geometry.siblingLineAbove - p_.raise;
    c_.rx.DrawLine2(c_.run.page.bandPageStart[k] - p_.lineStartOffset, y, edge, y, &pen);
  }
  if (red) c_.rx.PdfSetColor(0, 0, 0, 0);
}

int CSuPageFull::RoomNeeded(const QString& name, int bs, int g, bool front) const {
  const SuLayoutSettings& s = c_.settings;
  const bool portraits = s.geometry.printPictures && p_.roomForPortraits;
  const int n = portraits ? CBlockWalkers(c_.tree, c_.config, c_.run.visits).MeasureBlockContinuation(name, bs, g) : 0;
  if (p_.room == SuPageFullPolicy::Room::Spacing) return n + s.geometry.page.frontMargin + 4 * s.MemberSpacing() + 8;
  const int left = s.LeftEdge(front) + c_.GlyphWidth() + 5 + s.geometry.leftDiffer;
  return portraits ? left + n + 15 : left + 30;
}

bool CSuPageFull::RunAgain(SuBlockState& block, const QString& name, int g, bool carriedLeft, bool fullAgain) {
  using Decision = SuPageFullPolicy::Decision;
  const SuLayoutSettings& s = c_.settings;
  const int bs = block.blockStart;
  const bool front = block.front;
  const int limit = s.LeftEdge(front);
  const int gw = c_.GlyphWidth();
  const CBlockWalkers walkers(c_.tree, c_.config, c_.run.visits);
  auto setBandStarts = [&](size_t from, int value) {
    std::fill(c_.run.page.bandPageStart.begin() + long(from), c_.run.page.bandPageStart.end(), value);
  };
  const int pageStart = PageStart(front);
  auto inLowerBands = [bs](int c) { return c >= bs + 1 && c <= bs + 4; };
  // The room asked for is that of the member who goes on, a printed one: a
  // son past the run's last generation has an empty band, while his
  // brother's band may be full.
  auto continuing = [&] { return walkers.FindPrintedContinuationGene(name, bs, g, s.runEndGeneration); };
  if (p_.decision == Decision::Room || p_.decision == Decision::Rows) {
    const bool rows = p_.decision == Decision::Rows;
    const int c = continuing();
    // A page its carried texts filled turns for the member who goes on in
    // a lower band; one of the first band opens his own page when this one
    // has no room for him, and a page turned for him would stay blank.
    if (carriedLeft || (fullAgain && p_.againWhenFullAgain && (rows || inLowerBands(c)))) {
      setBandStarts(rows ? 0 : 1, pageStart);
      return true;
    }
    // A page that holds nothing yet is all the room a further page gives:
    // the member who goes on is set on it, in the room there is (a narrow
    // page, or wide member spacings, ask for more than any page has),
    // instead of turning blank pages.
    const int empty = EmptyBandX(front);
    if (!rows && std::all_of(block.cursors.begin(), block.cursors.end(), [empty](int x) { return x == empty; }))
      return false;
    const bool lacksRoom = p_.decision == Decision::Rows
                               ? c_.run.page.NextRowX(c, bs, block.cursors) > c_.RowRoomLimit()
                               : c_.run.page.NextColumnX(c, bs, front, block.cursors) < RoomNeeded(name, bs, g, front);
    if (!lacksRoom || !inLowerBands(c)) return false;
    setBandStarts(0, pageStart);
    return true;
  }
  if (p_.decision == Decision::Plain) {
    if (carriedLeft || fullAgain) {
      setBandStarts(1, pageStart);
      return true;
    }
    if (!s.geometry.printPictures) return false;
    const int need = limit + walkers.MeasureBlockContinuation(name, bs, g) + gw + s.geometry.leftDiffer + 20;
    if (std::none_of(block.cursors.begin(), block.cursors.end(), [need](int c) { return c < need; })) return false;
    setBandStarts(0, pageStart);
    return true;
  }
  const int need = RoomNeeded(name, bs, g, front);
  const int c = continuing();
  const int free = c_.run.page.NextColumnX(c, bs, front, block.cursors);
  if (carriedLeft || fullAgain) {
    setBandStarts(1, s.RightStart(front));
    return p_.decision == Decision::Brief || free < need || c < bs;
  }
  if (free < need && inLowerBands(c)) {
    setBandStarts(1, s.RightStart(front));
    return true;
  }
  return false;
}

bool CSuPageFull::FrameOnly(const QString& name, int bs, int g) const {
  if (!p_.frameOnlyWhenBlockEnds || !c_.run.pageOpenedByFlush) return false;
  int next = bs;
  CBlockWalkers(c_.tree, c_.config, c_.run.visits).FindBlockContinuationItemSu(name, bs, g, next, c_.settings.runEndGeneration);
  return next == bs;
}

void CSuPageFull::DrawCarried(SuBlockState& block, SuBands<QString>& carried, size_t b, int& x,
                              const SuBands<QString>& atPageStart) {
  const int bs = block.blockStart;
  SuColumnState column{x, false, {}};
  if (p_.drawRow) {
    SuRowInput row;
    row.text = carried[b];
    row.generation = bs + int(b);
    row.blockFirstGeneration = bs;
    row.isFront = true;
    row.name = QStringLiteral("  ");
    row.carried = true;
    row.textA = atPageStart[3];
    row.textB = atPageStart[4];
    row.item = block.bandItems[4];
    p_.drawRow(row, column);
  } else {
    const SuColumnInput in{QStringLiteral("[]") + carried[b], bs + int(b), bs, block.front, QString()};
    if (p_.drawCarriedBy) p_.drawCarriedBy(in, column, block.bandItems[b]);
    else (c_.columns.*p_.drawCarried)(in, column);
  }
  x = column.cursor;
  carried[b] = column.carry;
  block.carriedFeet[b] = column.carriedFoot;
}

bool CSuPageFull::FlushOnce(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g, int& x) {
  const SuLayoutSettings& s = c_.settings;
  const bool rows = bool(p_.drawRow);
  const int bs = block.blockStart;
  block.columnCount = 0;
  CloseOpenLines(block);
  const bool nothingCarried =
      std::all_of(carried.begin(), carried.end(), [](const QString& t) { return t.isEmpty(); });
  c_.run.pageOpenedByFlush = nothingCarried;
  const int gw = c_.GlyphWidth();
  bool fullAgain = false;

  const bool toLeftHalf = p_.halfSheets && block.front;
  if (toLeftHalf) {
    c_.run.leftHalf = true;
  } else {
    c_.StartNextPage();
    SuPageHead head{rows || c_.FrontSide(), bs, block.parentName, block.birthOrder, block.rootName, false};
    head.frameOnly = FrameOnly(name, bs, g);
    c_.RenderPage(head);
  }
  block.columnX = 0;
  // No name of the new page's columns is known yet: a connector from a
  // father on the page before starts where its band's measure puts it, or
  // below the text carried to the head of the band, should that reach lower.
  block.nameFeet.fill(0);
  block.carriedFeet.fill(0);

  // Rows: every page is drawn as a front page and the side never turns.
  if (p_.halfSheets) block.front = c_.FrontSide();
  else if (!rows) block.front = !block.front;
  const bool front = block.front;
  block.leftmostX = rows ? 0 : s.RightStart(front);
  x = 0;
  const int limit = s.LeftEdge(front);
  const int rowsRight = s.geometry.page.frontMargin + s.geometry.page.frameWidth + 20;
  const SuBands<QString> atPageStart = carried;
  for (size_t b = 0; b < 5; ++b) {
    if (carried[b].isEmpty()) {
      block.cursors[b] = EmptyBandX(front);
      continue;
    }
    DrawCarried(block, carried, b, x, atPageStart);
    if (carried[b].isEmpty() && (rows ? x + 5 >= rowsRight : x <= limit + gw + 20)) fullAgain = true;
    if (b == 0) block.leftmostX = x;
    else block.leftmostX = rows ? std::max(block.leftmostX, x) : std::min(block.leftmostX, x);
    block.cursors[b] = x;
    if (b < 4) x = 0;
  }
  if (p_.runAgain) {
    if (!p_.runAgain(block, name, g, atPageStart, carried)) return false;
    std::fill(c_.run.page.bandPageStart.begin() + 1, c_.run.page.bandPageStart.end(), s.RightStart(front));
    return true;
  }
  const bool carriedLeft = std::any_of(carried.begin(), carried.end(), [](const QString& t) { return !t.isEmpty(); });
  return RunAgain(block, name, g, carriedLeft, fullAgain);
}

void CSuPageFull::StartBefore(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g,
                              int overflowCode) {
  int x = 0;
  if (!p_.step) {
    Flush(block, carried, name, g, x);
    return;
  }
  using Step = SuPageFullPolicy::Step;
  Exchange(overflowCode == 1 ? Step::Half : Step::Page, block, carried, name, g, x);
}

void CSuPageFull::FinishCarried(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g) {
  if (p_.step) return;
  int x = 0;
  // Each round places some of the text or stops the run (Flush).
  while (!AllCarriedEmpty(carried) && !c_.run.sequence.aborted) {
    const SuBands<QString> before = carried;
    Flush(block, carried, name, g, x);
    if (carried == before) break;
  }
}

void CSuPageFull::TurnToLeftHalf(SuBlockState& block) {
  CloseOpenLines(block);
  c_.run.leftHalf = true;
  c_.run.topCaptionLeft = 0;
  block.front = false;
  block.columnX = 0;
  block.nameFeet.fill(0);
  block.carriedFeet.fill(0);
  block.columnCount = 0;
  block.leftmostX = c_.settings.RightStart(false);
  c_.run.page.NewPage(false, &block.cursors);
}

void CSuPageFull::Flush(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g, int& x) {
  // Each page must place some carried text; a page that places none and
  // still asks for another would ask for ever.
  for (;;) {
    const SuBands<QString> before = carried;
    const bool again = FlushOnce(block, carried, name, g, x);
    if (c_.run.sequence.aborted) break;
    if (p_.stopWhenCarriedTextStalls) {
      const bool stalled = carried == before && !AllCarriedEmpty(carried);
      stalledPages_ = stalled ? stalledPages_ + 1 : 0;
      if (stalledPages_ >= 2) {
        c_.Abort(BookPageSequence::CannotFitMessage());
        break;
      }
    }
    if (!again) break;
    if (carried == before) {
      c_.Abort(BookPageSequence::CannotFitMessage());
      break;
    }
  }
  c_.run.page.bandPageStart.fill(PageStart(block.front));
  c_.run.pageFull = false;
}

namespace {

qsizetype CarriedLength(const SuBands<QString>& carried) {
  qsizetype n = 0;
  for (const QString& t : carried) n += t.size();
  return n;
}

}  // namespace

void CSuPageFull::Exchange(SuPageFullPolicy::Step first, SuBlockState& block, SuBands<QString>& carried,
                           const QString& name, int g, int& x) {
  using Step = SuPageFullPolicy::Step;
  if (!p_.step) return;
  int idle = 0;  // steps in a row that shortened no carried text
  for (Step step = first; step != Step::None && !c_.run.sequence.aborted;) {
    if (idle >= 2) {
      c_.run.sequence.AbortCannotFit();
      break;
    }
    const qsizetype before = CarriedLength(carried);
    step = p_.step(step, block, carried, name, g, x);
    idle = CarriedLength(carried) < before ? 0 : idle + 1;
  }
}
