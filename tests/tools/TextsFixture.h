#pragma once
#include <QString>
#include <gtest/gtest.h>

#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "TestSupport.h"

// A small genealogy 陈氏 in a fresh working folder, opened:
//   陈父 (男, 1世, wife "李氏,赵氏")
//     陈甲 (男, 2世)            陈丙 (男, 3世)
//     陈乙 (女, 2世, 已婚)      王小 (男, 3世)
//   陈叔 (男, 1世)            a second top-level member
// Item texts are the bare names.
class TextsFixture : public ::testing::Test {
 protected:
  TextsFixture();

  void AddMember(const QString& name, const QString& sex, const QString& up, int id, int gene);
  void Exec(const QString& sql, const SqlArgs& args = {});
  // The first value of a query's column "v"; "<none>" without a row.
  QString Value(const QString& sql, const SqlArgs& args = {});
  int Count(const QString& sql, const SqlArgs& args = {});
  void Open();

  QString genealogy = QStringLiteral("陈氏");
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};
