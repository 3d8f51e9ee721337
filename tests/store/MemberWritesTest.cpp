/*
 * Checks how CTreeListData writes members to the database and keeps its own maps and tree items in
 * step. Rows are prepared through GenealogyTest before Open loads them; AddMember and ModifyMember
 * then work on the selected tree item, so Select comes before them where a particular member is
 * meant. Results are read back by SQL as well as through FindMember, because the two could drift
 * apart. Refused writes are provoked by triggers, duplicate names or unknown parents, and must
 * leave the rows as they were.
 */
#include <gtest/gtest.h>

#include "GenealogyFixture.h"
#include "platform/IniFile.h"
#include "store/Transaction.h"

namespace {

const QString kMale = QStringLiteral("男");
const QString kFemaleSex = QStringLiteral("女");

// The column goes into the SQL text because a placeholder can only stand for a value; genealogy
// and name are bound.
QString InfoOf(GenealogyTest& t, const QString& name, const char* column) {
  return t.Value(QStringLiteral("select %1 as v from info where bname=? and name=?")
                     .arg(QLatin1String(column)),
                 {t.genealogy, name});
}

// One tre row written in a transaction of its own, committed when the
// writer accepted it; a refused row must leave its transaction failed.
bool InsertTreeRowCommitted(CTreeListData& data, const QString& name, const QString& parent,
                            QString& id) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  // Declared after db and so destroyed before it, while the connection still exists.
  CTransaction tx(db);
  QString parentId, parentSex;
  // The id is handed back even when the row is refused, which the test of the id sequence relies
  // on.
  const bool written = data.InsertTreeRow(tx, name, kMale, parent, parentId, parentSex, id);
  EXPECT_EQ(tx.Failed(), !written) << name.toStdString();
  // Commit stands first so that it is called for a refused row too; the && would otherwise skip
  // it.
  return tx.Commit() && written;
}

// Reads the tre row, which holds the links between members; InfoOf reads the personal data of the
// same member.
QString TreOf(GenealogyTest& t, const QString& name, const char* column) {
  return t.Value(QStringLiteral("select %1 as v from tre where bname=? and name=?")
                     .arg(QLatin1String(column)),
                 {t.genealogy, name});
}

TEST(MemberWritesTest, FirstChildUnderTheRootKeepsTheRootRow) {
  GenealogyTest t;
  CTreeListData data;
  t.Open(data);
  // Nothing is selected by the test after Open, and the member goes directly under the genealogy.
  ASSERT_TRUE(data.AddMember("陈一", 0));

  EXPECT_EQ(TreOf(t, "陈一", "id"), "1");
  // A member at the top has no parent member to point to: upid is -1, upsex is male and the
  // genealogy's name stands in for the parent's.
  EXPECT_EQ(TreOf(t, "陈一", "upid"), "-1");
  EXPECT_EQ(TreOf(t, "陈一", "upsex"), kMale);
  EXPECT_EQ(TreOf(t, "陈一", "up"), t.genealogy);
  EXPECT_EQ(TreOf(t, "陈一", "flag"), "0");
  EXPECT_EQ(InfoOf(t, "陈一", "gene"), "1");
  EXPECT_EQ(InfoOf(t, "陈一", "listnum"), "1");
  EXPECT_EQ(InfoOf(t, "陈一", "father"), t.genealogy);
  EXPECT_EQ(InfoOf(t, "陈一", "mother"), "");
  EXPECT_EQ(InfoOf(t, "陈一", "marry"), "已婚");
  // No step of the addition sets the root's flag.
  EXPECT_EQ(TreOf(t, t.genealogy, "flag"), "<null>");

  // The record in memory must match the new rows without a second Open, with the birth order held
  // both as the number 1 and as its word.
  const struInfo* record = data.FindMember("陈一");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->listnum_name, "行一");
  EXPECT_EQ(record->listnum, 1);
  EXPECT_EQ(record->upid, "-1");
}

