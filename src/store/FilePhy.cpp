/*
 * Appends bytes to the end of a text file and serves its lines from a copy in memory. An append
 * opens the file when needed and leaves it open; a load reads through that handle or a temporary
 * read-only one, cuts the bytes into lines and closes the handle. The public operations nest, Open
 * calling Close and ReadLine calling LoadLines, which works because the shared lock is recursive.
 */
#include "store/FilePhy.h"

#include <utility>

#include "platform/WorkingFolder.h"

CFilePhy::CFilePhy(const QString& fileName, int mode)
    : fileName_(ResolvePath(fileName)), mode_(mode) {}

CFilePhy::~CFilePhy() { Close(); }

bool CFilePhy::Open(bool truncate) {
  CYsLockGuard guard(lock_);
  if (IsOpen()) Close();
  auto file = std::make_unique<QFile>(fileName_);
  QIODevice::OpenMode how = QIODevice::ReadWrite;
  if (mode_ == 0) how |= QIODevice::ExistingOnly;
  // file_ is set only after both steps succeed, so a failed open or resize leaves the object
  // closed and the local QFile releases its handle.
  if (!file->open(how) || (truncate && !file->resize(0))) {
    status_ = Status::OpenFailed;
    return false;
  }
  file_ = std::move(file);
  isOpen_ = true;
  status_ = Status::Ok;
  return true;
}

bool CFilePhy::Close() {
  CYsLockGuard guard(lock_);
  if (!IsOpen()) return true;
  file_->close();
  file_.reset();
  isOpen_ = false;
  return true;
}

namespace {

// The lines of a file's bytes: cut at LF, CR dropped wherever it stands, a
// last line without LF kept when it is not empty.
QStringList SplitFileLines(const QByteArray& content) {
  // "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives just "a". Bytes are decoded per whole
  // line, so a multi-byte character is not split.
  QStringList lines;
  QByteArray current;
  for (const char byte : content) {
    if (byte == '\r') continue;
    if (byte == '\n') {
      lines.append(QString::fromUtf8(current));
      current.clear();
      continue;
    }
    current.append(byte);
  }
  if (!current.isEmpty()) lines.append(QString::fromUtf8(current));
  return lines;
}

}  // namespace

// The caller must hold lock_, since this uses file_ without taking it.
bool CFilePhy::ReadWhole(QByteArray& content) {
  if (IsOpen()) {
    // Open for appending: read through the same handle.
    if (!file_->seek(0)) {
      status_ = Status::ReadFailed;
      return false;
    }
    content = file_->readAll();
    return true;
  }
  // Reading needs no write access: a read-only file loads as well.
  QFile file(fileName_);
  if (!file.open(QIODevice::ReadOnly)) {
    status_ = Status::OpenFailed;
    return false;
  }
  content = file.readAll();
  return true;
}

bool CFilePhy::LoadLines() {
  CYsLockGuard guard(lock_);
  if (loaded_) return true;
  return ReloadLines();
}

bool CFilePhy::ReloadLines() {
  CYsLockGuard guard(lock_);
  QByteArray content;
  if (!ReadWhole(content)) return false;
  lines_ = SplitFileLines(content);
  loaded_ = true;
  status_ = Status::Ok;
  // Closes the append handle as well; the next Write opens the file again.
  Close();
  return true;
}

bool TakeAndReleaseLock(CFilePhy& file) {
  CYsLockGuard guard(file.Lock());
  return true;
}

bool CFilePhy::Write(const char* bytes, qint64 length, bool lineEnd) {
  CYsLockGuard guard(lock_);
  if (!IsOpen() && !Open(false)) return false;
  if (file_->size() >= kMaxFileBytes) {
    status_ = Status::SizeLimit;
    return false;
  }
  // A null pointer is accepted with length 0, so AppendLine can write a bare line end.
  if (length < 0 || (length > 0 && !bytes)) {
    status_ = Status::WriteFailed;
    return false;
  }
  QByteArray data(bytes ? bytes : "", length);
  if (lineEnd) data.append("\r\n");
  // A freshly opened read-write file stands at position 0, so without the seek an append would
  // overwrite the beginning. The flush brings out a buffered write error before success is
  // reported.
  if (!file_->seek(file_->size()) || file_->write(data) != data.size() || !file_->flush()) {
    status_ = Status::WriteFailed;
    return false;
  }
  status_ = Status::Ok;
  return true;
}

bool CFilePhy::AppendLine(const char* bytes, qint64 length, int) {
  return Write(bytes, length, true);
}

bool CFilePhy::Append(const char* bytes, qint64 length, int) {
  return Write(bytes, length, false);
}

bool CFilePhy::AppendLine(const QString& line) { return AppendLine(line.toUtf8()); }

bool CFilePhy::ReadLine(int index, QString& line) {
  CYsLockGuard guard(lock_);
  if (!LoadLines()) return false;
  if (index < 0 || index >= lines_.size()) return false;
  line = lines_.at(index);
  return true;
}

bool CFilePhy::ReadLine(int index, QByteArray& line) {
  QString text;
  if (!ReadLine(index, text)) return false;
  // Bytes that were not valid UTF-8 come back as replacement characters, because the line has
  // passed through QString.
  line = text.toUtf8();
  return true;
}

// An empty file and a failed load both give 0; after a failed load LastStatus tells the reason.
int CFilePhy::GetLineCount() {
  CYsLockGuard guard(lock_);
  if (!LoadLines()) return 0;
  return static_cast<int>(lines_.size());
}
