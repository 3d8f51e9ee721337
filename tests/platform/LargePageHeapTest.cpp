// The heap room of a bulk operation, backed by large pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "MappingFlags.h"
#include "platform/LargePageHeap.h"

namespace {

#if defined(__GLIBC__) && defined(__linux__)
// Blocks of every size an import keeps, taken while the room lives, lie
// where the kernel may back them with large pages.
TEST(LargePageHeapRoom, BlocksTakenWhileItLivesAskForLargePages) {
  if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
    GTEST_SKIP() << "this kernel has no transparent large pages";
  void* kept = std::calloc(1, 64);
  {
    const LargePageHeapRoom room(64 << 20);
    for (const std::size_t size : {std::size_t(24), std::size_t(512), std::size_t(4096), std::size_t(1) << 20}) {
      void* block = std::malloc(size);
      ASSERT_NE(block, nullptr);
      const std::string flags = MappingFlags(block);
      EXPECT_NE(flags.find(" hg"), std::string::npos) << size << " bytes: " << flags;
      std::free(block);
    }
  }
  // Once it goes, the heap asks for small pages again.
  EXPECT_EQ(MappingFlags(kept).find(" hg"), std::string::npos) << MappingFlags(kept);
  std::free(kept);
}

// An open makes a room of its own before an import makes its room: the
// first room's advice splits the heap into several mappings, and the
// second room must still reach the blocks it hands out past the first
// one's end.
TEST(LargePageHeapRoom, ARoomAfterAnotherStillAdvisesTheWholeHeap) {
  if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"))
    GTEST_SKIP() << "this kernel has no transparent large pages";
  { const LargePageHeapRoom first(16 << 20); }
  const LargePageHeapRoom second(128 << 20);
  // Blocks from the far end of the second room's heap, where the first
  // room never reached.
  std::vector<void*> blocks;
  for (int i = 0; i < 48; ++i) blocks.push_back(std::malloc(std::size_t(2) << 20));
  for (void* block : {blocks.front(), blocks.back()}) {
    ASSERT_NE(block, nullptr);
    EXPECT_NE(MappingFlags(block).find(" hg"), std::string::npos) << MappingFlags(block);
  }
  for (void* block : blocks) std::free(block);
}
#endif

}  // namespace
