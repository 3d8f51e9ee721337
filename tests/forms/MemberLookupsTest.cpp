// The member page's lookup lists and queries.
#include "forms/MemberLookups.h"
#include "MemberFixture.h"

namespace {

class MemberLookups : public MemberFixture {};

TEST_F(MemberLookups, ListsComeFromTheGenealogysRowsInTheirOrder) {
  // The rows go in against their order, so the lists must be sorted by v. Sorting has to be by
  // number: as text, 10 would come before 2 and 十世 before 二世.
  Exec("insert into public (bname,type,name,v) values (?,'guan','教师',2), (?,'guan','农民',1), "
       "(?,'gene','十世',10), (?,'gene','二世',2)",
       {genealogy, genealogy, genealogy, genealogy});
  Exec("insert into bf (bname,gene,name) values (?,2,'德'), (?,1,'仁')", {genealogy, genealogy});
  const MemberLookupLists lists = FillMemberLookups(tree);
  // The test adds no words for education, marriage or rank; they come with a newly created
  // genealogy.
  EXPECT_EQ(lists.education, (QStringList{"小学", "中学", "高中", "大学", "研究生"}));
  EXPECT_EQ(lists.marriage, (QStringList{"已婚", "未婚", "离婚", "再婚"}));
  EXPECT_EQ(lists.occupation, (QStringList{"农民", "教师"}));
  EXPECT_EQ(lists.generation, (QStringList{"二世", "十世"}));
  EXPECT_EQ(lists.generationNames, (QStringList{"仁", "德"}));
  ASSERT_EQ(lists.rank.size(), 100);
  EXPECT_EQ(lists.rank.mid(0, 3), (QStringList{"行一", "行二", "行三"}));
}

// Each genealogy's words replace what the previous one left.
TEST_F(MemberLookups, ASecondGenealogysListsAndRankWordsReplaceTheFirsts) {
  // Fills the lists for 陈氏 first, so that words left over from it would show up in the second
  // result.
  FillMemberLookups(tree);
  ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("李氏")));
  // 李氏 is changed before it is opened: one rank gets another word and the marriage words are
  // removed. The marriage list must then be empty and not keep those of 陈氏.
  Exec("update public set name='长子' where bname='李氏' and type='listnum' and v=1");
  Exec("delete from public where bname='李氏' and type='marry'");
  ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("李氏"), tree.OpenOptions()));
  const MemberLookupLists lists = FillMemberLookups(tree);
  EXPECT_TRUE(lists.marriage.isEmpty());
  EXPECT_EQ(lists.education.size(), 5);
  EXPECT_EQ(lists.rank.value(0), QStringLiteral("长子"));
  // The tree's own rank words are replaced as well. They are looked up by code, so code 1 is the
  // entry at position 0 of the list.
  EXPECT_EQ(tree.m_rankWords.at(1), QStringLiteral("长子"));
}

// Codes travel as text. An unknown word gives -1, while an unknown code gives an empty string.
TEST_F(MemberLookups, RankWordsAndCodesTranslateBothWays) {
  EXPECT_EQ(GetRankCode(tree, QStringLiteral("行三")), QStringLiteral("3"));
  EXPECT_EQ(GetRankCode(tree, QStringLiteral("无此排行")), QStringLiteral("-1"));
  EXPECT_EQ(GetRankName(tree, QStringLiteral("3")), QStringLiteral("行三"));
  EXPECT_EQ(GetRankName(tree, QStringLiteral("999")), QString());
}

TEST_F(MemberLookups, ParentsComeFromTheRecords) {
  EXPECT_EQ(GetFatherName(tree, QStringLiteral("陈丙")), QStringLiteral("陈甲"));
  // The father is not always the parent in the tree: 王小 hangs under 陈乙, so his father is her
  // husband. A member directly under the root has neither father nor parent.
  EXPECT_EQ(GetFatherName(tree, QStringLiteral("王小")), QStringLiteral("王某"));
  EXPECT_EQ(GetFatherName(tree, QStringLiteral("陈父")), QString());
  EXPECT_EQ(GetParentName(tree, QStringLiteral("陈父")), QString());
  EXPECT_EQ(GetParentName(tree, QStringLiteral("陈丙")), QStringLiteral("陈甲"));
  // For a man the children's mother is his spouse, for a woman it is she herself, and for an
  // unknown name the result is empty.
  EXPECT_EQ(GetChildrenMother(tree, QStringLiteral("陈父")), QStringLiteral("李氏"));
  EXPECT_EQ(GetChildrenMother(tree, QStringLiteral("陈乙")), QStringLiteral("陈乙"));
  EXPECT_EQ(GetChildrenMother(tree, QStringLiteral("无此人")), QString());
}

