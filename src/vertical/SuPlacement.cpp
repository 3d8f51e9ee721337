#include "vertical/SuPlacement.h"

#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "print/PrintRX.h"
#include "print/TrialDrawing.h"
#include "store/GenealogyData.h"
#include "vertical/SuPageFull.h"

namespace {

bool AllEmpty(const SuBands<QString>& texts) {
  return std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
}

// The texts after the name of a member text "[name]T..." (or "[name]MARKT...",
// a mark set in the name's column): empty for a text without any.
QStringView AfterName(const QString& text) {
  const qsizetype close = text.indexOf(u']');
  const qsizetype next = close < 0 ? -1 : text.indexOf(u'T', close);
  if (next < 0) return {};
  return QStringView(text).mid(next + 1);
}

// Whether a member text laid out up to `rest` left part of its name unset:
// what is left holds more than the texts after the name and the "]T" that
// closes it (a face hands back a name cut inside with a "[" in front).
bool NameCut(const QString& text, const QString& rest) {
  const QStringView after = AfterName(text);
  if (after.isEmpty()) return false;
  QStringView left = rest;
  if (left.startsWith(u'[')) left = left.mid(1);
  return left.endsWith(after) && left.size() > after.size() + 2;
}

// Whether a member text laid out up to `rest` set its name and none of the
// texts after it.
bool OnlyNameSet(const QString& text, const QString& rest) {
  const QStringView after = AfterName(text);
  QStringView left = rest;
  while (left.startsWith(u'T')) left = left.mid(1);
  return !after.isEmpty() && left == after;
}

}  // namespace

int CSuPlacement::FillKind(const TreeItem* item, const QString& name) const {
  const bool red = c_.settings.geometry.differColorRed;
  if (p_.fill == SuPlacementPolicy::Fill::BySex)
    return c_.tree.GetMemberSex(name) == c_.tree.m_strMale ? (red ? 1 : 2) : 0;
  if (item->firstChild || c_.config.m_strEllipse2 != u"0") return 0;
  const QString flag = c_.tree.GetMemberStatistic(name).trimmed();
  if (!flag.isEmpty() && flag != u"0") return 0;
  return red ? 1 : 2;
}

int CSuPlacement::LeftLimit(const QString& name, int blockStart, int generation, bool front) const {
  const SuColumnGeometry& g = c_.settings.geometry;
  const int left = c_.settings.LeftEdge(front) + c_.GlyphWidth() + 5 + g.leftDiffer;
  // A column at the limit or left of it does not go on this page; one right
  // of it stands clear of the frame.
  const int clear = c_.columns.LeastClearColumnX(front);
  if (!g.printPictures) return std::max(left + 30, clear);
  return std::max(left + CBlockWalkers(c_.tree, c_.config, c_.run.visits).MeasureBlockContinuation(name, blockStart, generation) + 15, clear);
}

void CSuPlacement::Line(int x1, int y1, int x2, int y2, bool second) {
  const CPen pen = c_.LinePen();
  if (second) c_.rx.DrawLine2(x1, y1, x2, y2, &pen);
  else c_.rx.DrawLine(x1, y1, x2, y2, &pen);
}

std::optional<int> CSuPlacement::ConnectorX(int columnX) const {
  if (!p_.connectors) return std::nullopt;
  return columnX - p_.connectorOffset;
}

void CSuPlacement::Circle(int xl, int bandTop, int fillKind) {
  if (c_.config.m_strEllipse != u"1") return;
  const SuLayoutSettings& s = c_.settings;
  int t = 3, b = 13, r = kSuJunctionCircleHalfWidth;
  if (s.shortLines) t = p_.shortCircleTop, b = p_.shortCircleBottom, r = p_.shortCircleHalfWidth;
  if (s.geometry.nameAlign) t = -20, b = -10;
  const int shift = 5 - p_.raise - p_.circleRaise;
  const CPen pen = c_.LinePen();
  const RECT box{xl - r, bandTop + t + shift, xl + r, bandTop + b + shift};
  if (p_.fill == SuPlacementPolicy::Fill::BySex) c_.rx.DrawEllipseGdi(box, &pen, fillKind);
  else c_.rx.DrawEllipse(box, &pen, fillKind);
}

