// The member helpers of the Su layout: the member questions over the
// in-memory maps.
#include <gtest/gtest.h>

#include "store/TreeListData.h"
#include "flows/MemberHelpers.h"

namespace {

// Gives one member and one spouse a portrait, held in different maps, so a test can tell the two
// sources apart.
class SuMemberQuestions : public ::testing::Test {
 protected:
  void SetUp() override {
    Add("父", "陈氏", "10", "1");
    Add("子", "父", "11", "2");
    Add("孙", "子", "13", "3");
    tree.theMemberMap[QStringLiteral("父")].wife = QStringLiteral("李氏");
    tree.theMemberMap[QStringLiteral("子")].portrait = QStringLiteral("子");
    tree.m_spousePortraits[QStringLiteral("李氏")] = 1;
    parent.memberId = 1;
    child.memberId = 2;
    parent.firstChild = &child;
    // The map points at the fixture's own nodes, keyed by the numeric form of the ids above; 孙 has
    // a record but no node.
    tree.theMemberNodeMap[1] = &parent;
    tree.theMemberNodeMap[2] = &child;
  }
  void Add(const char* name, const char* up, const char* gene, const char* id) {
    struInfo record;
    record.name = QString::fromUtf8(name);
    record.up = QString::fromUtf8(up);
    record.gene = QString::fromUtf8(gene);
    record.id = QString::fromUtf8(id);
    // Keyed by name, so adding a name again replaces its whole record; wife and portrait are
    // therefore set after the adds.
    tree.theMemberMap[record.name] = record;
  }
  CTreeListData tree;
  TreeItem parent, child;
};

TEST_F(SuMemberQuestions, PortraitsOfMembersAndSpouses) {
  EXPECT_TRUE(SuMemberHasPortrait(tree, "子"));
  EXPECT_FALSE(SuMemberHasPortrait(tree, "父"));  // his spouse's portrait is not his
  EXPECT_TRUE(SuMemberHasPortrait(tree, "李氏"));
  // A name in neither the member records nor the spouse portraits.
  EXPECT_FALSE(SuMemberHasPortrait(tree, "王氏"));
}

}  // namespace