TEST(MemberWritesTest, BirthOrderAndParentsOfANewChild) {
  GenealogyTest t;
  // The wives are given only as text in info and no wife rows are added, so the mother's name
  // expected below must come from that text.
  t.Add({.name = "甲", .id = 1, .wife = "李氏"});
  t.Add({.name = "甲子", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "甲女", .up = "甲", .id = 3, .upid = "1", .gene = "2", .listnum = "2"});
  t.Add({.name = "乙", .id = 4, .wife = "王氏,赵氏"});
  t.Add({.name = "丙", .sex = kFemaleSex, .id = 5});
  struct Case {
    const char* parent;
    const char* child;
    const char* listnum;
    const char* father;
    const char* mother;
  };
  // The parent's sex decides which side is filled. Under a man the mother is added only if exactly
  // one spouse is listed: 李氏 for 甲, nothing for 乙 with 王氏,赵氏. Under a woman the father stays
  // empty.
  const Case cases[] = {
      {"甲", "甲三", "3", "甲", "李氏"},  // two children already: the third
      {"乙", "乙一", "1", "乙", ""},      // two spouses: the mother is unknown
      {"丙", "丙一", "1", "", "丙"},      // under a woman
  };
  CTreeListData data;
  t.Open(data);
  for (const Case& c : cases) {
    GenealogyTest::Select(data, c.parent);
    ASSERT_TRUE(data.AddMember(c.child, 0)) << c.child;
    EXPECT_EQ(InfoOf(t, c.child, "listnum"), c.listnum) << c.child;
    EXPECT_EQ(InfoOf(t, c.child, "father"), c.father) << c.child;
    EXPECT_EQ(InfoOf(t, c.child, "mother"), c.mother) << c.child;
    EXPECT_EQ(InfoOf(t, c.child, "gene"), "2") << c.child;
    const struInfo* record = data.FindMember(c.child);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->father, c.father);
    EXPECT_EQ(record->mother, c.mother);
  }
}

TEST(MemberWritesTest, AddressesAreInheritedOnlyWhenSwitchedOn) {
  for (const char* setting : {"0", "1"}) {
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    t.Exec("update info set ad='北京', happy='上海' where name='甲'");
    // Written before Open and AddMember, so the setting is in place whichever of them reads it.
    IniFile::WriteString("CONTENT", "DELETE_FATHER", QString::fromLatin1(setting), ".\\key.ini");
    CTreeListData data;
    t.Open(data);
    GenealogyTest::Select(data, "甲");
    ASSERT_TRUE(data.AddMember("甲子", 0));
    // The value "0" is the one that switches inheritance on; with "1" the child's two addresses
    // are empty strings.
    const bool inherit = QString::fromLatin1(setting) == u"0";
    EXPECT_EQ(InfoOf(t, "甲子", "ad"), inherit ? "北京" : "") << setting;
    EXPECT_EQ(InfoOf(t, "甲子", "happy"), inherit ? "上海" : "") << setting;
  }
}

TEST(MemberWritesTest, IdsFollowEachOtherAndARefusedRowUsesOneUp) {
  GenealogyTest t;
  CTreeListData data;
  t.Open(data);
  QString id;
  ASSERT_TRUE(InsertTreeRowCommitted(data, "甲", t.genealogy, id));
  EXPECT_EQ(id, "1");
  // The name is taken, so no row is stored, yet id has moved on to 2. The number is not given
  // back, and 乙 gets 3: ids may have gaps but are not reused.
  EXPECT_FALSE(InsertTreeRowCommitted(data, "甲", t.genealogy, id));
  EXPECT_EQ(id, "2");
  ASSERT_TRUE(InsertTreeRowCommitted(data, "乙", t.genealogy, id));
  EXPECT_EQ(id, "3");
  EXPECT_EQ(t.Count("select count(*) as n from tre where name='甲'"), 1);
  // A parent that is neither a member nor the genealogy gets no row.
  EXPECT_FALSE(InsertTreeRowCommitted(data, "丙", "无此人", id));
  EXPECT_EQ(t.Count("select count(*) as n from tre where name='丙'"), 0);
}

TEST(MemberWritesTest, ABirthOrderWithoutAWordGetsItsWordInTheList) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "甲子", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  // Removes the word for birth order 2, the one the next child of 甲 will get, so that AddMember
  // has to make up 行2 from the number.
  t.Exec("delete from public where bname=? and type='listnum' and v=2", {t.genealogy});
  {
    // This object ends with its block, so the checks after it can only see what reached the
    // database. A member whose birth order has no word is left out of the tree on opening, so the
    // new word must be stored along with the member.
    CTreeListData data;
    t.Open(data);
    GenealogyTest::Select(data, "甲");
    ASSERT_TRUE(data.AddMember("甲次", 0));
    EXPECT_EQ(data.FindMember("甲次")->listnum_name, "行2");
  }
  EXPECT_EQ(t.Value("select name as v from public where bname=? and type='listnum' and v=2",
                    {t.genealogy}),
            "行2");
  // The member is there when the genealogy is opened again.
  CTreeListData reopened;
  t.Open(reopened);
  ASSERT_NE(reopened.FindMember("甲次"), nullptr);
  EXPECT_EQ(reopened.FindMember("甲次")->listnum_name, "行2");
}