void CSuPlacement::ConnectToFather(const TreeItem* item, const QString& name, int generation, SuBlockState& block) {
  const SuLayoutSettings& s = c_.settings;
  const int h = c_.BandHeight(p_.raise);
  const int shift = 5 - p_.raise;
  int a = 3;
  if (s.shortLines || s.geometry.nameAlign) a = -20;
  int y1 = s.geometry.page.topMargin + (block.lastGeneration - block.blockStart) * h + s.ConnectorPos() + shift;
  // The line runs down the father's column: it starts below the foot of
  // his name (its last glyph), clear of it by half the pen and a little,
  // never beside the name's glyphs.
  const int fatherBand = block.lastGeneration - block.blockStart;
  if (fatherBand >= 0 && fatherBand < 5 && block.nameFeet[size_t(fatherBand)] > 0)
    y1 = std::max(y1, block.nameFeet[size_t(fatherBand)] + c_.LineHalfWidth() + 2);
  // A father on the page before: the line comes down his band's first
  // columns, where the text carried into the band stands, and starts below
  // its last glyph when it runs longer than the band's measure.
  else if (fatherBand >= 0 && fatherBand < 5 && block.carriedFeet[size_t(fatherBand)] > 0)
    y1 = std::max(y1, block.carriedFeet[size_t(fatherBand)] + c_.LineHalfWidth() + 2);
  const int bandTop = s.geometry.page.topMargin + (generation - block.blockStart) * h;
  const int y2 = bandTop + a + shift;
  std::optional<int> xl;
  if (block.columnX == 0) xl = s.RightStart(block.front);
  else if (block.lastGeneration < generation) xl = ConnectorX(block.columnX);
  if (!xl) return;
  const bool red = p_.redLinesInPdf && s.geometry.printPdf;
  if (red) c_.rx.PdfSetColor(1, 0, 0, 0);
  // A name that reaches the child's band leaves no line to draw.
  if (y1 < y2) Line(*xl, y1, *xl, y2, false);
  Circle(*xl, bandTop, FillKind(item, name));
  if (p_.junctionMark && c_.config.m_strEllipse == u"1") p_.junctionMark(*xl, bandTop);
  if (red) c_.rx.PdfSetColor(0, 0, 0, 0);
}

void CSuPlacement::ConnectSibling(const TreeItem* sibling, int generation, SuBlockState& block, int previousX) {
  const SuLayoutSettings& s = c_.settings;
  const QString name = c_.tree.GetItemMemberName(sibling->text);
  if (c_.tree.GetMemberGene(name) == block.blockStart + 5) return;
  const int off = p_.connectorOffset;
  const int bandTop = s.geometry.page.topMargin + (generation - block.blockStart) * c_.BandHeight(p_.raise);
  const int ys = bandTop - s.geometry.siblingLineAbove - p_.raise;
  const bool red = p_.redLinesInPdf && s.geometry.printPdf;
  if (red) c_.rx.PdfSetColor(1, 0, 0, 0);
  Line(previousX - off, ys, block.columnX - off, ys, true);
  if (!s.shortLines && !s.geometry.nameAlign) Line(block.columnX - off, ys, block.columnX - off, bandTop + 8 - p_.raise, true);
  Circle(block.columnX - off, bandTop, FillKind(sibling, name));
  if (p_.junctionMark && c_.config.m_strEllipse == u"1") p_.junctionMark(block.columnX - off, bandTop);
  if (red) c_.rx.PdfSetColor(0, 0, 0, 0);
}

int CSuPlacement::FullLimit(const QString& name, int blockStart, int generation, bool front) const {
  const SuLayoutSettings& s = c_.settings;
  switch (p_.fullTest) {
    case SuPlacementPolicy::FullTest::Main: return LeftLimit(name, blockStart, generation, front);
    case SuPlacementPolicy::FullTest::Spacing:
      return (front ? s.geometry.page.frontMargin + 38 : s.geometry.page.backMargin + 8) + 2 * s.MemberSpacing();
    case SuPlacementPolicy::FullTest::Rows: return c_.RowRoomLimit();
  }
  return 0;
}

