#include "exchange/DecodedTextArena.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlockUnits = 64 * 1024;

}  // namespace

char16_t* DecodedTextArena::Room(std::size_t units) {
  if (capacity_ - used_ < units) {
    const std::size_t size = std::max(kBlockUnits, units);
    // Written before it is read: no need to clear it first.
    blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
    used_ = 0;
    capacity_ = size;
  }
  return blocks_.back().get() + used_;
}

QString DecodedTextArena::Decode(std::string_view utf8) {
  if (utf8.empty()) return QString();
  // A text never takes more UTF-16 units than it has UTF-8 bytes.
  char16_t* to = Room(utf8.size());
  std::size_t units = 0;
  for (; units < utf8.size() && static_cast<unsigned char>(utf8[units]) < 0x80; ++units)
    to[units] = static_cast<char16_t>(utf8[units]);
  if (units < utf8.size()) {
    QChar* end = decoder_.appendToBuffer(reinterpret_cast<QChar*>(to), QByteArrayView(utf8.data(), qsizetype(utf8.size())));
    units = static_cast<std::size_t>(end - reinterpret_cast<QChar*>(to));
  }
  used_ += units;
  return QString::fromRawData(reinterpret_cast<const QChar*>(to), qsizetype(units));
}