TEST(MemberWritesTest, RenamingAManMovesHisRowsPicturesAndMapKeys) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1, .wife = "李氏,王氏"});
  t.AddSpouse("甲", "李氏", 1);
  t.AddSpouse("甲", "王氏", 2);
  t.Add({.name = "子", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "女", .sex = kFemaleSex, .up = "甲", .id = 3, .upid = "1", .gene = "2",
         .listnum = "2"});
  // Pictures are keyed by the member's name, or by husband and spouse names joined, as in 甲李氏. The
  // key 乙 is a control that the rename must not touch.
  for (const char* key : {"甲", "甲李氏", "甲王氏", "乙"})
    t.Exec("insert into listinfo values (?,?,'default.jpg','0',x'01')", {t.genealogy, key});
  // Puts 甲 into the father column of both children, so that the rename has a value to replace
  // there.
  t.Exec("update info set father='甲' where up='甲'");

  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "甲");
  // The second argument names the parent. It is the genealogy, where 甲 already stands, so only the
  // name changes and no generation moves.
  ASSERT_TRUE(data.ModifyMember("丁", "陈氏", 0));

  EXPECT_EQ(t.Count("select count(*) as n from listinfo where name in ('丁','丁李氏','丁王氏')"), 3);
  EXPECT_EQ(t.Count("select count(*) as n from listinfo where name like '甲%'"), 0);
  EXPECT_EQ(t.Count("select count(*) as n from listinfo where name='乙'"), 1);
  for (const char* child : {"子", "女"}) {
    EXPECT_EQ(InfoOf(t, child, "up"), "丁");
    EXPECT_EQ(InfoOf(t, child, "father"), "丁");
    EXPECT_EQ(TreOf(t, child, "up"), "丁");
    // The link by id survives the rename: 丁 keeps id 1, so the children's upid stays 1 while their
    // up takes the new name.
    EXPECT_EQ(TreOf(t, child, "upid"), "1");
  }
  EXPECT_EQ(t.Count("select count(*) as n from wife where husband='丁'"), 2);
  EXPECT_EQ(TreOf(t, "丁", "id"), "1");

  EXPECT_EQ(data.FindMember("甲"), nullptr);
  ASSERT_NE(data.FindMember("丁"), nullptr);
  EXPECT_EQ(data.FindMember("子")->up, "丁");
  EXPECT_EQ(data.FindMember("子")->father, "丁");
  // The spouse map is keyed by the husband's name, so the list has to move to the new key, and the
  // husband stored in its entries has to change with it.
  EXPECT_EQ(data.theSpouseMap.count("甲"), 0u);
  ASSERT_EQ(data.theSpouseMap.at("丁").size(), 2u);
  EXPECT_EQ(data.theSpouseMap.at("丁").front().husband, "丁");
  EXPECT_TRUE(data.Tree().GetSelectedItem()->text.startsWith("丁[李氏,王氏][一世]"));
}

TEST(MemberWritesTest, RenamingAWomanRenamesHerChildrensMother) {
  GenealogyTest t;
  t.Add({.name = "母", .sex = kFemaleSex, .id = 1});
  t.Add({.name = "子", .up = "母", .id = 2, .upid = "1", .gene = "2"});
  // The father is someone other than the renamed parent, which shows that renaming a woman changes
  // the mother column and leaves the father alone.
  t.Exec("update info set mother='母', father='某' where name='子'");
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "母");
  ASSERT_TRUE(data.ModifyMember("新母", "陈氏", 1));
  EXPECT_EQ(InfoOf(t, "子", "mother"), "新母");
  EXPECT_EQ(InfoOf(t, "子", "father"), "某");
  const struInfo* child = data.FindMember("子");
  EXPECT_EQ(child->mother, "新母");
  EXPECT_EQ(child->father, "某");
  EXPECT_EQ(child->up, "新母");
}

