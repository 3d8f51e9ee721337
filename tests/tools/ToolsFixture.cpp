#include "ToolsFixture.h"

#include "store/QXDataBase.h"
#include "store/TreeListData.h"

ToolsTest::ToolsTest() {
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
  for (const char* event : {"insert", "update", "delete"})
    Exec(QStringLiteral("create trigger refuse_%1 before %1 on public begin "
                        "select raise(abort, 'refused'); end")
             .arg(QString::fromLatin1(event)));
}
