// The tree's member mark (标识族人, 回到标识), kept by member name.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"
#include "store/MemberMark.h"

namespace {

// GenealogyTest is a base here and not a member, so the tests call Add, Open and Select directly
// and read its messages.
class MemberMarkTest : public ::testing::Test, protected GenealogyTest {
 protected:
  void SetUp() override {
    Add({"陈甲", "男"});
    Add({"陈乙", "女", "陈甲", 2});
    Add({"陈丙", "男", "陈甲", 3});
    Open(data);
  }
  // Looks the item up afresh on each call. A pointer kept from before an Open or a DeleteItem
  // would no longer be valid.
  TreeItem* Item(const QString& name) {
    return data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), name);
  }
  CTreeListData data;
  CMemberMark mark;
};

TEST_F(MemberMarkTest, MarkingASecondMemberRestoresTheFirst) {
  Select(data, QStringLiteral("陈乙"));
  mark.MarkSelected(data);
  EXPECT_EQ(Item(QStringLiteral("陈乙"))->image, kImageMarked);
  EXPECT_EQ(Item(QStringLiteral("陈乙"))->selectedImage, kImageMarked);
  // Marking the marked member again is no toggle: the mark stays on.
  mark.MarkSelected(data);
  EXPECT_EQ(Item(QStringLiteral("陈乙"))->image, kImageMarked);
  Select(data, QStringLiteral("陈丙"));
  mark.MarkSelected(data);
  // The normal image is chosen by sex, so 陈乙 gets the female one back, while the selected image
  // returns to the one shared by both sexes.
  EXPECT_EQ(Item(QStringLiteral("陈乙"))->image, kImageFemale);
  EXPECT_EQ(Item(QStringLiteral("陈乙"))->selectedImage, kImageSelected);
  EXPECT_EQ(Item(QStringLiteral("陈丙"))->image, kImageMarked);
  EXPECT_EQ(mark.MarkedMember(), QStringLiteral("陈丙"));
}

TEST_F(MemberMarkTest, TheGenealogysOwnItemAndNoSelectionAreNotMarked) {
  Select(data, QStringLiteral("陈氏"));
  mark.MarkSelected(data);
  data.Tree().SelectItem(nullptr);
  mark.MarkSelected(data);
  // Both calls are ignored without a message: only a missing genealogy is reported, not an
  // unsuitable selection.
  EXPECT_EQ(mark.MarkedMember(), QString());
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(MemberMarkTest, ReturnSelectsTheMemberAndForgetsTheMark) {
  Select(data, QStringLiteral("陈丙"));
  mark.MarkSelected(data);
  Select(data, QStringLiteral("陈甲"));
  // Returning uses the mark up: the member is selected, its image goes back to the one for its sex
  // and the stored name is emptied.
  mark.ReturnToMark(data);
  EXPECT_EQ(data.Tree().GetSelectedItem(), Item(QStringLiteral("陈丙")));
  EXPECT_EQ(Item(QStringLiteral("陈丙"))->image, kImageMale);
  EXPECT_EQ(mark.MarkedMember(), QString());
}

// A reload replaces every item: the mark still finds its member.
TEST_F(MemberMarkTest, TheMarkOutlivesAReload) {
  Select(data, QStringLiteral("陈丙"));
  mark.MarkSelected(data);
  Open(data);
  // Moves the selection away first, so that finding 陈丙 selected afterwards can only be the work of
  // ReturnToMark.
  Select(data, QStringLiteral("陈甲"));
  mark.ReturnToMark(data);
  EXPECT_EQ(data.Tree().GetSelectedItem(), Item(QStringLiteral("陈丙")));
  EXPECT_EQ(mark.MarkedMember(), QString());
}

TEST_F(MemberMarkTest, AMemberWithoutItemKeepsTheMark) {
  Select(data, QStringLiteral("陈丙"));
  mark.MarkSelected(data);
  TreeItem* marked = Item(QStringLiteral("陈丙"));
  // The selection leaves the item before it is deleted, so the check below compares with a
  // selection that the deletion cannot have changed.
  data.Tree().SelectItem(Item(QStringLiteral("陈甲")));
  data.Tree().DeleteItem(marked);
  // With no item to go to, neither the selection nor the stored name changes.
  mark.ReturnToMark(data);
  EXPECT_EQ(data.Tree().GetSelectedItem(), Item(QStringLiteral("陈甲")));
  EXPECT_EQ(mark.MarkedMember(), QStringLiteral("陈丙"));
}

TEST(MemberMark, CommandsNeedAnOpenGenealogy) {
  ScriptedMessages messages;
  CTreeListData closed;
  CMemberMark mark;
  mark.MarkSelected(closed);
  mark.ReturnToMark(closed);
  // One warning per command: each checks for an open genealogy itself.
  ASSERT_EQ(messages.shown().size(), 2u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("请先新建或打开族谱   !"));
  EXPECT_EQ(messages.shown()[0].caption, QStringLiteral("提示"));
  EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Warning);
}

}  // namespace
