#include "styles/sujp/SuJiapuPlacement.h"

#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "booktext/MemberTextComposer.h"
#include "booktext/TextPieces.h"
#include "store/GenealogyData.h"
#include "vertical/SuPageFull.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/HouseMemberColumns.h"
#include "styles/sujp/HouseMemberText.h"
#include "styles/sujp/SuJiapuCrossRefs.h"
#include "styles/sujp/SuJiapuPageFull.h"
#include "styles/sujp/SuJiapuPlacementWork.h"

namespace {

using Work = std::shared_ptr<SuJiapuPlacementWork>;
using FlushStep = SuPageFullPolicy::Step;

// The member's generation less his parent's; a name not held counts as
// generation 0.
int SjGenerationGap(const GenealogyData& tree, const QString& name) {
  const struInfo* member = tree.FindMember(name);
  const int own = member ? tree.GetMemberGene(name) : 0;
  return own - (member ? tree.GetMemberGene(member->up) : 0);
}

bool SjAllEmpty(const SuBands<QString>& texts) {
  return std::all_of(texts.begin(), texts.end(), [](const QString& t) { return t.isEmpty(); });
}

bool SjIsMarker(const GenealogyData& tree, const TreeItem* item) {
  return item && TrimmedRight(tree.GetItemMemberName(item->text)) == u"卐";
}

// The first child the placement sets after a member of generation g:
// none past the run's last generation or before a block-continuation marker.
const TreeItem* SjFirstChildPlaced(const SuJiapuPlacementWork& w, const TreeItem* item, int g) {
  if (g >= w.v.endGene || SjIsMarker(w.c.tree, item->firstChild)) return nullptr;
  return item->firstChild;
}

// The room the member continuing the block needs: his portraits with
// 打印图形, a column more when he heads a branch in the first row.
int SjRoomExtra(SuJiapuPlacementWork& w, const QString& name, int b, int g, std::optional<int> cg) {
  if (!w.v.printGraphicCheck) return 0;
  int e = CBlockWalkers(w.c.tree, w.c.config, w.c.run.visits).MeasureBlockContinuationJiapu(name, b, g);
  if (cg && *cg == b && e != 0) e += w.Step();
  return e;
}

// The break decision after a member's column and the break itself, as
// the placement of the block styles takes them.
void SjBreak(SuJiapuPlacementWork& w, CSuPageFull& pageFull, const TreeItem* item, const QString& name, int g,
             SuBlockState& block, SuBands<QString>& carried, int endX, const SuColumnState& column) {
  SuJiapuPlacementState& st = w.st;
  const int b = block.blockStart;
  const int fl = w.sheet.FoldLeft();
  w.c.run.pageFull = false;
  int state = st.flowState;
  // After a jump to the left half: no room left there for the member
  // continuing the block sends him to a new sheet.
  if (st.halfPageStarted) {
    const std::optional<int> cg = w.ContinuationGene(name, b, g);
    if (cg) {
      const int limit = block.cursors[size_t(*cg - b)];
      const int at = limit != 0 ? limit : w.NewSheetStart();
      if (at < w.v.geometry.frontMargin + 2 * w.Step() + 8 + w.LeftDiffer()) st.overflowState = state = 2;
    }
    st.halfPageStarted = false;
  }
  auto measures = [&](std::optional<int>& cg, std::optional<int>& cx, int& e) {
    cg = w.ContinuationGene(name, b, g);
    cx = w.ContinuationX(cg, b, block);
    e = SjRoomExtra(w, name, b, g, cg);
  };
  std::optional<int> cg, cx;
  int e = 0;
  if (column.carry.isEmpty()) {
    measures(cg, cx, e);
    const int leftLimit = w.LeftLimit(e), foldRight = w.FoldRight(e);
    int due = 0;
    if (endX <= leftLimit) due = 2;
    else if (endX > fl && endX <= foldRight) due = 1;
    else if (block.leftmostX <= leftLimit) due = 2;
    else if (cx && *cx < foldRight && endX > fl) due = 1;
    else if (cx && *cx < leftLimit) due = 2;
    if (due) st.overflowState = due, state = 1;
  } else if (st.flowState == 1 || st.flowState == 2) {
    st.overflowState = st.flowState;
    if (g - b >= 0 && g - b <= 4) carried[size_t(g - b)] = column.carry;
  }
  // The break waits for a later member while this one's children or
  // brothers still stand in the block; children past the run's last
  // generation are not placed, so a full half does not wait for them (the
  // next brother would stand in the fold).
  const bool markerChild = SjIsMarker(w.c.tree, item->firstChild);
  if ((g - b != 4 && SjFirstChildPlaced(w, item, g)) || (state == 0 && item->nextSibling && !markerChild)) return;
  int x = endX;
  if (st.overflowState == 1) {
    measures(cg, cx, e);
    const bool none = w.Continuation(name, b, g).isEmpty();
    if (none || (cx && *cx <= w.FoldRight(e) && endX > fl) || (cg && *cg < b))
      pageFull.Exchange(FlushStep::Half, block, carried, name, g, x);
  }
  if (st.overflowState == 2) {
    measures(cg, cx, e);
    if ((cx && *cx <= w.LeftLimit(e)) || !cg) {
      w.c.run.pageFull = SjAllEmpty(carried);
      // The sheet turns for what comes next: after the run's last member
      // with nothing carried, a new sheet would hold its frame alone.
      const bool nothingFollows = !cg && st.lastBlock && w.c.run.pageFull;
      if (!(w.c.run.pageFull && cg && *cg == b) && !nothingFollows)
        pageFull.Exchange(FlushStep::Page, block, carried, name, g, x);
    }
  }
}

// The book's own member columns on the folded sheet: the geometry lives
// as long as the columns that read it.
struct SjHouseColumns {
  explicit SjHouseColumns(const SuJiapuRunContext& c)
      : geometry(HouseColumnGeometry(c.values, c.config, c.rx)),
        columns(c.rx, c.tree, c.config, geometry, SuColumnFlows::Standard(), &c.pages) {}
  SuColumnGeometry geometry;
  CSuColumns columns;
};

}  // namespace

