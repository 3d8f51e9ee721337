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
    bytes_ = std::make_shared<const std::string>(text);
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
      const std::string_view x = a.bytes_ ? std::string_view(*a.bytes_) : std::string_view();
      const std::string_view y = b.bytes_ ? std::string_view(*b.bytes_) : std::string_view();
      const int bytes = x.compare(y);
      return bytes < 0 ? -1 : bytes > 0;
    }
  }
}
