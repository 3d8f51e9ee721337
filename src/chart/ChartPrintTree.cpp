/*
 * Copies a branch of the tree into a flat vector whose nodes name each other by index, so that
 * printing can take members out while the source items stay as they are. Removal has two steps:
 * Remove only flags a member and its descendants, and Compact then drops the flagged children from
 * one parent's list. Until Compact runs, the sibling lookups still return flagged members.
 */
#include "chart/ChartPrintTree.h"

#include "store/TreeModel.h"

ChartPrintTree::ChartPrintTree(const TreeItem* start) {
  if (!start) return;
  struct Pending {
    const TreeItem* item;
    int parent;
  };
  std::vector<Pending> pending{{start, -1}};
  while (!pending.empty()) {
    // Taken by value because the pop destroys the stack entry. A parent is always copied before
    // its children, so its index already exists here.
    const Pending at = pending.back();
    pending.pop_back();
    const int index = int(nodes_.size());
    Node node;
    node.text = at.item->text;
    node.source = at.item;
    node.parent = at.parent;
    node.hadChildren = at.item->firstChild != nullptr;
    if (at.parent >= 0) {
      // This reference must not be used after the push_back into nodes_ below, which may move the
      // vector's storage.
      Node& parent = nodes_[std::size_t(at.parent)];
      node.depth = parent.depth + 1;
      node.position = int(parent.children.size());
      parent.children.push_back(index);
    }
    nodes_.push_back(std::move(node));
    // Children are pushed last first so that they are copied in tree order.
    std::vector<const TreeItem*> children;
    for (const TreeItem* child = at.item->firstChild; child; child = child->nextSibling) children.push_back(child);
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back({*it, index});
  }
  removed_.assign(nodes_.size(), false);
}

int ChartPrintTree::NextSibling(int node) const {
  const Node& n = nodes_[std::size_t(node)];
  if (n.parent < 0) return -1;
  const std::vector<int>& siblings = nodes_[std::size_t(n.parent)].children;
  const std::size_t next = std::size_t(n.position) + 1;
  return next < siblings.size() ? siblings[next] : -1;
}

int ChartPrintTree::PreviousSibling(int node) const {
  const Node& n = nodes_[std::size_t(node)];
  if (n.parent < 0 || n.position == 0) return -1;
  return nodes_[std::size_t(n.parent)].children[std::size_t(n.position) - 1];
}

void ChartPrintTree::Remove(int node) {
  std::vector<int> pending{node};
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    if (removed_[std::size_t(at)]) continue;
    removed_[std::size_t(at)] = true;
    for (int child : nodes_[std::size_t(at)].children) pending.push_back(child);
  }
}

// The sibling lookups rely on position matching the place in the parent's list, hence the
// renumbering: with children A, B, C and B removed, C goes from 2 to 1 and its previous sibling
// becomes A.
void ChartPrintTree::Compact(int node) {
  std::vector<int>& children = nodes_[std::size_t(node)].children;
  std::erase_if(children, [this](int child) { return removed_[std::size_t(child)]; });
  for (std::size_t i = 0; i < children.size(); ++i) nodes_[std::size_t(children[i])].position = int(i);
}
