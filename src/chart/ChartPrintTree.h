#pragma once
#include <QString>
#include <vector>

struct TreeItem;

// The branch a print works on: a copy of the chart's items below the start
// item, so that paged printing can take printed members away without
// touching the chart on screen. Node 0 is the start item.
class ChartPrintTree {
 public:
  struct Node {
    QString text;
    const TreeItem* source = nullptr;
    int parent = -1;
    int depth = 0;             // below the start item
    int position = 0;          // index in the parent's children
    bool hadChildren = false;  // the chart item had child items when copied
    std::vector<int> children;
  };

  // Copies the branch of start, depth first (no recursion: any depth).
  explicit ChartPrintTree(const TreeItem* start);

  const Node& operator[](int node) const { return nodes_[std::size_t(node)]; }
  int size() const { return int(nodes_.size()); }
  bool HasChildren(int node) const { return !nodes_[std::size_t(node)].children.empty(); }
  int NextSibling(int node) const;
  int PreviousSibling(int node) const;
  bool removed(int node) const { return removed_[std::size_t(node)]; }
  // Takes the node and everything below it out of the tree.
  void Remove(int node);
  // Drops removed children from the node's child list.
  void Compact(int node);

 private:
  std::vector<Node> nodes_;
  std::vector<bool> removed_;
};
