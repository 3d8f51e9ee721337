#pragma once
#include <QString>
#include <QStringList>

// Files a writer keeps locked (flock, exclusive) while it writes them, so
// that a clean-up by another copy of the program leaves them alone; the lock
// goes with the writer's process.

// Whether a writer holds the file's lock now; a missing file has none.
bool BeingWritten(const QString& path);

// A writer's hold on the folder it makes a temporary file in, from before
// the file is created until it is renamed into place or removed. Holds are
// shared: writers never wait for one another, only (briefly) for a sweep.
class FolderWriteHold {
 public:
  explicit FolderWriteHold(const QString& folder);
  ~FolderWriteHold();
  FolderWriteHold(const FolderWriteHold&) = delete;
  FolderWriteHold& operator=(const FolderWriteHold&) = delete;

 private:
  int fd_ = -1;
};

// Removes the hidden files of `folder` whose names match one of the
// wildcard patterns: the temporaries of writes a kill cut short. When a
// writer holds the folder now, nothing is removed (its temporary may be
// among them); the next start sweeps again.
void RemoveUnheldTemporaries(const QString& folder, const QStringList& patterns);

// The temporary a whole-file write makes beside `target` before renaming it
// over the target: hidden, ".<name>.XXXXXX" (a QTemporaryFile template).
QString HiddenTemporaryTemplate(const QString& target);
// The names such temporaries of files ending in `suffix` (".docx") take,
// with those of a library that writes through one more ".XXXXXX" of its own.
QStringList HiddenTemporaryPatterns(const QString& suffix);

// A copy written under its name plus ".partial" and renamed when whole (a
// backup): the copy a file name belongs to when it is such a partial copy
// or one of the files SQLite keeps beside one ("-wal", "-shm", "-journal"),
// else empty. Such files are unfinished: a clean-up removes them unless
// their writer holds them, and no file dialog offers them.
QString PartialCopyName(const QString& name);
inline QString PartialNameOf(const QString& name) { return name + QStringLiteral(".partial"); }
