#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "store/YsLock.h"

// A text file of lines: appended to at its end, read whole on first use.
class BFilePhy {
 public:
  virtual ~BFilePhy() = default;
  virtual bool AppendLine(const char* bytes, qint64 length, int reserved = 0) = 0;
  virtual bool Append(const char* bytes, qint64 length, int reserved = 0) = 0;
  virtual bool ReadLine(int index, QByteArray& line) = 0;
  virtual int GetLineCount() = 0;
  virtual bool Close() = 0;
};

// A file of UTF-8 lines with CR LF line ends. The lines are loaded once, on the
// first read, and kept in memory; later appends do not change them. Lines of
// any length are read whole. Appends stop once the file holds kMaxFileBytes
// (checked before each write, so a file can end a little past it); such a
// refused append returns false with LastStatus() == Status::SizeLimit.
// Every operation holds the object's recursive lock.
class CFilePhy : public BFilePhy {
 public:
  static constexpr qint64 kMaxFileBytes = 20'000'000;

  enum class Status { Ok, OpenFailed, SizeLimit, WriteFailed, ReadFailed };

  // fileName: a path as the program names it (".\file\x" resolves against the
  // working folder). mode 0 opens an existing file only; any other mode
  // creates the file when it is missing. The file is never truncated on open.
  explicit CFilePhy(const QString& fileName, int mode = 0);
  ~CFilePhy() override;
  CFilePhy(const CFilePhy&) = delete;
  CFilePhy& operator=(const CFilePhy&) = delete;

  // Writes the bytes and CR LF at the end of the file.
  bool AppendLine(const char* bytes, qint64 length, int reserved = 0) override;
  // Writes the bytes alone at the end of the file.
  bool Append(const char* bytes, qint64 length, int reserved = 0) override;
  // The text as UTF-8 followed by CR LF.
  bool AppendLine(const QString& line);
  bool AppendLine(const QByteArray& utf8) { return AppendLine(utf8.constData(), utf8.size()); }
  bool AppendLine(const char* utf8) { return AppendLine(QByteArray(utf8)); }

  // Line `index` as UTF-8 without its line end; false when out of range or
  // when the file cannot be read.
  bool ReadLine(int index, QByteArray& line) override;
  bool ReadLine(int index, QString& line);
  int GetLineCount() override;
  // Closes the file when it is open.
  bool Close() override;

  // Opens the file (closing it first when open); truncate empties it.
  bool Open(bool truncate = false);
  // Reads every line of the file into memory (once).
  bool LoadLines();
  // Reads the whole file again in one read, in place of the lines kept, and
  // cuts it into lines at LF (a CR before it dropped): what the file holds
  // now, the appends since the first load included.
  bool ReloadLines();

  // The outcome of the last append, open or load.
  Status LastStatus() const { return status_; }
  QString FileName() const { return fileName_; }
  CYsLock& Lock() { return lock_; }

 private:
  bool Write(const char* bytes, qint64 length, bool lineEnd);
  bool ReadWhole(QByteArray& content);
  bool IsOpen() const { return file_ && isOpen_; }

  QString fileName_;
  std::unique_ptr<QFile> file_;
  CYsLock lock_;
  int mode_ = 0;
  bool isOpen_ = false;
  bool loaded_ = false;
  QStringList lines_;
  Status status_ = Status::Ok;
};

// Takes the file's lock and releases it again: true once no other holder
// keeps it.
bool TakeAndReleaseLock(CFilePhy& file);
