#pragma once
#include <QString>
#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "store/BulkOrderedMap.h"

// A map from names to records that holds the records of a whole-genealogy
// load packed (a few bytes and an offset into one shared text store) and
// hands out the full record only when someone reaches it. Readers use it
// like std::map<QString, Value>: find, at, operator[], iteration and
// structured bindings give a reference to the full record, which is built
// from the packed form on first reach and kept from then on, so every later
// read and write goes to that one record. Keys and their order are those of
// std::map<QString, ...>.
//
// A whole-genealogy load adds its keys in ascending order: they are kept in
// one array (BulkOrderedMap), 48 bytes a member with the packed form.
//
// A full record lives in its own allocation and never moves while its key is
// in the map: references and pointers to it stay valid across inserts and
// erases of other keys, as with std::map.
//
// Traits give the record type and how it is packed:
//   using Value = ...;           the full record
//   struct Packed {...};         what a loaded record keeps until reached
//   struct Store {...};          the texts the packed records point into
//   static Value Expand(const Store&, const Packed&, const QString& key);
template <typename Traits>
class CompactRecordMap {
 public:
  using key_type = QString;
  using mapped_type = typename Traits::Value;
  using value_type = std::pair<const QString, mapped_type>;
  using size_type = std::size_t;
  using Packed = typename Traits::Packed;
  using Store = typename Traits::Store;

 private:
  struct Slot {
    Packed packed{};
    // Set once the record was reached (or was put in whole); from then on
    // it is the record and the packed form is no longer read.
    mutable std::unique_ptr<value_type> full;
  };
  using Slots = BulkOrderedMap<QString, Slot>;

 public:
  template <bool Const>
  class Iterator {
    using Base = std::conditional_t<Const, typename Slots::const_iterator, typename Slots::iterator>;

   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = CompactRecordMap::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const value_type&, value_type&>;
    using pointer = std::conditional_t<Const, const value_type*, value_type*>;

    Iterator() = default;
    Iterator(Base base, const CompactRecordMap* map) : base_(base), map_(map) {}
    // iterator -> const_iterator
    template <bool OtherConst>
      requires(Const && !OtherConst)
    Iterator(const Iterator<OtherConst>& other) : base_(other.base_), map_(other.map_) {}

    reference operator*() const { return map_->Reach(*base_); }
    pointer operator->() const { return &map_->Reach(*base_); }
    Iterator& operator++() { ++base_; return *this; }
    Iterator operator++(int) { Iterator old = *this; ++base_; return old; }
    Iterator& operator--() { --base_; return *this; }
    Iterator operator--(int) { Iterator old = *this; --base_; return old; }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.base_ == b.base_; }

    // The key without building the record.
    const QString& Key() const { return base_->first; }

   private:
    friend class CompactRecordMap;
    template <bool>
    friend class Iterator;
    Base base_{};
    const CompactRecordMap* map_ = nullptr;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  CompactRecordMap() = default;
  // A moved-from map is empty and usable.
  CompactRecordMap(CompactRecordMap&& other)
      : entries_(std::move(other.entries_)), store_(std::exchange(other.store_, Store())) {}
  CompactRecordMap& operator=(CompactRecordMap&& other) {
    if (this != &other) {
      entries_ = std::move(other.entries_);
      store_ = std::exchange(other.store_, Store());
    }
    return *this;
  }
  CompactRecordMap(const CompactRecordMap& other) : store_(other.store_) {
    entries_.ReserveLoaded(other.entries_.size());
    for (const auto& [key, slot] : other.entries_) {
      Slot& copy = entries_.EmplaceLoaded(key).first->second;
      copy.packed = slot.packed;
      if (slot.full) copy.full = std::make_unique<value_type>(*slot.full);
    }
  }
  CompactRecordMap& operator=(const CompactRecordMap& other) {
    if (this != &other) *this = CompactRecordMap(other);
    return *this;
  }

  iterator begin() { return {Entries().begin(), this}; }
  iterator end() { return {Entries().end(), this}; }
  const_iterator begin() const { return {Entries().begin(), this}; }
  const_iterator end() const { return {Entries().end(), this}; }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  size_type size() const { return Entries().size(); }
  bool empty() const { return Entries().empty(); }
  void clear() {
    entries_.clear();
    store_ = Store();
  }

