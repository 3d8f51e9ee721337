#pragma once
#include <QFile>
#include <QString>

#include "print/RecordingDevice.h"

// A call log kept in a file, so that another process can make the calls
// again: the book benchmarks replay a book's calls in a program that does
// nothing else. Numbers are stored in this machine's byte order. A call's
// units, pen, fill, font and colour are stored only when they differ from
// the last ones stored, so a book's calls take a few tens of bytes each.
// False when the file cannot be written whole.
bool WriteCallLog(const CallLog& log, const QString& path);

// The calls of a file written by WriteCallLog, one at a time, read from the
// file mapped into memory: a reader keeps one call, not the log.
class CallLogReader {
 public:
  explicit CallLogReader(const QString& path);
  // False when the file cannot be read or holds no call log.
  bool IsOpen() const { return data_ != nullptr; }
  // The next call, valid until the next one is read; null at the end, and
  // when the file is cut short or damaged (then Damaged() is true).
  const RecordedCall* Next();
  bool Damaged() const { return damaged_; }

 private:
  template <typename T>
  bool Take(T& value);
  bool TakeText(QString& text);
  // Marks the file damaged; false.
  bool Damage();

  QFile file_;
  const uchar* data_ = nullptr;
  qint64 size_ = 0;
  qint64 at_ = 0;
  bool damaged_ = false;
  RecordedCall call_;
  // The last of each stored only when it changes.
  Pen pen_;
  QColor fill_;
};
