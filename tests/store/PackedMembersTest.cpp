// The member and spouse maps after an open keep their records packed; the
// member commands that write change what every reader sees next, whichever
// way it reaches the record.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <map>
#include <string_view>

#include "GenealogyFixture.h"

namespace {

// 陈甲 with his wife 李氏 and a portrait; 陈乙 (a daughter) and 陈丙 under him.
void AddFamily(GenealogyTest& t) {
  t.Add({.name = "陈甲", .id = 1, .wife = "李氏", .bdate = "1900"});
  t.Add({.name = "陈乙", .sex = "女", .up = "陈甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "陈丙", .up = "陈甲", .id = 3, .upid = "1", .gene = "2", .listnum = "2"});
  t.AddSpouse("陈甲", "李氏", 1);
  t.Exec("update info set memo = '生平' where name = '陈甲'");
  t.Exec("insert into listinfo values ('陈氏','陈甲','default.jpg','0',x'00')");
}

TEST(PackedMembersTest, TheOpenBuildsNoRecord) {
  GenealogyTest t;
  AddFamily(t);
  for (const bool simple : {false, true}) {
    CTreeListData data;
    data.m_nSimpleLoad = simple ? 1 : 0;
    t.Open(data);
    EXPECT_EQ(data.theMemberMap.size(), 3u);
    EXPECT_EQ(data.theMemberMap.ReachedCount(), 0u) << simple;
    EXPECT_EQ(data.theSpouseMap.ReachedCount(), 0u) << simple;
    // The portrait mark is kept packed and shows once the record is built.
    EXPECT_TRUE(data.theMemberNodeMap.at(1)->portrait);
    EXPECT_EQ(data.theMemberMap.at("陈甲").portrait, "陈甲");
    EXPECT_EQ(data.theMemberMap.at("陈甲").memo, simple ? "" : "生平");
    EXPECT_EQ(data.theMemberMap.at("陈甲").bdate, "1900");
    EXPECT_EQ(data.theMemberMap.at("陈乙").upsex, "男");
    EXPECT_EQ(data.theSpouseMap.at("陈甲").at(0).name, "李氏");
  }
}

// A row without parent id, parent sex or generation gets its defaults in the
// record as in the item.
TEST(PackedMembersTest, DefaultsFilledAtLoadAreInTheRecord) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Exec("update tre set upsex = NULL where name = '陈甲'");
  t.Exec("update info set gene = NULL where name = '陈甲'");
  CTreeListData data;
  t.Open(data);
  const struInfo& record = data.theMemberMap.at("陈甲");
  EXPECT_EQ(record.upsex, "男");
  EXPECT_EQ(record.gene, "1");
  EXPECT_EQ(record.upid, "-1");
  EXPECT_EQ(record.id, "1");
}

// What a reader finds for a member, through every way of reaching him.
struct Seen {
  bool found = false;
  QString up, sex, wife, memo;
};
std::vector<std::pair<const char*, Seen>> SeenEveryWay(CTreeListData& data, const QString& name) {
  const auto of = [](const struInfo* r) {
    return r ? Seen{true, r->up, r->sex, r->wife, r->memo} : Seen{};
  };
  std::vector<std::pair<const char*, Seen>> seen;
  seen.emplace_back("FindMember", of(data.FindMember(name)));
  const auto found = data.theMemberMap.find(name);
  seen.emplace_back("find", of(found == data.theMemberMap.end() ? nullptr : &found->second));
  const struInfo* looped = nullptr;
  for (const auto& [key, record] : std::as_const(data.theMemberMap))
    if (key == name) looped = &record;
  seen.emplace_back("iteration", of(looped));
  Seen accessors{data.theMemberMap.count(name) > 0, data.GetMemberParent(name),
                 data.GetMemberSex(name), data.GetMemberWife(name),
                 data.theMemberMap.count(name) ? data.theMemberMap.at(name).memo : QString()};
  seen.emplace_back("accessors", accessors);
  return seen;
}

TEST(PackedMembersTest, AWriteIsReadBackThroughEveryPath) {
  struct Case {
    const char* what;
    std::function<bool(GenealogyTest&, CTreeListData&)> write;
    const char* name;  // the member read back
    Seen expected;
  };
  const auto renameJia = [](GenealogyTest&, CTreeListData& d) {
    GenealogyTest::Select(d, "陈甲");
    return d.ModifyMember("陈大", "陈氏", 0);
  };
  const Case cases[] = {
      {"rename",
       renameJia,
       "陈大", {true, "陈氏", "男", "李氏", "生平"}},
      {"renamed parent's child",
       renameJia,
       "陈丙", {true, "陈大", "男", "", ""}},
      {"old name after rename",
       renameJia,
       "陈甲", {}},
      {"change of sex",
       [](GenealogyTest&, CTreeListData& d) {
         GenealogyTest::Select(d, "陈丙");
         return d.ModifyMember("陈丙", "陈甲", 1);
       },
       "陈丙", {true, "陈甲", "女", "", ""}},
      {"addition",
       [](GenealogyTest&, CTreeListData& d) {
         GenealogyTest::Select(d, "陈丙");
         return d.AddMember("陈丁", 0);
       },
       "陈丁", {true, "陈丙", "男", "", ""}},
      {"deletion",
       [](GenealogyTest&, CTreeListData& d) {
         GenealogyTest::Select(d, "陈乙");
         return d.DeleteMember();
       },
       "陈乙", {}},
      {"new spouse list",
       [](GenealogyTest&, CTreeListData& d) {
         d.ShowMemberSpouses("陈甲", "李氏,王氏");
         return true;
       },
       "陈甲", {true, "陈氏", "男", "李氏,王氏", "生平"}},
      {"field written through operator[]",
       [](GenealogyTest&, CTreeListData& d) {
         d.theMemberMap[QStringLiteral("陈乙")].memo = QStringLiteral("新记");
         return true;
       },
       "陈乙", {true, "陈甲", "女", "", "新记"}},
  };
  for (const Case& c : cases) {
    GenealogyTest t;
    AddFamily(t);
    t.messages.Answer(IDOK);
    CTreeListData data;
    t.Open(data);
    ASSERT_TRUE(c.write(t, data)) << c.what;
    for (const auto& [path, seen] : SeenEveryWay(data, QString::fromUtf8(c.name))) {
      EXPECT_EQ(seen.found, c.expected.found) << c.what << " via " << path;
      if (!c.expected.found) continue;
      EXPECT_EQ(seen.up, c.expected.up) << c.what << " via " << path;
      EXPECT_EQ(seen.sex, c.expected.sex) << c.what << " via " << path;
      EXPECT_EQ(seen.wife, c.expected.wife) << c.what << " via " << path;
      EXPECT_EQ(seen.memo, c.expected.memo) << c.what << " via " << path;
    }
  }
}

// The spouses follow their husband's rename, in the map as in the rows.
TEST(PackedMembersTest, SpousesFollowARenamedHusband) {
  GenealogyTest t;
  AddFamily(t);
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "陈甲");
  ASSERT_TRUE(data.ModifyMember("陈大", "陈氏", 0));
  EXPECT_EQ(data.theSpouseMap.count("陈甲"), 0u);
  ASSERT_EQ(data.theSpouseMap.count("陈大"), 1u);
  EXPECT_EQ(data.theSpouseMap.at("陈大").at(0).husband, "陈大");
  EXPECT_EQ(data.GetSpouseNames("陈大"), "李氏");
}

}  // namespace

