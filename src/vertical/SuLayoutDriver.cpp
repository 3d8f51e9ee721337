#include "vertical/SuLayoutDriver.h"

#include <limits>

#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "booktext/BookText.h"
#include "booktext/TextPieces.h"
#include "print/PrintRX.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "store/GenealogyData.h"
#include "pages/LegibleTextSize.h"
#include "vertical/SuCaptionSize.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuLayoutPolicies.h"
#include "flows/MemberHelpers.h"

SuDriverPolicy SuDriverPolicyFor(int layoutChoice) {
  using P = SuDriverPolicy;
  P p;
  switch (layoutChoice) {
    case 2:  // 苏式资料分支
    case 6:  // 苏式世代
      p.limit = P::Limit::Spacing;
      p.topText = P::TopText::Joined;
      p.startKind = P::StartKind::Always;
      p.firstColumn = P::FirstColumn::Branch;
      p.runFirstPages = true;
      break;
    case 8:  // 简单外框
      p.limit = P::Limit::Spacing;
      p.firstBornRoom = true;
      p.topText = P::TopText::None;
      p.startKind = P::StartKind::None;
      p.firstColumn = P::FirstColumn::SimpleFrame;
      p.runFirstPages = true;
      break;
    case 4:  // 苏式资料简单
      p.topText = P::TopText::Joined;
      p.startKind = P::StartKind::None;
      p.firstColumn = P::FirstColumn::None;
      break;
    case 5:  // 欧式资料
      p.ouData = true;
      p.stopTest = false;
      p.topText = P::TopText::None;
      p.startKind = P::StartKind::None;
      p.firstColumn = P::FirstColumn::None;
      break;
    case 7:  // 横排
      p.limit = P::Limit::Rows;
      p.rows = true;
      p.topText = P::TopText::None;
      p.startKind = P::StartKind::None;
      p.firstColumn = P::FirstColumn::None;
      break;
    default:  // the main layouts 0, 1 and 3
      p.keepsBandOneStart = false;
      p.childrenOnly = layoutChoice == 3;
      break;
  }
  return p;
}