TEST_F(MemberLookups, GenerationOrderAgainstParentAndChildren) {
  // 陈甲's children are of generation 3, so 3 is too late and 2 is the last that fits. 陈丙 has no
  // children, so nothing limits him from below.
  EXPECT_FALSE(IsGenerationBeforeChildren(tree, QStringLiteral("陈甲"), QStringLiteral("3")));
  EXPECT_TRUE(IsGenerationBeforeChildren(tree, QStringLiteral("陈甲"), QStringLiteral("2")));
  EXPECT_TRUE(IsGenerationBeforeChildren(tree, QStringLiteral("陈丙"), QStringLiteral("9")));
  EXPECT_FALSE(IsGenerationAfterParent(tree, QStringLiteral("陈甲"), QStringLiteral("1")));
  EXPECT_TRUE(IsGenerationAfterParent(tree, QStringLiteral("陈甲"), QStringLiteral("2")));
  // Directly under the root: no parent record, any generation.
  EXPECT_TRUE(IsGenerationAfterParent(tree, QStringLiteral("陈父"), QStringLiteral("-5")));
}

// Siblings and children in birth order as numbers (9 before 10), the member
// himself left out, only members the tree's view holds.
TEST_F(MemberLookups, RelativesListsAndTheNextId) {
  // These rows are written while the tree is open and it is not opened again before the checks, so
  // the lists must come from the database and not from what the tree had loaded.
  AddMember(QStringLiteral("陈戊"), QStringLiteral("男"), QStringLiteral("陈父"), 7, 2);
  AddMember(QStringLiteral("陈己"), QStringLiteral("女"), QStringLiteral("陈父"), 8, 2);
  // Together with 陈戊, who keeps 1, this gives the order 陈戊, 陈乙, 陈甲. Compared as text, 10 would
  // come before 9 and 陈甲 before 陈乙.
  Exec("update info set listnum=10 where name='陈甲'");
  Exec("update info set listnum=9 where name='陈乙'");
  // No word for its birth order: not in the tree's view, so in no list.
  Exec("update info set listnum=999 where name='陈己'");
  struct Case {
    const char* member;
    const char* children;
    const char* brothers;
    const char* sisters;
    const char* nextId;
  };
  // The next id is the member's own plus one, whether or not it is taken: 陈甲 has 2 and gets 3,
  // which is 陈乙's. 陈己 is in nobody's list, but her own brothers and sister are still found. An
  // unknown name gives empty texts throughout.
  const Case cases[] = {
      {"陈父", "陈戊,陈乙,陈甲", "", "", "2"},
      {"陈甲", "陈丙,陈丁", "陈戊", "陈乙", "3"},
      {"陈乙", "王小", "陈戊,陈甲", "", "4"},
      {"陈丁", "", "陈丙", "", "6"},
      {"陈己", "", "陈戊,陈甲", "陈乙", "9"},
      {"无此人", "", "", "", ""},
  };
  for (const Case& c : cases) {
    const QString member = QString::fromUtf8(c.member);
    EXPECT_EQ(GetChildrenList(tree, member), QString::fromUtf8(c.children)) << c.member;
    EXPECT_EQ(GetBrothersList(tree, member), QString::fromUtf8(c.brothers)) << c.member;
    EXPECT_EQ(GetSistersList(tree, member), QString::fromUtf8(c.sisters)) << c.member;
    EXPECT_EQ(GetNextMemberId(tree, member), QString::fromUtf8(c.nextId)) << c.member;
  }
  // Another genealogy's members of the same names are not relatives.
  ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("李氏")));
  // The other genealogy gets a 陈丙 under a 陈甲 too. Without a limit to the open genealogy he would
  // be listed twice below.
  Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('李氏','陈丙','男','陈甲',20,'男',2,0)");
  Exec("insert into info (bname,name,sex,up,upsex,gene,listnum) values ('李氏','陈丙','男','陈甲','男',3,1)");
  Open();
  EXPECT_EQ(GetChildrenList(tree, QStringLiteral("陈甲")), QStringLiteral("陈丙,陈丁"));
}

}  // namespace
