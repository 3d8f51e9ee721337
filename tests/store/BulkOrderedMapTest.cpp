#include <gtest/gtest.h>

#include <QString>

#include <iterator>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "store/BulkOrderedMap.h"

namespace {

QString KeyText(int key) { return QStringLiteral("族人%1").arg(key, 4, 10, QLatin1Char('0')); }

template <typename Key>
Key MakeKey(int key);
template <>
int MakeKey<int>(int key) { return key; }
template <>
QString MakeKey<QString>(int key) { return KeyText(key); }

// The map walked both ways must hold what std::map holds, in its order.
template <typename Map, typename Reference>
void ExpectSame(const Map& map, const Reference& reference) {
  ASSERT_EQ(map.size(), reference.size());
  std::vector<std::pair<typename Reference::key_type, typename Reference::mapped_type>> forward, backward,
      expected(reference.begin(), reference.end());
  for (const auto& [key, value] : map) forward.emplace_back(key, value);
  EXPECT_EQ(forward, expected);
  for (auto it = map.end(); it != map.begin();) {
    --it;
    backward.emplace_back(it->first, it->second);
  }
  EXPECT_EQ(std::vector(backward.rbegin(), backward.rend()), expected);
}

// Whatever mix of a load (in order, with keys out of order and repeated)
// and later inserts, erases, refills and lookups: the map answers as
// std::map answers, and the load's keys stay in the array.
template <typename Key>
void RunAgainstStdMap(unsigned seed) {
  SCOPED_TRACE(seed);
  std::mt19937 random(seed);
  const auto draw = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
  BulkOrderedMap<Key, QString> map;
  std::map<Key, QString> reference;

  int loadedInOrder = 0;
  for (int key = 0; key < 400; key += 1 + draw(3)) {
    // Now and then a key behind the last one, out of order or already
    // there, as a load of rows not in name order has.
    const int loaded = draw(10) == 0 ? draw(key + 1) : key;
    const QString value = QString::number(loaded);
    const bool inserted = map.EmplaceLoaded(MakeKey<Key>(loaded), value).second;
    EXPECT_EQ(inserted, reference.try_emplace(MakeKey<Key>(loaded), value).second);
    loadedInOrder += loaded == key;
  }
  EXPECT_GE(map.BulkSize(), static_cast<std::size_t>(loadedInOrder));
  ExpectSame(map, reference);

  for (int step = 0; step < 3000; ++step) {
    const Key key = MakeKey<Key>(draw(420));
    const QString value = QString::number(step);
    switch (draw(8)) {
      case 0:
        EXPECT_EQ(map.try_emplace(key, value).second, reference.try_emplace(key, value).second);
        break;
      case 1:
        map[key] = value;
        reference[key] = value;
        break;
      case 2:
        EXPECT_EQ(map.erase(key), reference.erase(key));
        break;
      case 3: {
        // Erasing by position hands back the entry after it.
        const auto at = map.find(key);
        const auto expected = reference.find(key);
        ASSERT_EQ(at == map.end(), expected == reference.end());
        if (at == map.end()) break;
        const auto next = map.erase(at);
        const auto expectedNext = reference.erase(expected);
        ASSERT_EQ(next == map.end(), expectedNext == reference.end());
        if (next != map.end()) {
          EXPECT_EQ(next->first, expectedNext->first);
        }
        break;
      }
      case 4:
      case 5: {
        const auto lower = map.lower_bound(key);
        const auto expectedLower = reference.lower_bound(key);
        ASSERT_EQ(lower == map.end(), expectedLower == reference.end());
        if (lower != map.end()) {
          EXPECT_EQ(*lower, *expectedLower);
        }
        const auto upper = map.upper_bound(key);
        const auto expectedUpper = reference.upper_bound(key);
        ASSERT_EQ(upper == map.end(), expectedUpper == reference.end());
        if (upper != map.end()) {
          EXPECT_EQ(*upper, *expectedUpper);
        }
        break;
      }
      case 6:
        EXPECT_EQ(map.count(key), reference.count(key));
        if (reference.count(key)) {
          EXPECT_EQ(map.at(key), reference.at(key));
        }
        break;
      default:
        EXPECT_EQ(map.insert_or_assign(key, value).second, reference.insert_or_assign(key, value).second);
        break;
    }
    if (step % 250 == 0) ExpectSame(map, reference);
  }
  ExpectSame(map, reference);

  const BulkOrderedMap<Key, QString> copy = map;
  ExpectSame(copy, reference);
  BulkOrderedMap<Key, QString> moved = std::move(map);
  ExpectSame(moved, reference);
  EXPECT_TRUE(map.empty());  // NOLINT(bugprone-use-after-move): stays usable
  map[MakeKey<Key>(1)] = QStringLiteral("再用");
  EXPECT_EQ(map.size(), 1u);
}

TEST(BulkOrderedMapTest, AnswersAsStdMapWithNumberKeys) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) RunAgainstStdMap<int>(seed);
}

TEST(BulkOrderedMapTest, AnswersAsStdMapWithTextKeys) {
  for (const unsigned seed : {5u, 6u, 7u}) RunAgainstStdMap<QString>(seed);
}

// A walk that puts entries in and takes others out as it goes sees what a
// walk of std::map sees: a key put in ahead of it is reached, one taken out
// ahead of it is not, whether the key lies in the loaded array or beside it.
TEST(BulkOrderedMapTest, AWalkSeesTheChangesMadeAheadOfIt) {
  BulkOrderedMap<int, int> map;
  for (const int key : {10, 20, 30, 40, 50}) map.EmplaceLoaded(key, key);
  std::vector<int> seen;
  for (auto it = map.begin(); it != map.end(); ++it) {
    seen.push_back(it->first);
    if (it->first == 10) {
      map.try_emplace(15, 0);  // ahead, beside the array
      map.try_emplace(5, 0);   // behind: not reached
      map.erase(30);           // ahead, in the array
    }
    if (it->first == 15) map.try_emplace(30, 0);  // the gap filled again
    if (it->first == 40) map.erase(45);           // nothing there
  }
  EXPECT_EQ(seen, (std::vector<int>{10, 15, 20, 30, 40, 50}));
  EXPECT_EQ(map.BulkSize(), 5u);  // 30 went back into its place
  // A reference to a loaded entry stays valid across inserts elsewhere.
  int& forty = map.at(40);
  for (int key = 100; key < 200; ++key) map[key] = key;
  forty = 4;
  EXPECT_EQ(map.at(40), 4);
}

}  // namespace
