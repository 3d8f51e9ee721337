/*
 * Walks the member tree depth-first from a starting item and hands each item, with its member
 * name, to the caller's callback. The layouts also get their starting item here, and the page
 * number a member is recorded under.
 */
#include "styles/ou/OuTreeWalk.h"

#include <vector>

#include "booktext/PageMaps.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuPageRun.h"
#include "pages/PageNumber.h"

const TreeItem* OuTreeWalk::StartItem(const GenealogyData& tree) {
  const TreeModel& model = tree.Tree();
  return model.GetSelectedItem() ? model.GetSelectedItem() : model.GetRootItem();
}

QString OuTreeWalk::MemberOf(const GenealogyData& tree, const TreeItem* item) {
  if (!item || item->memberId == -1) return {};
  return tree.GetItemMemberName(item->text);
}

bool OuTreeWalk::WalksChildrenOf(const TreeItem* item) const {
  // Only the first child's generation is looked up, and it decides for all its siblings. With no
  // limit set the lookup is skipped.
  if (!item->firstChild) return false;
  if (lastGeneration == std::numeric_limits<int>::max()) return true;
  return run_.tree.GetMemberGene(MemberOf(run_.tree, item->firstChild)) <= lastGeneration;
}

void OuTreeWalk::Walk(const TreeItem* from, const std::function<bool(const OuWalkStep&)>& visit) const {
  std::vector<const TreeItem*> pending;
  if (from) pending.push_back(from);
  while (!pending.empty() && !run_.sequence.aborted) {
    const TreeItem* item = pending.back();
    pending.pop_back();
    // The visit comes before the generation test, so the starting item is visited even when it
    // lies below the limit. An item whose children the limit cuts off still reports leaf as false.
    if (!visit(OuWalkStep{item, MemberOf(run_.tree, item), item->firstChild == nullptr})) return;
    if (!WalksChildrenOf(item)) continue;
    // The last child first onto the stack: the first comes off first.
    for (const TreeItem* child = item->lastChild; child; child = child->prevSibling) pending.push_back(child);
  }
}

int OuTreeWalk::StampPageNumber() const {
  return PrintedPageNumber(run_.sequence.pageCounter, run_.sequence.StartPageNumber());
}

void OuTreeWalk::RecordPage(const QString& member) const {
  if (run_.config.m_nPrintPage != 1) return;
  CPageMaps(pages_, run_.tree).RecordMemberPage(member, StampPageNumber());
}
