#pragma once
#include <QStringView>
#include <cstddef>
#include <vector>

// A set of texts whose characters all sit in one buffer: adding a text
// allocates nothing of its own and the set goes in a few frees, where a set
// of strings allocates, compares through and frees every text one by one.
// For large sets built once, such as the keys of an import's lines.
class CompactTextSet {
 public:
  void Reserve(std::size_t texts);
  // Adds a copy of the text; false when an equal text was there already.
  bool Insert(QStringView text);
  std::size_t Size() const { return count_; }

 private:
  struct Slot {
    std::size_t hash = 0;
    std::size_t offset = 0;
    std::size_t size = 0;
    bool used = false;
  };
  QStringView At(const Slot& slot) const;
  void Rehash(std::size_t size);

  std::vector<Slot> slots_;
  std::vector<char16_t> chars_;
  std::size_t count_ = 0;
};
