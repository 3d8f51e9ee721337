/*
 * Lays out a chain of members, one to a generation, by filling in the hooks of the general block
 * driver and placement. For a block, beginBlock decides whether the sheet left open can be
 * continued; join or open then draws the head and sets the first column, and the placement hooks
 * walk down the line one generation at a time. endBlock hands the block's leftmost x on in
 * links.currentX, which the next beginBlock reads, so blocks must be laid out in order on one
 * setup.
 */
#include "styles/sujp/SuJiapuDirectLine.h"

#include <algorithm>

#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuPageFull.h"
#include "vertical/SuPlacement.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/SuJiapuPageFull.h"
#include "styles/sujp/SuJiapuParentHeading.h"
#include "styles/sujp/SuJiapuPlacement.h"
#include "styles/sujp/SuJiapuPlacementWork.h"

namespace {

using Work = std::shared_ptr<SuJiapuPlacementWork>;
using FlushStep = SuPageFullPolicy::Step;

// The fixed distances of the direct line, points.
constexpr int kDlReuseFromLeft = 108;  // a sheet left open is used again when its lead is this far in
constexpr int kDlNextBlockStep = 49;   // the next block starts this far left of that lead
constexpr int kDlFoldZone = 100;       // a lead less than this right of the fold band lies at the fold
constexpr int kDlLeftOfFold = 45;      // ... and the block starts this far left of the band
constexpr int kDlFirstSheetRoom = 60;  // more room right on the print's first sheet
constexpr int kDlContinuationIn = 18;  // a continuation sheet starts this far inside the right edge

// The member of the line one generation below g; none below the selected
// member or when he cannot be found.
const TreeItem* DlNextItem(const SuJiapuPlacementWork& w, int g) {
  if (!w.s.line) {
    // The line the run collected: the selected member and his ancestors.
    const TreeItem* item = w.c.tree.Tree().GetSelectedItem();
    while (item && w.c.tree.GetMemberGene(w.c.tree.GetItemMemberName(item->text)) > g + 1) item = item->parent;
    // The climb stops at the first generation not above g + 1. With g 3 and a selected member of
    // generation 7 it passes 7, 6 and 5 and stops at 4; a selected member of generation 3 stops at
    // once and fails this test, which ends the line.
    if (!item || w.c.tree.GetMemberGene(w.c.tree.GetItemMemberName(item->text)) != g + 1) return nullptr;
    return item;
  }
  // Only the generation's first record counts. It leads by name to the member and by his numeric
  // id to the tree node, and a miss at either step ends the line.
  const PrintRecordMap::Records& records = w.s.line->Generation(g + 1);
  if (records.empty()) return nullptr;
  const struInfo* member = w.c.tree.FindMember(records.front()->name);
  if (!member) return nullptr;
  const auto node = w.c.tree.theMemberNodeMap.find(WToI(member->id));
  return node == w.c.tree.theMemberNodeMap.end() ? nullptr : node->second;
}

// Draws the parent heading half a column step left of x, shifted by the configured offset. The
// title font is set only for this and the former one put back, so the columns that follow keep
// theirs.
void DlDrawHeading(SuJiapuPlacementWork& w, const PrintRecord& record, int x, bool startsSheet) {
  const QString heading = SuJiapuParentHeading(w.c.tree, w.c.config, record.name, startsSheet);
  if (heading.isEmpty()) return;
  const QString previous = w.c.rx.SetFontName(w.c.config.m_strTitleFont);
  DrawHouseHeading(w.c.rx, w.v, x - w.Step() / 2 + w.c.config.m_nTopPos,
                   w.v.geometry.topMargin + w.c.config.m_nSuTitleHeight - 55, heading);
  w.c.rx.SetFontName(previous);
}

// Gives 0 for a record whose member cannot be found.
int DlGene(const SuJiapuPlacementWork& w, const PrintRecord& record) {
  const struInfo* member = w.c.tree.FindMember(record.name);
  return member ? WToI(member->gene) : 0;
}

// Keeps the rest of a column that ran over, by its row in the block, and holds the break back
// until the block's last row is set. With a block starting at generation 6, a carry at generation
// 8 goes to carried[2], and the break comes at generation 10 or at endGene.
void DlPlaceBreaks(SuJiapuPlacementWork& w, CSuPageFull& pageFull, const QString& name, int g, SuBlockState& block,
                   SuBands<QString>& carried, int endX, const SuColumnState& column) {
  SuJiapuPlacementState& st = w.st;
  const int b = block.blockStart;
  w.c.run.pageFull = false;
  // The line makes no page-full decision of its own: only a carry calls for a break.
  if ((st.flowState == 1 || st.flowState == 2) && !column.carry.isEmpty()) {
    st.overflowState = st.flowState;
    if (g - b >= 0 && g - b <= 4) carried[size_t(g - b)] = column.carry;
  }
  if (g - b != 4 && g != w.v.endGene) return;
  int x = endX;
  // The state is read again after the half break, so a change to 2 made during it brings on the
  // page break as well.
  if (st.overflowState == 1) pageFull.Exchange(FlushStep::Half, block, carried, name, g, x);
  if (st.overflowState == 2) pageFull.Exchange(FlushStep::Page, block, carried, name, g, x);
}

}  // namespace

