/*
 * Runs the add, modify, delete and expand commands of CTreeListData on a genealogy stored in the
 * database, and compares the outcome in the rows (tre, info, wife, listinfo), the loaded maps, the
 * tree items and the messages shown. Rows go in before Open, which loads them; whatever a test
 * changes in the database afterwards can reach a command only through its own queries. The
 * commands work on the selected item, so a test selects before it runs one. An answer queued with
 * Answer has to precede the command that asks; with none queued, questions are accepted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GenealogyFixture.h"

namespace {

const QString kWoman = QStringLiteral("女");

// The table name goes in through arg because SQL cannot bind an identifier; the genealogy and the
// member name are bound as values.
int Rows(GenealogyTest& t, const QString& table, const QString& name) {
  return t.Count(QStringLiteral("select count(*) as n from %1 where bname=? and name=?").arg(table),
                 {t.genealogy, name});
}

TEST(MemberCommandsTest, AddingWithNothingSelectedAppendsUnderTheRoot) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CTreeListData data;
  t.Open(data);
  // Clears the selection, so that the command has to fall back to the root for a parent.
  data.Tree().SelectItem(nullptr);
  QString stored;
  ASSERT_TRUE(data.AddMember("乙", 0, &stored));
  EXPECT_EQ(stored, "乙");
  // The added member shows 行一 just like 甲 before him: his birth-order word does not come from his
  // place among the siblings.
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()),
            "陈氏\n  甲[][一世][行一][~]\n  乙[][一世][行一][~]");
  EXPECT_EQ(data.FindMember("乙")->up, t.genealogy);
  EXPECT_EQ(data.Tree().GetSelectedItem()->text, "乙[][一世][行一][~]");
}

TEST(MemberCommandsTest, ATakenNameGetsTheNextMarkAfterConfirmation) {
  GenealogyTest t;
  CTreeListData data;
  t.Open(data);
  QStringList stored;
  for (int i = 0; i < 3; ++i) {
    // An addition leaves the new item selected, so without going back to the root the second 张三
    // would land under the first.
    GenealogyTest::Select(data, t.genealogy);
    QString name;
    ASSERT_TRUE(data.AddMember("张三", 0, &name));
    stored << name;
  }
  // The first 张三 is free and raises no question; the second and third each raise one, hence two
  // questions for three additions.
  EXPECT_EQ(stored, (QStringList{"张三", "张三*1", "张三*2"}));
  EXPECT_EQ(t.messages.texts().count("族人重名，继续添加吗？"), 2);
  EXPECT_EQ(t.messages.shown().back().caption, "同名节点");

  // Declining the question must store nothing. The pattern 张三% also matches the marked names, so
  // the count stays at the three rows added above.
  t.messages.Answer(IDCANCEL);
  EXPECT_FALSE(data.AddMember("张三", 0));
  EXPECT_EQ(t.Count("select count(*) as n from tre where name like '张三%'"), 3);
}

// Members the open options leave out still own their names.
TEST(MemberCommandsTest, ANameOfAHiddenMemberIsTakenToo) {
  struct Case {
    const char* how;
    TestMember hidden;
    bool hideWomen;
  };
  // Two ways to be left out of the load: the option that hides women, and the birth-order value
  // 999, which hides a member with that option off.
  const Case cases[] = {
      {"hidden woman", {.name = "张三", .sex = kWoman, .id = 1}, true},
      {"no birth-order word", {.name = "张三", .id = 1, .listnum = "999"}, false},
  };
  for (const Case& c : cases) {
    GenealogyTest t;
    t.Add(c.hidden);
    CTreeListData data;
    // Has to be set before Open, because the load decides who is left out.
    data.m_nHideWomen = c.hideWomen ? 1 : 0;
    t.Open(data);
    // With the name absent from memory, the mark *1 below can only come from a look at the stored
    // rows.
    ASSERT_EQ(data.FindMember("张三"), nullptr) << c.how;
    QString stored;
    ASSERT_TRUE(data.AddMember("张三", 0, &stored)) << c.how;
    EXPECT_EQ(stored, "张三*1") << c.how;
    // The one row with the plain name is the hidden member's own; a second would mean the addition
    // had reused his name.
    EXPECT_EQ(Rows(t, "tre", "张三"), 1) << c.how;
    EXPECT_EQ(Rows(t, "info", "张三"), 1) << c.how;
  }
}

TEST(MemberCommandsTest, AdditionRefusesBadNames) {
  struct Case {
    QString name;
    const char* message;
  };
  // A name of blanks counts as empty, and the line separator U+2028 is refused along with the
  // control characters although Unicode does not class it as one. The 100-character name is the
  // shortest that is too long; 99 characters pass below.
  const Case cases[] = {
      {"陈氏", "不能为家谱名称"},
      {"", "族人名称不能为空"},
      {"  ", "族人名称不能为空"},
      {"张[三", "不能输入 [与 ]"},
      {"é]", "不能输入 [与 ]"},
      {"张\n三", "不能输入换行等控制字符"},
      {"张三\r", "不能输入换行等控制字符"},
      {"张\t三", "不能输入换行等控制字符"},
      {QStringLiteral("张") + QChar(0x2028) + "三", "不能输入换行等控制字符"},
      {QString(100, u'字'), "族人名称请缩短"},
  };
  GenealogyTest t;
  CTreeListData data;
  t.Open(data);
  for (const Case& c : cases) {
    // Emptied for each case so that the comparison also proves that a bad name raises exactly one
    // message, not several.
    t.messages.clear();
    EXPECT_FALSE(data.AddMember(c.name, 0)) << c.message;
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_EQ(t.Count("select count(*) as n from info"), 0);
  EXPECT_TRUE(data.AddMember(QString(99, u'字'), 0));

  // Never opened, so even a valid name is refused. Its message still arrives in t.messages,
  // although this object was never handed to t.
  CTreeListData closed;
  t.messages.clear();
  EXPECT_FALSE(closed.AddMember("甲", 0));
  EXPECT_EQ(t.messages.shown().at(0).text, "请先新建或打开族谱   !");
  EXPECT_EQ(t.messages.shown().at(0).caption, "提示");
}

TEST(MemberCommandsTest, ExpandingOpensTheSelectedBranch) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "乙", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "丙", .up = "乙", .id = 3, .upid = "2", .gene = "3"});
  t.Add({.name = "丁", .id = 4, .listnum = "2"});
  t.Add({.name = "戊", .up = "丁", .id = 5, .upid = "4", .gene = "2"});
  CTreeListData data;
  t.Open(data);
  // Collapses each item that has children, so that an expanded state seen later comes from the
  // command and not from the load.
  for (TreeItem* item : {GenealogyTest::Select(data, "甲"), GenealogyTest::Select(data, "乙"),
                         GenealogyTest::Select(data, "丁")})
    data.Tree().Expand(item, false);
  GenealogyTest::Select(data, "甲");
  ASSERT_TRUE(data.OnExpandGenealogy());
  EXPECT_TRUE(GenealogyTest::Select(data, "甲")->expanded);
  EXPECT_TRUE(GenealogyTest::Select(data, "乙")->expanded);
  EXPECT_FALSE(GenealogyTest::Select(data, "丁")->expanded);

  CTreeListData closed;
  EXPECT_FALSE(closed.OnExpandGenealogy());
  EXPECT_EQ(t.messages.texts(), QStringList{"请先新建或打开族谱   !"});
}

TEST(MemberCommandsTest, ContainsAsciiCharScansThreeByteCharacters) {
  // 张 takes three bytes in UTF-8 and the scan steps over them together. é takes only two (C3 A9),
  // so a step of three from C3 also swallows the [ behind it, which is why that case below yields
  // 0.
  EXPECT_EQ(CTreeListData::ContainsAsciiChar("张[三", '['), 1);
  EXPECT_EQ(CTreeListData::ContainsAsciiChar("张三", '['), 0);
  EXPECT_EQ(CTreeListData::ContainsAsciiChar("a]", ']'), 1);
  // A two-byte character hides the byte after it from the scan; the name
  // test itself looks at the characters.
  EXPECT_EQ(CTreeListData::ContainsAsciiChar("é[", '['), 0);
  EXPECT_FALSE(CTreeListData::PassesMemberNameTest("é["));
}

TEST(MemberCommandsTest, RenamingOntoATakenNameOffersTheNextMark) {
  GenealogyTest t;
  t.Add({.name = "张三", .id = 1});
  t.Add({.name = "李四", .id = 2, .listnum = "2"});
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "张三");
  // The free name 李四*1 is worked out before the question is put, so it appears in the message even
  // when the answer is no.
  t.messages.Answer(IDCANCEL);
  EXPECT_FALSE(data.ModifyMember("李四", t.genealogy, 0));
  EXPECT_EQ(t.messages.texts(), QStringList{"同名节点存在，修改族人名称 李四*1 ？"});
  EXPECT_EQ(Rows(t, "tre", "张三"), 1);

  // 张三 is still selected after the refusal, and this time the question is accepted. 李四 keeps his
  // own row; only 张三 takes the marked name.
  ASSERT_TRUE(data.ModifyMember("李四", t.genealogy, 0));
  EXPECT_EQ(Rows(t, "tre", "李四*1"), 1);
  EXPECT_EQ(Rows(t, "info", "李四*1"), 1);
  EXPECT_EQ(Rows(t, "tre", "李四"), 1);
  EXPECT_NE(data.FindMember("李四*1"), nullptr);
}

TEST(MemberCommandsTest, ModificationRefusals) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "乙", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "丙", .up = "乙", .id = 3, .upid = "2", .gene = "3"});
  t.Add({.name = "隐", .up = "乙", .id = 4, .upid = "2", .gene = "3", .listnum = "999"});
  t.Add({.name = "丁", .id = 5, .listnum = "2"});
  struct Case {
    QString name;
    QString parent;
    const char* message;  // empty: refused silently
  };
  // The first case changes nothing and is refused without a message. Name and parent cannot change
  // in one step, hence 戊 with 丁. 隐 is hidden by 999 and so has no tree item, which means the
  // descendant check has to find him under 乙 in the rows.
  const Case cases[] = {
      {"乙", "甲", ""},
      {QString(100, u'字'), "甲", "族人名称请缩短"},
      {"戊", "丁", "请先修改名称，再修改父亲 "},
      {"", "甲", "族人名称不能为空"},
      {"陈氏", "甲", "不能为家谱程序名称"},
      {"乙]", "甲", "不能输入 [与 ]"},
      {"乙\n二", "甲", "不能输入换行等控制字符"},
      {"乙", "乙", "父亲节点不能与子节点相同"},
      {"乙", "丙", "父亲节点不能为本人后代节点"},
      {"乙", "隐", "父亲节点不能为本人后代节点"},
      {"乙", "无此人", "父亲节点不存在  "},
  };
  CTreeListData data;
  t.Open(data);
  for (const Case& c : cases) {
    t.messages.clear();
    GenealogyTest::Select(data, "乙");
    EXPECT_FALSE(data.ModifyMember(c.name, c.parent, 0)) << c.message;
    const QStringList expected =
        *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{};
    EXPECT_EQ(t.messages.texts(), expected);
  }
  // Checked once after all the cases: none of the refusals may have moved 乙 or changed his
  // generation.
  EXPECT_EQ(t.Value("select up as v from tre where name='乙'"), "甲");
  EXPECT_EQ(t.Value("select gene as v from info where name='乙'"), "2");
}

TEST(MemberCommandsTest, MovingUnderADeeperMemberRaisesTheGenerations) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "乙", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "丙", .up = "乙", .id = 3, .upid = "2", .gene = "3"});
  t.Add({.name = "丙子", .up = "丙", .id = 4, .upid = "3", .gene = "4"});
  QString up = "甲";
  for (int g = 2; g <= 5; ++g) {
    const QString name = QStringLiteral("深%1").arg(g);
    // Builds a chain 深2 to 深5 below 甲 with ids 12 to 15. 深3, for example, has id 13 and names 12
    // (9 + 3) as its parent id, while 深2 hangs on 甲, whose id is 1.
    t.Add({.name = name, .up = up, .id = 10 + g, .upid = g == 2 ? "1" : QString::number(9 + g),
           .gene = QString::number(g), .listnum = "2"});
    up = name;
  }
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "丙");
  ASSERT_TRUE(data.ModifyMember("丙", "深5", 0));
  // 深5 is in generation 5, so 丙 goes from 3 to 6, and his child moves by the same three, from 4 to
  // 7.
  EXPECT_EQ(t.Value("select gene as v from info where name='丙'"), "6");
  EXPECT_EQ(t.Value("select gene as v from info where name='丙子'"), "7");
  // Until the genealogy is opened again the item stays where it was.
  EXPECT_EQ(GenealogyTest::Select(data, "丙")->parent, GenealogyTest::Select(data, "乙"));
}

TEST(MemberCommandsTest, DeletionNeedsAChildlessMember) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "乙", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "丙", .id = 3, .listnum = "2"});
  t.Add({.name = "隐", .up = "丙", .id = 4, .upid = "3", .gene = "2", .listnum = "999"});
  t.AddSpouse("乙", "乙妻", 1);
  t.Exec("insert into listinfo values (?,'乙','default.jpg','0',x'01')", {t.genealogy});
  CTreeListData data;
  t.Open(data);

  // With nothing selected, or with the root selected, the command refuses before it asks anything,
  // so no message may appear.
  data.Tree().SelectItem(nullptr);
  EXPECT_FALSE(data.DeleteMember());
  GenealogyTest::Select(data, t.genealogy);
  EXPECT_FALSE(data.DeleteMember());
  EXPECT_TRUE(t.messages.texts().isEmpty());

  // 甲 has a visible child, 丙 only the hidden 隐, so a look at the tree items alone would let 丙 go.
  // The confirmation comes first and the search for children after it.
  for (const char* parent : {"甲", "丙"}) {
    t.messages.clear();
    GenealogyTest::Select(data, parent);
    EXPECT_FALSE(data.DeleteMember()) << parent;
    EXPECT_EQ(t.messages.texts(), (QStringList{"删除节点吗？", "请先删除子节点 "})) << parent;
  }

  // Keeps the parent's item at hand, since its child count is read once 乙 is gone.
  TreeItem* parent = GenealogyTest::Select(data, "甲");
  GenealogyTest::Select(data, "乙");
  ASSERT_TRUE(data.DeleteMember());
  EXPECT_EQ(Rows(t, "tre", "乙"), 0);
  EXPECT_EQ(Rows(t, "info", "乙"), 0);
  EXPECT_EQ(t.Count("select count(*) as n from wife where husband='乙'"), 0);
  EXPECT_EQ(data.FindMember("乙"), nullptr);
  EXPECT_EQ(data.theMemberNodeMap.count(2), 0u);
  EXPECT_EQ(parent->childCount, 0);
}

TEST(MemberCommandsTest, AFailedModificationLeavesRowsAndMemoryAlone) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "乙", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
  // In SQLite, raise(abort) undoes only the statement that failed and leaves the transaction open.
  // Changes already made to other rows, such as the info rows of 甲 and his child, are therefore
  // the command's own to roll back.
  t.Exec("create trigger refuse before update on tre when new.name='丁' "
         "begin select raise(abort, 'refused'); end");
  CTreeListData data;
  t.Open(data);
  TreeItem* item = GenealogyTest::Select(data, "甲");
  // A copy taken beforehand, to show that the item is not relabelled when the write fails.
  const QString text = item->text;
  EXPECT_FALSE(data.ModifyMember("丁", t.genealogy, 0));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(Rows(t, "info", "甲"), 1);
  EXPECT_EQ(t.Value("select up as v from info where name='乙'"), "甲");
  EXPECT_NE(data.FindMember("甲"), nullptr);
  EXPECT_EQ(data.FindMember("乙")->up, "甲");
  EXPECT_EQ(item->text, text);
}

// A name that cannot be looked up is no taken name: the command fails as a
// write does, and nothing asks for (or searches) a free mark.
TEST(MemberCommandsTest, ANameThatCannotBeLookedUpFailsTheCommand) {
  struct Case {
    const char* command;
    std::function<bool(CTreeListData&)> run;
  };
  const Case cases[] = {
      {"add", [](CTreeListData& d) { return d.AddMember("丙", 0); }},
      {"rename", [](CTreeListData& d) { return d.ModifyMember("丙", "陈氏", 0); }},
  };
  for (const Case& c : cases) {
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    CTreeListData data;
    t.Open(data);
    GenealogyTest::Select(data, "甲");
    // Done after Open, so the load succeeds and only the command's lookup of the name meets the
    // missing table.
    t.Exec("alter table info rename to info_elsewhere");
    t.messages.Answer(IDCANCEL);  // should a duplicate question come after all
    EXPECT_FALSE(c.run(data)) << c.command;
    EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"}) << c.command;
    // Counted in tre, as info is no longer there under its name; the condition leaves out a row
    // bearing the genealogy's own name.
    EXPECT_EQ(t.Count("select count(*) as n from tre where name<>'陈氏'"), 1) << c.command;
    EXPECT_EQ(Rows(t, "tre", "甲"), 1) << c.command;
  }
}

// The parents of a member are what tre says; an info row naming another
// parent (left by older versions) makes nobody a parent.
TEST(MemberCommandsTest, DeletionLooksForChildrenInTheTreeRowsOnly) {
  for (const bool batch : {false, true}) {
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    t.Add({.name = "乙", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
    t.Add({.name = "丙", .id = 3, .listnum = "2"});
    // Now info names 丙 as the parent of 乙 while tre still says 甲. Following info would show up as
    // a refusal in the single deletion and as a lost 乙 in the batch.
    t.Exec("update info set up='丙' where name='乙'");
    CTreeListData data;
    t.Open(data);
    GenealogyTest::Select(data, "丙");
    if (batch) {
      ASSERT_TRUE(data.OnBatchDeleteMembers());
    } else {
      ASSERT_TRUE(data.DeleteMember());
      EXPECT_EQ(Rows(t, "tre", "丙"), 0);
    }
    EXPECT_EQ(Rows(t, "tre", "乙"), 1) << batch;
    EXPECT_EQ(Rows(t, "info", "乙"), 1) << batch;
  }
}

// A descendant walk that cannot read every row would miss children: the
// deletion is refused as a failed write and nothing goes.
TEST(MemberCommandsTest, AnUnreadableDescendantStopsTheDeletion) {
  for (const bool batch : {false, true}) {
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    t.Add({.name = "隐", .up = "甲", .id = 2, .upid = "1", .gene = "2", .listnum = "999"});
    CTreeListData data;
    t.Open(data);
    GenealogyTest::Select(data, "甲");
    // Broken only after the load, so the failure falls in the command's walk. 隐 is hidden, and
    // nothing in memory could make up for his unreadable row.
    t.BreakReads("tre", {"隐"});
    t.messages.clear();
    EXPECT_FALSE(batch ? data.OnBatchDeleteMembers() : data.DeleteMember()) << batch;
    // Only the last message is compared, because the command may ask for confirmation before it
    // fails.
    EXPECT_EQ(t.messages.texts().last(), "保存失败，数据未改变！") << batch;
    EXPECT_EQ(Rows(t, "info", "甲"), 1) << batch;
    EXPECT_EQ(Rows(t, "info", "隐"), 1) << batch;
    EXPECT_NE(data.FindMember("甲"), nullptr) << batch;
  }
}

// A deleted member's spouses and portraits go with him: a new member of the
// same name starts without them, and his children get no mother from them.
TEST(MemberCommandsTest, ANewMemberOfADeletedNameInheritsNothing) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1, .wife = "甲妻"});
  t.Add({.name = "乙", .id = 2, .listnum = "2"});
  t.AddSpouse("甲", "甲妻", 1);
  // A member's portrait is stored under his name, a spouse's under the member's name followed by
  // the spouse's: 甲 and 甲妻 give 甲甲妻.
  for (const char* key : {"甲", "甲甲妻"})
    t.Exec("insert into listinfo values (?,?,'default.jpg','0',x'01')", {t.genealogy, key});
  CTreeListData data;
  t.Open(data);
  ASSERT_EQ(data.m_spousePortraits.count("甲甲妻"), 1u);
  GenealogyTest::Select(data, "甲");
  ASSERT_TRUE(data.DeleteMember());
  EXPECT_EQ(data.theSpouseMap.count("甲"), 0u);
  EXPECT_EQ(data.m_spousePortraits.count("甲甲妻"), 0u);

  GenealogyTest::Select(data, t.genealogy);
  ASSERT_TRUE(data.AddMember("甲", 0));
  EXPECT_EQ(data.GetSpouseNames("甲"), "");
  EXPECT_EQ(data.CountSpouses("甲"), 0);
  EXPECT_EQ(data.FindMember("甲")->portrait, "");
  // Moving a child under a man fills in the mother from his spouses, so a spouse left over from
  // the deleted 甲 would surface here as the mother of 乙.
  GenealogyTest::Select(data, "乙");
  ASSERT_TRUE(data.ModifyMember("乙", "甲", 0));
  EXPECT_EQ(t.Value("select coalesce(mother,'') as v from info where name='乙'"), "");
  EXPECT_EQ(data.FindMember("乙")->mother, "");
}

// A member's rows and record name the sex of the parent he hangs under, and
// the children of a member name him as father or mother by his sex.
TEST(MemberCommandsTest, ParentSexFollowsMovesAndChangesOfSex) {
  GenealogyTest t;
  t.Add({.name = "张甲", .id = 1});
  t.Add({.name = "张乙", .sex = kWoman, .id = 2, .listnum = "2"});
  t.Add({.name = "张丁", .up = "张乙", .id = 3, .upid = "2", .gene = "2"});
  // Puts the child's rows in the state that belongs to a female parent: 张乙 is recorded as mother
  // and there is no father.
  t.Exec("update tre set upsex='女' where name='张丁'");
  t.Exec("update info set upsex='女', mother='张乙', father=null where name='张丁'");
  t.AddSpouse("张甲", "张甲妻", 1);
  t.Exec("update info set wife='张甲妻' where name='张甲'");
  CTreeListData data;
  t.Open(data);

  // Moved from a woman to a man.
  GenealogyTest::Select(data, "张丁");
  ASSERT_TRUE(data.ModifyMember("张丁", "张甲", 0));
  // Joins both tables into one string: the parent's sex in tre, the same in info, then father and
  // mother, with null read as empty. A table left behind by an update shows at once.
  const QString row =
      "select t.upsex||','||i.upsex||','||coalesce(i.father,'')||','||coalesce(i.mother,'') as v "
      "from tre t join info i on i.bname=t.bname and i.name=t.name where t.name=?";
  EXPECT_EQ(t.Value(row, {"张丁"}), "男,男,张甲,张甲妻");
  const struInfo* moved = data.FindMember("张丁");
  EXPECT_EQ(moved->upsex, "男");
  EXPECT_EQ(moved->father, "张甲");
  EXPECT_EQ(moved->mother, "张甲妻");

  // The father becomes a woman, and back: the children's parents swap.
  struct Step {
    int sexChoice;
    const char* rows;
    const char* father;
    const char* mother;
  };
  // As a woman, 张甲 becomes the mother and the spouse 张甲妻 takes the father's place; changing back
  // restores both. The child is not selected, so his rows and record have to follow from the
  // change to the parent.
  const Step steps[] = {{1, "女,女,张甲妻,张甲", "张甲妻", "张甲"},
                        {0, "男,男,张甲,张甲妻", "张甲", "张甲妻"}};
  for (const Step& s : steps) {
    GenealogyTest::Select(data, "张甲");
    // Name and parent stay as they are; the changed sex alone makes this a real modification.
    ASSERT_TRUE(data.ModifyMember("张甲", t.genealogy, s.sexChoice)) << s.rows;
    EXPECT_EQ(t.Value(row, {"张丁"}), s.rows);
    const struInfo* child = data.FindMember("张丁");
    EXPECT_EQ(child->father, s.father);
    EXPECT_EQ(child->mother, s.mother);
    EXPECT_EQ(child->upsex, s.sexChoice == 1 ? "女" : "男");
  }
}

// After a rename the portrait marks name the new name at once.
TEST(MemberCommandsTest, PortraitMarksFollowARename) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1, .wife = "甲妻"});
  t.AddSpouse("甲", "甲妻", 1);
  for (const char* key : {"甲", "甲甲妻"})
    t.Exec("insert into listinfo values (?,?,'default.jpg','0',x'01')", {t.genealogy, key});
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "甲");
  ASSERT_TRUE(data.ModifyMember("丙", t.genealogy, 0));
  // The mark holds the key of the portrait, so it has to become the new name, not merely stay set.
  EXPECT_EQ(data.FindMember("丙")->portrait, "丙");
  // Only the member's part of the key changes, from 甲甲妻 to 丙甲妻. Comparing the whole map also
  // proves that the old key is gone.
  EXPECT_EQ(data.m_spousePortraits, (std::map<QString, int>{{"丙甲妻", 1}}));
  EXPECT_EQ(t.Count("select count(*) as n from listinfo where name in ('丙','丙甲妻')"), 2);
}

}  // namespace