bool CSuPlacement::Past(int x, int limit) const {
  return p_.fullTest == SuPlacementPolicy::FullTest::Rows ? x >= limit : x <= limit;
}

int CSuPlacement::NextX(int generation, SuBlockState& block) const {
  const SuPageModel& page = c_.run.page;
  switch (p_.nextChild) {
    case SuPlacementPolicy::NextChild::Column:
      return page.NextColumnX(generation, block.blockStart, block.front, block.cursors);
    case SuPlacementPolicy::NextChild::Plain:
      return page.NextColumnXPlain(generation, block.blockStart, block.front, block.cursors);
    case SuPlacementPolicy::NextChild::Row: return page.NextRowX(generation, block.blockStart, block.cursors);
  }
  return 0;
}

void CSuPlacement::SetBandPageStart(int g, SuBlockState& block) {
  SuPageModel& page = c_.run.page;
  switch (p_.bandStart) {
    case SuPlacementPolicy::BandStart::ByLineage:
      page.SetBandPageStartByLineage(g, block.blockStart, block.columnX, block.front);
      break;
    case SuPlacementPolicy::BandStart::Half: page.SetBandPageStartHalf(g, block.blockStart, block.columnX, c_.FrontSide()); break;
    case SuPlacementPolicy::BandStart::Left: page.SetBandPageStartLeft(g, block.blockStart, block.columnX); break;
  }
}

void CSuPlacement::Draw(const SuColumnInput& in, SuColumnState& state) {
  if (p_.drawRow) p_.drawRow(in, state);
  else (c_.columns.*p_.draw)(in, state);
}

void CSuPlacement::TestPageFull(const TreeItem* item, const QString& name, int g, SuBlockState& block,
                                SuBands<QString>& carried, int& x, bool overflow, const QString& rest) {
  using FullTest = SuPlacementPolicy::FullTest;
  const SuLayoutSettings& s = c_.settings;
  const int bs = block.blockStart;
  const int limit = FullLimit(name, bs, g, block.front);
  const bool rows = p_.fullTest == FullTest::Rows;
  const CBlockWalkers walkers(c_.tree, c_.config, c_.run.visits);
  // Where the member continuing the block would go; a member the walkers
  // cannot tell of counts as none, the block's first band.
  auto continuation = [&](int& next) {
    next = bs;
    walkers.FindBlockContinuationItemSu(name, bs, g, next, s.runEndGeneration);
    return rows ? c_.run.page.NextRowX(next, bs, block.cursors) : c_.run.page.NextColumnX(next, bs, block.front, block.cursors);
  };
  if (rest.isEmpty()) {
    bool full = false;
    if (p_.fullTest == FullTest::Main) {
      int g2 = bs;
      const int x2 = continuation(g2);
      full = s.geometry.printPictures
                 ? std::any_of(block.cursors.begin(), block.cursors.end(), [limit](int c) { return c <= limit; })
                 : block.leftmostX <= limit || x2 <= limit;
    } else if (p_.fullTest == FullTest::Spacing) {
      int g1 = bs;
      const int x1 = continuation(g1);
      full = x <= limit || block.leftmostX <= limit || x1 < limit;
    } else {
      // The member who goes on is a printed one: a son past the run's last
      // generation would be looked for in his empty band, and the next
      // brother set on past the frame.
      const int g1 = walkers.FindPrintedContinuationGene(name, bs, g, s.runEndGeneration);
      full = c_.run.page.NextRowX(g1, bs, block.cursors) >= limit || g1 < bs;
    }
    if (full) {
      c_.run.pageFull = true;
      c_.run.pageFullNoCarry = AllEmpty(carried);
      overflow = true;
    }
  } else if (rows && block.leftmostX >= limit) {
    c_.run.pageFull = true;
    overflow = true;
  }
  if (overflow && !rest.isEmpty() && g - bs >= 0 && g - bs <= 4) carried[size_t(g - bs)] = rest;
  // A row that ran off the page fills it even when nothing of it is left.
  if (overflow && (rows || !rest.isEmpty())) c_.run.pageFull = true;
  // A member of the run's last generation ends his line of descent in
  // every layout: his sons are not placed, so a page he fills must turn
  // before the next branch's columns go on left of him, past the frame.
  const bool endsLine = !item->firstChild || g == bs + 4 || g == s.runEndGeneration;
  if (!c_.run.pageFull || !endsLine || !(overflow || !item->nextSibling)) return;
  int g3 = bs;
  const int x3 = continuation(g3);
  if (!((Past(x3, limit) && g3 >= bs) || g3 == 0)) return;
  c_.run.pageFullNoCarry = AllEmpty(carried);
  // Rows: the next row starts at the row origin of the page it lands on.
  if (rows && c_.run.pageFullNoCarry) block.columnX = block.leftmostX = kSuRowRestart;
  if (c_.run.pageFullNoCarry && g3 == bs) return;
  pageFull_.Flush(block, carried, name, g, x);
}

