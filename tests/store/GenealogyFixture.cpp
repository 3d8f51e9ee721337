/*
 * Gives tests a created genealogy in a temporary folder, with short ways to write rows, read
 * single values and walk the tree. Row writes go straight to the tables through Exec, past
 * CTreeListData, so data that is already open keeps its old maps until it is opened again. Reads
 * through Count and Value expect fixed column names and turn failures into values that no test
 * expects.
 */
#include "GenealogyFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

// Creating the genealogy shows messages of its own. Clearing them lets a test compare the whole
// recorded list with just what it caused.
GenealogyTest::GenealogyTest(const QString& name) : genealogy(name) {
  CTreeListData data;
  EXPECT_TRUE(data.CreateGenealogy(genealogy));
  messages.clear();
}

// A failed ASSERT ends only this function, so the test runs on with the row absent.
void GenealogyTest::Exec(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL(sql, args)) << sql.toStdString() << " " << db.LastError().toStdString();
}

int GenealogyTest::Count(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(sql, args)) return -1;
  return db.GetIntValue("n");
}

void GenealogyTest::Add(const TestMember& m) {
  const QString up = m.up.isEmpty() ? genealogy : m.up;
  QString upid = m.upid;
  // This tests m.up, because the local up has already been replaced by the genealogy's name. A
  // member given only a name gets upid -1, and an upid that is given is kept.
  if (upid.isEmpty() && m.up.isEmpty()) upid = QStringLiteral("-1");
  Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values (?,?,?,?,?,?,?,0)",
       {genealogy, m.name, m.sex, up, m.id, QStringLiteral("男"), SqlValue::Number(upid)});
  Exec("insert into info (bname,name,sex,up,upsex,wife,gene,listnum,bdate,date2,son2,statistic) "
       "values (?,?,?,?,?,?,?,?,?,?,?,?)",
       {genealogy, m.name, m.sex, up, QStringLiteral("男"), m.wife, SqlValue::Number(m.gene),
        SqlValue::Number(m.listnum), m.bdate, m.date2, m.son2, m.statistic});
}

void GenealogyTest::AddSpouse(const QString& husband, const QString& name, int marrylist) {
  Exec("insert into wife (bname,husband,name,marrylist) values (?,?,?,?)",
       {genealogy, husband, name, marrylist});
}

void GenealogyTest::Open(CTreeListData& data) {
  data.OpenGenealogy(genealogy, data.OpenOptions());
}

QString GenealogyTest::Dump(const TreeModel& tree) {
  QStringList lines;
  for (TreeItem* top : tree.TopLevelItems()) {
    lines << top->text;
    // Depth is the number of parents above the item, so a child of a top item is indented by two
    // spaces and a grandchild by four.
    for (TreeItem* item = top->firstChild; item; item = TreeModel::NextBelow(item, top)) {
      int depth = 0;
      for (const TreeItem* p = item->parent; p; p = p->parent) ++depth;
      lines << QString(depth * 2, u' ') + item->text;
    }
  }
  return lines.join(u'\n');
}

QString GenealogyTest::Value(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(sql, args)) return QStringLiteral("<error>");
  if (db.Eof()) return QStringLiteral("<none>");
  return db.GetString("v", QStringLiteral("<null>"));
}

TreeItem* GenealogyTest::Select(CTreeListData& data, const QString& name) {
  TreeModel& tree = data.Tree();
  // The root's row has id -1, which is its key in the node map. Members are searched by name from
  // the root item down, so the data must have been opened.
  TreeItem* item = name == data.m_strGenealogy
                       ? data.theMemberNodeMap.at(-1)
                       : data.FindItemByMemberName(tree, tree.GetRootItem(), name, 1);
  tree.SelectItem(item);
  return item;
}

void GenealogyTest::BreakReads(const QString& table, const QStringList& names) {
  QStringList viewNames, viewSql;
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.Open("select name, sql from sqlite_master where type='view'"));
    for (; !db.Eof(); db.MoveNext()) {
      viewNames << db.GetString("name");
      viewSql << db.GetString("sql");
    }
  }
  for (const QString& view : viewNames) Exec(QStringLiteral("drop view %1").arg(view));
  Exec("create table if not exists unreadable_names (name text)");
  for (const QString& name : names) Exec("insert into unreadable_names values (?)", {name});
  Exec(QStringLiteral("alter table %1 rename to %1_rows").arg(table));
  // abs() of the smallest integer fails when the row is read.
  Exec(QStringLiteral("create view %1 as select * from %1_rows where case when name in "
                      "(select name from unreadable_names) then abs(-9223372036854775807-1) "
                      "else 1 end")
           .arg(table));
  Exec(QStringLiteral("create trigger %1_delete instead of delete on %1 begin delete from "
                      "%1_rows where bname=old.bname and name=old.name; end")
           .arg(table));
  for (const QString& sql : viewSql) Exec(sql);
}
