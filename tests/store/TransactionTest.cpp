#include <gtest/gtest.h>

#include <functional>

#include "GenealogyFixture.h"
#include "store/Transaction.h"

namespace {

// Every row of the tables a member command writes, as one text.
QString StoredRows() {
  QStringList rows;
  CQXDataBase db;
  if (!db.Connection()) return QStringLiteral("<error>");
  for (const char* sql :
       {"select name||'|'||ifnull(up,'')||'|'||ifnull(id,'')||'|'||ifnull(upid,'') as v from tre",
        "select name||'|'||ifnull(up,'')||'|'||ifnull(gene,'')||'|'||ifnull(sename,'')||'|'||"
        "ifnull(father,'')||'|'||ifnull(wife,'') as v from info",
        "select husband||'|'||name as v from wife",
        "select name as v from listinfo",
        "select type||'|'||name||'|'||ifnull(v,'') as v from public where type='listnum'"}) {
    if (!db.Open(QString::fromUtf8(sql))) return QStringLiteral("<error>");
    for (; !db.Eof(); db.MoveNext()) rows << db.GetString("v");
  }
  rows.sort();
  return rows.join(u'\n');
}

// The maps the member commands change, as one text.
QString MapState(const CTreeListData& data) {
  QStringList lines;
  for (const auto& [name, r] : data.theMemberMap)
    lines << name + u'|' + r.up + u'|' + r.gene + u'|' + r.father + u'|' + r.sename;
  for (const auto& [husband, spouses] : data.theSpouseMap)
    for (const struInfo& s : spouses) lines << husband + u'>' + s.name;
  for (const auto& [id, item] : data.theMemberNodeMap) lines << QString::number(id) + u'=' + item->text;
  return lines.join(u'\n');
}

TEST(TransactionTest, AFailedWriteMakesTheCommitRefuseAndRollsEverythingBack) {
  GenealogyTest t;
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  {
    CTransaction tx(db);
    ASSERT_TRUE(tx.Active());
    EXPECT_TRUE(tx.Exec("insert into remark (bname) values ('早')"));
    EXPECT_FALSE(tx.Exec("insert into no_such_table values (1)"));
    // A caller that goes on after the failure still cannot commit.
    EXPECT_TRUE(tx.Exec("insert into remark (bname) values ('晚')"));
    EXPECT_TRUE(tx.Failed());
    EXPECT_FALSE(tx.Commit());
  }
  EXPECT_EQ(t.Count("select count(*) as n from remark where bname in ('早','晚')"), 0);
  {
    CTransaction tx(db);
    EXPECT_TRUE(tx.Exec("insert into remark (bname) values ('晚')"));
    // Left without a commit: the destructor rolls back.
  }
  EXPECT_EQ(t.Count("select count(*) as n from remark where bname='晚'"), 0);
  {
    CTransaction tx(db);
    EXPECT_TRUE(tx.Exec("insert into remark (bname) values ('成')"));
    EXPECT_TRUE(tx.Commit());
  }
  EXPECT_EQ(t.Count("select count(*) as n from remark where bname='成'"), 1);
}

// A helper whose failure its caller ignores still fails the unit: the
// earlier helper's writes go back with it.
TEST(TransactionTest, AHelperThatFailsFailsTheWholeUnit) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  t.Add({.name = "乙", .id = 2, .listnum = "2"});
  t.Exec("insert into bf (bname,gene,name) values (?,1,'文')", {t.genealogy});
  t.Exec("create trigger refuse_sename before update of sename on info "
         "begin select raise(abort, 'refused'); end");
  CTreeListData data;
  t.Open(data);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  {
    CTransaction tx(db);
    ASSERT_TRUE(data.DeleteMemberRows(tx, "乙"));
    EXPECT_EQ(data.FillGenerationName(tx, "甲", "1"), "");
    EXPECT_TRUE(tx.Failed());
    EXPECT_FALSE(tx.Commit());
  }
  EXPECT_EQ(t.Count("select count(*) as n from tre where name='乙'"), 1);
  EXPECT_EQ(t.Count("select count(*) as n from info where name='乙'"), 1);
}