CSuLayoutDriver::TopCaption CSuLayoutDriver::TopCaptionAt(const PrintRecord& record, int memberX, int leftmostX,
                                                           int limit, bool front) const {
  TopCaption cap;
  cap.columnX = memberX;
  if (p_.topText == SuDriverPolicy::TopText::None) return cap;
  const bool joinedOnly = p_.topText == SuDriverPolicy::TopText::Joined;
  const SuLayoutSettings& s = c_.settings;
  const GenealogyData& tree = c_.tree;
  const CBookText words(tree, c_.config);
  const QString& name = record.name;
  const QString heir = tree.GetHeirName(name);
  const QString rank = heir.isEmpty() ? words.GetRankTitle(words.GetSiblingOrder(name), name) : heir;
  const QString parent =
      GenealogyData::InsertColumnBreak(tree.GetPrintName(record.up).trimmed(), c_.config.m_nTitleCount * 3);
  const QString rank2 = GenealogyData::InsertColumnBreak(rank.trimmed(), c_.config.m_nTitleCount * 3);
  cap.separate = !joinedOnly && s.topRank && s.layoutChoice == 0;
  cap.first = cap.separate ? parent : parent + u'T' + rank2;
  cap.second = cap.separate ? rank2 : QString();
  if (c_.config.m_nFan == 1) {
    cap.first = ToDisplayText(WideToUtf8(cap.first));
    if (!cap.second.isEmpty()) cap.second = ToDisplayText(WideToUtf8(cap.second));
  }
  cap.drawn = !record.father.trimmed().isEmpty() &&
              (cap.separate || joinedOnly || (c_.config.m_nPrintKuang != 1 && s.printMode != 7 && s.printMode != 8));
  // The caption's columns run left from over the member column, a glyph
  // cell (two glyph sizes in the printer's device units) apart; the rank
  // set apart stands 10 points left of the first, at four fifths of the
  // size. The last of them stays clear of the frame: the first column
  // stands 10 points right of the clear line and a member column step more
  // for each further column, and never nearer it than the columns reach.
  constexpr int kDpi = CPrintRX::kPrinterResolution;
  const int top = s.geometry.page.topMargin + c_.config.m_nSuTitleHeight;
  const int ruleY = s.geometry.page.topMargin - p_.headerRuleAbove;
  cap.size = SuCaptionFittedSize(cap.first, s.topTextFontSize, top - 55, ruleY);
  cap.secondSize = SuCaptionFittedSize(cap.second, s.topTextFontSize * 4 / 5, top - 43, ruleY);
  const int columns = int(cap.first.count(u'T')) + 1;
  const int clearLeft = s.geometry.ClearLeft(front);
  const int rankCell = 2 * cap.secondSize;
  const int rankReach = cap.separate ? 10 * kDpi / 72 + int(cap.second.count(u'T')) * rankCell : 0;
  const auto place = [&](int size) {
    const int cell = 2 * size;
    const int reach = std::max((columns - 1) * cell, rankReach);
    const int reachPoints = (reach * 72 + kDpi - 1) / kDpi;
    const int clearX = std::max(clearLeft + 10 + (columns - 1) * s.ColumnSpacing(), clearLeft + reachPoints);
    cap.size = size;
    cap.columnX = std::max(memberX, clearX - c_.config.m_nTopPos + 10);
    // A column just inside the limit has its text moved right, clear of the frame.
    const bool nearLimit = joinedOnly && leftmostX > limit && leftmostX < limit + 15;
    cap.x = cap.columnX + c_.config.m_nTopPos - (nearLimit ? 0 : 10);
    cap.moved = cap.x != memberX + c_.config.m_nTopPos - 10;
    // Where its glyph cells reach, as the printer face places them.
    const int x = cap.x * kDpi / 72;
    cap.left = double(x - reach) * 72 / kDpi;
    cap.right = double(x + cell) * 72 / kDpi;
  };
  // Each member of the first band carries a caption of two columns or
  // more, a glyph cell apart, over his column and left of it. Where the
  // members stand closer than that (a small 族人间距) the caption is set
  // smaller, no smaller than legible, rather than over the caption right
  // of it: its columns within the least step between members where they
  // step by the member spacing (as the page's own caption in the frame),
  // its right cell clear of that caption's left one (a caption moved
  // right, off the frame, is kept clear of it by the member's not joining
  // the page, CaptionStandsClear). The 取消世系 layout sets its captions
  // in the same joined form over members no less than that step apart.
  const bool joinedMain = !cap.separate && s.layoutChoice == 1;
  if ((joinedOnly && p_.limit == SuDriverPolicy::Limit::Spacing) || joinedMain)
    cap.size = SuCaptionSizeWithinStep(
        cap.first, cap.size,
        s.geometry.SpacedMemberStep(SuNameGlyphPoints(c_.rx.nameFontSize, c_.rx.dpi, s.geometry.printPdf)));
  place(cap.size);
  const double neighbour = c_.run.topCaptionLeft;
  if ((joinedOnly || joinedMain) && neighbour > 0) {
    constexpr double kCaptionGap = 1;
    const auto fits = [&](int size) {
      place(size);
      return cap.moved || cap.right <= neighbour - kCaptionGap;
    };
    const int full = cap.size;
    if (!fits(full)) place(LargestLegibleSizeThatFits(full, kDpi, fits));
  }
  return cap;
}

