/*
 * Chooses the members an A3 Ou-style print covers and runs the print by a policy.
 * CollectA3OuMembers fills the run's map, and RunA3OuDriver then reads it generation by
 * generation, so collecting has to come first. The family policy needs no map: its whole callback
 * walks the tree through WalkFamily. RunA3OuDriver does not read the policy's collects flag, so
 * honouring it is up to the caller.
 */
#include "styles/a3ou/A3OuDrivers.h"

#include <memory>
#include <vector>

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuPageBodies.h"
#include "styles/a3ou/A3OuPageRun.h"

namespace {

// The item stands for the genealogy rather than a member.
bool IsGenealogyItem(const GenealogyData& tree, const TreeItem* item, const QString& genealogyName) {
  return item == tree.Tree().GetRootItem() || item->memberId == -1 || item->text == genealogyName;
}

// The family walk: an item before its children, the children in tree
// order; the genealogy's root is no member and gets no block. Its own
// stack, so a tree of any depth is walked.
void WalkFamily(A3OuPageRun& run, const TreeItem* from) {
  const GenealogyData& tree = run.tree;
  const QString& genealogyName = run.blocks.values.genealogyName;
  const bool spouses = run.config.m_strWifeList == u"1";
  A3OuBlockCursor cursor;
  cursor.headerGeneration = 0;
  std::vector<const TreeItem*> pending;
  if (from) pending.push_back(from);
  while (!pending.empty() && !run.Stopped() && run.state.stop == 0) {
    const TreeItem* item = pending.back();
    pending.pop_back();
    if (!IsGenealogyItem(tree, item, genealogyName)) {
      const QString name = tree.GetItemMemberName(item->text);
      // A hidden or unknown member loses its own block and its spouses' blocks, but the walk still
      // goes down to its children below.
      if (!run.Hidden(name) && tree.FindMember(name)) {
        PrintA3OuFamilyBlock(run, name, {}, cursor);
        const QString names = spouses ? tree.GetSpouseNames(name) : QString();
        if (!names.isEmpty())
          for (const QString& spouse : names.split(u','))
            if (!run.Stopped() && !spouse.isEmpty()) PrintA3OuFamilyBlock(run, name, spouse, cursor);
      }
    }
    // The stack pops what was pushed last, so children go on from last to first: for A, B, C the
    // pushes are C, B, A and A is printed next, with its whole subtree before B.
    for (const TreeItem* child = item->lastChild; child; child = child->prevSibling) pending.push_back(child);
  }
}

}  // namespace

void CollectA3OuMembers(A3OuPageRun& run, bool columnStyle) {
  const GenealogyData& tree = run.tree;
  A3OuRunState& state = run.state;
  const TreeItem* root = tree.Tree().GetRootItem();
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  const QString& genealogyName = run.blocks.values.genealogyName;
  state.members.Clear();
  if (state.branch && selected) {
    const bool genealogyItem = selected->text == genealogyName || selected == root;
    const TreeItem* first = genealogyItem ? selected->firstChild : selected;
    if (const struInfo* member = first ? tree.FindMember(tree.GetItemMemberName(first->text)) : nullptr) {
      // For a selected member of generation 5 the print starts at 5 with 当前节点 and at 6 without.
      // For the genealogy's item it starts at the first child's own generation either way. When no
      // member is found, firstGeneration keeps its earlier value.
      const int g = WToI(member->gene);
      state.firstGeneration = genealogyItem || run.values.currentNode ? g : g + 1;
    }
    if (selected != root && run.values.currentNode && !genealogyItem) state.members.AddMemberOfItem(tree, selected);
    state.members.AddDescendantsOf(tree, selected);
    return;
  }
  // A column print skips this case and takes the whole tree whatever is selected; so does a branch
  // print with nothing selected.
  if (!columnStyle && selected && selected != root) {
    state.members.AddMemberOfItem(tree, selected);
    state.members.AddDescendantsOf(tree, selected);
    return;
  }
  state.members.AddDescendantsOf(tree, root);
}

bool RunA3OuDriver(A3OuPageRun& run, const A3OuDriverPolicy& policy) {
  A3OuRunState& state = run.state;
  // Cleared first, or a stop left from an earlier run would end this one at once.
  state.stop = 0;
  if (policy.whole) {
    run.StartSide();
    policy.whole(run);
    return run.PageOpen();
  }
  if (policy.firstFrame) {
    run.StartSide();
    policy.firstFrame(run);
  }
  for (int g = state.firstGeneration; g <= state.lastGeneration; ++g) {
    if (run.Stopped() || (policy.stopTest && run.config.m_nPrintName != 0 && state.stop == 1)) break;
    const PrintRecordMap::Records& members = state.members.Generation(g);
    // Tested before NextPage, so a generation without members does not leave an empty side.
    if (members.empty()) continue;
    if (policy.sidePerGeneration) run.NextPage(g);
    policy.body(run, members, g);
  }
  return run.PageOpen();
}

A3OuDriverPolicy A3OuNormalPolicy() {
  A3OuDriverPolicy p;
  p.sidePerGeneration = true;
  p.body = PrintA3OuNormalPage;
  return p;
}

A3OuDriverPolicy A3OuGenerationPolicy() {
  A3OuDriverPolicy p;
  // Shared by every copy of the policy, as std::function copies its lambda. A print that should
  // start from a fresh cursor needs a newly made policy.
  auto cursor = std::make_shared<A3OuBlockCursor>();
  p.firstFrame = [](A3OuPageRun& run) { run.DrawSpreadFrame(run.state.firstGeneration); };
  p.body = [cursor](A3OuPageRun& run, const PrintRecordMap::Records& members, int g) {
    PrintA3OuGenerationPage(run, members, g, *cursor);
  };
  return p;
}

A3OuDriverPolicy A3OuColumnPolicy() {
  A3OuDriverPolicy p;
  auto cursor = std::make_shared<A3OuColumnCursor>();
  p.firstFrame = [](A3OuPageRun& run) { run.DrawColumnFrame(); };
  // A stop of 1 does not break the loop between generations here; run.Stopped() still does.
  p.stopTest = false;
  p.body = [cursor](A3OuPageRun& run, const PrintRecordMap::Records& members, int g) {
    PrintA3OuColumnPage(run, members, g, *cursor);
  };
  return p;
}

A3OuDriverPolicy A3OuFamilyPolicy() {
  A3OuDriverPolicy p;
  p.collects = false;
  p.whole = [](A3OuPageRun& run) {
    run.DrawSpreadFrame(0);
    const TreeItem* selected = run.tree.Tree().GetSelectedItem();
    WalkFamily(run, selected ? selected : run.tree.Tree().GetRootItem());
  };
  return p;
}
