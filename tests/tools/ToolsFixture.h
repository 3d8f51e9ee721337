#pragma once
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "store/SqlValue.h"

// A fresh working folder with a database and the genealogy 陈氏; message
// boxes are recorded.
class ToolsTest : public ::testing::Test {
 protected:
  ToolsTest();

  void Exec(const QString& sql, const SqlArgs& args = {});
  // The first column of every row of the query.
  QStringList Column(const QString& sql, const SqlArgs& args = {});
  // A word list of the genealogy as "name|v" lines in ascending number.
  QStringList List(const QString& code);
  // A member's tre and info rows under parent `up` (the genealogy when
  // empty); more columns of info are set by `set` ("col=value" pairs).
  void AddMember(const QString& name, const QString& up, int id, int gene, int listnum = 1,
                 const QStringList& set = {});
  void AddSpouse(const QString& husband, const QString& name, int marrylist);
  // Makes every later write of table public fail.
  void BreakPublicWrites();

  const QString genealogy = QStringLiteral("陈氏");
  TempWorkingFolder folder;
  ScriptedMessages messages;
};
