#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "MappingFlags.h"
#include "store/GrowingArray.h"

namespace {

struct Row {
  std::uint64_t at;
  std::uint32_t size;
  int next = -1;
};

// Values keep their place and contents as the array grows from the heap into
// a mapping of its own and on; the keys read once and released in front give
// their memory back without touching the ones after them.
TEST(GrowingArrayTest, ValuesSurviveGrowthAndReleaseOfTheFront) {
  constexpr std::uint32_t kRows = 300000;  // several MiB: past the heap's share
  GrowingArray<Row> rows;
  for (std::uint32_t i = 0; i < kRows; ++i) {
    Row& row = rows.emplace_back();
    EXPECT_EQ(row.next, -1);
    row.at = std::uint64_t{i} * 3;
    row.size = i;
  }
  ASSERT_EQ(rows.size(), kRows);
  for (std::uint32_t i = 0; i < kRows; i += 997) {
    ASSERT_EQ(rows[i].at, std::uint64_t{i} * 3);
    ASSERT_EQ(rows[i].size, i);
  }
  rows.ReleaseFront(kRows / 2);
  EXPECT_EQ(rows.size(), kRows);
  for (std::uint32_t i = kRows / 2; i < kRows; ++i) ASSERT_EQ(rows[i].size, i);
  rows.push_back({7, 8, 9});
  EXPECT_EQ(rows.back().next, 9);
  rows.clear();
  EXPECT_TRUE(rows.empty());
  rows.push_back({1, 2, 3});
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at, 1u);
}

// A small array stays on the heap, where a release of its front keeps every
// value readable.
TEST(GrowingArrayTest, ASmallArrayKeepsItsFront) {
  GrowingArray<long long> values;
  for (long long i = 0; i < 1000; ++i) values.push_back(i * i);
  values.ReleaseFront(500);
  for (long long i = 0; i < 1000; ++i) ASSERT_EQ(values[static_cast<std::size_t>(i)], i * i);
}

// A large array is written once from end to end: its mapping asks for large
// pages, or each of its small pages is faulted in on its own; a small one
// stays on the heap, where nothing is asked.
TEST(GrowingArrayTest, ALargeArrayAsksForLargePages) {
  const struct {
    std::uint32_t rows;
    bool large;
  } cases[] = {{1000, false}, {600000, true}, {2000000, true}};
  for (const auto& c : cases) {
    GrowingArray<Row> rows;
    for (std::uint32_t i = 0; i < c.rows; ++i) rows.emplace_back().size = i;
    const std::string flags = MappingFlags(rows.data());
    ASSERT_FALSE(flags.empty()) << c.rows << " rows: no mapping holds them";
    EXPECT_EQ(flags.find(" hg") != std::string::npos, c.large) << c.rows << " rows: " << flags;
    EXPECT_EQ(rows[c.rows - 1].size, c.rows - 1);
  }
}

}  // namespace
