#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "store/MemberNodeMap.h"
#include "store/TreeModel.h"

namespace {

std::vector<int> IdsOf(const MemberNodeMap& map) {
  std::vector<int> ids;
  for (const auto& [id, item] : map) ids.push_back(id);
  return ids;
}

// The session is replaced whole by a move and may be copied: the entries
// live in the map's own pool, so a copy must own its entries and a map
// moved from must stay empty and usable.
TEST(MemberNodeMapTest, CopiesAndMovesKeepTheirOwnEntries) {
  TreeItem a, b, c;
  MemberNodeMap map;
  map.emplace(5, &a);
  map[-1] = &b;
  map.emplace_hint(map.end(), 9, &c);
  EXPECT_FALSE(map.emplace(5, &c).second);
  EXPECT_EQ(IdsOf(map), (std::vector<int>{-1, 5, 9}));
  EXPECT_EQ(map.at(5), &a);

  MemberNodeMap copy = map;
  copy.erase(5);
  copy[7] = &a;
  EXPECT_EQ(IdsOf(map), (std::vector<int>{-1, 5, 9}));
  EXPECT_EQ(IdsOf(copy), (std::vector<int>{-1, 7, 9}));

  MemberNodeMap moved = std::move(map);
  EXPECT_EQ(IdsOf(moved), (std::vector<int>{-1, 5, 9}));
  EXPECT_TRUE(map.empty());  // NOLINT(bugprone-use-after-move): stays usable
  map.emplace(3, &c);
  EXPECT_EQ(map.find(3)->second, &c);
  EXPECT_EQ(map.count(5), 0u);

  copy = moved;
  moved.clear();
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(IdsOf(copy), (std::vector<int>{-1, 5, 9}));
  EXPECT_EQ(copy.upper_bound(5)->first, 9);
}

}  // namespace
