/*
 * Builds the sample genealogy for the member page tests and gives them short ways to read and
 * change it. The constructor creates the genealogy, writes the members straight into the tre and
 * info tables, and only then opens it, so the tree is read from finished rows. After that the
 * editor is attached to the tree. Tests go through Select, which moves the tree's selection and
 * lets the editor take it, and Load, which builds on Select; Exec, Column and CountRows work on
 * the database directly, each over its own connection object.
 */
#include "MemberFixture.h"

MemberFixture::MemberFixture() {
  // GoogleTest's ASSERT macros return from the function, which a constructor does not allow, so a
  // failure is only recorded here.
  EXPECT_TRUE(tree.CreateGenealogy(genealogy));
  // Parents come before their children, because AddMember reads the parent's sex and id from the
  // row already written.
  AddMember(QStringLiteral("陈父"), QStringLiteral("男"), genealogy, 1, 1, QStringLiteral("李氏"));
  AddMember(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈父"), 2, 2);
  AddMember(QStringLiteral("陈乙"), QStringLiteral("女"), QStringLiteral("陈父"), 3, 2, QStringLiteral("王某"));
  AddMember(QStringLiteral("陈丙"), QStringLiteral("男"), QStringLiteral("陈甲"), 4, 3);
  AddMember(QStringLiteral("陈丁"), QStringLiteral("女"), QStringLiteral("陈甲"), 5, 3, {}, QStringLiteral("出继"));
  AddMember(QStringLiteral("王小"), QStringLiteral("男"), QStringLiteral("陈乙"), 6, 3);
  Open();
  editor.SetTreeList(&tree);
  // Drops whatever was shown during the setup, so a test sees only its own messages.
  messages.clear();
}

void MemberFixture::AddMember(const QString& name, const QString& sex, const QString& up, int id,
                              int gene, const QString& wife, const QString& son2) {
  // Values for a member directly under the root, which has no row to read: a male parent with the
  // id -1, the same key under which the tree keeps its root item.
  QString upSex = QStringLiteral("男");
  QString upId = QStringLiteral("-1");
  if (up != genealogy) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.Open("select sex, id from tre where bname=? and name=?", {genealogy, up}));
    upSex = db.GetString("sex");
    upId = db.GetString("id");
  }
  Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values (?,?,?,?,?,?,?,0)",
       {genealogy, name, sex, up, id, upSex, SqlValue::Number(upId)});
  // Like a member the tree added: no adoption note is NULL, not empty.
  Exec("insert into info (bname,name,sex,up,upsex,wife,gene,listnum,son2,old) values (?,?,?,?,?,?,?,1,?,'x')",
       {genealogy, name, sex, up, upSex, wife, gene, son2.isEmpty() ? SqlValue() : SqlValue(son2)});
}

void MemberFixture::Exec(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL(sql, args)) << sql.toStdString() << " " << db.LastError().toStdString();
}

QString MemberFixture::Column(const QString& member, const char* column) {
  CQXDataBase db;
  // A column name cannot be bound as an argument, so it is put into the statement text; the names
  // and values are bound.
  if (!db.Connection() ||
      !db.Open(QStringLiteral("select %1 as v from info where bname=? and name=?").arg(QLatin1String(column)),
               {genealogy, member}))
    return QStringLiteral("<error>");
  if (db.Eof()) return QStringLiteral("<none>");
  return db.GetString("v", QStringLiteral("<null>"));
}

// The query must call its result n. A failure gives -1, which no real count can be.
int MemberFixture::CountRows(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(sql, args)) return -1;
  return db.GetIntValue("n");
}

void MemberFixture::Open() { ASSERT_TRUE(tree.OpenGenealogy(genealogy, tree.OpenOptions())); }

TreeItem* MemberFixture::ItemOf(const QString& member) {
  if (member == genealogy) return tree.theMemberNodeMap.at(-1);
  return tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), member);
}

MemberEditor::Selection MemberFixture::Select(const QString& member) {
  tree.Tree().SelectItem(ItemOf(member));
  return editor.TakeSelection();
}

MemberFields MemberFixture::Load(const QString& member) {
  EXPECT_EQ(Select(member), MemberEditor::Selection::Member);
  const std::optional<MemberEditor::LoadedMember> loaded = editor.Load();
  EXPECT_TRUE(loaded.has_value());
  // After a failed load the test goes on with empty fields; the failure is already recorded above.
  return loaded ? loaded->fields : MemberFields{};
}