SuPlacementPolicy MakeSuJiapuPlacementPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup) {
  const Work w = std::make_shared<SuJiapuPlacementWork>(setup);
  SuPlacementPolicy p;
  SetSuJiapuMemberHooks(p, w);
  p.setBandStart = [w](int g, SuBlockState& block) {
    // A sheet a driver started has no break due from the sheet before.
    SuJiapuPlacementState& st = w->st;
    const int sheet = w->c.run.sequence.pageCounter;
    if (st.sheet != sheet && !w->c.run.pageOpenedByFlush) st.overflowState = 0;
    st.sheet = sheet;
    w->SetBandStart(g, block.blockStart, block.columnX);
  };
  p.mark = [w](const QString& name, int g, SuBlockState& block, QString& text) {
    if (!w->s.older) SuJiapuMarkMember(*w, name, g, block, text);
  };
  // A member with a mark whose name would stand alone at a half's last
  // column, his 提 or 承 going on at the head of the next, starts that half
  // instead: the mark stands beside his name, and the page a mark names for
  // him is the page his name stands on.
  p.plainText = [w](const QString& name, int b, int& g) { return SuJiapuMarkedTrial(*w, name, b, g); };
  p.drawn = [w](const QString& name, const QString& text, const SuColumnState& column) {
    SuJiapuMarkDrawn(*w, name, text, column);
  };
  p.lead = [w](const QString& name, int g, int x, SuBlockState& block) {
    if (g == block.lastGeneration + 1 || SjGenerationGap(w->c.tree, name) == 2)
      block.leftmostX = std::min(block.leftmostX, x);
    else
      block.leftmostX = x;
  };
  p.connectToFather = [w](const TreeItem*, const QString&, int g, SuBlockState& block) { w->ConnectToFather(g, block); };
  p.pageFullStep = [w](CSuPageFull& pageFull, const TreeItem* item, const QString& name, int g, SuBlockState& block,
                       SuBands<QString>& carried, int x, const SuColumnState& column) {
    SjBreak(*w, pageFull, item, name, g, block, carried, x, column);
  };
  p.firstNext = [w](const TreeItem* item, int g) -> const TreeItem* {
    return SjFirstChildPlaced(*w, item, g);
  };
  p.nextColumnX = [w](int g, SuBlockState& block) {
    const int x = w->sheet.ClampToBand(g - block.blockStart, block.cursors);
    return w->v.compactCheck ? x : x - w->Step();
  };
  p.connectBrother = [w](const TreeItem* brother, int g, SuBlockState& block) { w->ConnectBrother(brother, g, block); };
  return p;
}

SuLayoutPolicies MakeSuJiapuLayoutPolicies(const std::shared_ptr<SuJiapuPlacementSetup>& setup) {
  return {MakeSuJiapuPlacementPolicy(setup), MakeSuJiapuPageFullPolicy(setup)};
}

std::shared_ptr<SuJiapuPlacementSetup> MakeSuJiapuRunSetup(const SuJiapuRunContext& c, bool older) {
  SuJiapuRunState& run = c.run;
  auto setup = std::make_shared<SuJiapuPlacementSetup>(
      *c.layout, c.values, SuJiapuRunLinks{run.currentX, run.endedAtFold, run.lastPageEnded, run.headerWidth});
  if (!run.placement) run.placement = std::make_shared<SuJiapuPlacementState>();
  setup->state = run.placement;
  setup->mode = c.mode;
  setup->layoutPass = run.layoutPass;
  setup->older = older;
  int lowest = 0;
  for (const auto& [name, member] : c.tree.theMemberMap) {
    const int gene = member.gene.trimmed().toInt();
    if (gene > 0 && (lowest == 0 || gene < lowest)) lowest = gene;
  }
  setup->lowestGeneration = lowest;
  // The book's own member texts: a block head continued from an earlier
  // page takes its note right after the bracketed name.
  setup->compose = [&tree = c.tree, &config = c.config, choices = c.text](const QString& name, int b, int& g,
                                                                           const QString& ref) -> std::optional<QString> {
    const MemberTextOptions options =
        ref.isEmpty() ? HouseMemberTextOptions(choices) : HouseContinuedTextOptions(choices, ref);
    const MemberText composed = CMemberTextComposer(tree, config).Compose(name, b, options);
    if (!composed.generation) return std::nullopt;
    g = *composed.generation;
    return composed.text;
  };
  // 世代紧凑 takes the body with the narrower fold band and the left limit.
  auto columns = std::make_shared<SjHouseColumns>(c);
  setup->drawMember = [columns, compact = c.values.compactGenerationCheck && !older](const SuColumnInput& in,
                                                                          SuColumnState& state) {
    if (compact) columns->columns.DrawFoldedMemberColumnCompact(in, state);
    else columns->columns.DrawFoldedMemberColumn(in, state);
    return state.overflowCode;
  };
  setup->bandFloor = [columns](int offset) { return columns->columns.FoldedBandFloor(offset); };
  return setup;
}

SuLayoutPolicies MakeSuJiapuLayoutPolicies(const SuJiapuRunContext& run, bool older) {
  return MakeSuJiapuLayoutPolicies(MakeSuJiapuRunSetup(run, older));
}
