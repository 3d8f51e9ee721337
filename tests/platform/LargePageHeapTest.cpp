// The heap room of a bulk operation, backed by large pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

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
#endif

}  // namespace
