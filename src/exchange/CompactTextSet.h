#pragma once
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <vector>

// A hash of a text's UTF-16 units, a few multiplications per four units:
// much cheaper than qHash's for the short names and keys of an import, and
// spread well enough for a table of them.
std::size_t TextHash(QStringView text, std::size_t seed = 0);

// A set of texts whose characters all sit in one buffer: adding a text
// allocates nothing of its own and the set goes in a few frees, where a set
// of strings allocates, compares through and frees every text one by one.
// The table itself is small (eight bytes a place), so a look-up of a large
// set touches little memory. For large sets built once, such as the keys of
// an import's lines.
class CompactTextSet {
 public:
  void Reserve(std::size_t texts);
  // Adds a copy of the text; false when an equal text was there already.
  bool Insert(QStringView text);
  std::size_t Size() const { return texts_.size(); }

 private:
  struct Text {
    std::size_t hash;
    std::size_t offset;
    std::size_t size;
  };
  // A place of the table: part of the text's hash, to pass over most other
  // texts without reading them, and the text's number plus one (0: free).
  struct Place {
    std::uint32_t tag = 0;
    std::uint32_t text = 0;
  };
  static std::uint32_t TagOf(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
  QStringView At(const Text& text) const;
  void Rehash(std::size_t size);

  std::vector<Place> places_;
  std::vector<Text> texts_;
  std::vector<char16_t> chars_;
};
