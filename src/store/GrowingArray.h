#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "store/GrowingBytes.h"

// Plain values that are only ever appended to, for the rows a load keeps
// while it reads. Kept in GrowingBytes: a large array lives in a mapping of
// its own, so growing it never copies it (nor leaves the old block behind
// in the heap), and dropping it gives its memory straight back.
template <typename T>
class GrowingArray {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "the values are moved as bytes");
  static_assert(alignof(T) <= alignof(std::max_align_t));

 public:
  std::size_t size() const { return bytes_.size() / sizeof(T); }
  bool empty() const { return bytes_.empty(); }
  void reserve(std::size_t count) { bytes_.reserve(count * sizeof(T)); }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    return *::new (static_cast<void*>(bytes_.Extend(sizeof(T)))) T{std::forward<Args>(args)...};
  }
  void push_back(const T& value) { emplace_back(value); }

  T* data() { return reinterpret_cast<T*>(bytes_.data()); }
  const T* data() const { return reinterpret_cast<const T*>(bytes_.data()); }
  T& operator[](std::size_t at) { return data()[at]; }
  const T& operator[](std::size_t at) const { return data()[at]; }
  T& back() { return data()[size() - 1]; }
  const T& back() const { return data()[size() - 1]; }
  T* begin() { return data(); }
  T* end() { return data() + size(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }

  // Drops the values before `count`: the rest move to the front.
  void EraseFront(std::size_t count) { bytes_.EraseFront(count * sizeof(T)); }
  // The values before `count` are read no more: their memory goes back
  // (when the array is in a mapping); they read as zeros after.
  void ReleaseFront(std::size_t count) { bytes_.ReleaseFront(count * sizeof(T)); }
  // Drops the values and gives the memory back.
  void clear() { bytes_.clear(); }

 private:
  GrowingBytes bytes_;
};
