#pragma once
#include <QString>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "forms/SpouseEditor.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

// A genealogy 陈氏 in a fresh working folder, its members added through the
// member commands, opened as the tree opens it, and a spouse editor on it.
class SpouseFixture : public ::testing::Test {
 protected:
  static inline const QString kGenealogy = QStringLiteral("陈氏");

  void SetUp() override {
    ASSERT_TRUE(data.CreateGenealogy(kGenealogy));
    messages.clear();
  }

  // Adds a member under `parent` (the genealogy's name for a top member).
  void AddMember(const QString& parent, const QString& name, const QString& sex = QStringLiteral("男")) {
    Select(parent);
    ASSERT_TRUE(data.AddMember(name, sex == u"女" ? 1 : 0));
    messages.clear();
  }

  void Exec(const QString& sql, const SqlArgs& args = {}) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(sql, args)) << db.LastError().toStdString();
  }

  // The column "v" of the query's first row; "<none>" without a row.
  QString Value(const QString& sql, const SqlArgs& args = {}) {
    CQXDataBase db;
    if (!db.Connection() || !db.Open(sql, args)) return QStringLiteral("<error>");
    return db.Eof() ? QStringLiteral("<none>") : db.GetString("v");
  }

  void AddSpouseRow(const QString& husband, const QString& name, int order) {
    Exec("insert into wife (bname,husband,name,marrylist,gene,listnum) values (?,?,?,?,1,1)",
         {kGenealogy, husband, name, order});
  }

  // Opens the genealogy again (the maps from the rows) and puts the editor
  // on `member`'s spouses, as a click on the member does.
  void OpenOn(const QString& member) {
    ASSERT_TRUE(data.OpenGenealogy(kGenealogy, data.OpenOptions()));
    editor = CSpouseEditor{};
    editor.m_pTreeList = &data;
    editor.m_strGenealogy = kGenealogy;
    editor.FillSpouseCombos();
    Select(member);
    editor.OnPageReset();
    messages.clear();
  }

  TreeItem* Item(const QString& member) {
    return data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), member, 1);
  }

  void Select(const QString& member) {
    data.Tree().SelectItem(member == kGenealogy ? data.theMemberNodeMap.at(-1) : Item(member));
  }

  QStringList MapNames(const QString& member) {
    QStringList names;
    for (const struInfo& s : data.theSpouseMap[member]) names << s.name;
    return names;
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData data;
  CSpouseEditor editor;
};
