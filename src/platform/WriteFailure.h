#pragma once
#include <QString>

class QFileDevice;

// Why a file the program writes (a book, an export, a document, a picture,
// a backup) could not be made or written, in words naming the cause and the
// path, the same for every output: a folder that cannot be written, a disk
// without room, a folder that does not exist or takes no files, a folder or
// the database standing under the name, a file another program holds.

// The error a write is refused with, before any call, when its name is the
// working folder's database or a file SQLite keeps beside it.
constexpr int kWriteOntoDatabase = -1;

// The text for the error number of a failed call on `path` (the file meant,
// not a temporary); 0 for a failure without a number.
QString WriteFailureText(int error, const QString& path);
// The error number a Qt file's error stands for, `fallback` (errno of the
// call, when it is still known) where its kind tells none.
int ErrorOfFileDevice(const QFileDevice& file, int fallback);
