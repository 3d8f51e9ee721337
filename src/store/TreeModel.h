#pragma once
#include <QString>
#include <cstdint>
#include <memory_resource>
#include <vector>

// Item images of the member tree.
enum TreeImage { kImageMale = 0, kImageFemale = 1, kImageSelected = 2, kImageMarked = 3 };

// One item of a TreeModel. Items are linked to their parent and siblings so
// that appending, walking and removing cost no more than the items touched.
//
// A load makes one per member: the images are kept as short numbers so an
// item takes 80 bytes, not 88.
struct TreeItem {
  QString text;
  std::int16_t image = kImageMale;  // the image shown now (the marked image replaces the sex image)
  std::int16_t selectedImage = kImageSelected;
  bool female = false;             // the sex the item was made for
  bool portrait = false;           // the member has a stored portrait
  bool expanded = false;
  int memberId = 0;                // the tre id the item stands for (-1: the genealogy root)
  int childCount = 0;

  TreeItem* parent = nullptr;      // null for a top-level item
  TreeItem* firstChild = nullptr;
  TreeItem* lastChild = nullptr;
  TreeItem* prevSibling = nullptr;
  TreeItem* nextSibling = nullptr;
};

// Told of every change of a TreeModel; a view showing the model implements it.
class TreeModelObserver {
 public:
  virtual ~TreeModelObserver() = default;
  // Everything changed (a load or a clear); per-item calls are not made
  // between BeginReset and EndReset.
  virtual void ModelAboutToReset() {}
  virtual void ModelReset() {}
  virtual void ItemInserted(TreeItem* /*item*/) {}
  virtual void ItemAboutToBeRemoved(TreeItem* /*item*/) {}
  virtual void ItemChanged(TreeItem* /*item*/) {}
  virtual void SelectionChanged(TreeItem* /*item*/) {}
};

// An ordered tree of text items with a selection: what the member tree shows,
// without any widget. Items are owned by the model; a removed item's pointer
// is invalid afterwards.
class TreeModel {
 public:
  TreeModel();
  ~TreeModel();
  TreeModel(const TreeModel&) = delete;
  TreeModel& operator=(const TreeModel&) = delete;

  // Appends an item after the last child of parent (null: at the top level).
  TreeItem* InsertItem(const QString& text, int image, int selectedImage, TreeItem* parent);
  // Where among its siblings an inserted item goes: first, last, by its text
  // among them, or right after one of them (`after`; last when `after` is
  // no child of the parent).
  enum class Place { First, Last, Sorted, After };
  TreeItem* InsertItemAt(const QString& text, int image, int selectedImage, TreeItem* parent, Place place,
                         TreeItem* after = nullptr);
  // The same taking over the text (a large load never touches it again).
  TreeItem* InsertItem(QString&& text, int image, int selectedImage, TreeItem* parent);
  void DeleteItem(TreeItem* item);
  void DeleteAllItems();

  // The first top-level item.
  TreeItem* GetRootItem() const { return top_.firstChild; }
  TreeItem* GetChildItem(const TreeItem* item) const { return item ? item->firstChild : nullptr; }
  TreeItem* GetNextSiblingItem(const TreeItem* item) const { return item ? item->nextSibling : nullptr; }
  TreeItem* GetParentItem(const TreeItem* item) const { return item ? item->parent : nullptr; }
  bool ItemHasChildren(const TreeItem* item) const { return item && item->firstChild; }
  QString GetItemText(const TreeItem* item) const { return item ? item->text : QString(); }
  void SetItemText(TreeItem* item, const QString& text);
  void SetItemImage(TreeItem* item, int image, int selectedImage);
  void Expand(TreeItem* item, bool expand);

  TreeItem* GetSelectedItem() const { return selected_; }
  void SelectItem(TreeItem* item);

  // Top-level items and all their descendants.
  int GetCount() const { return count_; }
  // The position of an item among its siblings (0 for the first).
  int IndexInParent(const TreeItem* item) const;
  // The parent of the top-level items, which the tree never shows: a walk
  // below it covers the whole tree.
  const TreeItem* TopItem() const { return &top_; }
  // Top-level items in order.
  std::vector<TreeItem*> TopLevelItems() const;
  // The item after current in depth-first order among the descendants of
  // below (null when the walk is done); the walk starts at below's first child.
  static TreeItem* NextBelow(const TreeItem* current, const TreeItem* below);
  // The first item, in tree order from start, that `visit` accepts: start and
  // its following siblings, and with descend their descendants, each item
  // before its descendants. Null when none is accepted.
  template <typename Visit>
  static TreeItem* FindInOrder(TreeItem* start, bool descend, Visit&& visit) {
    std::vector<TreeItem*> resume;
    for (TreeItem* item = start; item;) {
      if (visit(item)) return item;
      if (descend && item->firstChild) {
        resume.push_back(item->nextSibling);
        item = item->firstChild;
        continue;
      }
      item = item->nextSibling;
      while (!item && !resume.empty()) {
        item = resume.back();
        resume.pop_back();
      }
    }
    return nullptr;
  }

  // Brackets a bulk change: observers get one reset instead of per-item calls.
  void BeginReset();
  void EndReset();

  void AddObserver(TreeModelObserver* observer);
  void RemoveObserver(TreeModelObserver* observer);

 private:
  void Unlink(TreeItem* item);
  void DestroySubtree(TreeItem* item);
  bool Notifying() const { return resetDepth_ == 0 && !observers_.empty(); }

  // The items come from a pool of the model's own: a genealogy's load adds
  // one per member, and emptying the model gives them all back at once.
  std::pmr::unsynchronized_pool_resource itemPool_;
  TreeItem top_;  // parent of the top-level items; never shown
  TreeItem* selected_ = nullptr;
  int count_ = 0;
  int resetDepth_ = 0;
  std::vector<TreeModelObserver*> observers_;
};
