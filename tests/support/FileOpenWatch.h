#pragma once
#include <QString>
#include <QStringList>

// Watches files for being opened (inotify): whatever path reaches them, a
// symbolic link, a hard link or another spelling, an open is seen, as the
// watch is on the file itself. Missing files are not watched.
class FileOpenWatch {
 public:
  explicit FileOpenWatch(const QStringList& paths);
  ~FileOpenWatch();
  FileOpenWatch(const FileOpenWatch&) = delete;
  FileOpenWatch& operator=(const FileOpenWatch&) = delete;

  // The watched paths opened since the last call (each named once).
  QStringList Opened();

 private:
  int fd_ = -1;
  QStringList paths_;     // by watch descriptor's place
  QList<int> watches_;
};
