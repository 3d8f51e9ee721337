/*
 * Keeps an ordered tree of text items, each parent holding its children as a doubly linked list;
 * top_ is the hidden holder of the top-level items, whose own parent stays null. Items are built
 * in itemPool_ and leave in two steps: Unlink mends the neighbours' links, then DestroySubtree
 * frees the nodes and adjusts count_ and selected_. Observers hear of single changes only while
 * resetDepth_ is 0; a BeginReset and EndReset pair replaces those calls with one reset.
 */
#include "store/TreeModel.h"

#include <algorithm>

#include "store/LargePages.h"

// One item a member: kept to the pool's 80-byte blocks on 64-bit builds.
static_assert(sizeof(void*) != 8 || sizeof(TreeItem) <= 80);

// A genealogy's load adds its items one after the other: their blocks come
// in large pages, not faulted in one small page at a time. The pool's blocks
// grow to many megabytes (by default they stop at about one, too small for
// a large page).
TreeModel::TreeModel()
    : itemPool_(std::pmr::pool_options{.max_blocks_per_chunk = std::size_t{1} << 20, .largest_required_pool_block = 0},
                LargePageResource()) {}

// Items are made by placement new, so their destructors must run here to free the texts; the pool
// alone would give back only raw memory.
TreeModel::~TreeModel() {
  while (top_.firstChild) {
    TreeItem* item = top_.firstChild;
    Unlink(item);
    DestroySubtree(item);
  }
}

TreeItem* TreeModel::InsertItem(const QString& text, int image, int selectedImage,
                                TreeItem* parent) {
  return InsertItem(QString(text), image, selectedImage, parent);
}

TreeItem* TreeModel::InsertItem(QString&& text, int image, int selectedImage, TreeItem* parent) {
  // Links go through holder, but item->parent keeps the null of a top-level item: Unlink relies on
  // that null to find top_ again.
  TreeItem* holder = parent ? parent : &top_;
  auto* item = new (itemPool_.allocate(sizeof(TreeItem), alignof(TreeItem))) TreeItem;
  item->text = std::move(text);
  item->image = image;
  item->selectedImage = selectedImage;
  item->female = image == kImageFemale;
  item->parent = parent;
  item->prevSibling = holder->lastChild;
  if (holder->lastChild)
    holder->lastChild->nextSibling = item;
  else
    holder->firstChild = item;
  holder->lastChild = item;
  ++holder->childCount;
  ++count_;
  if (Notifying())
    for (TreeModelObserver* o : observers_) o->ItemInserted(item);
  return item;
}

// Appends the item first, then moves it in front of the chosen sibling if it does not belong at
// the end.
TreeItem* TreeModel::InsertItemAt(const QString& text, int image, int selectedImage, TreeItem* parent,
                                  Place place, TreeItem* after) {
  TreeItem* item = InsertItem(text, image, selectedImage, parent);
  TreeItem* holder = parent ? parent : &top_;
  // The sibling the new item goes before; null: it stays last.
  TreeItem* before = nullptr;
  switch (place) {
    case Place::Last: break;
    case Place::First: before = holder->firstChild; break;
    // Stops at the first sibling with a strictly greater text, so equal texts keep their order of
    // insertion: "c" added to "a", "c", "d" lands between "c" and "d".
    case Place::Sorted:
      for (TreeItem* s = holder->firstChild; s && s != item; s = s->nextSibling)
        if (QString::compare(text, s->text) < 0) {
          before = s;
          break;
        }
      break;
    case Place::After:
      // When after was the last child, its nextSibling is by now the new item itself, and the test
      // below leaves it there.
      if (after && after != item && after->parent == parent) before = after->nextSibling;
      break;
  }
  if (!before || before == item) return item;
  // Unlink lowers childCount, which is raised again below; count_ is untouched by the move. It
  // also sets lastChild back, and since the item now goes before a sibling, lastChild needs no
  // further change.
  Unlink(item);
  item->nextSibling = before;
  item->prevSibling = before->prevSibling;
  if (before->prevSibling)
    before->prevSibling->nextSibling = item;
  else
    holder->firstChild = item;
  before->prevSibling = item;
  ++holder->childCount;
  return item;
}

// Leaves item->parent and the item's own children as they are, so the item can be linked in again
// under the same parent or destroyed with its subtree.
void TreeModel::Unlink(TreeItem* item) {
  TreeItem* holder = item->parent ? item->parent : &top_;
  if (item->prevSibling)
    item->prevSibling->nextSibling = item->nextSibling;
  else
    holder->firstChild = item->nextSibling;
  if (item->nextSibling)
    item->nextSibling->prevSibling = item->prevSibling;
  else
    holder->lastChild = item->prevSibling;
  --holder->childCount;
  item->prevSibling = item->nextSibling = nullptr;
}