void CSuLayoutDriver::DrawTopText(const PrintRecord& record, const SuBlockState& block, int limit) {
  if (p_.topText == SuDriverPolicy::TopText::None) return;
  const bool joinedOnly = p_.topText == SuDriverPolicy::TopText::Joined;
  const SuLayoutSettings& s = c_.settings;
  const TopCaption cap = TopCaptionAt(record, block.columnX, block.leftmostX, limit, block.front);
  const QString previous = c_.rx.SetFontName(c_.config.m_strTitleFont);
  const int size = s.topTextFontSize;
  const int y = s.geometry.page.topMargin + c_.config.m_nSuTitleHeight;
  if (cap.drawn) {
    c_.rx.DrawVerticalColumns(cap.x, y - 55, s.ColumnSpacing(), SuCaptionColumnCount(cap.first, s.CharsPerColumn()), cap.first, cap.size, cap.size);
    if (cap.separate)
      c_.rx.DrawVerticalColumns(cap.x - 10, y - 43, s.ColumnSpacing(), SuCaptionColumnCount(cap.second, s.CharsPerColumn()), cap.second, cap.secondSize,
                                cap.secondSize);
    c_.run.topCaptionLeft = cap.left;
  }
  // The page the parent stands on, as it is printed on that page.
  if (!joinedOnly && s.printMode != 5 && s.printMode != 6 && s.topPageNumber && s.layoutChoice == 0) {
    const auto found = c_.run.pageRefMap.find(record.up);
    if (found != c_.run.pageRefMap.end())
      c_.rx.DrawTextLineHeavy(cap.columnX - 10, s.geometry.page.topMargin - 25, size / 12, size / 12,
                              QString::number(found->second));
  }
  c_.rx.SetFontName(previous);
}

bool CSuLayoutDriver::CaptionStandsClear(const PrintRecord& record, SuBlockState& block, bool front, int limit) const {
  const double neighbour = c_.run.topCaptionLeft;
  if (p_.topText == SuDriverPolicy::TopText::None || p_.rows || neighbour <= 0) return true;
  // The column the member would get, as joining the page gives it.
  SuBands<int> cursors = block.cursors;
  for (int& cursor : cursors)
    if (cursor == 0) cursor = c_.settings.PlainOrigin(front);
  const int memberX = c_.run.page.NextColumnX(block.blockStart, block.blockStart, front, cursors);
  const TopCaption cap = TopCaptionAt(record, memberX, block.leftmostX, limit, front);
  // Standing over its column it stands as it always did; moved right, off
  // the frame, it must not reach the caption right of it.
  return !cap.drawn || !cap.moved || cap.right <= neighbour;
}

bool CSuLayoutDriver::Joins(const PrintRecord& record, SuBlockState& block, bool front, int limit) const {
  return JoinsPage(block, front, limit) && CaptionStandsClear(record, block, front, limit);
}

int CSuLayoutDriver::JoinLimit(const PrintRecord& record, bool front) const {
  const SuLayoutSettings& s = c_.settings;
  const QString& name = record.name;
  switch (p_.limit) {
    case SuDriverPolicy::Limit::Glyph: {
      const int x0 = s.LeftEdge(front);
      const int gw = c_.GlyphWidth();
      const int limit = s.geometry.printPictures
                            ? x0 + CBlockWalkers(c_.tree, c_.config, c_.run.visits).MeasureSpouseColumns(name) + gw + 5 + s.geometry.leftDiffer + 15
                            : x0 + gw + 5 + s.geometry.leftDiffer + 30;
      // The test is made one member spacing right of where the column
      // would stand: that place must be clear of the frame.
      return std::max(limit, c_.columns.LeastClearColumnX(front) + s.MemberSpacing());
    }
    case SuDriverPolicy::Limit::Spacing: {
      int limit = (front ? s.geometry.page.frontMargin + 38 : s.geometry.page.backMargin + 8) + 2 * s.MemberSpacing();
      if (s.geometry.printPictures && SuMemberHasPortrait(c_.tree, name)) limit += 3 * s.MemberSpacing() + 50;
      if (p_.firstBornRoom) {
        const struInfo* member = c_.tree.FindMember(name);
        if (member && member->listnum_name.trimmed() == u"行一") limit += 100;
      }
      return limit;
    }
    case SuDriverPolicy::Limit::Rows:
      // The same on both sides: rows always start from the front margin.
      return s.geometry.page.frontMargin + s.geometry.page.frameWidth - s.MemberSpacing() - 15 - s.geometry.leftDiffer;
  }
  return 0;
}

bool CSuLayoutDriver::JoinsPage(SuBlockState& block, bool front, int limit) const {
  // A row joins where it starts, right of every row below its band (one
  // carried over the page too), with room left for its name column and its
  // text before the frame's right rule, as a member placed beside another
  // needs.
  if (p_.rows)
    return block.leftmostX != 0 && block.leftmostX < limit &&
           c_.run.page.NextRowX(block.blockStart, block.blockStart, block.cursors) < c_.RowRoomLimit();
  // A line of descent that reached past the limit leaves no room beside it.
  if (p_.foldRule && block.leftmostX != 0 && block.leftmostX <= limit) return false;
  const int bs = block.blockStart;
  // Asking gives fresh cursors their origin, as placing a column would.
  const int x = c_.run.page.NextColumnX(bs, bs, front, block.cursors) + c_.settings.MemberSpacing();
  return x > limit && block.pageStarted;
}

