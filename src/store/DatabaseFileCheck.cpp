#include "store/DatabaseFileCheck.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <set>
#include <string>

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