namespace {

// A scan for a parent's children finds them packed or built, and builds no
// other record.
TEST(PackedMembersTest, ChildScansBuildOnlyTheChildren) {
  GenealogyTest t;
  AddFamily(t);
  t.Add({.name = "陈丁", .up = "陈丙", .id = 4, .upid = "3", .gene = "3"});
  CTreeListData data;
  t.Open(data);
  data.theMemberMap.at("陈乙").memo = QStringLiteral("已建");  // one child built already
  QStringList children;
  ForEachChildRecord(data.theMemberMap, QStringLiteral("陈甲"),
                     [&](const QString& key, struInfo& child) { children << key + child.up; });
  EXPECT_EQ(children, (QStringList{"陈丙陈甲", "陈乙陈甲"}));
  EXPECT_EQ(data.theMemberMap.ReachedCount(), 2u);
  EXPECT_TRUE(data.HasChildUpToId("陈丙", 4));
  EXPECT_FALSE(data.HasChildUpToId("陈丙", 3));
  EXPECT_FALSE(data.HasChildUpToId("陈丁", 99));
  EXPECT_EQ(data.theMemberMap.ReachedCount(), 3u);  // 陈丁 too
}

// A scan reading a few fields in place sees what the built record holds,
// in the order asked for, and builds nothing; a built record is read instead.
TEST(PackedMembersTest, FieldsReadInPlaceAreThoseOfTheRecord) {
  GenealogyTest t;
  AddFamily(t);
  CTreeListData data;
  t.Open(data);
  const auto members = {&struInfo::wife, &struInfo::bdate, &struInfo::gene, &struInfo::up,
                        &struInfo::memo};
  std::map<QString, QStringList> inPlace;
  for (auto it = data.theMemberMap.cbegin(); it != data.theMemberMap.cend(); ++it) {
    std::string_view bytes[5];
    ASSERT_TRUE(ReadPackedMemberUtf8(data.theMemberMap, it, members, bytes)) << it.Key().toStdString();
    for (const std::string_view b : bytes)
      inPlace[it.Key()] << QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()));
  }
  EXPECT_EQ(data.theMemberMap.ReachedCount(), 0u);
  for (const auto& [name, fields] : inPlace) {
    const struInfo& r = data.theMemberMap.at(name);
    EXPECT_EQ(fields, (QStringList{r.wife, r.bdate, r.gene, r.up, r.memo})) << name.toStdString();
    std::string_view unused[5];
    EXPECT_FALSE(ReadPackedMemberUtf8(data.theMemberMap, data.theMemberMap.find(name), members, unused))
        << name.toStdString();
  }
}

}  // namespace
