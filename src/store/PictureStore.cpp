#include "store/PictureStore.h"

#include <QFile>
#include <sqlite3.h>

#include "platform/DatabaseFileIdentity.h"
#include "platform/ReplacingFile.h"
#include "store/QXDataBase.h"

namespace {

// The shared connection can run "vacuum" only when no transaction is open and
// no other statement is part-way through its rows.
bool ConnectionIsIdle(sqlite3* db) {
  if (!db || !sqlite3_get_autocommit(db)) return false;
  for (sqlite3_stmt* s = sqlite3_next_stmt(db, nullptr); s; s = sqlite3_next_stmt(db, s))
    if (sqlite3_stmt_busy(s)) return false;
  return true;
}

}  // namespace

bool InsertPictureFromFile(const QString& sql, const SqlArgs& values, const QString& filePath) {
  const std::optional<QByteArray> bytes = ReadFileOtherThanDatabase(filePath);
  if (!bytes) return false;

  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return false;
  SqlArgs args = values;
  args.push_back(SqlValue::FromBlob(*bytes));
  return db.ExecSQL(sql, args) != 0;
}

bool InsertPortraitFromFile(const QString& genealogy, const QString& name,
                            const QString& filePath) {
  return InsertPictureFromFile(QString::fromLatin1(kInsertPortraitSql), {genealogy, name},
                               filePath);
}

std::optional<QByteArray> ReadPictureBlob(const QString& sql, const SqlArgs& args,
                                          const char* column) {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return std::nullopt;
  if (!db.Open(sql, args) || db.Eof()) return std::nullopt;
  return db.GetBlobValue(column);
}

namespace {

const char kPortraitSql[] =
    " select  bname, name, filename,  fzip  from  listinfo  where  bname=  ? "
    "and  name =? and filename = 'default.jpg'  ";

}  // namespace

std::optional<QByteArray> ReadPortrait(const QString& genealogy, const QString& name) {
  return ReadPictureBlob(QString::fromLatin1(kPortraitSql), {genealogy, name});
}

bool SavePictureBlobToFile(const QString& sql, const SqlArgs& args, const QString& filePath,
                           const char* column) {
  const std::optional<QByteArray> bytes = ReadPictureBlob(sql, args, column);
  return bytes && WritePictureFile(*bytes, filePath);
}

bool WritePictureFile(const QByteArray& bytes, const QString& filePath) {
  // Written whole or not at all: a half-written picture is never left behind.
  return ReplaceFileContents(filePath, bytes);
}

bool DeletePicturesAndCompact(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return false;
  if (!db.ExecSQL(sql, args)) return false;
  db.Close();
  CompactDatabase();
  return true;
}

bool CompactDatabase() {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return false;
  if (!ConnectionIsIdle(db.Handle())) return false;
  return sqlite3_exec(db.Handle(), "vacuum", nullptr, nullptr, nullptr) == SQLITE_OK;
}
