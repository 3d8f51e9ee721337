#include "store/SqlOrder.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

SqlOrderValue::SqlOrderValue(std::string_view type, std::string_view text) {
  if (type == "integer") {
    kind_ = kInteger;
    std::from_chars(text.data(), text.data() + text.size(), integer_);
  } else if (type == "real") {
    kind_ = kReal;
    real_ = std::strtod(std::string(text).c_str(), nullptr);
  } else if (type == "text" || type == "blob") {
    kind_ = type == "text" ? kText : kBlob;
    bytes_ = text;
  }
}

int SqlOrderValue::ClassOf(Kind kind) {
  switch (kind) {
    case kNull: return 0;
    case kInteger:
    case kReal: return 1;
    case kText: return 2;
    case kBlob: return 3;
  }
  return 0;
}

int SqlOrderValue::Compare(const SqlOrderValue& a, const SqlOrderValue& b) {
  const int ca = ClassOf(a.kind_), cb = ClassOf(b.kind_);
  if (ca != cb) return ca < cb ? -1 : 1;
  switch (ca) {
    case 0:
      return 0;
    case 1: {
      if (a.kind_ == kInteger && b.kind_ == kInteger)
        return a.integer_ < b.integer_ ? -1 : a.integer_ > b.integer_;
      const double x = a.kind_ == kInteger ? static_cast<double>(a.integer_) : a.real_;
      const double y = b.kind_ == kInteger ? static_cast<double>(b.integer_) : b.real_;
      return x < y ? -1 : x > y;
    }
    default: {
      const std::size_t common = std::min(a.bytes_.size(), b.bytes_.size());
      const int bytes = common ? std::memcmp(a.bytes_.data(), b.bytes_.data(), common) : 0;
      if (bytes != 0) return bytes;
      return a.bytes_.size() < b.bytes_.size() ? -1 : a.bytes_.size() > b.bytes_.size();
    }
  }
}
