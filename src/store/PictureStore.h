#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "store/SqlValue.h"

// Pictures live inside the database as blobs of table listinfo (column fzip).
// Every operation works on the shared connection of the working folder's
// database; values are bound, the picture bytes always as the last parameter.

// The statement that stores a portrait row: genealogy, name, then the bytes.
inline constexpr char kInsertPortraitSql[] =
    "insert into listinfo values (?,?,'default.jpg','0',?);";

// Runs `sql` with `values` followed by the bytes of `filePath` as the last
// parameter. A file that cannot be read runs nothing. True when a row was written.
bool InsertPictureFromFile(const QString& sql, const SqlArgs& values, const QString& filePath);
// Stores `filePath` as the portrait ('default.jpg') of `name` in `genealogy`.
bool InsertPortraitFromFile(const QString& genealogy, const QString& name,
                            const QString& filePath);

// The blob of `column` in the first row of the query; nothing when the query
// fails or finds no row (an empty picture is an empty array, not nothing).
std::optional<QByteArray> ReadPictureBlob(const QString& sql, const SqlArgs& args,
                                          const char* column = "fzip");
// The portrait bytes of `name` in `genealogy`; nothing when there is none.
std::optional<QByteArray> ReadPortrait(const QString& genealogy, const QString& name);
// Writes the blob the query finds to `filePath` (replacing the file). When no
// row is found nothing is written and the result is false.
bool SavePictureBlobToFile(const QString& sql, const SqlArgs& args, const QString& filePath,
                           const char* column = "fzip");

// Writes `bytes` to `filePath`, replacing it whole or leaving it as it was.
bool WritePictureFile(const QByteArray& bytes, const QString& filePath);

// Runs a delete of picture rows, then compacts the file. Outside a transaction
// the delete has committed when it returns, so the compaction follows at once.
// Inside a caller's transaction the delete joins it and the compaction cannot
// run yet: call CompactDatabase() after the commit. True when the delete ran.
bool DeletePicturesAndCompact(const QString& sql, const SqlArgs& args);
// "vacuum" on the idle shared connection. False (nothing done) inside a
// transaction, while another statement is still running, or without a database.
bool CompactDatabase();
