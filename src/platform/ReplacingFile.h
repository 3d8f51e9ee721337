#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QFile;
class QIODevice;
class FolderWriteHold;

// How every output of the program is written: a whole file that replaces
// whatever stood under its name.
//
// The bytes go into a new file beside the name (same folder, so that the
// rename below stays on one file system), created exclusively under a
// random hidden name (".<name>.XXXXXX"): nothing can have been linked
// there beforehand. Once complete it is renamed over the name. So whatever
// stood there -- an older output, a symbolic link to the database or to a
// file anywhere else -- is replaced as a name, never written through: the
// link's target is left as it was. A write that fails or is abandoned
// leaves the name as it was and removes its temporary.
//
// The working folder's database and the files SQLite keeps beside it are
// never replaced, whatever the name they are reached by: such a target is
// refused before anything is written.
class ReplacingFile {
 public:
  // A synced file reaches the disk before it takes the name (settings,
  // documents); a working copy read back at once need not.
  enum class Sync { ToDisk, No };
  explicit ReplacingFile(const QString& target, Sync sync = Sync::ToDisk);
  // Removes the temporary unless committed.
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Makes the temporary (the folder must exist). False when the target may
  // not be replaced or the temporary cannot be made.
  bool Open();
  // The temporary as a device, for writers that stream (image encoders,
  // PDF surfaces); null before Open.
  QIODevice* Device();
  // The temporary's path, for a library that writes a file by its name
  // (and may replace the temporary with a file of its own).
  QString TemporaryPath() const;
  // Writes the bytes at the end; a short write fails the whole file.
  bool Write(const QByteArray& bytes);
  // Closes the temporary and renames it over the target, with the
  // permissions of the file it replaces (a new output, or one replacing a
  // link: readable by all, writable by its owner). False, with the target
  // unchanged, when anything of the file failed.
  bool Commit();
  // Drops the temporary; the target is left as it was.
  void Cancel();
  // Whether a write has failed (the rest is not written).
  bool Failed() const { return failed_; }
  // Why Open, a write or Commit failed, naming the cause and the path
  // (platform/WriteFailure.h); empty while nothing failed.
  QString Trouble() const;

  const QString& Target() const { return target_; }

 private:
  // The error number of the temporary's last failed call.
  int ErrorOfFile() const;
  // Marks the file failed for `error`, the first error kept.
  void Fail(int error);

  QString target_;
  QString temporary_;
  std::unique_ptr<FolderWriteHold> hold_;
  std::unique_ptr<QFile> file_;
  Sync sync_;
  unsigned permissions_ = 0644;
  bool failed_ = false;
  int error_ = 0;  // errno of the first failed call (or kWriteOntoDatabase)
};

// The whole of `bytes` under `target`, written as above.
bool ReplaceFileContents(const QString& target, const QByteArray& bytes,
                         ReplacingFile::Sync sync = ReplacingFile::Sync::ToDisk);

// The same with its folder made when missing: empty when written, else why
// not, the cause and the path named (platform/WriteFailure.h).
QString WriteWholeFile(const QString& target, const QByteArray& bytes);

// Whether `target`, as a name (a link at it is not followed), is the
// working folder's database or one of SQLite's files beside it: no output
// may replace it.
bool IsDatabaseName(const QString& target);

// The names the temporaries of ReplacingFile take in a folder (with those
// of a library writing through one more ".XXXXXX" of its own), for the
// start-up sweep of writes a kill cut short.
QStringList ReplacingTemporaryPatterns();