  size_type count(const QString& key) const { return Entries().count(key); }
  bool contains(const QString& key) const { return Entries().count(key) > 0; }
  iterator find(const QString& key) { return {Entries().find(key), this}; }
  const_iterator find(const QString& key) const { return {Entries().find(key), this}; }
  iterator lower_bound(const QString& key) { return {Entries().lower_bound(key), this}; }
  const_iterator lower_bound(const QString& key) const { return {Entries().lower_bound(key), this}; }
  iterator upper_bound(const QString& key) { return {Entries().upper_bound(key), this}; }
  const_iterator upper_bound(const QString& key) const { return {Entries().upper_bound(key), this}; }

  mapped_type& at(const QString& key) { return Found(key).second; }
  const mapped_type& at(const QString& key) const { return Found(key).second; }

  mapped_type& operator[](const QString& key) { return try_emplace(key).first->second; }

  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const QString& key, Args&&... args) {
    const auto [slot, inserted] = Entries().try_emplace(key);
    if (inserted)
      slot->second.full = std::make_unique<value_type>(
          std::piecewise_construct, std::forward_as_tuple(key),
          std::forward_as_tuple(std::forward<Args>(args)...));
    return {iterator(slot, this), inserted};
  }
  template <typename V>
  std::pair<iterator, bool> emplace(const QString& key, V&& value) {
    return try_emplace(key, std::forward<V>(value));
  }
  std::pair<iterator, bool> insert(const value_type& value) {
    return try_emplace(value.first, value.second);
  }
  template <typename V>
  std::pair<iterator, bool> insert_or_assign(const QString& key, V&& value) {
    auto [it, inserted] = try_emplace(key);
    it->second = std::forward<V>(value);
    return {it, inserted};
  }

  size_type erase(const QString& key) { return Entries().erase(key); }
  iterator erase(const_iterator position) { return {Entries().erase(position.base_), this}; }
  iterator erase(iterator position) { return {Entries().erase(position.base_), this}; }

  // ---- The loaders' side ----
  // The text store the packed records of a load point into.
  Store& PackedStore() { return store_; }
  const Store& PackedStore() const { return store_; }
  // Adds a packed record under a key not yet in the map; false (nothing
  // changed) when the key is taken.
  // Loaders that add keys in ascending order get each kept in the array
  // without a search; a key out of order goes into the tree. Only loaders
  // call it: the keys may move (the records never do).
  bool EmplacePacked(const QString& key, const Packed& packed) {
    const auto [slot, inserted] = Entries().EmplaceLoaded(key);
    if (inserted) slot->second.packed = packed;
    return inserted;
  }
  // Room for this many more packed records in ascending key order.
  void ReservePacked(size_type records) { Entries().ReserveLoaded(records); }
  // The packed form of a record not reached yet; null once the full record
  // exists (then it is the one to read or change).
  Packed* PackedOnly(iterator position) {
    Slot& slot = position.base_->second;
    return slot.full ? nullptr : &slot.packed;
  }
  const Packed* PackedOnly(const_iterator position) const {
    const Slot& slot = position.base_->second;
    return slot.full ? nullptr : &slot.packed;
  }
  // How many records were built from their packed form or put in whole.
  size_type ReachedCount() const {
    size_type reached = 0;
    for (const auto& entry : Entries()) reached += entry.second.full != nullptr;
    return reached;
  }

 private:
  value_type& Reach(const typename Slots::value_type& entry) const {
    const Slot& slot = entry.second;
    if (!slot.full)
      slot.full = std::make_unique<value_type>(entry.first,
                                               Traits::Expand(store_, slot.packed, entry.first));
    return *slot.full;
  }
  value_type& Found(const QString& key) const {
    const auto slot = Entries().find(key);
    if (slot == Entries().end()) throw std::out_of_range("CompactRecordMap::at");
    return Reach(*slot);
  }

  Slots& Entries() { return entries_; }
  const Slots& Entries() const { return entries_; }

  Slots entries_;
  Store store_;
};
