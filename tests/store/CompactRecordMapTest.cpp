#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include <QStringList>

#include "store/PackedRecords.h"

namespace {

TEST(PackedTextsTest, TextsReadBackInOrder) {
  const QString texts[] = {
      QString(), QStringLiteral("a"), QString(127, u'x'), QString(128, u'y'),
      QString(20000, u'字'),  // a long memo: a length of three bytes
      QStringLiteral("陈甲"), QString(), QStringLiteral("末"),
  };
  PackedTexts store;
  store.Append(std::string_view("head"));
  const std::size_t start = store.Size();
  for (const QString& text : texts) store.Append(text);
  PackedTexts::Reader reader(store, start);
  for (const QString& text : texts) EXPECT_EQ(reader.Next(), text) << text.size();
}

// A store of a whole genealogy outgrows the heap and is moved by the kernel
// as it grows: every text stays readable at the offset it was given, in the
// store, in a copy and after a move.
TEST(PackedTextsTest, ALargeStoreKeepsEveryTextAtItsOffset) {
  PackedTexts store;
  std::vector<std::size_t> offsets;
  const auto textOf = [](int i) { return QStringLiteral("族人%1").arg(i).repeated(1 + i % 40); };
  for (int i = 0; i < 40000; ++i) {
    offsets.push_back(store.Size());
    store.Append(textOf(i));
  }
  ASSERT_GT(store.Size(), std::size_t{8} << 20);  // past the heap and the large pages
  PackedTexts copy = store;
  for (const PackedTexts* texts : {&store, &copy})
    for (int i = 0; i < 40000; i += 997)
      EXPECT_EQ(PackedTexts::Reader(*texts, offsets[static_cast<std::size_t>(i)]).Next(), textOf(i));
  PackedTexts moved = std::move(store);
  EXPECT_EQ(PackedTexts::Reader(moved, offsets.back()).Next(), textOf(39999));
  EXPECT_EQ(store.Size(), 0u);
  store.Append(std::string_view("再用"));
  EXPECT_EQ(PackedTexts::Reader(store, 0).Next(), "再用");
}

// A member packed as the loader packs him: every text in field order.
MemberMap::iterator AddPacked(MemberMap& members, const QString& name) {
  PackedMember packed;
  packed.offset = members.PackedStore().Size();
  packed.listnum = 3;
  packed.id = 7;
  packed.hasId = true;
  for (std::size_t index = 0; index < PackedMemberFields().size(); ++index)
    members.PackedStore().Append(name + u'.' + QString::number(index));
  EXPECT_TRUE(members.EmplacePacked(name, packed));
  return members.find(name);
}

// Every way code reaches a record, for reading and for writing.
struct Path {
  const char* name;
  std::function<struInfo&(MemberMap&, const QString&)> reach;
};
const Path kPaths[] = {
    {"find", [](MemberMap& m, const QString& k) -> struInfo& { return m.find(k)->second; }},
    {"const find",
     [](MemberMap& m, const QString& k) -> struInfo& {
       const MemberMap& c = m;
       return const_cast<struInfo&>(c.find(k)->second);
     }},
    {"at", [](MemberMap& m, const QString& k) -> struInfo& { return m.at(k); }},
    {"operator[]", [](MemberMap& m, const QString& k) -> struInfo& { return m[k]; }},
    {"iteration",
     [](MemberMap& m, const QString& k) -> struInfo& {
       for (auto& [key, record] : m)
         if (key == k) return record;
       throw std::out_of_range("no record");
     }},
    {"dereference", [](MemberMap& m, const QString& k) -> struInfo& { return (*m.find(k)).second; }},
};

TEST(CompactRecordMapTest, APackedRecordReachedHoldsEveryField) {
  for (const Path& path : kPaths) {
    MemberMap members;
    AddPacked(members, QStringLiteral("陈甲"));
    const struInfo& record = path.reach(members, QStringLiteral("陈甲"));
    EXPECT_EQ(record.name, "陈甲") << path.name;
    for (std::size_t index = 0; index < PackedMemberFields().size(); ++index)
      EXPECT_EQ(record.*PackedMemberFields()[index], QStringLiteral("陈甲.%1").arg(index))
          << path.name;
    EXPECT_EQ(record.listnum, 3) << path.name;
    EXPECT_EQ(record.portrait, "") << path.name;
  }
}

// A write through any path is what every other path reads afterwards: the
// record is built once and kept, never built again from the packed texts.
TEST(CompactRecordMapTest, AWriteThroughOnePathIsReadThroughEveryOther) {
  for (const Path& writer : kPaths)
    for (const Path& reader : kPaths) {
      MemberMap members;
      AddPacked(members, QStringLiteral("陈甲"));
      AddPacked(members, QStringLiteral("陈乙"));
      writer.reach(members, QStringLiteral("陈甲")).memo = QStringLiteral("改过");
      writer.reach(members, QStringLiteral("陈甲")).listnum = 9;
      const struInfo& read = reader.reach(members, QStringLiteral("陈甲"));
      EXPECT_EQ(read.memo, "改过") << writer.name << " then " << reader.name;
      EXPECT_EQ(read.listnum, 9) << writer.name << " then " << reader.name;
      EXPECT_EQ(&read, &writer.reach(members, QStringLiteral("陈甲")));
    }
}

TEST(CompactRecordMapTest, KeysOnlyNeverBuildARecord) {
  MemberMap members;
  for (const char* name : {"丙", "甲", "乙"}) AddPacked(members, QString::fromUtf8(name));
  EXPECT_EQ(members.count("甲"), 1u);
  EXPECT_EQ(members.count("丁"), 0u);
  EXPECT_TRUE(members.find("乙") != members.end());
  EXPECT_EQ(members.size(), 3u);
  QStringList keys;
  for (auto it = members.begin(); it != members.end(); ++it) keys << it.Key();
  EXPECT_EQ(keys, (QStringList{"丙", "乙", "甲"}));
  EXPECT_EQ(members.ReachedCount(), 0u);
  EXPECT_NE(members.PackedOnly(members.find("甲")), nullptr);
  (void)members.at("甲");
  EXPECT_EQ(members.ReachedCount(), 1u);
  EXPECT_EQ(members.PackedOnly(members.find("甲")), nullptr);
}

TEST(CompactRecordMapTest, KeyOrderIsThatOfAStdMap) {
  const QStringList names = {"陈甲", "A", "b", "陈", "陈甲*1", "Z", "", "甲"};
  MemberMap members;
  std::map<QString, int> expected;
  for (const QString& name : names) {
    AddPacked(members, name);
    expected.emplace(name, 0);
  }
  QStringList order, expectedOrder;
  for (const auto& [key, record] : members) order << key + u'=' + record.name;
  for (const auto& [key, unused] : expected) expectedOrder << key + u'=' + key;
  EXPECT_EQ(order, expectedOrder);
}

TEST(CompactRecordMapTest, InsertsAndErasesBehaveAsAStdMap) {
  MemberMap members;
  AddPacked(members, QStringLiteral("甲"));
  // A key that is taken keeps its record, packed or whole.
  EXPECT_FALSE(members.EmplacePacked(QStringLiteral("甲"), PackedMember{}));
  struInfo other;
  other.memo = QStringLiteral("新");
  EXPECT_FALSE(members.try_emplace(QStringLiteral("甲"), other).second);
  EXPECT_EQ(members.at("甲").memo, "甲.15");
  // A record put in whole is read as it was put.
  EXPECT_TRUE(members.try_emplace(QStringLiteral("乙"), other).second);
  EXPECT_EQ(members.at("乙").memo, "新");
  // An erased key comes back empty, not as the record packed before.
  EXPECT_EQ(members.erase(QStringLiteral("甲")), 1u);
  EXPECT_EQ(members.erase(QStringLiteral("甲")), 0u);
  EXPECT_EQ(members[QStringLiteral("甲")].memo, "");
  EXPECT_THROW(members.at("无"), std::out_of_range);
  const auto next = members.erase(members.find("乙"));
  EXPECT_EQ(next.Key(), "甲");  // the key after 乙
  members.insert_or_assign(QStringLiteral("甲"), other);
  EXPECT_EQ(members.at("甲").memo, "新");
  members.clear();
  EXPECT_TRUE(members.empty());
  EXPECT_EQ(members.PackedStore().Size(), 0u);
}

// Records stay where they are while other keys come and go, as std::map's
// do: a pointer taken before is still the record after.
TEST(CompactRecordMapTest, ARecordNeverMovesWhileItsKeyStays) {
  MemberMap members;
  AddPacked(members, QStringLiteral("甲"));
  struInfo* held = &members.at("甲");
  for (int i = 0; i < 2000; ++i) AddPacked(members, QStringLiteral("族人%1").arg(i));
  for (int i = 0; i < 2000; i += 2) members.erase(QStringLiteral("族人%1").arg(i));
  for (int i = 1; i < 2000; i += 2) members.at(QStringLiteral("族人%1").arg(i)).memo = "x";
  held->memo = QStringLiteral("仍在");
  EXPECT_EQ(members.at("甲").memo, "仍在");
}

TEST(CompactRecordMapTest, ACopyOwnsItsRecordsAndTexts) {
  MemberMap members;
  AddPacked(members, QStringLiteral("甲"));
  AddPacked(members, QStringLiteral("乙"));
  members.at("甲").memo = QStringLiteral("改过");
  MemberMap copy = members;
  members.at("甲").memo = QStringLiteral("又改");
  members.clear();
  EXPECT_EQ(copy.at("甲").memo, "改过");
  EXPECT_EQ(copy.at("乙").memo, "乙.15");
  MemberMap moved = std::move(copy);
  EXPECT_EQ(moved.at("乙").name, "乙");
}

// A move hands over the nodes, the records and the texts: a record reached
// before stays where it was; the map moved from is empty and takes new keys.
TEST(CompactRecordMapTest, AMoveHandsOverEverythingAndLeavesAnEmptyMap) {
  MemberMap members;
  for (int i = 0; i < 500; ++i) AddPacked(members, QStringLiteral("族人%1").arg(i));
  struInfo* held = &members.at("族人7");
  MemberMap moved(std::move(members));
  EXPECT_EQ(&moved.at("族人7"), held);
  EXPECT_EQ(moved.size(), 500u);
  EXPECT_EQ(moved.at("族人499").memo, "族人499.15");
  EXPECT_TRUE(members.empty());
  AddPacked(members, QStringLiteral("新"));
  EXPECT_EQ(members.at("新").memo, "新.15");
  members = std::move(moved);
  EXPECT_EQ(members.size(), 500u);
  EXPECT_EQ(&members.at("族人7"), held);
  EXPECT_TRUE(moved.empty());
  members.clear();
  AddPacked(members, QStringLiteral("甲"));
  EXPECT_EQ(members.size(), 1u);
  EXPECT_EQ(members.at("甲").memo, "甲.15");
}

TEST(CompactRecordMapTest, SpousesComeBackInStoredOrder) {
  SpouseMap spouses;
  PackedSpouses packed{spouses.PackedStore().Size(), 2};
  for (const char* name : {"李氏", "王氏"})
    for (const SpouseColumn& column : PackedSpouseColumns())
      spouses.PackedStore().Append(column.field == &struInfo::name
                                       ? QString::fromUtf8(name)
                                       : QString::fromLatin1(column.name));
  ASSERT_TRUE(spouses.EmplacePacked(QStringLiteral("陈甲"), packed));
  const std::vector<struInfo>& list = spouses.at("陈甲");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "李氏");
  EXPECT_EQ(list[1].name, "王氏");
  for (const struInfo& spouse : list) {
    EXPECT_EQ(spouse.husband, "陈甲");
    EXPECT_EQ(spouse.marrylist, "marrylist");
    EXPECT_EQ(spouse.listnum_name, "listnum");
    EXPECT_EQ(spouse.name1, "name1");
  }
  spouses.at("陈甲").push_back(struInfo{});
  EXPECT_EQ(spouses.find("陈甲")->second.size(), 3u);
}

}  // namespace
