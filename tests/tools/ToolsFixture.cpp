/*
 * Creates an empty genealogy and gives the tool tests direct ways to fill, read and obstruct its
 * tables. Each helper uses a database object of its own, so a test sees what was really stored and
 * not what an editor or tree has in memory. Readers return a marker entry when the query fails, so
 * a failure is not taken for an empty result.
 */
#include "ToolsFixture.h"

#include "store/QXDataBase.h"
#include "store/TreeListData.h"

ToolsTest::ToolsTest() {
  // This tree serves only to create the genealogy; tests bring their own tree or editor.
  CTreeListData data;
  EXPECT_TRUE(data.CreateGenealogy(genealogy));
  messages.clear();
}

void ToolsTest::Exec(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL(sql, args)) << sql.toStdString() << " " << db.LastError().toStdString();
}

QStringList ToolsTest::Column(const QString& sql, const SqlArgs& args) {
  QStringList values;
  CQXDataBase db;
  if (!db.Connection() || !db.Open(sql, args)) return {"<failed>"};
  for (; !db.Eof(); db.MoveNext()) values << db.StringAt(0);
  return values;
}

// Rows come back as "name|v" in the order of v, for example "行一|1".
QStringList ToolsTest::List(const QString& code) {
  QStringList rows;
  CQXDataBase db;
  if (!db.Connection() ||
      !db.Open("select name, v from public where bname=? and type=? order by v", {genealogy, code}))
    return {"<failed>"};
  for (; !db.Eof(); db.MoveNext()) rows << db.GetString("name") + u'|' + db.GetString("v");
  return rows;
}

void ToolsTest::BreakPublicWrites() {
  // A trigger covers one event, so three are needed; their names are fixed, so a second call in
  // the same database would fail.
  for (const char* event : {"insert", "update", "delete"})
    Exec(QStringLiteral("create trigger refuse_%1 before %1 on public begin "
                        "select raise(abort, 'refused'); end")
             .arg(QString::fromLatin1(event)));
}

void ToolsTest::AddMember(const QString& name, const QString& up, int id, int gene, int listnum,
                          const QStringList& set) {
  const QString parent = up.isEmpty() ? genealogy : up;
  Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values (?,?,'男',?,?,'男',?,0)",
       {genealogy, name, parent, id, up.isEmpty() ? -1 : 0});
  // father gets up as passed, empty for a top-level member, whereas the up column then holds the
  // genealogy's name.
  Exec("insert into info (bname,name,sex,up,upsex,gene,listnum,father) values (?,?,'男',?,'男',?,?,?)",
       {genealogy, name, parent, gene, listnum, up});
  for (const QString& pair : set) {
    // "ad2=墓" is split at its first equals sign: the left part goes into the SQL as a column name,
    // the rest is bound as its value.
    const qsizetype equals = pair.indexOf(u'=');
    Exec(QStringLiteral("update info set %1=? where bname=? and name=?").arg(pair.left(equals)),
         {pair.mid(equals + 1), genealogy, name});
  }
}

void ToolsTest::AddSpouse(const QString& husband, const QString& name, int marrylist) {
  // Writes the wife table only; the wife text in info is left as it is.
  Exec("insert into wife (bname,husband,name,marrylist) values (?,?,?,?)",
       {genealogy, husband, name, marrylist});
}