// A command whose last helper fails leaves the database, the maps and the
// tree as they were; without the fault the same command succeeds.
TEST(TransactionTest, ACommandWhoseLastStepFailsChangesNothing) {
  struct Case {
    const char* command;
    const char* selected;
    const char* fault;  // a trigger that refuses the command's last write
    std::function<bool(CTreeListData&)> run;
  };
  const Case cases[] = {
      {"add: generation name", "乙",
       "create trigger fault before update of sename on info begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.AddMember("丁", 0); }},
      {"modify: generation shift", "丙",
       "create trigger fault before update of gene on info begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.ModifyMember("丙", "乙", 0); }},
      {"modify: picture rows", "乙",
       "create trigger fault before update on listinfo begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.ModifyMember("乙二", "甲", 0); }},
      {"delete", "丙",
       "create trigger fault before delete on wife begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.DeleteMember(); }},
      {"batch delete: last descendant", "甲",
       "create trigger fault before delete on listinfo when old.name='乙' "
       "begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.OnBatchDeleteMembers(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1, .wife = "甲妻"});
    t.Add({.name = "乙", .up = "甲", .id = 2, .upid = "1", .gene = "2"});
    t.Add({.name = "丙", .id = 3, .listnum = "2", .wife = "丙妻"});
    t.AddSpouse("甲", "甲妻", 1);
    t.AddSpouse("丙", "丙妻", 1);
    t.Exec("insert into bf (bname,gene,name) values (?,3,'文')", {t.genealogy});
    t.Exec("insert into listinfo values (?,'乙','default.jpg','0',x'01')", {t.genealogy});
    CTreeListData data;
    t.Open(data);
    const QString rows = StoredRows();
    const QString maps = MapState(data);
    const QString tree = GenealogyTest::Dump(data.Tree());

    t.Exec(QString::fromUtf8(c.fault));
    GenealogyTest::Select(data, c.selected);
    t.messages.clear();
    EXPECT_FALSE(c.run(data));
    EXPECT_EQ(t.messages.texts().value(t.messages.texts().size() - 1), "保存失败，数据未改变！");
    EXPECT_EQ(StoredRows(), rows);
    EXPECT_EQ(MapState(data), maps);
    EXPECT_EQ(GenealogyTest::Dump(data.Tree()), tree);

    t.Exec("drop trigger fault");
    GenealogyTest::Select(data, c.selected);
    EXPECT_TRUE(c.run(data));
    EXPECT_NE(StoredRows(), rows);
  }
}

// Every row a genealogy command writes, as one text.
QString GenealogyRows() {
  QStringList rows;
  CQXDataBase db;
  if (!db.Connection()) return QStringLiteral("<error>");
  for (const char* sql :
       {"select 'tre|'||bname||'|'||name||'|'||ifnull(up,'') as v from tre",
        "select 'info|'||bname||'|'||name||'|'||ifnull(up,'')||'|'||ifnull(father,'') as v "
        "from info",
        "select 'public|'||bname||'|'||type||'|'||name||'|'||ifnull(v,'') as v from public",
        "select 'infocfg|'||ifnull(bname,'')||'|'||ifnull(name,'')||'|'||ifnull(cfgname,'') as v "
        "from infocfg"}) {
    if (!db.Open(QString::fromUtf8(sql))) return QStringLiteral("<error>");
    for (; !db.Eof(); db.MoveNext()) rows << db.GetString("v");
  }
  rows.sort();
  return rows.join(u'\n');
}

// A genealogy command whose helper writes part of its unit: a fault late in
// the unit, inside the helper or after it, takes the helper's writes back
// with the command's own; without the fault the same command succeeds.
TEST(TransactionTest, AGenealogyCommandWhoseLateStepFailsChangesNothing) {
  struct Case {
    const char* command;
    const char* fault;
    std::function<bool(CTreeListData&)> run;
  };
  const Case cases[] = {
      {"create: last default list",
       "create trigger fault before insert on public when new.bname='李氏' and "
       "new.type='wifelist' begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.CreateGenealogy("李氏"); }},
      {"create: root row after the default lists",
       "create trigger fault before insert on tre when new.bname='李氏' "
       "begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.CreateGenealogy("李氏"); }},
      {"rename: last table",
       "create trigger fault before update on infocfg begin select raise(abort,'x'); end",
       [](CTreeListData& d) { return d.RenameGenealogy("陈氏", "张氏"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    t.Exec("insert into infocfg (bname,name,listnum,inter) values (?,'名',1,'')", {t.genealogy});
    CTreeListData data;
    const QString rows = GenealogyRows();
    ASSERT_NE(rows, "<error>");

    t.Exec(QString::fromUtf8(c.fault));
    t.messages.clear();
    EXPECT_FALSE(c.run(data));
    EXPECT_EQ(t.messages.texts(), QStringList{"保存失败，数据未改变！"});
    EXPECT_EQ(GenealogyRows(), rows);

    t.Exec("drop trigger fault");
    EXPECT_TRUE(c.run(data));
    EXPECT_NE(GenealogyRows(), rows);
  }
}

// Transactions do not nest: a second unit begun while one is open fails
// without writing and leaves the open one whole.
TEST(TransactionTest, ABeginInsideAnOpenTransactionFailsAndLeavesItWhole) {
  GenealogyTest t;
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  {
    CTransaction outer(db);
    ASSERT_TRUE(outer.Active());
    EXPECT_TRUE(outer.Exec("insert into remark (bname) values ('外')"));
    {
      CQXDataBase other;
      ASSERT_TRUE(other.Connection());
      EXPECT_FALSE(other.Begin());
      CTransaction inner(other);
      EXPECT_FALSE(inner.Active());
      EXPECT_FALSE(inner.Exec("insert into remark (bname) values ('内')"));
      EXPECT_FALSE(inner.Commit());
      bool ran = false;
      EXPECT_FALSE(RunInTransaction(other, [&] { return ran = true; }));
      EXPECT_FALSE(ran);
      // The failed inner unit's end rolls nothing back.
    }
    EXPECT_TRUE(outer.Active());
    EXPECT_TRUE(outer.Commit());
  }
  EXPECT_EQ(t.Count("select count(*) as n from remark where bname='外'"), 1);
  EXPECT_EQ(t.Count("select count(*) as n from remark where bname='内'"), 0);
  // Once the unit ended, the next one begins.
  CTransaction next(db);
  EXPECT_TRUE(next.Active());
}

}  // namespace