bool CSuPlacement::KeepNameWithText(const QString& name, SuBlockState& block, SuBands<QString>& carried) {
  const int bs = block.blockStart;
  int g = 0;
  const std::optional<QString> text = p_.plainText(name, bs, g);
  if (!text || g - bs < 0 || g - bs >= 5) return false;
  // A text with nothing after the name has no texts to keep it with.
  const qsizetype after = AfterName(*text).size();
  if (after == 0) return false;
  SuColumnState trial{block.columnX, false, {}};
  {
    TrialDrawing laidOut(c_.rx);
    if (!laidOut.Ready()) return false;
    // Only whether the texts after the name begin on this page is asked:
    // the column is laid out as far as the name and their first glyphs.
    Draw(SuColumnInput{*text, g, bs, block.front, name, block.cursors[size_t(g - bs)], after}, trial);
  }
  // A name is never cut by the page's turn either: the member starts on the
  // next page, his name whole.
  if (!trial.overflow || !(OnlyNameSet(*text, trial.carry) || NameCut(*text, trial.carry))) return false;
  pageFull_.StartBefore(block, carried, name, g, trial.overflowCode);
  block.columnX = ColumnX(g, block);
  return true;
}

bool CSuPlacement::TurnForBrother(const QString& name, int generation, SuBlockState& block,
                                  SuBands<QString>& carried) {
  // Half after half while a text carried into his band (one longer than a
  // sheet, say) still fills it; a turn that places no more of the carried
  // texts (none was left) ends the turns.
  bool turned = false;
  while (!c_.run.sequence.aborted) {
    const int x = ColumnX(generation, block);
    if (x == 0 || !Past(x, FullLimit(name, block.blockStart, generation, block.front))) break;
    const SuBands<QString> before = carried;
    int flushed = 0;
    pageFull_.Flush(block, carried, name, generation, flushed);
    turned = true;
    if (carried == before) break;
  }
  return turned;
}

int CSuPlacement::ColumnX(int generation, SuBlockState& block) const {
  return p_.nextColumnX ? p_.nextColumnX(generation, block) : NextX(generation, block);
}

void CSuPlacement::Place(const TreeItem* item, SuBlockState& block, SuBands<QString>& carried) {
  PlaceMember(item, block, carried, false);
  // A text his line of descent still carries when it is placed (its column
  // stopped at the sheet's edge while the member who goes on had room)
  // goes on at the head of the next page or half now: the next member
  // would join this page with other carried texts, or open one, and the
  // rest would stand after his text, or on no page at all.
  if (c_.run.sequence.aborted || AllEmpty(carried) || lastPlaced_.isEmpty()) return;
  pageFull_.FinishCarried(block, carried, lastPlaced_, lastGeneration_);
}