SuPlacementPolicy MakeSuJiapuDirectLinePlacementPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup) {
  const Work w = std::make_shared<SuJiapuPlacementWork>(setup);
  SuPlacementPolicy p;
  SetSuJiapuMemberHooks(p, w);
  // The member hooks go in first, so that the assignments below replace any they have in common.
  p.stopTest = false;
  p.setBandStart = [w](int g, SuBlockState& block) { w->SetBandStart(g, block.blockStart, block.columnX); };
  // Keeps the smallest x reached in the block; endBlock passes it on as the lead.
  p.lead = [](const QString&, int, int x, SuBlockState& block) { block.leftmostX = std::min(block.leftmostX, x); };
  p.connectToFather = [w](const TreeItem*, const QString&, int g, SuBlockState& block) { w->ConnectToFather(g, block); };
  p.pageFullStep = [w](CSuPageFull& pageFull, const TreeItem*, const QString& name, int g, SuBlockState& block,
                       SuBands<QString>& carried, int x, const SuColumnState& column) {
    DlPlaceBreaks(*w, pageFull, name, g, block, carried, x, column);
  };
  p.firstNext = [w](const TreeItem*, int g) -> const TreeItem* {
    return g < w->v.endGene ? DlNextItem(*w, g) : nullptr;
  };
  // No brothers are visited: a row holds the one member firstNext gives.
  p.nextAfter = [](const TreeItem*, int) -> const TreeItem* { return nullptr; };
  return p;
}

