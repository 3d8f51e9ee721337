#include "platform/LargePageHeap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__GLIBC__)
namespace {

// The largest block taken from the heap.
constexpr int kLargestHeapBlock = 32 << 20;

}  // namespace

void KeepLargeBlocksOnTheHeap() {
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  // Fixing the threshold stops glibc from raising the trim threshold with
  // it, so the heap would give back and fault in again every block up to
  // that size a run frees and takes anew; keep glibc's own rule of twice
  // the threshold.
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

#else

void KeepLargeBlocksOnTheHeap() {}

#endif
