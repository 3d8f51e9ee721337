/*
 * Builds a small family in the database and opens it in the tree, so that tests start from known
 * members. The rows are written by SQL behind the tree's back, so it sees them, and later edits
 * through Exec, only after Open() has run again. Value() and Count() read the database itself, not
 * the tree.
 */
#include "TextsFixture.h"

TextsFixture::TextsFixture() {
  EXPECT_TRUE(tree.CreateGenealogy(genealogy));
  AddMember(QStringLiteral("陈父"), QStringLiteral("男"), genealogy, 1, 1);
  AddMember(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈父"), 2, 2);
  AddMember(QStringLiteral("陈乙"), QStringLiteral("女"), QStringLiteral("陈父"), 3, 2);
  AddMember(QStringLiteral("陈丙"), QStringLiteral("男"), QStringLiteral("陈甲"), 4, 3);
  AddMember(QStringLiteral("王小"), QStringLiteral("男"), QStringLiteral("陈乙"), 5, 3);
  AddMember(QStringLiteral("陈叔"), QStringLiteral("男"), genealogy, 6, 1);
  Exec("update info set wife='李氏,赵氏' where name='陈父'");
  Exec("update info set marry='已婚' where name='陈乙'");
  // Set before Open() so that the item texts are built as bare names.
  tree.SetShowDetails(false);
  Open();
  messages.clear();
}

void TextsFixture::AddMember(const QString& name, const QString& sex, const QString& up, int id, int gene) {
  // The parent's id is looked up by name, so a parent must be added before its children; top-level
  // members get -1.
  const QString upId = up == genealogy ? QStringLiteral("-1") : Value("select id as v from tre where name=?", {up});
  Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values (?,?,?,?,?,'男',?,0)",
       {genealogy, name, sex, up, id, SqlValue::Number(upId)});
  Exec("insert into info (bname,name,sex,up,upsex,gene,listnum,old) values (?,?,?,?,'男',?,1,'x')",
       {genealogy, name, sex, up, gene});
}

void TextsFixture::Exec(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL(sql, args)) << sql.toStdString() << " " << db.LastError().toStdString();
}

QString TextsFixture::Value(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(sql, args)) return QStringLiteral("<error>");
  if (db.Eof()) return QStringLiteral("<none>");
  return db.GetString("v");
}

int TextsFixture::Count(const QString& sql, const SqlArgs& args) {
  return Value(sql, args).toInt();
}

void TextsFixture::Open() { ASSERT_TRUE(tree.OpenGenealogy(genealogy, tree.OpenOptions())); }
