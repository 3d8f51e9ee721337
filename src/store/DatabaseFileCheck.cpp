#include "store/DatabaseFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/DatabaseFileIdentity.h"
#include "store/ConnectionLocks.h"
#include "store/DatabaseSchema.h"
#include "store/ReadingConnection.h"

namespace {

// The first bytes and the size of a file, read through SQLite's own file
// layer: a file this process has open in a connection (under any spelling)
// is then shared with that connection, whose locks stay as they are, where a
// descriptor of our own would drop them all on its close.
bool ReadFileHead(const QString& path, QByteArray* head, qint64* size) {
  // SQLite's files beside the database are no database, and the shared
  // memory file's locks are not shared with a connection opened on it.
  if (RoleOfFile(path) == DatabaseFileRole::Companion) return false;
  sqlite3* db = nullptr;
  bool read = false;
  if (OpenSqliteConnection(path, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX) == SQLITE_OK) {
    sqlite3_file* file = nullptr;
    sqlite3_int64 bytes = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK && file &&
        file->pMethods && file->pMethods->xFileSize(file, &bytes) == SQLITE_OK) {
      *size = bytes;
      head->resize(static_cast<qsizetype>(std::min<sqlite3_int64>(bytes, 100)));
      read = head->isEmpty() ||
             file->pMethods->xRead(file, head->data(), static_cast<int>(head->size()), 0) == SQLITE_OK;
    }
  }
  sqlite3_close(db);
  return read;
}

}  // namespace

bool HasWholeDatabaseHeader(const QString& path) {
  QByteArray header;
  qint64 fileSize = 0;
  if (!ReadFileHead(path, &header, &fileSize)) return false;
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
      static_cast<qint64>(pageCount) * pageSize > fileSize)
    return false;
  return logPending || fileSize % pageSize == 0;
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

constexpr const char* kGenealogyTables[] = {"tre",     "info",    "wife",    "public",
                                            "bf",      "infocfg", "listinfo"};

// Runs a statement and hands each row to onRow: SQLITE_OK when every row
// was read, else the code of the failed prepare or step.
int ForEachResultRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK) {
    const int step = sqlite3_step(stmt);
    if (step == SQLITE_DONE) break;
    if (step != SQLITE_ROW) rc = step;
    else onRow(stmt);
  }
  sqlite3_finalize(stmt);
  return rc;
}

std::string FirstColumn(sqlite3_stmt* stmt) {
  const unsigned char* text = sqlite3_column_text(stmt, 0);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Runs "pragma integrity_check" or "pragma quick_check": SQLITE_OK when it
// ran, with *sound telling whether it answered the one row "ok"; else the
// code of the failed step.
int RunFileCheck(sqlite3* db, const char* pragma, bool* sound) {
  std::vector<std::string> rows;
  const int rc = ForEachResultRow(db, pragma, [&](sqlite3_stmt* stmt) {
    if (rows.size() < 2) rows.push_back(FirstColumn(stmt));
  });
  *sound = rc == SQLITE_OK && rows == std::vector<std::string>{"ok"};
  return rc;
}

bool PassesIntegrityCheck(sqlite3* db) {
  bool sound = false;
  return RunFileCheck(db, "pragma integrity_check", &sound) == SQLITE_OK && sound;
}

// The tables every genealogy file has had, older ones included (the format
// upgrades add the rest): a file without them belongs to another program.
constexpr const char* kMemberTables[] = {"tre", "info"};

// Reads the schema: SQLITE_OK with *count the number of member tables
// present, else the failed step's code.
int CountMemberTables(sqlite3* db, int* count) {
  std::set<std::string> names;
  const int rc = ForEachResultRow(
      db, "select lower(name) from sqlite_master where type in ('table','view')",
      [&](sqlite3_stmt* stmt) { names.insert(FirstColumn(stmt)); });
  *count = 0;
  for (const char* table : kMemberTables) *count += static_cast<int>(names.count(table));
  return rc;
}

DatabaseVerdict VerdictOf(int rc) {
  if (IsBusyCode(rc)) return DatabaseVerdict::Busy;
  if (IsDamageCode(rc)) return DatabaseVerdict::Damaged;
  return DatabaseVerdict::Unreadable;
}

// Every genealogy table is there with the columns the program reads.
bool HoldsGenealogyTables(sqlite3* db) {
  for (const char* table : kGenealogyTables) {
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
  if (OpenConnectionOnlyReading(path, &db, 0) != SQLITE_OK) {
    sqlite3_close(db);
    return false;
  }
  const bool ok = PassesIntegrityCheck(db) && HoldsGenealogyTables(db);
  sqlite3_close(db);
  return ok;
}

bool IsDamageCode(int rc) {
  return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB;
}

bool IsBusyCode(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

DatabaseVerdict InspectOpenedDatabase(sqlite3* db) {
  int tables = 0;
  if (const int rc = CountMemberTables(db, &tables); rc != SQLITE_OK) return VerdictOf(rc);
  if (tables != static_cast<int>(std::size(kMemberTables))) return DatabaseVerdict::Foreign;
  return DatabaseVerdict::Sound;
}

DatabaseVerdict QuickCheckDatabase(sqlite3* db) {
  bool sound = false;
  if (const int rc = RunFileCheck(db, "pragma quick_check", &sound); rc != SQLITE_OK)
    return VerdictOf(rc);
  return sound ? DatabaseVerdict::Sound : DatabaseVerdict::Damaged;
}

DatabaseVerdict QuickCheckDatabaseFile(const QString& path, int busyTimeoutMs) {
  sqlite3* db = nullptr;
  DatabaseVerdict verdict = DatabaseVerdict::Unreadable;
  if (OpenSqliteConnection(path, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX) == SQLITE_OK) {
    sqlite3_busy_timeout(db, busyTimeoutMs);
    verdict = QuickCheckDatabase(db);
  }
  sqlite3_close(db);
  return verdict;
}
