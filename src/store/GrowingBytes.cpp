/*
 * Holds an append-only byte buffer that starts on the heap and moves to an anonymous mapping of
 * its own once a growth step reaches a megabyte. Grow obtains the memory, and mapped_ records
 * which kind data_ points at, so clear, ReleaseFront and the next Grow pick the matching call. A
 * mapped buffer stays mapped until it is cleared or moved from, because each later growth at least
 * doubles its capacity.
 */
#include "store/GrowingBytes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/LargePageHeap.h"

namespace {

// Below this a buffer stays on the heap: a mapping per small store would
// cost more than the few copies its growth makes.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;
constexpr std::size_t kPage = 4096;

std::size_t WholePages(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }

}  // namespace

GrowingBytes::GrowingBytes(const GrowingBytes& other) {
  reserve(other.size_);
  if (other.size_) std::memcpy(data_, other.data_, other.size_);
  size_ = other.size_;
}

GrowingBytes& GrowingBytes::operator=(const GrowingBytes& other) {
  // The copy is made in full before the old bytes are dropped, so a failed allocation leaves this
  // buffer as it was.
  if (this != &other) *this = GrowingBytes(other);
  return *this;
}

GrowingBytes::GrowingBytes(GrowingBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

GrowingBytes& GrowingBytes::operator=(GrowingBytes&& other) noexcept {
  if (this != &other) {
    clear();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

GrowingBytes::~GrowingBytes() { clear(); }

void GrowingBytes::clear() {
  if (mapped_)
    munmap(data_, capacity_);
  else
    std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
  mapped_ = false;
}

void GrowingBytes::ReleaseFront(std::size_t bytes) {
  if (!mapped_) return;
  // Rounded down, since the last partial page still holds bytes in use: 10000 bytes release 8192.
  const std::size_t pages = std::min(bytes, size_) / kPage * kPage;
  if (pages) madvise(data_, pages, MADV_DONTNEED);
}

void GrowingBytes::Grow(std::size_t needed) {
  // Doubling keeps single-byte appends cheap: at capacity 256, a need of 257 gives 512.
  const std::size_t wanted = std::max({needed, capacity_ * 2, std::size_t{256}});
  if (wanted < kMappedFrom) {
    void* grown = std::realloc(data_, wanted);
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = wanted;
    return;
  }
  const std::size_t bytes = WholePages(wanted);
  void* grown;
  if (mapped_) {
    grown = mremap(data_, capacity_, bytes, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED) throw std::bad_alloc();
  } else {
    grown = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (grown == MAP_FAILED) throw std::bad_alloc();
    // Copied before the heap block is freed; from here on mapped_ must be true, or clear would
    // pass a mapping to free.
    if (size_) std::memcpy(grown, data_, size_);
    std::free(data_);
    mapped_ = true;
  }
  AdviseLargePages(grown, bytes);
  data_ = static_cast<char*>(grown);
  capacity_ = bytes;
}