void CSuLayoutDriver::JoinPage(SuBlockState& block, int gene) {
  const SuLayoutSettings& s = c_.settings;
  const int bs = block.blockStart;
  const bool front = c_.FrontSide();
  block.bandItems.fill(nullptr);
  if (p_.rows) {
    block.columnX = c_.run.page.NextRowX(bs, bs, block.cursors);
  } else {
    const int origin = s.PlainOrigin(front);
    for (size_t b = 0; b < 5; ++b)
      if (block.cursors[b] == 0) block.cursors[b] = c_.run.page.bandPageStart[b] = origin;
    block.columnX = c_.run.page.NextColumnX(bs, bs, front, block.cursors);
  }
  ++block.columnCount;
  block.lastGeneration = gene;
}

int CSuLayoutDriver::RunFirstColumnX(bool front) const {
  const SuLayoutSettings& s = c_.settings;
  int x = s.RightStart(front) + s.MemberSpacing() - 60;
  // The first name stands its step and the name position left of this x:
  // a name glyph wider than the room to the labels, which stand left of
  // the address on this page, moves it left, clear of them.
  const SuColumnGeometry& g = s.geometry;
  const int shift = p_.firstColumn == SuDriverPolicy::FirstColumn::SimpleFrame ? SuColumnGeometry::kSimpleFrameAddressColumn
                                                                                : SuColumnGeometry::kBranchAddressStrip;
  const int namePoints = SuNameGlyphPoints(c_.rx.nameFontSize, c_.rx.dpi, g.printPdf);
  x = std::min(x, g.NameLeftLimit(front, namePoints, shift) + g.SpacedMemberStep(namePoints) + g.textPos);
  // The line down to the member and the circle at its foot (世代: half a
  // member spacing right of his name) keep left of the labels as the name
  // does: at a wide spacing they stood on them. The column stands left
  // enough for the circle to end where a name glyph may.
  if (const auto connector = placement_ ? placement_->ConnectorX(x) : std::nullopt)
    x -= std::max(0, *connector + kSuJunctionCircleHalfWidth + c_.LineHalfWidth() - g.NameLeftLimit(front, 0, shift));
  return x;
}

