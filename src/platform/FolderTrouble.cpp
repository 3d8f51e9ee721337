#include "platform/FolderTrouble.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Less room than SQLite's shared-memory file takes (32 KiB) and a page or
// two to write: the disk is full for every purpose of the program.
constexpr unsigned long long kNoRoomBytes = 64 * 1024;

}  // namespace

FolderTrouble TroubleOfError(int error) {
  switch (error) {
    case EROFS:
    case EACCES:
    case EPERM:
      return FolderTrouble::ReadOnly;
    case ENOSPC:
    case EDQUOT:
      return FolderTrouble::DiskFull;
    case ENOLCK:
      return FolderTrouble::NoLocks;
    default:
      return FolderTrouble::None;
  }
}

FolderTrouble TroubleOfFolder(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder);
  struct statvfs disk {};
  if (::statvfs(name.constData(), &disk) != 0) return FolderTrouble::None;
  if ((disk.f_flag & ST_RDONLY) != 0) return FolderTrouble::ReadOnly;
  if (::access(name.constData(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
    return FolderTrouble::ReadOnly;
  if (static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < kNoRoomBytes) return FolderTrouble::DiskFull;
  return FolderTrouble::None;
}

QString FolderTroubleText(FolderTrouble trouble, const QString& folder) {
  const QString shown = QDir::toNativeSeparators(folder);
  switch (trouble) {
    case FolderTrouble::ReadOnly:
      return QStringLiteral("文件夹无法写入：%1\n族谱只能查看，不能修改。请给该文件夹写入权限，或把它复制到可以写入的磁盘上再打开。")
          .arg(shown);
    case FolderTrouble::DiskFull:
      return QStringLiteral("磁盘已满，无法写入文件夹：%1\n请删除不用的文件，腾出磁盘空间后再试。").arg(shown);
    case FolderTrouble::NoLocks:
      return QStringLiteral("文件夹所在的文件系统无法锁定数据库：%1\n请把该文件夹复制到本机磁盘上再打开。").arg(shown);
    case FolderTrouble::None:
      break;
  }
  return {};
}
