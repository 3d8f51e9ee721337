// The whole-table row maps the member tree and the chart pages look fields up
// in, the member-field accessors, and the member selected again on open.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"

namespace {

class RowMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Add({.name = "陈甲", .id = 1, .statistic = "1"});
    t.Add({.name = "陈乙", .up = "陈甲", .id = 2, .upid = "1", .gene = "2", .listnum = "1"});
    t.Add({.name = "陈丙", .up = "陈甲", .id = 3, .upid = "1", .gene = "2", .listnum = "3"});
    // A second tre row of the same name, and an info row without tre row.
    t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) "
           "values ('陈氏','陈乙','男','陈甲',9,'男',1,0)");
    t.Exec("insert into info (bname,name,sex,up,gene,listnum) values ('陈氏','陈丁','男','陈甲',2,2)");
    t.Exec("insert into public (bname,type,v,name,name2) values ('陈氏','listnum',150,'百五子','')");
  }
  QStringList InfoOrder(const CTreeListData& data) {
    QStringList names;
    for (const struInfo& r : data.m_infoRows) names << r.name + ":" + r.id;
    return names;
  }
  GenealogyTest t;
};

TEST_F(RowMapsTest, LoadsAndLookups) {
  CTreeListData data;
  t.Open(data);
  data.LoadTreeRowMap();
  data.LoadInfoRowMap();
  data.LoadRankNameMap();
  EXPECT_EQ(InfoOrder(data), QStringList({"陈甲:1", "陈乙:2", "陈丁:", "陈丙:3"}));
  const struInfo& third = data.m_infoRows[3];
  EXPECT_EQ(third.listnum, 3);
  EXPECT_EQ(third.listnum_name, "3");
  EXPECT_EQ(third.upid, "");
  const struct {
    const char* name;
    const char* column;
    const char* value;
  } fields[] = {{"陈乙", "id", "2"},   {"陈乙", "upid", "1"}, {"陈乙", "up", "陈甲"},
                {"陈乙", "upsex", "男"}, {"陈乙", "flag", "0"}, {"陈乙", "sex", ""},
                {"陈乙", "name", ""},  {"陈丁", "id", ""},    {"无名", "id", ""}};
  for (const auto& f : fields)
    EXPECT_EQ(data.GetTreeRowField(f.name, f.column), QString::fromUtf8(f.value)) << f.name << f.column;
  EXPECT_EQ(data.m_treeRowsById.count("9"), 1u);
  const struct {
    const char* code;
    const char* column;
    const char* value;
  } ranks[] = {{"150", "listnum", "百五子"}, {"150", "name", ""}, {"151", "listnum", ""}};
  for (const auto& r : ranks)
    EXPECT_EQ(data.GetRankNameField(r.code, r.column), QString::fromUtf8(r.value)) << r.code << r.column;
}

TEST_F(RowMapsTest, RightToLeftPutsTheHighestRankFirst) {
  CTreeListData data;
  CTreeListOpenOptions options;
  options.m_nRightToLeft = 1;
  data.OpenGenealogy(t.genealogy, options);
  data.LoadTreeRowMap();
  data.LoadInfoRowMap();
  EXPECT_EQ(InfoOrder(data), QStringList({"陈甲:1", "陈丙:3", "陈丁:", "陈乙:2"}));
}

TEST_F(RowMapsTest, MemberStatisticAndSpaceMarks) {
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.GetMemberStatistic("陈甲"), "1");
  EXPECT_EQ(data.GetMemberStatistic("陈乙"), "");
  EXPECT_EQ(data.GetMemberStatistic("无名"), "");
  QString text = QStringLiteral("qqqQ宗q");
  CTreeListData::ExpandSpaceMarks(text);
  EXPECT_EQ(text, "   Q宗 ");
  CTreeListData::CompressSpaceMarks(text);
  EXPECT_EQ(text, "qqqQ宗q");
}

// Records whether the click handling ran for a restored selection.
class ClickRecorder : public CTreeListData {
 public:
  int clicks = 0;

 protected:
  void OnSelectionRestored() override { ++clicks; }
};

TEST_F(RowMapsTest, SavedSelectionRestoredOnOpen) {
  const struct {
    const char* stored;  // nullptr: no treename row
    const char* selected;
    int clicks;
  } cases[] = {
      {nullptr, "陈氏", 0},    // no row: the root, without the click handling
      {"", "陈氏", 0},         // an empty name likewise
      {"陈丙", "陈丙", 1},     // found: selected and clicked
      {"陈氏", nullptr, 0},    // the genealogy's own name: not the root's, no page told
      {"已删除", nullptr, 0},  // a member deleted since
  };
  for (const auto& c : cases) {
    t.Exec("delete from treename");
    if (c.stored) t.Exec("insert into treename (bname,name) values ('陈氏',?)", {c.stored});
    ClickRecorder data;
    t.Open(data);
    const TreeItem* selected = data.Tree().GetSelectedItem();
    const QString name = selected ? data.GetItemMemberName(selected->text) : QString();
    EXPECT_EQ(name, c.selected ? QString::fromUtf8(c.selected) : QString()) << c.stored;
    EXPECT_EQ(data.clicks, c.clicks) << c.stored;
  }
}

// Leaving with no item selected stores the genealogy's own name.
TEST_F(RowMapsTest, SavingWithoutSelectionStoresTheGenealogyName) {
  CTreeListData data;
  t.Open(data);
  data.Tree().SelectItem(nullptr);
  data.SaveTreeName();
  EXPECT_EQ(t.Value("select name as v from treename where bname='陈氏'"), "陈氏");
}

}  // namespace
