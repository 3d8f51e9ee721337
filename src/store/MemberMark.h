#pragma once
#include <QString>

class CTreeListData;
struct TreeItem;

// The member the tree's 标识族人 marks with the mark picture and 回到标识
// brings back into view. The mark is kept by the member's stored name, never
// by an item: a reload, an open or a deletion replaces the items, and the
// name still finds the member's new item (or nothing).
class CMemberMark {
 public:
  // 标识族人: marks the selected member, giving the member marked before
  // its own pictures back. The genealogy's own item is never marked.
  void MarkSelected(CTreeListData& tree);
  // 回到标识: selects the marked member's item, gives it its own pictures
  // back and forgets the mark; when the member has no item any more, nothing
  // happens and the mark stays.
  void ReturnToMark(CTreeListData& tree);
  // After the items were made again: the marked member's new item gets the
  // mark picture back (nothing when it has no item).
  void RedrawMark(CTreeListData& tree) const;
  // The marked member's stored name; empty when none is marked.
  const QString& MarkedMember() const { return marked_; }

 private:
  void RestorePictures(CTreeListData& tree, TreeItem* item) const;

  QString marked_;
};
