#include "store/DatabaseFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <cctype>
#include <set>
#include <string>

#include "store/DatabaseSchema.h"

bool HasWholeDatabaseHeader(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = file.read(100);
  static const QByteArray kMagic("SQLite format 3\0", 16);
  if (header.size() < 100 || !header.startsWith(kMagic)) return false;
  auto byte = [&](int i) { return static_cast<quint32>(static_cast<unsigned char>(header[i])); };
  quint32 pageSize = byte(16) << 8 | byte(17);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
  const quint32 pageCount = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
  const quint32 changeCounter = byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27);
  const quint32 validFor = byte(92) << 24 | byte(93) << 16 | byte(94) << 8 | byte(95);
  // The page count is trustworthy only when it was written with the file's
  // last change (older writers left it stale), and when no write-ahead log
  // holds pages a checkpoint may be copying back right now.
  const bool logPending = QFileInfo(path + QStringLiteral("-wal")).size() > 0;
  if (!logPending && pageCount != 0 && validFor == changeCounter &&
      static_cast<qint64>(pageCount) * pageSize > file.size())
    return false;
  return logPending || file.size() % pageSize == 0;
}

namespace {

// Columns that older files lack: the format upgrades add them.
bool AddedByUpgrades(const std::string& table, const std::string& column) {
  return (table == "info" && (column == "statistic" || column == "son2")) ||
         (table == "infocfg" && (column == "tab" || column == "cfgname"));
}

std::set<std::string> LowerColumnsOf(sqlite3* db, const char* table) {
  std::set<std::string> columns;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "select lower(name) from pragma_table_info(?)", -1, &stmt, nullptr) ==
      SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      if (const unsigned char* name = sqlite3_column_text(stmt, 0))
        columns.insert(reinterpret_cast<const char*>(name));
  }
  sqlite3_finalize(stmt);
  return columns;
}

// "pragma integrity_check" answers one row "ok" for a sound file.
bool PassesIntegrityCheck(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(db, "pragma integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW;
  if (ok) {
    const unsigned char* first = sqlite3_column_text(stmt, 0);
    ok = first && std::string(reinterpret_cast<const char*>(first)) == "ok" &&
         sqlite3_step(stmt) == SQLITE_DONE;
  }
  sqlite3_finalize(stmt);
  return ok;
}

// Every genealogy table is there with the columns the program reads.
bool HoldsGenealogyTables(sqlite3* db) {
  for (const char* table : {"tre", "info", "wife", "public", "bf", "infocfg", "listinfo"}) {
    const std::set<std::string> present = LowerColumnsOf(db, table);
    if (present.empty()) return false;
    for (std::string column : SchemaColumnNames(table)) {
      for (char& ch : column) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (!present.count(column) && !AddedByUpgrades(table, column)) return false;
    }
  }
  return true;
}

}  // namespace

bool IsGenealogyDatabaseFile(const QString& path) {
  if (!HasWholeDatabaseHeader(path)) return false;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  const bool ok = PassesIntegrityCheck(db) && HoldsGenealogyTables(db);
  sqlite3_close(db);
  return ok;
}
