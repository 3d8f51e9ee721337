/*
 * Prints the table layouts row by row, either along the member tree or generation by generation
 * from the print map. PrintOuTables builds one OuTableContext and picks the route by style. Both
 * routes hand the row drawers a pointer to a single y, so a row continues from where the last one
 * left it. The first page opens only when there is something to place, and the returned bool
 * reports that opening. The flag run.sequence.aborted is tested between rows and ends either walk.
 */
#include "styles/ou/OuTableDriver.h"

#include "store/GenealogyData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTableFrames.h"
#include "pages/GenerationBlocks.h"

void OuWalkTreeOrder(const GenealogyData& tree, const TreeItem* start, int lastGeneration,
                     const std::function<bool(const QString& member)>& visit) {
  if (!start) return;
  // Whether an item's children are walked: its first child's generation is
  // within the run.
  auto descends = [&](const TreeItem* item) {
    // The first child answers for all its siblings: with lastGeneration 5, a first child of
    // generation 6 keeps the whole group out, one of generation 5 lets it in.
    return item->firstChild &&
           tree.GetMemberGene(tree.GetItemMemberName(item->firstChild->text)) <= lastGeneration;
  };
  auto visitItem = [&](const TreeItem* item) {
    const QString name = tree.GetItemMemberName(item->text);
    // An item that is no member (the genealogy's own) prints nothing itself.
    return !tree.FindMember(name) || visit(name);
  };
  if (!visitItem(start)) return;
  if (!descends(start)) return;
  const TreeItem* item = start->firstChild;
  while (item) {
    if (!visitItem(item)) return;
    if (descends(item)) {
      item = item->firstChild;
      continue;
    }
    // Up to the next sibling of the item or of an ancestor below `start`.
    while (item != start && !item->nextSibling) item = item->parent;
    // Back at `start` the subtree is used up. The siblings of `start` are not looked at, so a walk
    // from a selected member stays among his descendants.
    item = item == start ? nullptr : item->nextSibling;
  }
}

bool PrintTable(OuTableContext& c, const TreeItem* start, int lastGeneration) {
  OuPageRun& run = c.run;
  // The style test here must agree with the one choosing the row drawer below: the two stamps draw
  // their second column rule at different places, 110 and 125.
  const OuDecoration& stamp = c.style == 3 ? run.decorations.tableStamp : run.decorations.table2Stamp;
  // Ten points under the stamps' inner top rule, which lies at topMargin - 50: a margin of 100
  // puts the rule at 50 and the first row at 60.
  int y = run.values.geometry.topMargin - 40;
  bool opened = false;
  c.recordsRowPages = true;
  OuWalkTreeOrder(run.tree, start, lastGeneration, [&](const QString& name) {
    if (!opened) {
      run.OpenFirstPage(stamp, 0);
      opened = true;
    }
    TurnPendingPage(c, &y);
    if (run.sequence.aborted) return false;
    // A new carry for each member, where WalkGeneration shares one among its members.
    OuRowCarry carry;
    if (c.style == 3) DrawTableMemberRow(c, name, &y, carry);
    else DrawTableMemberWithSpouses(c, name, &y, carry);
    return !run.sequence.aborted;
  });
  return opened;
}

namespace {

void WalkGeneration(OuTableContext& c, const PrintRecordMap::Records& members, int* y,
                    void (*draw)(OuTableContext&, const QString&, int*, OuRowCarry&)) {
  OuPageRun& run = c.run;
  // One overflow and one remainder for the whole generation.
  OuRowCarry carry;
  for (const auto& record : members) {
    const QString& name = record->name;
    // A skipped member leaves y and the carry untouched, so no gap stays in the table.
    if (run.values.hideLost && (name.trimmed() == u"?" || run.tree.StripDuplicateMark(name) == u"失考")) continue;
    draw(c, name, y, carry);
    if (run.sequence.aborted) break;
  }
}

}  // namespace

void WalkTableHorizontal(OuTableContext& c, const PrintRecordMap::Records& members, int* y) {
  WalkGeneration(c, members, y, DrawTableMemberWithSpouses);
}

void WalkTableHorizontalRows(OuTableContext& c, const PrintRecordMap::Records& members, int* y) {
  WalkGeneration(c, members, y, DrawTableMemberRow);
}

bool PrintTableHorizontal(OuTableContext& c, const PrintRecordMap& map, int first, int last) {
  OuPageRun& run = c.run;
  const OuLayoutValues& v = run.values;
  c.currentGeneration = 0;
  // The first page of 横排齿录 leaves room for the frame's header band.
  int y = c.style == 13 ? v.geometry.topMargin - 50 : v.geometry.topMargin + 30;
  bool opened = false;
  for (int g = first; g <= last && !run.sequence.aborted; ++g) {
    const PrintRecordMap::Records& members = map.Generation(g);
    // Tested before any names are hidden, so a generation holding only hidden names still opens
    // the page.
    if (members.empty()) continue;
    if (!opened) {
      run.OpenFirstPage(run.decorations.tableFrame, g);
      opened = true;
      if (run.sequence.aborted) break;
    }
    WalkTableHorizontal(c, members, &y);
  }
  return opened;
}

bool OuPrintsTables(const OuOutputSettings& s) {
  return s.form.Checked(kOuTableLayout) || s.form.Checked(kOuColourTableLayout);
}

bool PrintOuTables(OuPageRun& run, const OuBiographies& biographies, BookPageRecords& pages,
                   const OuOutputSettings& s, const SuRunScope& scope, const SuGenerationMap& map,
                   std::vector<OuMemberPlace>& places) {
  // 表格版式 wins where both boxes are ticked; 表格配偶 is 颜色表格版式 outside
  // the register styles.
  const bool registerStyle = s.style >= 11 && s.style <= 13;
  const int style = OuTableStyleOf(s.style, s.form.Checked(kOuTableLayout));
  OuTableContext c(run, biographies, pages, style);
  c.startGeneration = scope.startGeneration;
  // The page index is read when a row is reported, not when the callback is set.
  c.rowPlaced = [&run, &places](const QString& member, int x, int y) {
    places.push_back({run.sequence.PageIndex(), member, x, y});
  };
  // Without scope.below nothing is printed and the answer is false.
  if (registerStyle) return scope.below && PrintTableHorizontal(c, map.Map(), scope.startGeneration, run.values.endGeneration);
  const TreeModel& tree = run.tree.Tree();
  const TreeItem* start = tree.GetSelectedItem() ? tree.GetSelectedItem() : tree.GetRootItem();
  return PrintTable(c, start, run.values.endGeneration);
}
