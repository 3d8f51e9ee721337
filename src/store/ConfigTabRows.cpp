#include "store/ConfigTabRows.h"

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"

bool InsertConfigTabRow(const QString& tab) {
  CQXDataBase db;
  // The columns are named: the table has a configuration-name column besides
  // the five this row fills, which stays empty.
  const bool written =
      db.Connection() &&
      db.ExecSQL("insert into infocfg ( bname, name, listnum, inter, tab ) values ('1','1',1,'1', ? )",
                 {tab});
  if (!written) ShowWriteFailure();
  return written;
}

std::optional<QStringList> ReadConfigTabs() {
  QStringList tabs;
  if (!ForEachRow(" select  tab  from  infocfg  ", {},
                  [&tabs](CQXDataBase& db) { tabs << db.GetString("tab"); }))
    return std::nullopt;
  return tabs;
}
