#pragma once
#include <QString>

#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "TestSupport.h"
#include "store/TreeListData.h"

// A member row as the tests write it (tre and info); empty texts stay NULL
// where the column is numeric. Every field has its default written out, so a
// row lists only the leading fields it needs.
struct TestMember {
  QString name{};
  QString sex = QStringLiteral("男");
  QString up{};      // parent's name; empty: the genealogy
  int id = 0;
  QString upid{};    // empty: -1 when under the genealogy, else the parent's id
  QString gene = QStringLiteral("1");
  QString listnum = QStringLiteral("1");
  QString wife{};
  QString bdate{};
  QString date2{};
  QString son2{};
  QString statistic{};
};

// A fresh working folder with a database and a created genealogy; messages
// are recorded.
class GenealogyTest {
 public:
  explicit GenealogyTest(const QString& genealogy = QStringLiteral("陈氏"));

  // Writes the member's tre and info rows (no maps are touched).
  void Add(const TestMember& m);
  void AddSpouse(const QString& husband, const QString& name, int marrylist);
  void Exec(const QString& sql, const SqlArgs& args = {});
  int Count(const QString& sql, const SqlArgs& args = {});
  // The column "v" of the query's first row; "<none>" without a row, "<null>" for NULL.
  QString Value(const QString& sql, const SqlArgs& args = {});
  // Makes every later read of `table` fail when it reaches a row whose
  // `name` is one of `names`, as a damaged file does: a view of the table's
  // name stands in for the table (the views over it read the stand-in), and
  // deletes through it still reach the rows.
  void BreakReads(const QString& table, const QStringList& names);
  // Selects the item of a member (the genealogy's name: the root item).
  static TreeItem* Select(CTreeListData& data, const QString& name);
  // Opens the genealogy into `data` with its current options.
  void Open(CTreeListData& data);
  // The tree as text: one line per item, two spaces per depth.
  static QString Dump(const TreeModel& tree);

  QString genealogy;
  TempWorkingFolder folder;
  ScriptedMessages messages;
};