SuDriverPolicy MakeSuJiapuDirectLinePolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup) {
  const Work w = std::make_shared<SuJiapuPlacementWork>(setup);
  SuDriverPolicy p;
  p.stopTest = false;
  p.layoutPolicies = [setup](SuLayoutContext&) {
    return SuLayoutPolicies{MakeSuJiapuDirectLinePlacementPolicy(setup), MakeSuJiapuDirectLinePageFullPolicy(setup)};
  };
  p.beginBlock = [w](SuBlockState& block) {
    const SuFoldedSheet& sheet = w->sheet;
    int& currentX = w->s.links.currentX;
    const int fr = sheet.FoldRight();
    bool& here = w->st.continueHere;
    here = true;
    // With the band's right edge at 600 and a front margin of 50, leads of 158 to 600 and from 700
    // up step 49 left, so 700 gives 651. Leads of 601 to 699 go beyond the band instead, and one
    // below 158 asks for a new sheet.
    if ((currentX >= w->v.geometry.frontMargin + kDlReuseFromLeft && currentX <= fr) || currentX >= fr + kDlFoldZone)
      block.columnX = block.leftmostX = currentX - kDlNextBlockStep;
    else if (currentX > fr && currentX < fr + kDlFoldZone)
      block.columnX = block.leftmostX = sheet.FoldLeft() - kDlLeftOfFold;
    else
      here = false;
    // The lead is used up here; endBlock writes the next one.
    if (here) currentX = 0;
  };
  p.joins = [w](const PrintRecord&, SuBlockState&) { return w->st.continueHere; };
  p.join = [w](const PrintRecord& record, SuBlockState& block) {
    if (w->s.headerColumnsDirect) {
      w->s.headerColumnsDirect(record, block.blockStart, block.columnX);
    } else {
      SuPageHead head{true, block.blockStart, record.up, record.listnum, record.name, false};
      head.foldedFrame = SuFoldedFrame::DirectHeader;
      head.headerX = block.columnX;
      w->c.RenderPage(head);
    }
    block.bandItems.fill(nullptr);
    block.carried.fill(QString());
    ++block.columnCount;
    block.lastGeneration = DlGene(*w, record);
    // The step comes after the header is drawn, since the header takes the unstepped x.
    block.columnX -= w->Step();
    block.leftmostX = block.columnX;
    // Cleared so that joins answers no until another beginBlock allows it.
    w->st.continueHere = false;
    block.parentName = record.up;
    DlDrawHeading(*w, record, block.columnX, false);
  };
  p.open = [w](const PrintRecord& record, SuBlockState& block) {
    const SuJiapuLayoutValues& v = w->v;
    w->c.StartNextPage();
    w->c.run.pageOpenedByFlush = false;
    block.columnX = block.leftmostX = block.columnCount = 0;
    w->st.overflowState = 0;
    block.bandItems.fill(nullptr);
    block.cursors.fill(0);
    block.carried.fill(QString());
    const int gene = DlGene(*w, record);
    block.lastGeneration = gene;
    // A record placed directly under the genealogy's own name takes its father as parent instead.
    block.parentName = record.up == w->c.tree.GenealogyName() ? record.father : record.up;
    SuPageHead head{true, block.blockStart, block.parentName, record.listnum, record.name, !block.pageStarted};
    // With margin 50, frame width 860, header width 40 and step 50, right is 922: the run's first
    // sheet starts at 797, another opening sheet at 857 and a continuation at 892.
    const int right = v.geometry.frontMargin + v.geometry.frameWidth + 12;
    if (!block.pageStarted && gene == v.startGene) {
      head.firstOfRun = true;
      w->Frame(SuJiapuFrame::FirstPage, head);
      block.columnX = right - w->s.links.headerWidth - kDlFirstSheetRoom - w->Step() / 2;
    } else if (!block.pageStarted) {
      w->Frame(SuJiapuFrame::Generation, head);
      block.columnX = right - w->s.links.headerWidth - w->Step() / 2;
    } else {
      w->Frame(SuJiapuFrame::Continuation, head);
      block.columnX = v.geometry.frontMargin + v.geometry.frameWidth - kDlContinuationIn;
    }
    DlDrawHeading(*w, record, block.columnX, true);
    block.leftmostX = block.columnX;
  };
  p.endBlock = [w](SuBlockState& block) {
    SuJiapuRunLinks& links = w->s.links;
    const int e = w->sheet.FoldEnd();
    links.currentX = block.leftmostX;
    // Counts as ended at the fold only when the column, the lead and every row's cursor stand
    // exactly on the fold end.
    links.endedAtFold = block.columnX == e && block.leftmostX == e &&
                        std::all_of(block.cursors.begin(), block.cursors.end(), [e](int x) { return x == e; });
    // Uses the same distance as beginBlock: with margin 50 a lead of 158 leaves the sheet open,
    // while 157 closes it unless the block ended at the fold.
    links.lastPageEnded = !(links.currentX >= w->v.geometry.frontMargin + kDlReuseFromLeft || links.endedAtFold);
    if (!links.lastPageEnded) return;
    w->c.rx.EndPage();
    // Unless the run prints as a single document, closing the sheet closes its document too.
    if (!w->c.SingleDocument()) w->c.rx.EndDoc();
  };
  return p;
}

void LayOutSuJiapuDirectLine(const std::shared_ptr<SuJiapuPlacementSetup>& setup,
                             const PrintRecordMap::Records& members, const SuBlock& block) {
  CSuLayoutDriver driver(setup->context, MakeSuJiapuDirectLinePolicy(setup));
  driver.LayOutBlock(members, block);
}

void LayOutSuJiapuDirectLineBlock(SuJiapuRunContext& c, const SuJiapuBlockCall& call) {
  if (!c.layout) return;
  const std::shared_ptr<SuJiapuPlacementSetup> setup = MakeSuJiapuRunSetup(c);
  SuDriverPolicy policy = MakeSuJiapuDirectLinePolicy(setup);
  if (c.columnPlaced) {
    // Every member column is told to the run first.
    policy.layoutPolicies = [setup, placed = c.columnPlaced](SuLayoutContext&) {
      SuLayoutPolicies p{MakeSuJiapuDirectLinePlacementPolicy(setup), MakeSuJiapuDirectLinePageFullPolicy(setup)};
      // The capture copies the existing drawRow before the assignment, so the wrapper calls that
      // one and not itself. The cursor is reported before the row is drawn, and columns without a
      // name are not reported.
      p.placement.drawRow = [placed, row = p.placement.drawRow](const SuColumnInput& in, SuColumnState& state) {
        if (!in.name.isEmpty()) placed(in.name, state.cursor);
        row(in, state);
      };
      return p;
    };
  }
  CSuLayoutDriver(*c.layout, std::move(policy)).LayOutBlock(call.members, call.block);
}
