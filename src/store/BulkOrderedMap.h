#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <memory_resource>
#include <new>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/GrowingBytes.h"

// An ordered map for the open genealogy's large maps, used like std::map.
//
// A whole-genealogy load adds a million entries or more, in ascending key
// order: those are kept back to back in one array and found by binary
// search, where a tree would spend 32 bytes of links on each. An erased one
// stays in the array as a gap (its key kept, its value emptied), so the
// order and every other position hold; the same key put in again fills its
// gap. Entries added out of order, or one by one after the load, go into an
// ordinary tree beside the array. A key is in one of the two at most, and
// iteration walks both in key order.
//
// As with std::map, a reference to an entry stays valid while its key is in
// the map, and an iterator across inserts and erases of other keys; the one
// exception is EmplaceLoaded, whose appends may move the array: only loaders
// call it, while nobody holds a reference into the map.
//
// Keys and values are moved as their bytes when the array grows: QString,
// numbers, pointers and unique_ptr can be.
template <typename Key, typename Value, typename Less = std::less<Key>>
class BulkOrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using size_type = std::size_t;

 private:
  using Tree = std::pmr::map<Key, Value, Less>;
  // The tree's nodes come from a pool of its own, given back all at once.
  struct Later {
    std::pmr::unsynchronized_pool_resource pool;
    Tree entries{&pool};
  };
  using TreeIt = typename Tree::iterator;
  enum class Side : unsigned char { kBulk, kTree, kEnd };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Where an iterator stands: an array position or a tree node, or the end.
  struct Position {
    Side side = Side::kEnd;
    std::size_t at = 0;
    TreeIt node{};
  };

 public:
  template <bool Const>
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = BulkOrderedMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    // iterator -> const_iterator
    template <bool OtherConst>
      requires(Const && !OtherConst)
    Iterator(const Iterator<OtherConst>& other) : map_(other.map_), at_(other.at_) {}

    reference operator*() const { return map_->EntryAt(at_); }
    pointer operator->() const { return &map_->EntryAt(at_); }
    Iterator& operator++() { at_ = map_->Next(at_); return *this; }
    Iterator operator++(int) { Iterator old = *this; ++*this; return old; }
    Iterator& operator--() { at_ = map_->Prev(at_); return *this; }
    Iterator operator--(int) { Iterator old = *this; --*this; return old; }
    friend bool operator==(const Iterator& a, const Iterator& b) {
      if (a.at_.side != b.at_.side) return false;
      switch (a.at_.side) {
        case Side::kBulk: return a.at_.at == b.at_.at;
        case Side::kTree: return a.at_.node == b.at_.node;
        case Side::kEnd: break;
      }
      return true;
    }

   private:
    friend class BulkOrderedMap;
    template <bool>
    friend class Iterator;
    Iterator(const BulkOrderedMap* map, Position at) : map_(map), at_(at) {}
    const BulkOrderedMap* map_ = nullptr;
    Position at_;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  BulkOrderedMap() = default;
  ~BulkOrderedMap() { DropBulk(); }
  // A moved-from map is empty and usable.
  BulkOrderedMap(BulkOrderedMap&& other) noexcept { TakeFrom(other); }
  BulkOrderedMap& operator=(BulkOrderedMap&& other) noexcept {
    if (this != &other) {
      DropBulk();
      TakeFrom(other);
    }
    return *this;
  }
  BulkOrderedMap(const BulkOrderedMap& other) {
    bytes_.reserve(other.live_ * sizeof(value_type));
    for (std::size_t at = 0; at < other.count_; ++at)
      if (!other.IsGap(at)) AppendToBulk(other.Bulk()[at].first, other.Bulk()[at].second);
    for (const value_type& entry : other.TreeEntries()) TreeEntries().insert(entry);
  }
  BulkOrderedMap& operator=(const BulkOrderedMap& other) {
    if (this != &other) *this = BulkOrderedMap(other);
    return *this;
  }

  iterator begin() { return {this, First()}; }
  iterator end() { return {this, Position{}}; }
  const_iterator begin() const { return {this, First()}; }
  const_iterator end() const { return {this, Position{}}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  size_type size() const { return live_ + TreeEntries().size(); }
  bool empty() const { return size() == 0; }
  void clear() {
    DropBulk();
    later_ = std::make_unique<Later>();
  }

  iterator find(const Key& key) { return {this, Find(key)}; }
  const_iterator find(const Key& key) const { return {this, Find(key)}; }
  size_type count(const Key& key) const { return Find(key).side == Side::kEnd ? 0 : 1; }
  bool contains(const Key& key) const { return count(key) > 0; }
  iterator lower_bound(const Key& key) { return {this, LowerBound(key)}; }
  const_iterator lower_bound(const Key& key) const { return {this, LowerBound(key)}; }
  iterator upper_bound(const Key& key) { return {this, UpperBound(key)}; }
  const_iterator upper_bound(const Key& key) const { return {this, UpperBound(key)}; }

  Value& at(const Key& key) { return Existing(key).second; }
  const Value& at(const Key& key) const { return Existing(key).second; }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    const std::size_t at = BulkLowerBound(key);
    if (at < count_ && !less_(key, Bulk()[at].first)) {
      if (!IsGap(at)) return {iterator(this, {Side::kBulk, at, {}}), false};
      // The key's gap is filled again.
      Bulk()[at].second = Value(std::forward<Args>(args)...);
      gaps_[at] = false;
      ++live_;
      return {iterator(this, {Side::kBulk, at, {}}), true};
    }
    const auto [node, inserted] = TreeEntries().try_emplace(key, std::forward<Args>(args)...);
    return {iterator(this, {Side::kTree, 0, node}), inserted};
  }
  template <typename V>
  std::pair<iterator, bool> emplace(const Key& key, V&& value) {
    return try_emplace(key, std::forward<V>(value));
  }
  std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
  // The hint is not needed: a key's place is found in the array or the tree.
  template <typename V>
  iterator emplace_hint(const_iterator /*hint*/, const Key& key, V&& value) {
    return try_emplace(key, std::forward<V>(value)).first;
  }
  template <typename V>
  std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
    auto [it, inserted] = try_emplace(key);
    it->second = std::forward<V>(value);
    return {it, inserted};
  }

  size_type erase(const Key& key) {
    const Position at = Find(key);
    if (at.side == Side::kEnd) return 0;
    Erase(at);
    return 1;
  }
  iterator erase(const_iterator position) {
    const Position next = Next(position.at_);
    Erase(position.at_);
    return {this, next};
  }
  iterator erase(iterator position) { return erase(const_iterator(position)); }

  // ---- The loaders' side ----
  // Room in the array for this many more loaded entries.
  void ReserveLoaded(std::size_t entries) { bytes_.reserve((count_ + entries) * sizeof(value_type)); }
  // A loaded entry: appended to the array when its key sorts after every key
  // there and is not in the tree, otherwise put in as try_emplace would. May
  // move the array (see above).
  template <typename... Args>
  std::pair<iterator, bool> EmplaceLoaded(const Key& key, Args&&... args) {
    if ((count_ == 0 || less_(Bulk()[count_ - 1].first, key)) &&
        (TreeEntries().empty() || TreeEntries().find(key) == TreeEntries().end())) {
      AppendToBulk(key, std::forward<Args>(args)...);
      return {iterator(this, {Side::kBulk, count_ - 1, {}}), true};
    }
    return try_emplace(key, std::forward<Args>(args)...);
  }
  // How many entries are kept in the array, gaps included (for tests).
  std::size_t BulkSize() const { return count_; }

 private:
  value_type* Bulk() { return reinterpret_cast<value_type*>(bytes_.data()); }
  const value_type* Bulk() const { return reinterpret_cast<const value_type*>(bytes_.data()); }
  Tree& TreeEntries() { return later_->entries; }
  const Tree& TreeEntries() const { return later_->entries; }
  bool IsGap(std::size_t at) const { return !gaps_.empty() && gaps_[at]; }

  template <typename... Args>
  void AppendToBulk(const Key& key, Args&&... args) {
    ::new (static_cast<void*>(bytes_.Extend(sizeof(value_type))))
        value_type(std::piecewise_construct, std::forward_as_tuple(key),
                   std::forward_as_tuple(std::forward<Args>(args)...));
    ++count_;
    ++live_;
    if (!gaps_.empty()) gaps_.push_back(false);
  }

  void DropBulk() {
    for (std::size_t at = 0; at < count_; ++at) Bulk()[at].~value_type();
    bytes_.clear();
    gaps_ = {};
    count_ = live_ = 0;
  }
  void TakeFrom(BulkOrderedMap& other) {
    bytes_ = std::move(other.bytes_);
    gaps_ = std::exchange(other.gaps_, {});
    count_ = std::exchange(other.count_, 0);
    live_ = std::exchange(other.live_, 0);
    later_ = std::exchange(other.later_, std::make_unique<Later>());
  }

  // The first array position whose key is not below `key` (gaps included).
  std::size_t BulkLowerBound(const Key& key) const {
    std::size_t low = 0, high = count_;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (less_(Bulk()[middle].first, key))
        low = middle + 1;
      else
        high = middle;
    }
    return low;
  }
  std::size_t BulkUpperBound(const Key& key) const {
    std::size_t low = 0, high = count_;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (less_(key, Bulk()[middle].first))
        high = middle;
      else
        low = middle + 1;
    }
    return low;
  }
  // The first entry at or after `at`; count_ when none.
  std::size_t LiveFrom(std::size_t at) const {
    while (at < count_ && IsGap(at)) ++at;
    return at;
  }
  // The last entry before `before`; kNone when none.
  std::size_t LiveBefore(std::size_t before) const {
    while (before > 0)
      if (!IsGap(--before)) return before;
    return kNone;
  }

  // The smaller of an array entry and a tree node (either may be missing).
  Position Smaller(std::size_t at, TreeIt node) const {
    const bool inBulk = at < count_;
    const bool inTree = node != MutableTree().end();
    if (inBulk && (!inTree || less_(Bulk()[at].first, node->first))) return {Side::kBulk, at, {}};
    if (inTree) return {Side::kTree, 0, node};
    return {};
  }
  Tree& MutableTree() const { return const_cast<Tree&>(TreeEntries()); }

  Position First() const { return Smaller(LiveFrom(0), MutableTree().begin()); }
  Position LowerBound(const Key& key) const {
    return Smaller(LiveFrom(BulkLowerBound(key)), MutableTree().lower_bound(key));
  }
  Position UpperBound(const Key& key) const {
    return Smaller(LiveFrom(BulkUpperBound(key)), MutableTree().upper_bound(key));
  }
  Position Find(const Key& key) const {
    const std::size_t at = BulkLowerBound(key);
    if (at < count_ && !less_(key, Bulk()[at].first))
      return IsGap(at) ? Position{} : Position{Side::kBulk, at, {}};
    const TreeIt node = MutableTree().find(key);
    return node == MutableTree().end() ? Position{} : Position{Side::kTree, 0, node};
  }
  value_type& Existing(const Key& key) const {
    const Position at = Find(key);
    if (at.side == Side::kEnd) throw std::out_of_range("BulkOrderedMap::at");
    return EntryAt(at);
  }

  value_type& EntryAt(const Position& at) const {
    return at.side == Side::kBulk ? const_cast<value_type*>(Bulk())[at.at] : *at.node;
  }
  // Each step looks for the next key on both sides afresh, so that entries
  // put in or taken out elsewhere since are seen as std::map would show them.
  Position Next(const Position& from) const {
    if (from.side == Side::kBulk)
      return Smaller(LiveFrom(from.at + 1), MutableTree().upper_bound(Bulk()[from.at].first));
    return Smaller(LiveFrom(BulkUpperBound(from.node->first)), std::next(from.node));
  }
  Position Prev(const Position& from) const {
    std::size_t at;
    TreeIt above;  // the tree node after the one wanted
    switch (from.side) {
      case Side::kEnd:
        at = LiveBefore(count_);
        above = MutableTree().end();
        break;
      case Side::kBulk:
        at = LiveBefore(from.at);
        above = MutableTree().lower_bound(Bulk()[from.at].first);
        break;
      case Side::kTree:
      default:
        at = LiveBefore(BulkLowerBound(from.node->first));
        above = from.node;
        break;
    }
    const bool inTree = above != MutableTree().begin();
    const TreeIt node = inTree ? std::prev(above) : above;
    if (at != kNone && (!inTree || less_(node->first, Bulk()[at].first))) return {Side::kBulk, at, {}};
    if (inTree) return {Side::kTree, 0, node};
    return from;  // before the first: as undefined as for std::map
  }

  void Erase(const Position& at) {
    if (at.side == Side::kTree) {
      TreeEntries().erase(at.node);
      return;
    }
    // The entry stays as a gap: its key keeps the array in order.
    Bulk()[at.at].second = Value();
    if (gaps_.empty()) gaps_.assign(count_, false);
    gaps_[at.at] = true;
    --live_;
  }

  GrowingBytes bytes_;       // the array: count_ entries of value_type
  std::vector<bool> gaps_;   // empty until the first erase from the array
  std::size_t count_ = 0;    // entries in the array, gaps included
  std::size_t live_ = 0;     // entries in the array that are not gaps
  std::unique_ptr<Later> later_ = std::make_unique<Later>();
  [[no_unique_address]] Less less_{};
};