void CSuPlacement::PlaceMember(const TreeItem* item, SuBlockState& block, SuBands<QString>& carried, bool nameKept) {
  if (c_.run.sequence.aborted) return;
  const SuLayoutSettings& s = c_.settings;
  const int bs = block.blockStart;
  const QString name = c_.tree.GetItemMemberName(item->text);
  if (p_.plainText && !nameKept) KeepNameWithText(name, block, carried);
  if (c_.run.sequence.aborted) return;
  int g = 0;
  const std::optional<QString> text = p_.text(name, bs, g);
  // A member whose stored generation lies past the block's five bands
  // (not his father's next, as an edited database can have it) has no band
  // to stand in here.
  if (!text || static_cast<long long>(g) - bs >= 5) return;

  if (p_.setBandStart) p_.setBandStart(g, block);
  else SetBandPageStart(g, block);
  if (s.layoutChoice == 0 && s.topPageNumber) c_.run.pageRefMap.emplace(name, c_.run.sequence.PrintedPageNumber());
  QString columnText = *text;
  if (p_.mark) p_.mark(name, g, block, columnText);

  SuColumnState column{block.columnX, false, {}};
  const int bandLastX = g - bs >= 0 && g - bs < 5 ? block.cursors[size_t(g - bs)] : 0;
  Draw(SuColumnInput{columnText, g, bs, block.front, name, bandLastX}, column);
  c_.LogMember(name);
  lastPlaced_ = name;
  lastGeneration_ = g;
  if (p_.drawn) p_.drawn(name, columnText, column);
  int x = column.cursor;
  SuPageModel::SetBandCursor(x, g, bs, block.cursors);
  if (g - bs >= 0 && g - bs < 5) {
    block.bandItems[size_t(g - bs)] = item;
    block.nameFeet[size_t(g - bs)] = column.nameFoot;
  }
  c_.run.pageFullNoCarry = false;

  if (p_.lead) {
    p_.lead(name, g, x, block);
  } else {
    const struInfo* member = c_.tree.FindMember(name);
    const int parentGene = member ? c_.tree.GetMemberGene(member->up) : 0;
    const bool rows = p_.fullTest == SuPlacementPolicy::FullTest::Rows;
    if (g == block.lastGeneration + 1 || (parentGene > 0 && g - parentGene == 2))
      block.leftmostX = rows ? std::max(block.leftmostX, x) : std::min(block.leftmostX, x);
    else
      block.leftmostX = x;
  }

  // A policy's own connectors decide themselves when they are drawn.
  if (p_.connectors && p_.connectToFather) p_.connectToFather(item, name, g, block);
  else if (p_.connectors && block.lastGeneration != g) ConnectToFather(item, name, g, block);
  block.lastGeneration = g;

  if (p_.pageFullStep) p_.pageFullStep(pageFull_, item, name, g, block, carried, x, column);
  else TestPageFull(item, name, g, block, carried, x, column.overflow, column.carry);
  if (c_.run.sequence.aborted) return;

  if (p_.stopTest && c_.config.m_nPrintName == 1 && name == c_.config.m_strMemberNameLabel) c_.run.stopWalk = true;

  auto stopped = [&] { return (p_.stopEndsChildren && c_.run.stopWalk) || c_.run.sequence.aborted; };
  const TreeItem* child = p_.firstNext ? p_.firstNext(item, g) : item->firstChild;
  bool childKept = false;
  while (child && g + 1 - bs < 5 && !stopped() && g < s.runEndGeneration) {
    PlaceMember(child, block, carried, childKept);
    child = p_.nextAfter ? p_.nextAfter(child, g) : child->nextSibling;
    if (!child || stopped()) break;
    if (p_.countsSiblings) ++block.columnCount;
    auto siblingX = [&] { return ColumnX(g + 1, block) - (p_.roomBeside ? p_.roomBeside(child, bs) : 0); };
    block.columnX = siblingX();
    // A brother whose name would stand alone at the page's edge starts the
    // next page before the line to his column is drawn, so that the line
    // reaches him there.
    childKept = bool(p_.plainText);
    if (childKept && KeepNameWithText(c_.tree.GetItemMemberName(child->text), block, carried)) block.columnX = siblingX();
    if (p_.brotherTurnsWhenPast && TurnForBrother(c_.tree.GetItemMemberName(child->text), g + 1, block, carried))
      block.columnX = siblingX();
    if (stopped()) break;
    if (!p_.connectors) continue;
    if (p_.connectBrother) p_.connectBrother(child, g + 1, block);
    else ConnectSibling(child, g + 1, block, c_.run.page.BandPageStart(g + 1, bs));
  }
}
