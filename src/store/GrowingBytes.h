#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

// Bytes that are only ever appended to, for the texts a whole-genealogy load
// keeps. A large buffer lives in a mapping of its own that grows in place or
// is moved by the kernel, so its bytes are never copied as it grows and
// pages never written are never resident; a small one lives on the heap.
class GrowingBytes {
 public:
  GrowingBytes() = default;
  GrowingBytes(const GrowingBytes& other);
  GrowingBytes& operator=(const GrowingBytes& other);
  GrowingBytes(GrowingBytes&& other) noexcept;
  GrowingBytes& operator=(GrowingBytes&& other) noexcept;
  ~GrowingBytes();

  char* data() { return data_; }
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return std::string_view(data_, size_); }
  char operator[](std::size_t at) const { return data_[at]; }

  // Room for at least `bytes` in all without moving again.
  void reserve(std::size_t bytes) {
    if (bytes > capacity_) Grow(bytes);
  }
  void push_back(char byte) {
    if (size_ == capacity_) Grow(size_ + 1);
    data_[size_++] = byte;
  }
  void append(std::string_view bytes) {
    if (bytes.empty()) return;
    if (bytes.size() > capacity_ - size_) Grow(size_ + bytes.size());
    std::memcpy(data_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  // Room for `count` more bytes at the end, counted as written: the caller
  // fills them.
  char* Extend(std::size_t count) {
    if (count > capacity_ - size_) Grow(size_ + count);
    char* at = data_ + size_;
    size_ += count;
    return at;
  }
  // Drops the first `bytes`: the rest moves to the front, and the room they
  // took is written again by later appends (not after ReleaseFront).
  void EraseFront(std::size_t bytes) {
    if (bytes >= size_) {
      size_ = 0;
      return;
    }
    std::memmove(data_, data_ + bytes, size_ - bytes);
    size_ -= bytes;
  }
  // The first `bytes` are read no more: the whole pages they fill are given
  // back (of a buffer in a mapping; one on the heap keeps them). The size
  // stays; those bytes read as zeros after.
  void ReleaseFront(std::size_t bytes);
  // Drops the bytes and gives the memory back.
  void clear();

 private:
  void Grow(std::size_t needed);
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool mapped_ = false;
};
