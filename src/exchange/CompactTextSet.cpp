#include "exchange/CompactTextSet.h"

#include <QHashFunctions>

namespace {

// Places for that many texts with at most half of them used: a power of
// two, so a hash finds its first place by a mask.
std::size_t PlacesFor(std::size_t texts) {
  std::size_t size = 16;
  while (size < 2 * texts) size *= 2;
  return size;
}

}  // namespace

void CompactTextSet::Reserve(std::size_t texts) {
  texts_.reserve(texts);
  if (PlacesFor(texts) > places_.size()) Rehash(PlacesFor(texts));
}

QStringView CompactTextSet::At(const Text& text) const {
  return QStringView(chars_.data() + text.offset, static_cast<qsizetype>(text.size));
}

bool CompactTextSet::Insert(QStringView text) {
  if (2 * (texts_.size() + 1) > places_.size()) Rehash(PlacesFor(texts_.size() + 1));
  const std::size_t hash = qHash(text);
  const std::uint32_t tag = TagOf(hash);
  const std::size_t mask = places_.size() - 1;
  std::size_t i = hash & mask;
  for (; places_[i].text; i = (i + 1) & mask) {
    if (places_[i].tag != tag) continue;
    const Text& other = texts_[places_[i].text - 1];
    if (other.hash == hash && At(other) == text) return false;
  }
  texts_.push_back({hash, chars_.size(), static_cast<std::size_t>(text.size())});
  chars_.insert(chars_.end(), text.utf16(), text.utf16() + text.size());
  places_[i] = {tag, static_cast<std::uint32_t>(texts_.size())};
  return true;
}

void CompactTextSet::Rehash(std::size_t size) {
  places_.assign(size, Place{});
  const std::size_t mask = size - 1;
  for (std::size_t k = 0; k < texts_.size(); ++k) {
    std::size_t i = texts_[k].hash & mask;
    while (places_[i].text) i = (i + 1) & mask;
    places_[i] = {TagOf(texts_[k].hash), static_cast<std::uint32_t>(k + 1)};
  }
}
