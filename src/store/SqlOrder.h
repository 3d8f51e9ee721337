#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/GrowingArray.h"

// A stored value as an ORDER BY of SQLite ranks it, so that rows read in any
// order can be sorted in memory exactly as the database would have sorted
// them: NULL first, then numbers by value (integers and reals together), then
// texts, then blobs; texts and blobs byte by byte, a shorter one first when
// it is the start of the longer (the BINARY collation).
class SqlOrderValue {
 public:
  SqlOrderValue() = default;
  // From a column's typeof() ("null", "integer", "real", "text", "blob") and
  // its value as text.
  SqlOrderValue(std::string_view type, std::string_view text);
  explicit SqlOrderValue(long long integer) : kind_(kInteger), integer_(integer) {}

  // <0, 0 or >0 as a sorts before, with or after b.
  static int Compare(const SqlOrderValue& a, const SqlOrderValue& b);

  // Most stored numbers are integers: sorts compare those directly.
  bool IsInteger() const { return kind_ == kInteger; }
  bool IsNull() const { return kind_ == kNull; }
  long long Integer() const { return kind_ == kInteger ? integer_ : 0; }

 private:
  enum Kind : unsigned char { kNull, kInteger, kReal, kText, kBlob };
  // The rank of the kind among the four classes ORDER BY knows.
  static int ClassOf(Kind kind);

  // Loaders keep one of these per row and column: numbers are kept in
  // place, the rare texts and blobs apart.
  Kind kind_ = kNull;
  union {
    long long integer_ = 0;
    double real_;
  };
  std::shared_ptr<const std::string> bytes_;  // texts and blobs only
};

// One order value per row of a large read, in the memory of its number:
// integers (nearly all) in place, the other values apart.
class SqlOrderColumn {
 public:
  void Add(SqlOrderValue value) {
    if (value.IsInteger()) {
      integers_.push_back(value.Integer());
      return;
    }
    oddRows_.push_back(static_cast<std::uint32_t>(integers_.size()));
    odd_.push_back(std::move(value));
    integers_.push_back(0);
  }
  SqlOrderValue At(std::size_t row) const {
    if (!odd_.empty()) {
      const auto found = std::lower_bound(oddRows_.begin(), oddRows_.end(), row);
      if (found != oddRows_.end() && *found == row) return odd_[static_cast<std::size_t>(found - oddRows_.begin())];
    }
    return SqlOrderValue(integers_[row]);
  }
  // Drops the values of the rows before `rows`: the row after them is row 0.
  void EraseFront(std::size_t rows) {
    integers_.EraseFront(rows);
    const auto kept = std::lower_bound(oddRows_.begin(), oddRows_.end(), rows);
    const auto dropped = kept - oddRows_.begin();
    oddRows_.erase(oddRows_.begin(), kept);
    odd_.erase(odd_.begin(), odd_.begin() + dropped);
    for (std::uint32_t& row : oddRows_) row -= static_cast<std::uint32_t>(rows);
  }

 private:
  GrowingArray<long long> integers_;
  std::vector<std::uint32_t> oddRows_;  // ascending
  std::vector<SqlOrderValue> odd_;
};
