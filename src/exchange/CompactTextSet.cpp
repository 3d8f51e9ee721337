#include "exchange/CompactTextSet.h"

#include <QHashFunctions>

namespace {

// Slots for that many texts with at most half of them used: a power of two,
// so a hash finds its first slot by a mask.
std::size_t SlotsFor(std::size_t texts) {
  std::size_t size = 16;
  while (size < 2 * texts) size *= 2;
  return size;
}

}  // namespace

void CompactTextSet::Reserve(std::size_t texts) {
  if (SlotsFor(texts) > slots_.size()) Rehash(SlotsFor(texts));
}

QStringView CompactTextSet::At(const Slot& slot) const {
  return QStringView(chars_.data() + slot.offset, static_cast<qsizetype>(slot.size));
}

bool CompactTextSet::Insert(QStringView text) {
  if (2 * (count_ + 1) > slots_.size()) Rehash(SlotsFor(count_ + 1));
  const std::size_t hash = qHash(text);
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = hash & mask;
  for (; slots_[i].used; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.hash == hash && At(slot) == text) return false;
  }
  Slot& slot = slots_[i];
  slot = {hash, chars_.size(), static_cast<std::size_t>(text.size()), true};
  chars_.insert(chars_.end(), text.utf16(), text.utf16() + text.size());
  ++count_;
  return true;
}

void CompactTextSet::Rehash(std::size_t size) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(size, Slot{});
  const std::size_t mask = size - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    std::size_t i = slot.hash & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}
