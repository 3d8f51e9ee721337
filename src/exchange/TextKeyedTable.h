#pragma once
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "exchange/CompactTextSet.h"

// A table of values by text key for the look-ups of an import, one or two a
// line over many thousand keys. Each place of the table keeps part of its
// key's hash, so a look-up reads a key's characters only when the hash
// matches: one string comparison a look-up, where a QHash compares with
// every key it passes. Values move when the table grows: a reference to one
// holds only until the next insertion.
template <typename Value>
class TextKeyedTable {
 public:
  void Reserve(std::size_t keys) {
    entries_.reserve(keys);
    if (PlacesFor(keys) > places_.size()) Rehash(PlacesFor(keys));
  }

  // The value of the key, made (value-initialized) when absent.
  Value& operator[](const QString& key) {
    if (2 * (entries_.size() + 1) > places_.size()) Rehash(PlacesFor(entries_.size() + 1));
    const std::size_t hash = TextHash(key);
    const std::size_t i = PlaceOf(key, hash);
    if (places_[i].entry) return entries_[places_[i].entry - 1].value;
    entries_.push_back({key, hash, Value{}});
    places_[i] = {TagOf(hash), static_cast<std::uint32_t>(entries_.size())};
    return entries_.back().value;
  }

  // The value of the key, or null when absent.
  const Value* Find(const QString& key) const {
    if (places_.empty()) return nullptr;
    const std::size_t i = PlaceOf(key, TextHash(key));
    return places_[i].entry ? &entries_[places_[i].entry - 1].value : nullptr;
  }

 private:
  struct Entry {
    QString key;
    std::size_t hash;
    Value value;
  };
  // Part of the key's hash and the entry's number plus one (0: free).
  struct Place {
    std::uint32_t tag = 0;
    std::uint32_t entry = 0;
  };
  static std::uint32_t TagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
  // Places for that many keys with at most half of them used: a power of
  // two, so a hash finds its first place by a mask.
  static std::size_t PlacesFor(std::size_t keys) {
    std::size_t size = 16;
    while (size < 2 * keys) size *= 2;
    return size;
  }

  // The key's place, or the free place where it would go.
  std::size_t PlaceOf(const QString& key, std::size_t hash) const {
    const std::uint32_t tag = TagOf(hash);
    const std::size_t mask = places_.size() - 1;
    std::size_t i = hash & mask;
    for (; places_[i].entry; i = (i + 1) & mask) {
      if (places_[i].tag != tag) continue;
      const Entry& entry = entries_[places_[i].entry - 1];
      if (entry.hash == hash && entry.key == key) break;
    }
    return i;
  }

  void Rehash(std::size_t size) {
    places_.assign(size, Place{});
    const std::size_t mask = size - 1;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
      std::size_t i = entries_[k].hash & mask;
      while (places_[i].entry) i = (i + 1) & mask;
      places_[i] = {TagOf(entries_[k].hash), static_cast<std::uint32_t>(k + 1)};
    }
  }

  std::vector<Place> places_;
  std::vector<Entry> entries_;
};