// Frees an unlinked item and everything below it without recursion, so a
// very deep line of descent cannot exhaust the stack.
void TreeModel::DestroySubtree(TreeItem* item) {
  std::vector<TreeItem*> pending{item};
  while (!pending.empty()) {
    TreeItem* current = pending.back();
    pending.pop_back();
    // Children are queued before current is freed, and their sibling links are still readable
    // because none of them has been destroyed yet.
    for (TreeItem* child = current->firstChild; child; child = child->nextSibling)
      pending.push_back(child);
    if (current == selected_) selected_ = nullptr;
    --count_;
    current->~TreeItem();
    itemPool_.deallocate(current, sizeof(TreeItem), alignof(TreeItem));
  }
}

void TreeModel::DeleteItem(TreeItem* item) {
  if (!item) return;
  // Told while the item is still linked, so an observer can read its parent and position.
  if (Notifying())
    for (TreeModelObserver* o : observers_) o->ItemAboutToBeRemoved(item);
  const bool hadSelection = selected_ != nullptr;
  Unlink(item);
  DestroySubtree(item);
  // DestroySubtree clears selected_ when the selected item was in the removed branch; observers
  // learn of it only once the branch is gone.
  if (hadSelection && !selected_ && Notifying())
    for (TreeModelObserver* o : observers_) o->SelectionChanged(nullptr);
}

void TreeModel::DeleteAllItems() {
  BeginReset();
  while (top_.firstChild) {
    TreeItem* item = top_.firstChild;
    Unlink(item);
    DestroySubtree(item);
  }
  // Safe only after the loop above: release gives back the memory without running destructors.
  itemPool_.release();
  selected_ = nullptr;
  EndReset();
}

void TreeModel::SetItemText(TreeItem* item, const QString& text) {
  if (!item) return;
  item->text = text;
  if (Notifying())
    for (TreeModelObserver* o : observers_) o->ItemChanged(item);
}

void TreeModel::SetItemImage(TreeItem* item, int image, int selectedImage) {
  if (!item) return;
  item->image = image;
  item->selectedImage = selectedImage;
  if (Notifying())
    for (TreeModelObserver* o : observers_) o->ItemChanged(item);
}

void TreeModel::Expand(TreeItem* item, bool expand) {
  if (!item || item->expanded == expand) return;
  item->expanded = expand;
  if (Notifying())
    for (TreeModelObserver* o : observers_) o->ItemChanged(item);
}

void TreeModel::SelectItem(TreeItem* item) {
  if (selected_ == item) return;
  selected_ = item;
  if (Notifying())
    for (TreeModelObserver* o : observers_) o->SelectionChanged(item);
}

int TreeModel::IndexInParent(const TreeItem* item) const {
  int index = 0;
  for (const TreeItem* p = item ? item->prevSibling : nullptr; p; p = p->prevSibling) ++index;
  return index;
}

std::vector<TreeItem*> TreeModel::TopLevelItems() const {
  std::vector<TreeItem*> items;
  for (TreeItem* item = top_.firstChild; item; item = item->nextSibling) items.push_back(item);
  return items;
}

// Goes down first, then to the next sibling, then up until an ancestor has one. Reaching below
// ends the walk; so does a null parent, which is how a walk below TopItem() ends.
TreeItem* TreeModel::NextBelow(const TreeItem* current, const TreeItem* below) {
  if (!current) return nullptr;
  if (current->firstChild) return current->firstChild;
  while (current && current != below) {
    if (current->nextSibling) return current->nextSibling;
    current = current->parent;
  }
  return nullptr;
}

// Pairs may nest: two BeginReset and two EndReset calls give one ModelAboutToReset and one
// ModelReset. An EndReset without its BeginReset is ignored.
void TreeModel::BeginReset() {
  if (resetDepth_++ == 0)
    for (TreeModelObserver* o : observers_) o->ModelAboutToReset();
}

void TreeModel::EndReset() {
  if (resetDepth_ == 0) return;
  if (--resetDepth_ == 0)
    for (TreeModelObserver* o : observers_) o->ModelReset();
}

// Null and repeated observers are ignored, so each is called once per event. The notifying loops
// walk this vector directly: a callback must not add or remove observers.
void TreeModel::AddObserver(TreeModelObserver* observer) {
  if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
    observers_.push_back(observer);
}

void TreeModel::RemoveObserver(TreeModelObserver* observer) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}
