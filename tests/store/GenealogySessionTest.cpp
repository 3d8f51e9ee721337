#include <gtest/gtest.h>

#include <functional>

#include "GenealogyFixture.h"

namespace {

// Fills what a session gathers besides the loaded maps: import maps, a pending generation shift, a marked item. (The pages a print
// run records are the run's own, not the session's.)
void FillLaterCaches(CTreeListData& data) {
  data.m_importMembers["甲"] = struInfo{};
  data.m_importNames["甲"] = struInfo{};
  data.m_generationShift["甲"] = 2;
  data.m_strCurrentMember = "甲";
  data.m_hMarkedItem = data.Tree().GetRootItem();
}

// Nothing of a genealogy that is no longer open can be read.
void ExpectNothingOf(const CTreeListData& data, const QString& genealogy) {
  EXPECT_NE(data.GenealogyName(), genealogy);
  EXPECT_EQ(data.FindMember("甲"), nullptr);
  EXPECT_EQ(data.GetSpouseNames("甲"), "");
  EXPECT_EQ(data.theSpouseMap.count("甲"), 0u);
  EXPECT_EQ(data.theGenerationNameMap.count(1), 0u);
  EXPECT_NE(data.theMaxMemberId, 7);
  EXPECT_TRUE(data.m_importMembers.empty());
  EXPECT_TRUE(data.m_importNames.empty());
  EXPECT_TRUE(data.m_generationShift.empty());
  EXPECT_TRUE(data.m_strCurrentMember.isEmpty());
  EXPECT_EQ(data.m_hMarkedItem, nullptr);
  for (const auto& [id, item] : data.theMemberNodeMap) EXPECT_NE(item->text, genealogy);
}

// A genealogy of one member 甲 (id 7) with a spouse and a generation name.
void AddChen(GenealogyTest& t) {
  t.Add({.name = "甲", .id = 7, .wife = "乙"});
  t.AddSpouse("甲", "乙", 1);
  t.Exec("insert into bf (bname,gene,name) values (?,1,'文')", {t.genealogy});
}

TEST(GenealogySessionTest, ClosingLeavesNothingOfTheGenealogyReadable) {
  GenealogyTest t;
  AddChen(t);
  CTreeListData data;
  CTreeListOpenOptions options;
  options.m_nRightToLeft = 1;
  ASSERT_TRUE(data.OpenGenealogy(t.genealogy, options));
  ASSERT_NE(data.FindMember("甲"), nullptr);
  ASSERT_EQ(data.GetSpouseNames("甲"), "乙");
  ASSERT_FALSE(data.theGenerationNameMap.empty());
  ASSERT_FALSE(data.m_printFields.empty());
  FillLaterCaches(data);

  data.CloseGenealogy();

  EXPECT_FALSE(data.IsGenealogyOpen());
  EXPECT_TRUE(data.GenealogyName().isEmpty());
  EXPECT_EQ(data.Tree().GetRootItem(), nullptr);
  EXPECT_TRUE(data.theMemberMap.empty());
  EXPECT_TRUE(data.theMemberNodeMap.empty());
  EXPECT_EQ(data.theMaxMemberId, 0);
  EXPECT_TRUE(data.m_printFields.empty());
  EXPECT_TRUE(data.m_rankWords.empty());
  EXPECT_EQ(data.m_nRightToLeft, 0);
  ExpectNothingOf(data, t.genealogy);
}

// Opening or creating another genealogy replaces the whole session; the
// program's own settings stay as the user set them.
TEST(GenealogySessionTest, AnotherGenealogyStartsFromAFreshSession) {
  struct Case {
    const char* how;
    std::function<bool(CTreeListData&, GenealogyTest&)> start;
    int expectedHideWomen;
  };
  const Case cases[] = {
      {"open",
       [](CTreeListData& data, GenealogyTest&) {
         CTreeListOpenOptions options;
         options.m_nHideWomen = 1;
         return data.OpenGenealogy(QStringLiteral("李氏"), options);
       },
       1},
      {"create",
       [](CTreeListData& data, GenealogyTest&) { return data.CreateGenealogy("王氏"); },
       // A new genealogy keeps the options of the one open before.
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GenealogyTest t;
    AddChen(t);
    {
      CTreeListData other;
      ASSERT_TRUE(other.CreateGenealogy("李氏"));
    }
    CTreeListData data;
    data.SetShowDetails(false);
    data.m_strPassword = "口令";
    ASSERT_TRUE(data.OpenGenealogy(t.genealogy, data.OpenOptions()));
    ASSERT_EQ(data.theMaxMemberId, 7);
    FillLaterCaches(data);

    ASSERT_TRUE(c.start(data, t));

    ExpectNothingOf(data, t.genealogy);
    EXPECT_EQ(data.m_nHideWomen, c.expectedHideWomen);
    EXPECT_FALSE(data.ShowsDetails());
    EXPECT_EQ(data.m_strPassword, "口令");
  }
}

}  // namespace