TEST(MemberWritesTest, MovingABranchShiftsEveryGenerationBelowIt) {
  GenealogyTest t;
  QString up;
  // Builds a single line of descent, 代1 to 代7, where the member's number is its id and generation
  // and the number before it is its upid.
  for (int g = 1; g <= 7; ++g) {
    const QString name = QStringLiteral("代%1").arg(g);
    t.Add({.name = name, .up = up, .id = g, .upid = g == 1 ? "" : QString::number(g - 1),
           .gene = QString::number(g)});
    up = name;
  }
  // Below 代5, a member the tree leaves out (no word for its birth order).
  t.Add({.name = "隐", .up = "代5", .id = 8, .upid = "5", .gene = "6", .listnum = "999"});
  CTreeListData data;
  t.Open(data);
  // Makes sure 隐 is not in memory: its generation can then only be corrected if the move also
  // follows the rows in the database.
  ASSERT_EQ(data.FindMember("隐"), nullptr);
  GenealogyTest::Select(data, "代5");
  // 代5 goes from under 代4 to under 代2, so its generation becomes 2 + 1 = 3, a shift of -2 for the
  // whole branch: 代6 from 6 to 4, 代7 from 7 to 5, 隐 from 6 to 4. 代4 is above the branch and keeps
  // 4.
  ASSERT_TRUE(data.ModifyMember("代5", "代2", 0));
  // The user is told to reopen the genealogy after a move, so the results are checked in the
  // database and not in the tree.
  EXPECT_EQ(t.messages.texts().last(), "更改节点位置， 请重新打开家谱， 再对该节点进行其他操作！");
  const std::pair<const char*, const char*> expected[] = {
      {"代4", "4"}, {"代5", "3"}, {"代6", "4"}, {"代7", "5"}, {"隐", "4"}};
  for (const auto& [name, gene] : expected) EXPECT_EQ(InfoOf(t, name, "gene"), gene) << name;
  EXPECT_EQ(TreOf(t, "代5", "up"), "代2");
  EXPECT_EQ(TreOf(t, "代5", "upid"), "2");
  EXPECT_EQ(InfoOf(t, "代5", "father"), "代2");

  data.m_generationShift.clear();
  // A shift of 0 collects nothing, although 代6 has a descendant, so no needless updates follow.
  data.CollectGenerationShift(GenealogyTest::Select(data, "代6"), 0);
  EXPECT_TRUE(data.m_generationShift.empty());
}

TEST(MemberWritesTest, SpouseColumnFollowsTheSpouseOrder) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1, .wife = "旧"});
  t.Add({.name = "乙", .id = 2, .wife = "旧"});
  // The second spouse is added first, so the order of insertion would give the wrong list; only
  // sorting by the spouse number gives 元配,继室.
  t.AddSpouse("甲", "继室", 2);
  t.AddSpouse("甲", "元配", 1);
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.UpdateWifeColumn("甲"), "元配,继室");
  EXPECT_EQ(InfoOf(t, "甲", "wife"), "元配,继室");
  // 乙 has no wife rows. The result is empty and the column is not overwritten, so 旧 stays.
  EXPECT_EQ(data.UpdateWifeColumn("乙"), "");
  EXPECT_EQ(InfoOf(t, "乙", "wife"), "旧");
}

// The spouse list is handed back only when the row holds it: a failed write
// is reported and hands back nothing for the tree item to show.
TEST(MemberWritesTest, AFailedSpouseColumnWriteIsReported) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1, .wife = "旧"});
  t.AddSpouse("甲", "元配", 1);
  // Fires only when the wife column is updated and aborts that statement, which makes the write
  // fail while reading still works.
  t.Exec("create trigger refuse before update of wife on info "
         "begin select raise(abort, 'refused'); end");
  CTreeListData data;
  t.Open(data);
  // An empty result is also what a member without wife rows gives, so the message is what tells a
  // failure apart.
  EXPECT_EQ(data.UpdateWifeColumn("甲"), "");
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(InfoOf(t, "甲", "wife"), "旧");
}

TEST(MemberWritesTest, AnUnknownNewParentChangesNothing) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CTreeListData data;
  t.Open(data);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  CTransaction tx(db);
  // Called directly with a transaction of the test's own, to show that the refusal also marks the
  // transaction as failed: the Commit below returns false and 甲 stays under the genealogy.
  EXPECT_FALSE(data.UpdateMemberRows(tx, "无此人", "陈氏", "甲", "甲", kMale, "1", "9"));
  EXPECT_FALSE(tx.Commit());
  EXPECT_EQ(t.messages.texts(), QStringList{"父节点不存在，请重新填写"});
  EXPECT_EQ(TreOf(t, "甲", "up"), t.genealogy);
}

TEST(MemberWritesTest, AFailedWriteRollsTheWholeAdditionBack) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  // Only the info row of 乙 is refused; nothing stops its tre row. Both belong to one transaction,
  // so the tre row must be gone as well.
  t.Exec("create trigger refuse before insert on info when new.name='乙' "
         "begin select raise(abort, 'refused'); end");
  CTreeListData data;
  t.Open(data);
  TreeItem* parent = GenealogyTest::Select(data, "甲");
  EXPECT_FALSE(data.AddMember("乙", 0));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(t.Count("select count(*) as n from tre where name='乙'"), 0);
  // Memory must match the rolled back database: no record in the map, no new item under the
  // parent, and the selection still where it was.
  EXPECT_EQ(data.FindMember("乙"), nullptr);
  EXPECT_EQ(parent->childCount, 0);
  EXPECT_EQ(data.Tree().GetSelectedItem(), parent);
}

}  // namespace
