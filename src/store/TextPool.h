#pragma once
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

// Shares one QString among equal values read from the database: loaders of
// whole genealogies read the same sex, generation, parent and address texts
// thousands of times, and sharing them saves an allocation and its memory
// each time. Only a bounded number of distinct values is kept, so a column of
// unique values costs no more than reading it plainly.
class TextPool {
 public:
  explicit TextPool(size_t capacity = 4096) : capacity_(capacity) {}
  QString Get(std::string_view utf8);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  size_t capacity_;
  std::unordered_map<std::string, QString, Hash, std::equal_to<>> values_;
};
