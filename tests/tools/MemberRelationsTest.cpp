// The relations dialog's elder text, juniors and photo paths.
#include "TextsFixture.h"
#include "tools/MemberRelations.h"

namespace {

using MemberRelations = TextsFixture;

// The expected lists are in name order across generations: the grandchild 陈丙 comes before his
// father 陈甲.
TEST_F(MemberRelations, JuniorsAreEveryDescendantSortedAndALeafHasNone) {
  const struct {
    const char* member;
    QStringList juniors;
  } cases[] = {
      {"陈父", {"陈丙", "陈甲", "陈乙", "王小"}},
      {"陈甲", {"陈丙"}},
      {"陈丙", {}},
  };
  for (const auto& c : cases) {
    TreeItem* item = tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(c.member));
    ASSERT_TRUE(item) << c.member;
    EXPECT_EQ(ListJuniors(item), c.juniors) << c.member;
  }
  // A null item gives an empty list, so a caller needs no check of its own.
  EXPECT_TRUE(ListJuniors(nullptr).isEmpty());
}

TEST_F(MemberRelations, TextsAndPhotosFollowTheItemText) {
  // Both functions take just the name; the test puts no picture at the path, so it is built from
  // the text alone.
  EXPECT_EQ(ElderCaption(QStringLiteral("陈父")), QStringLiteral("父辈名称:陈父"));
  EXPECT_EQ(RelationPhotoPath(QStringLiteral("陈父")), folder.file("bmp/陈父.jpg"));
}

}  // namespace
