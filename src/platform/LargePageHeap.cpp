#include "platform/LargePageHeap.h"

#include <sys/mman.h>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>
#endif

void AdviseLargePages(void* at, std::size_t bytes) { madvise(at, bytes, MADV_HUGEPAGE); }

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

namespace {

// The bounds of the process's heap, from its memory map; false when it is
// not found. Advice given to part of the heap splits it into several
// mappings, each named the heap: the bounds span them all, or a second
// room would advise only the part below the first one's end.
bool HeapBounds(std::uintptr_t* from, std::uintptr_t* to) {
  std::FILE* maps = std::fopen("/proc/self/maps", "re");
  if (!maps) return false;
  bool found = false;
  char line[512];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long long start = 0, end = 0;
    char name[32] = {};
    if (std::sscanf(line, "%llx-%llx %*s %*s %*s %*s %31s", &start, &end, name) == 3 &&
        std::string_view(name) == "[heap]") {
      if (!found) *from = static_cast<std::uintptr_t>(start);
      *to = static_cast<std::uintptr_t>(end);
      found = true;
    }
  }
  std::fclose(maps);
  return found;
}

// Gives the whole heap the advice.
void AdviseHeap(int advice) {
  std::uintptr_t from = 0, to = 0;
  if (!HeapBounds(&from, &to)) return;
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  from = (from + page - 1) / page * page;
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, advice);
}

// The most room made, whatever the operation asks.
constexpr std::size_t kLargestRoom = std::size_t(512) << 20;

// Blocks taken at once to grow the heap, each below the largest block
// kept on the heap.
constexpr std::size_t kGrowthStep = 16 << 20;
// While the room lives, a free at the top gives nothing back below this.
constexpr std::size_t kRoomTrimThreshold = std::size_t(1) << 30;

}  // namespace

LargePageHeapRoom::LargePageHeapRoom(std::size_t bytes) {
  // A small operation takes few faults either way, and the advice given and
  // taken back would only split the heap's mapping.
  if (bytes < kGrowthStep) return;
  KeepLargeBlocksOnTheHeap();
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(kRoomTrimThreshold));
  // Grow the heap by the room (the blocks come from its top, one after the
  // other) and hand it back to the allocator, which keeps it.
  std::vector<void*> blocks;
  for (std::size_t taken = 0; taken < std::min(bytes, kLargestRoom); taken += kGrowthStep) {
    void* block = std::malloc(kGrowthStep);
    if (!block) break;
    blocks.push_back(block);
  }
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
  AdviseHeap(MADV_HUGEPAGE);
  made_ = true;
}

LargePageHeapRoom::~LargePageHeapRoom() {
  if (!made_) return;
  // The heap as it was: small pages for what comes next, and glibc's own
  // rule of giving back what lies past twice the largest block kept.
  AdviseHeap(MADV_NOHUGEPAGE);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestHeapBlock);
}

#else

void KeepLargeBlocksOnTheHeap() {}

LargePageHeapRoom::LargePageHeapRoom(std::size_t) {}
LargePageHeapRoom::~LargePageHeapRoom() = default;

#endif
