#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string>

#include "MappingFlags.h"
#include "store/LargePages.h"
#include "store/TreeModel.h"

namespace {

// Every block can be written from end to end and given back, whatever its
// size and alignment: one that came from the heap goes back to the heap, one
// from a mapping of its own back to the system (handing either to the other
// would crash or corrupt the heap). Only the large ones ask for large pages.
TEST(LargePagesTest, BlocksOfEverySizeAreWrittenAndGivenBack) {
  const struct {
    std::size_t bytes, alignment;
    bool large;
  } cases[] = {
      {64, 8, false},
      {(std::size_t{1} << 20) - 1, 16, false},
      {std::size_t{1} << 20, 16, true},
      {(std::size_t{5} << 20) + 3, 64, true},
      {std::size_t{3} << 20, 4096, true},
      {std::size_t{3} << 20, 8192, false},  // an alignment no mapping promises: from the heap
  };
  std::pmr::memory_resource* memory = LargePageResource();
  for (int round = 0; round < 2; ++round)
    for (const auto& c : cases) {
      const std::string what = std::to_string(c.bytes) + " bytes aligned to " + std::to_string(c.alignment);
      void* block = memory->allocate(c.bytes, c.alignment);
      ASSERT_NE(block, nullptr) << what;
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % c.alignment, 0u) << what;
      std::memset(block, 0x5a, c.bytes);
      const std::string flags = MappingFlags(block);
      if (c.large) {
        EXPECT_NE(flags.find(" hg"), std::string::npos) << what << ": " << flags;
      }
      memory->deallocate(block, c.bytes, c.alignment);
    }
  EXPECT_TRUE(memory->is_equal(*LargePageResource()));
  EXPECT_FALSE(memory->is_equal(*std::pmr::new_delete_resource()));
}

// The items of a large load are written one after the other: they come in
// large pages, and emptying the model gives them back for the next load.
TEST(LargePagesTest, TheItemsOfALargeLoadAskForLargePages) {
  TreeModel tree;
  for (int load = 0; load < 2; ++load) {
    TreeItem* root = tree.InsertItem(QStringLiteral("陈氏"), kImageMale, kImageSelected, nullptr);
    TreeItem* last = root;
    for (int i = 0; i < 100000; ++i) last = tree.InsertItem(QString(), kImageMale, kImageSelected, root);
    EXPECT_EQ(tree.GetCount(), 100001);
    const std::string flags = MappingFlags(last);
    EXPECT_NE(flags.find(" hg"), std::string::npos) << "load " << load << ": " << flags;
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0);
  }
}

}  // namespace
