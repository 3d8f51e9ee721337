#include "store/DatabaseFileCheck.h"

#include <QFile>
#include <sqlite3.h>

#include <set>
#include <string>

bool IsGenealogyDatabaseFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  static const QByteArray kHeader("SQLite format 3\0", 16);
  if (file.read(kHeader.size()) != kHeader) return false;
  file.close();

  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  std::set<std::string> tables;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "select name from sqlite_master where type='table'", -1, &stmt, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
      if (const unsigned char* name = sqlite3_column_text(stmt, 0))
        tables.insert(reinterpret_cast<const char*>(name));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  for (const char* required : {"tre", "info", "wife", "public", "bf", "infocfg", "listinfo"})
    if (!tables.count(required)) return false;
  return true;
}
