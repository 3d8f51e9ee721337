/*
 * Keeps distinct texts in one character buffer, found through an open-addressed table of hash tags
 * and text numbers. Insert grows the table before probing, so at least half the places stay free
 * and each probe ends at one.
 */
#include "exchange/CompactTextSet.h"

#include <cstring>

namespace {

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 31;
  h *= 0x7fb5d329728ea185ULL;
  h ^= h >> 27;
  h *= 0x81dadef4bc2dd44dULL;
  h ^= h >> 33;
  return h;
}

// Places for that many texts with at most half of them used: a power of
// two, so a hash finds its first place by a mask.
std::size_t PlacesFor(std::size_t texts) {
  // For 9 texts the size goes from 16 to 32, as 18 places are needed.
  std::size_t size = 16;
  while (size < 2 * texts) size *= 2;
  return size;
}

}  // namespace

std::size_t TextHash(QStringView text, std::size_t seed) {
  const char16_t* units = text.utf16();
  std::size_t left = static_cast<std::size_t>(text.size());
  std::uint64_t h = (seed ^ 0x9e3779b97f4a7c15ULL) + left * 0xbf58476d1ce4e5b9ULL;
  for (; left >= 4; left -= 4, units += 4) {
    std::uint64_t word;
    std::memcpy(&word, units, sizeof word);
    h = (h ^ word) * 0x94d049bb133111ebULL;
    h ^= h >> 29;
  }
  if (left) {
    // Missing units of the last word count as zero; the length mixed in at the start tells such
    // texts from ones ending in real zero units.
    std::uint64_t word = 0;
    std::memcpy(&word, units, left * sizeof(char16_t));
    h = (h ^ word) * 0x94d049bb133111ebULL;
  }
  return static_cast<std::size_t>(Mix(h));
}

void CompactTextSet::Reserve(std::size_t texts) {
  texts_.reserve(texts);
  if (PlacesFor(texts) > places_.size()) Rehash(PlacesFor(texts));
}

QStringView CompactTextSet::At(const Text& text) const {
  return QStringView(chars_.data() + text.offset, static_cast<qsizetype>(text.size));
}

bool CompactTextSet::Insert(QStringView text) {
  if (2 * (texts_.size() + 1) > places_.size()) Rehash(PlacesFor(texts_.size() + 1));
  const std::size_t hash = TextHash(text);
  const std::uint32_t tag = TagOf(hash);
  const std::size_t mask = places_.size() - 1;
  std::size_t i = hash & mask;
  for (; places_[i].text; i = (i + 1) & mask) {
    // A differing tag proves a differing hash; an equal one still needs the full comparison.
    if (places_[i].tag != tag) continue;
    const Text& other = texts_[places_[i].text - 1];
    if (other.hash == hash && At(other) == text) return false;
  }
  texts_.push_back({hash, chars_.size(), static_cast<std::size_t>(text.size())});
  chars_.insert(chars_.end(), text.utf16(), text.utf16() + text.size());
  // The text is already appended, so the size is its number plus one.
  places_[i] = {tag, static_cast<std::uint32_t>(texts_.size())};
  return true;
}

void CompactTextSet::Rehash(std::size_t size) {
  places_.assign(size, Place{});
  const std::size_t mask = size - 1;
  // Stored texts are distinct, so their saved hashes suffice and no characters are compared.
  for (std::size_t k = 0; k < texts_.size(); ++k) {
    std::size_t i = texts_[k].hash & mask;
    while (places_[i].text) i = (i + 1) & mask;
    places_[i] = {TagOf(texts_[k].hash), static_cast<std::uint32_t>(k + 1)};
  }
}
