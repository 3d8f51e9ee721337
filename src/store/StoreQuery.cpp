#include "store/StoreQuery.h"

#include <QFileInfo>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"

bool ForEachRow(const QString& sql, const SqlArgs& args,
                const std::function<void(CQXDataBase&)>& onRow) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open(sql, args)) return false;
  for (; !db.Eof(); db.MoveNext()) onRow(db);
  return !db.ReadFailed();
}

std::optional<bool> HasRow(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection()) return std::nullopt;
  if (!db.Open(sql, args)) return std::nullopt;
  return !db.Eof();
}

QString LastValue(const QString& sql, const SqlArgs& args, const char* column) {
  CQXDataBase db;
  if (!db.Connection()) return {};
  if (!db.Open(sql, args)) return {};
  QString value;
  for (; !db.Eof(); db.MoveNext()) value = db.GetString(column);
  return db.ReadFailed() ? QString() : value;
}

void ShowUnreadableDatabase() {
  ShowMessage(QStringLiteral("数据库文件已损坏，无法打开：") + QFileInfo(DatabasePath()).fileName());
}
