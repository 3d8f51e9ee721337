#include "platform/LargePageHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#endif

#if defined(__GLIBC__)
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// glibc's own default step and its largest block taken from the heap.
constexpr int kDefaultTopPad = 128 * 1024;
constexpr int kLargestHeapBlock = 32 << 20;
constexpr int kDefaultMmapMax = 65536;

std::uintptr_t RoundUp(std::uintptr_t at) { return (at + kLargePage - 1) & ~(kLargePage - 1); }
std::uintptr_t RoundDown(std::uintptr_t at) { return at & ~(kLargePage - 1); }

// The free space at the top of the heap: from there to the break.
std::size_t TopOfHeap() { return mallinfo2().keepcost; }

}  // namespace

void KeepLargeBlocksOnTheHeap() {
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  // Fixing the threshold stops glibc from raising the trim threshold with
  // it, so the heap would give back and fault in again every block up to
  // that size a run frees and takes anew; keep glibc's own rule of twice
  // the threshold.
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

void ReserveLargePageHeap(std::size_t bytes) {
  if (bytes < kLargePage) return;
  // The pad is what the heap grows by beyond a request and keeps when it
  // shrinks: the reserve stays until EndLargePageHeap.
  if (bytes > static_cast<std::size_t>(INT32_MAX)) bytes = INT32_MAX;
  mallopt(M_TOP_PAD, static_cast<int>(bytes));
  KeepLargeBlocksOnTheHeap();
  if (TopOfHeap() < bytes) {
    // A block larger than all free memory makes the heap grow by it and
    // the pad; freed, it goes back to the top. It must come from the heap,
    // not from a mapping of its own.
    mallopt(M_MMAP_MAX, 0);
    // (Through a volatile pointer: a compiler may drop a block freed unused.)
    void* volatile probe = std::malloc(mallinfo2().fordblks + kLargePage);
    std::free(probe);
    mallopt(M_MMAP_MAX, kDefaultMmapMax);
  }
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::size_t top = TopOfHeap();
  if (top > end) return;
  const std::uintptr_t from = RoundUp(end - top), to = RoundDown(end);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void EndLargePageHeap() { mallopt(M_TOP_PAD, kDefaultTopPad); }

#else

void ReserveLargePageHeap(std::size_t) {}
void EndLargePageHeap() {}
void KeepLargeBlocksOnTheHeap() {}

#endif
