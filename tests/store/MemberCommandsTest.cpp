#include <gtest/gtest.h>

#include "GenealogyFixture.h"

namespace {

const QString kFemale = QStringLiteral("女");

int Rows(GenealogyTest& t, const QString& table, const QString& name) {
  return t.Count(QStringLiteral("select count(*) as n from %1 where bname=? and name=?").arg(table),
                 {t.genealogy, name});
}

TEST(MemberCommandsTest, AddingWithNothingSelectedAppendsUnderTheRoot) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CTreeListData data;
  t.Open(data);
  data.Tree().SelectItem(nullptr);
  QString stored;
  ASSERT_TRUE(data.AddMember("乙", 0, &stored));
  EXPECT_EQ(stored, "乙");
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
    GenealogyTest::Select(data, t.genealogy);
    QString name;
    ASSERT_TRUE(data.AddMember("张三", 0, &name));
    stored << name;
  }
  EXPECT_EQ(stored, (QStringList{"张三", "张三*1", "张三*2"}));
  EXPECT_EQ(t.messages.texts().count("族人重名，继续添加吗？"), 2);
  EXPECT_EQ(t.messages.shown().back().caption, "同名节点");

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
  const Case cases[] = {
      {"hidden woman", {.name = "张三", .sex = kFemale, .id = 1}, true},
      {"no birth-order word", {.name = "张三", .id = 1, .listnum = "999"}, false},
  };
  for (const Case& c : cases) {
    GenealogyTest t;
    t.Add(c.hidden);
    CTreeListData data;
    data.m_nHideWomen = c.hideWomen ? 1 : 0;
    t.Open(data);
    ASSERT_EQ(data.FindMember("张三"), nullptr) << c.how;
    QString stored;
    ASSERT_TRUE(data.AddMember("张三", 0, &stored)) << c.how;
    EXPECT_EQ(stored, "张三*1") << c.how;
    EXPECT_EQ(Rows(t, "tre", "张三"), 1) << c.how;
    EXPECT_EQ(Rows(t, "info", "张三"), 1) << c.how;
  }
}

TEST(MemberCommandsTest, AdditionRefusesBadNames) {
  struct Case {
    QString name;
    const char* message;
  };
  const Case cases[] = {
      {"陈氏", "不能为家谱名称"},
      {"", "族人名称不能为空"},
      {"  ", "族人名称不能为空"},
      {"张[三", "不能输入 [与 ]"},
      {"é]", "不能输入 [与 ]"},
      {QString(100, u'字'), "族人名称请缩短"},
  };
  GenealogyTest t;
  CTreeListData data;
  t.Open(data);
  for (const Case& c : cases) {
    t.messages.clear();
    EXPECT_FALSE(data.AddMember(c.name, 0)) << c.message;
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_EQ(t.Count("select count(*) as n from info"), 0);
  EXPECT_TRUE(data.AddMember(QString(99, u'字'), 0));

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
  t.messages.Answer(IDCANCEL);
  EXPECT_FALSE(data.ModifyMember("李四", t.genealogy, 0));
  EXPECT_EQ(t.messages.texts(), QStringList{"同名节点存在，修改族人名称 李四*1 ？"});
  EXPECT_EQ(Rows(t, "tre", "张三"), 1);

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
  const Case cases[] = {
      {"乙", "甲", ""},
      {QString(100, u'字'), "甲", "族人名称请缩短"},
      {"戊", "丁", "请先修改名称，再修改父亲 "},
      {"", "甲", "族人名称不能为空"},
      {"陈氏", "甲", "不能为家谱程序名称"},
      {"乙]", "甲", "不能输入 [与 ]"},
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
    t.Add({.name = name, .up = up, .id = 10 + g, .upid = g == 2 ? "1" : QString::number(9 + g),
           .gene = QString::number(g), .listnum = "2"});
    up = name;
  }
  CTreeListData data;
  t.Open(data);
  GenealogyTest::Select(data, "丙");
  ASSERT_TRUE(data.ModifyMember("丙", "深5", 0));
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

  data.Tree().SelectItem(nullptr);
  EXPECT_FALSE(data.DeleteMember());
  GenealogyTest::Select(data, t.genealogy);
  EXPECT_FALSE(data.DeleteMember());
  EXPECT_TRUE(t.messages.texts().isEmpty());

  for (const char* parent : {"甲", "丙"}) {
    t.messages.clear();
    GenealogyTest::Select(data, parent);
    EXPECT_FALSE(data.DeleteMember()) << parent;
    EXPECT_EQ(t.messages.texts(), (QStringList{"删除节点吗？", "请先删除子节点 "})) << parent;
  }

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
  t.Exec("create trigger refuse before update on tre when new.name='丁' "
         "begin select raise(abort, 'refused'); end");
  CTreeListData data;
  t.Open(data);
  TreeItem* item = GenealogyTest::Select(data, "甲");
  const QString text = item->text;
  EXPECT_FALSE(data.ModifyMember("丁", t.genealogy, 0));
  EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(Rows(t, "info", "甲"), 1);
  EXPECT_EQ(t.Value("select up as v from info where name='乙'"), "甲");
  EXPECT_NE(data.FindMember("甲"), nullptr);
  EXPECT_EQ(data.FindMember("乙")->up, "甲");
  EXPECT_EQ(item->text, text);
}

}  // namespace