void CSuLayoutDriver::OpenPage(const PrintRecord& record, SuBlockState& block, int gene) {
  using P = SuDriverPolicy;
  const SuLayoutSettings& s = c_.settings;
  SuRunState& run = c_.run;
  if (p_.startKind == P::StartKind::Main) run.pageStartKind = s.geometry.cancelLineage && block.pageStarted ? 2 : 1;
  if (p_.startKind == P::StartKind::Always) run.pageStartKind = block.pageStarted ? 2 : 1;
  c_.StartNextPage();
  block.columnX = block.leftmostX = block.columnCount = 0;
  block.nameFeet.fill(0);
  block.carriedFeet.fill(0);
  block.lastGeneration = gene;
  run.pageOpenedByFlush = false;
  const bool front = c_.FrontSide();
  const size_t firstBand = p_.keepsBandOneStart ? 1 : 0;
  if (p_.rows) {
    block.cursors.fill(0);
    std::fill(run.page.bandPageStart.begin() + 1, run.page.bandPageStart.end(), 0);
  } else {
    block.cursors.fill(s.RightStart(front) + 10);
    std::fill(run.page.bandPageStart.begin() + long(firstBand), run.page.bandPageStart.end(), s.RightStart(front));
  }
  const bool underRoot = record.up == c_.tree.GenealogyName();
  block.parentName = underRoot ? record.father : record.up;
  // Rows draw every page with the front frame.
  SuPageHead head{p_.rows || front, block.blockStart, block.parentName, record.listnum, record.name,
                  underRoot || !block.pageStarted};
  const bool runStartMember = gene == s.runStartGeneration;
  if (p_.runFirstPages) {
    head.parentName = runStartMember ? record.father : record.up;
    head.firstOfRun = runStartMember && !block.pageStarted;
    head.full = !block.pageStarted;
  }
  c_.RenderPage(head);

  auto firstColumnAt = [&block](int x) { block.columnX = block.leftmostX = x; };
  // The member's column stands a spacing or more left of these (his body's
  // cursor step): the edge shortfall, as many times, sets it in from the
  // frame as far as the edge spacing would.
  const int shortfall = s.geometry.EdgeShortfall();
  switch (p_.firstColumn) {
    case P::FirstColumn::Main:
      if (s.geometry.cancelLineage && run.pageStartKind == 2)
        firstColumnAt((front ? s.geometry.page.frontMargin + s.geometry.page.frameWidth + 12 - s.MemberSpacing()
                             : s.geometry.page.backMargin + s.geometry.page.frameWidth - 18 - s.MemberSpacing()) -
                      3 * shortfall / 2);
      break;
    case P::FirstColumn::Branch:
    case P::FirstColumn::SimpleFrame:
      if (!block.pageStarted) {
        if (runStartMember) firstColumnAt(RunFirstColumnX(front));
      } else if (p_.firstColumn == P::FirstColumn::SimpleFrame) {
        firstColumnAt(s.geometry.page.frontMargin + s.geometry.page.frameWidth + 12 - s.MemberSpacing() / 2 -
                      3 * shortfall / 2);
      } else {
        firstColumnAt((front ? s.geometry.page.frontMargin + s.geometry.page.frameWidth + 12 - s.MemberSpacing()
                             : s.geometry.page.backMargin + s.geometry.page.frameWidth - 18 - s.MemberSpacing()) -
                      2 * shortfall);
      }
      break;
    case P::FirstColumn::None: break;
  }
  if (p_.startKind != P::StartKind::None) run.pageStartKind = 0;
  block.front = front;
}

void CSuLayoutDriver::StartOuDataStage(SuBlockState& block) {
  const SuLayoutSettings& s = c_.settings;
  const bool front = c_.FrontSide();
  if (block.leftmostX < 300) {
    block.columnX = 0;
    block.lastGeneration = 0;
    c_.StartNextPage();
    SuPageHead head{c_.FrontSide(), block.blockStart, block.parentName, block.birthOrder, block.rootName,
                    false};
    head.frameOnly = true;
    c_.RenderPage(head);
    block.ouDataX = 0;
    return;
  }
  const int rightStart = s.RightStart(front);
  block.ouDataX = block.leftmostX == rightStart ? rightStart + 62 : block.leftmostX - 20;
  block.columnX = block.ouDataX;
  if (c_.hooks.drawOuDataRules) c_.hooks.drawOuDataRules(c_.rx, front, block.ouDataX);
}

void CSuLayoutDriver::EndPage() {
  c_.rx.EndPage();
  if (!c_.SingleDocument()) c_.rx.EndDoc();
}

void CSuLayoutDriver::LayOutOuDataMember(const PrintRecord& record, const TreeItem* item, SuBlockState& block,
                                         int gene) {
  SuRunState& run = c_.run;
  // A page the placement left full with nothing carried is not counted
  // twice. The data stage's full page is left to this member's own.
  if (run.pageFullNoCarry) --run.sequence.pageCounter;
  run.ouDataPageFull = false;
  OpenPage(record, block, gene);
  placement_->Place(item, block, block.carried);
  if (run.sequence.aborted) return;
  StartOuDataStage(block);
  block.lastGeneration = 0;
  if (c_.hooks.walkOuData) c_.hooks.walkOuData(c_, block, item);
  run.pageFullNoCarry = false;
  EndPage();
}

