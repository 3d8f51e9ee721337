#pragma once
#include <QString>
#include <gtest/gtest.h>

#include "forms/MemberEditor.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "TestSupport.h"

// A small genealogy 陈氏, opened, with a member editor over it:
//   陈父 (男, 1世, spouse 李氏)
//     陈甲 (男, 2世)         陈丙 (男, 3世), 陈丁 (女, 3世, adopted: 继嗣 "出继")
//     陈乙 (女, 2世, husband 王某)   王小 (男, 3世)
// Every member's father and mother are empty, so a load proposes them.
class MemberFixture : public ::testing::Test {
 protected:
  MemberFixture();

  void AddMember(const QString& name, const QString& sex, const QString& up, int id, int gene,
                 const QString& wife = {}, const QString& son2 = {});
  void Exec(const QString& sql, const SqlArgs& args = {});
  // The column of the member's info row; "<none>" without a row, "<null>" for NULL.
  QString Column(const QString& member, const char* column);
  int CountRows(const QString& sql, const SqlArgs& args = {});
  void Open();
  // Selects the member's item and lets the editor take it.
  MemberEditor::Selection Select(const QString& member);
  // Selects and loads the member; the fields as the page would show them.
  MemberFields Load(const QString& member);
  TreeItem* ItemOf(const QString& member);

  QString genealogy = QStringLiteral("陈氏");
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  MemberEditor editor;
};
