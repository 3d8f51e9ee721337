#include "DrawRoutine.h"
#include "store/TreeListData.h"
#include "vertical/SuColumns.h"
#include "vertical/SuHorizontalRows.h"
#include "vertical/SuPageRefs.h"

// The member columns, carried columns and horizontal rows of the Su tree
// book on a page of fixed layout values, without a genealogy (so without
// portraits and page marks): text, band index, front (1) or back (0) page,
// the band's cursor; the horizontal row also whether it is carried.
namespace {

SuColumnGeometry DriverGeometry() {
  SuColumnGeometry g;
  g.page.topMargin = 120;
  g.page.frameBottom = 780;
  g.page.frontMargin = 40;
  g.page.backMargin = 60;
  g.page.frameWidth = 480;
  g.brotherDiffer = 30;
  g.textDiffer = 15;
  g.textCount = 20;
  g.textHight = 15;
  g.nameDiffer = 20;
  g.textWidth = 50;
  g.textWidth2 = 60;
  g.rowAreaLeft = 100;
  return g;
}

void ReportSu(DrawCall& c, const SuColumnState& state) {
  c.Result(QStringLiteral("cursor"), state.cursor);
  c.Result(QStringLiteral("overflow"), state.overflow ? 1 : 0);
  c.Result(QStringLiteral("carry"), state.carry);
}

using ColumnDraw = void (CSuColumns::*)(const SuColumnInput&, SuColumnState&);

DrawFunction Column(ColumnDraw draw) {
  return [draw](DrawCall& c) {
    const CTreeListData tree;
    const SuColumnGeometry g = DriverGeometry();
    CSuColumns columns(c.surface, tree, tree.Config(), g);
    SuColumnState state{c.Int(3), false, {}};
    (columns.*draw)(SuColumnInput{c.Text(0), 1 + c.Int(1), 1, c.Int(2) != 0, QString()}, state);
    ReportSu(c, state);
  };
}

DRAW_ROUTINE("SuMemberColumn", "siii", Column(&CSuColumns::DrawMemberColumn));
DRAW_ROUTINE("SuMemberColumnLineage", "siii", Column(&CSuColumns::DrawMemberColumnLineage));
DRAW_ROUTINE("SuMemberColumnPaged", "siii", Column(&CSuColumns::DrawMemberColumnPaged));
DRAW_ROUTINE("SuMemberColumnDataBranch", "siii", Column(&CSuColumns::DrawMemberColumnDataBranch));
DRAW_ROUTINE("SuMemberColumnSimpleFrame", "siii", Column(&CSuColumns::DrawMemberColumnSimpleFrame));
DRAW_ROUTINE("SuCarriedColumn", "siii", Column(&CSuColumns::DrawCarriedMemberColumn));
DRAW_ROUTINE("SuCarriedColumnDataBranch", "siii", Column(&CSuColumns::DrawCarriedMemberColumnDataBranch));
DRAW_ROUTINE("SuCarriedColumnSimpleFrame", "siii", Column(&CSuColumns::DrawCarriedMemberColumnSimpleFrame));
DRAW_ROUTINE("DrawBracketTextOld", "siii", Column(&CSuColumns::DrawBracketTextOld));
DRAW_ROUTINE("DrawMemberTextShortOld", "siii", Column(&CSuColumns::DrawMemberTextShortOld));
DRAW_ROUTINE("DrawMemberColumnOld", "siii", Column(&CSuColumns::DrawMemberColumnOld));
DRAW_ROUTINE("DrawMemberTextOld", "siii", Column(&CSuColumns::DrawMemberTextOld));
DRAW_ROUTINE("DrawCarriedMemberColumnOld", "siii", Column(&CSuColumns::DrawCarriedMemberColumnOld));
DRAW_ROUTINE("DrawCarriedMemberTextOld", "siii", Column(&CSuColumns::DrawCarriedMemberTextOld));

// The printing-house book's older folded column on the same page, its fold
// across the page's middle (right limit 475, fold width 480).
void FoldedTextOld(DrawCall& c) {
  const CTreeListData tree;
  SuColumnGeometry g = DriverGeometry();
  g.folded.rightLimit = 475;
  g.folded.width = 480;
  g.folded.bottom = 780;
  CSuColumns columns(c.surface, tree, tree.Config(), g);
  SuColumnState state{c.Int(3), false, {}};
  columns.DrawFoldedMemberTextOld(SuColumnInput{c.Text(0), 1 + c.Int(1), 1, c.Int(2) != 0, QString()}, state);
  ReportSu(c, state);
  c.Result(QStringLiteral("code"), state.overflowCode);
}

DRAW_ROUTINE("DrawFoldedMemberTextOld", "siii", FoldedTextOld);

using RowDraw = void (CSuHorizontalRows::*)(const SuRowInput&, SuColumnState&);

DrawFunction Row(RowDraw draw) {
  return [draw](DrawCall& c) {
    const CTreeListData tree;
    const SuColumnGeometry g = DriverGeometry();
    CSuHorizontalRows rows(c.surface, tree, tree.Config(), g);
    SuRowInput in;
    in.text = c.Text(0);
    in.generation = 1 + c.Int(1);
    in.blockFirstGeneration = 1;
    in.isFront = c.Int(2) != 0;
    in.carried = c.Int(4) != 0;
    in.name = in.carried ? QStringLiteral("  ") : QStringLiteral("成员");
    SuColumnState state{c.Int(3), false, {}};
    (rows.*draw)(in, state);
    ReportSu(c, state);
  };
}

DRAW_ROUTINE("SuMemberRowHorizontal", "siiii", Row(&CSuHorizontalRows::DrawMemberRow));
DRAW_ROUTINE("DrawMemberTextBlockOld", "siiii", Row(&CSuHorizontalRows::DrawMemberTextBlockOld));
DRAW_ROUTINE("DrawRedTextOld", "siiii", Row(&CSuHorizontalRows::DrawRedTextOld));

// A member's 承 / 提 page from the pages a layout pass recorded: MEMBER,
// the block's first generation, the member's generation, the genealogy's
// first generation and the recorded pages as "NAME:P,P;NAME:P".
using PageRefLookup = std::optional<int> (*)(const SuMemberPageLists&, const QString&, int, int, int);

DrawFunction PageRef(PageRefLookup lookup) {
  return [lookup](DrawCall& c) {
    SuMemberPageLists lists;
    for (const QString& entry : c.Text(4).split(u';', Qt::SkipEmptyParts)) {
      const QString name = entry.section(u':', 0, 0);
      for (const QString& page : entry.section(u':', 1).split(u',', Qt::SkipEmptyParts)) lists.Add(name, page.toInt());
    }
    const std::optional<int> page = lookup(lists, c.Text(0), c.Int(1), c.Int(2), c.Int(3));
    c.Result(QStringLiteral("page"), page ? QString::number(*page) : QStringLiteral("none"));
  };
}

DRAW_ROUTINE("LookupMemberPageRef", "siiis", PageRef(LookupMemberPageRef));
DRAW_ROUTINE("LookupMemberPageRefOld", "siiis", PageRef(LookupMemberPageRefOld));

}  // namespace
