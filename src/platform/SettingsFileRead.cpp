#include "platform/SettingsFileRead.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor whatever way the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

SettingsFileBytes ReadSettingsFile(const QString& path, qint64 maxBytes) {
  SettingsFileBytes result;
  const QByteArray name = QFile::encodeName(path);
  struct stat named {};
  if (::stat(name.constData(), &named) != 0) {
    result.state = errno == ENOENT || errno == ENOTDIR ? SettingsFileBytes::Missing : SettingsFileBytes::Unreadable;
    return result;
  }
  // Looked at before it is opened: opening a device or a FIFO may itself
  // wait or do something.
  if (!S_ISREG(named.st_mode)) {
    result.state = SettingsFileBytes::NotAFile;
    return result;
  }
  // Without waiting, should a FIFO have taken the name meanwhile; what was
  // opened is judged again by the descriptor.
  const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat opened {};
  if (file.get() < 0 || ::fstat(file.get(), &opened) != 0) {
    result.state = SettingsFileBytes::Unreadable;
    return result;
  }
  if (!S_ISREG(opened.st_mode)) {
    result.state = SettingsFileBytes::NotAFile;
    return result;
  }
  if (opened.st_size > maxBytes) {
    result.state = SettingsFileBytes::TooLarge;
    return result;
  }
  // Read to its end, but never past the limit (the file may grow meanwhile).
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.state = SettingsFileBytes::Unreadable;
      return result;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<qsizetype>(n));
    if (bytes.size() > maxBytes) {
      result.state = SettingsFileBytes::TooLarge;
      return result;
    }
  }
  result.state = SettingsFileBytes::Read;
  result.bytes = std::move(bytes);
  return result;
}

QString SettingsFileRefusal(SettingsFileBytes::State state, const QString& path) {
  const QString name = QFileInfo(path).fileName();
  switch (state) {
    case SettingsFileBytes::TooLarge: return QStringLiteral("配置文件过大，无法读取：") + name;
    case SettingsFileBytes::NotAFile: return QStringLiteral("配置文件不是普通文件，无法读取：") + name;
    default: return {};
  }
}