void CSuLayoutDriver::PlaceByStyle(const PrintRecord& record, const TreeItem* item, SuBlockState& block, int gene,
                                   CSuPageFull& pageFull) {
  using Join = SuDriverPolicy::Join;
  Join join = p_.whereToJoin(record, item, block);
  if (join == Join::Skip) return;
  if (join == Join::LeftHalf) {
    pageFull.TurnToLeftHalf(block);
    join = Join::Here;
  }
  if (join == Join::Here) {
    JoinPage(block, gene);
    block.parentName = record.up;
    if (p_.beforePlace) p_.beforePlace(record, item, block, false);
    SuBands<QString> fresh;
    placement_->Place(item, block, fresh);
    return;
  }
  OpenPage(record, block, gene);
  block.pageStarted = true;
  if (p_.beforePlace) p_.beforePlace(record, item, block, true);
  placement_->Place(item, block, block.carried);
}

void CSuLayoutDriver::LayOutBlock(const PrintRecordMap::Records& members, const SuBlock& range) {
  // A block is laid out by its first generation plus the bands below it: one
  // that begins within five of the largest number (a generation typed into
  // the database by hand) has no bands to count, and holds no member here.
  if (range.first > std::numeric_limits<int>::max() - 5) return;
  SuRunState& run = c_.run;
  SuLayoutPolicies policies = p_.layoutPolicies ? p_.layoutPolicies(c_) : SuLayoutPoliciesFor(c_);
  CSuPageFull pageFull(c_, std::move(policies.pageFull));
  CSuPlacement placement(c_, std::move(policies.placement), pageFull);
  placement_ = &placement;
  if (p_.folded != SuDriverPolicy::Folded::None) {
    LayOutFoldedBlock(members, range, placement);
    placement_ = nullptr;
    return;
  }
  const CBlockWalkers walkers(c_.tree, c_.config, c_.run.visits);

  SuBlockState block;
  block.blockStart = range.first;
  block.lastGeneration = range.first;
  const bool main = p_.startKind == SuDriverPolicy::StartKind::Main;
  if (main) run.firstColumnPlaced = false;
  if (p_.startKind != SuDriverPolicy::StartKind::None) run.pageStartKind = 0;
  if (p_.beginBlock) p_.beginBlock(block);

  for (const auto& record : members) {
    // The stop member ends the run: the page and the document end below.
    if ((p_.stopTest && run.stopWalk) || run.sequence.aborted) break;
    const QString& name = record->name;
    // A member without children heading a later block stood, text and all,
    // in the fifth band of the block before; those of the run's first block
    // stand nowhere else, so they are placed.
    if (p_.childrenOnly && range.first != c_.settings.runStartGeneration && !walkers.HasTreeChildren(name)) continue;
    const struInfo* member = c_.tree.FindMember(name);
    if (!member) continue;
    const auto node = c_.tree.theMemberNodeMap.find(member->id.toInt());
    if (node == c_.tree.theMemberNodeMap.end() || !node->second) continue;
    const TreeItem* item = node->second;
    const int gene = member->gene.trimmed().toInt();
    block.birthOrder = record->listnum;
    block.rootName = name;

    if (p_.ouData) {
      LayOutOuDataMember(*record, item, block, gene);
      continue;
    }
    if (p_.whereToJoin) {
      PlaceByStyle(*record, item, block, gene, pageFull);
      continue;
    }
    if (p_.joins) {
      const bool joins = p_.joins(*record, block);
      if (joins) p_.join(*record, block);
      else p_.open(*record, block);
      block.pageStarted = true;
      placement.Place(item, block, block.carried);
      continue;
    }
    bool front = c_.FrontSide();
    int limit = JoinLimit(*record, front);
    // A spread's right half that has no room left goes on at its left half.
    if (p_.foldRule && front && block.pageStarted && !Joins(*record, block, front, limit)) {
      pageFull.TurnToLeftHalf(block);
      front = false;
      limit = JoinLimit(*record, front);
    }
    if (Joins(*record, block, front, limit)) {
      // Joins the page: a further first-band column.
      JoinPage(block, gene);
      DrawTopText(*record, block, limit);
      block.parentName = record->up;
      SuBands<QString> fresh;
      placement.Place(item, block, fresh);
      continue;
    }
    OpenPage(*record, block, gene);
    block.pageStarted = true;
    placement.Place(item, block, block.carried);
    if (main) run.firstColumnPlaced = true;
  }
  placement_ = nullptr;
  if (p_.endBlock) p_.endBlock(block);
  else EndPage();
}
