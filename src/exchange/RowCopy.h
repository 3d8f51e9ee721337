#pragma once
#include <QString>
#include <QStringList>
#include <map>

#include "store/SqlValue.h"

class CTransaction;

// Copies the rows of a table that `where` selects into the same table, with
// some columns given new values (a genealogy's name, a parent), as one
// "insert into ... select" of the unit. Column names come from the table
// itself; every value is bound.
class RowCopier {
 public:
  explicit RowCopier(CTransaction& tx) : tx_(tx) {}

  bool Copy(const QString& table, const QString& where, const SqlArgs& whereArgs,
            const std::map<QString, SqlValue>& newValues);

 private:
  const QStringList& Columns(const QString& table);

  CTransaction& tx_;
  std::map<QString, QStringList> columns_;
};
