#include "platform/WriteFailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include "platform/FolderTrouble.h"

namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

}  // namespace

QString WriteFailureText(int error, const QString& path) {
  const QFileInfo target(path);
  const QString folder = target.absolutePath();
  switch (error) {
    case kWriteOntoDatabase:
      return QStringLiteral("无法创建输出文件，该文件是族谱数据库：%1\n请换一个文件名。").arg(Shown(path));
    case ENOSPC:
    case EDQUOT:
      return FolderTroubleText(FolderTrouble::DiskFull, folder);
    case EROFS:
    case EACCES:
    case EPERM:
      return QStringLiteral("文件夹无法写入：%1\n请给该文件夹写入权限，或把文件保存到可以写入的文件夹。").arg(Shown(folder));
    case ENOENT:
    case ENOTDIR:
      if (QFileInfo(folder).exists() && !QFileInfo(folder).isDir())
        return QStringLiteral("无法创建文件夹，该名称已是一个文件：%1\n请把该文件移走或改名后再试。").arg(Shown(folder));
      if (!QFileInfo(folder).isDir())
        return QStringLiteral("文件夹不存在：%1\n请先建立该文件夹，或把文件保存到已有的文件夹。").arg(Shown(folder));
      return QStringLiteral("该文件夹不能存放文件：%1\n请把文件保存到其他文件夹。").arg(Shown(folder));
    case EISDIR:
      return QStringLiteral("无法创建输出文件，该名称已是一个文件夹：%1\n请换一个文件名。").arg(Shown(path));
    case 0:
    case EBUSY:
    case ETXTBSY:
      return QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！");
    default:
      return QStringLiteral("无法写入文件：%1\n%2").arg(Shown(path), QString::fromLocal8Bit(std::strerror(error)));
  }
}

int ErrorOfFileDevice(const QFileDevice& file, int fallback) {
  switch (file.error()) {
    case QFileDevice::NoError:
      return 0;
    case QFileDevice::ResourceError:  // Qt's word for a full disk
      return ENOSPC;
    case QFileDevice::PermissionsError:
      return fallback != 0 ? fallback : EACCES;
    default:
      return fallback;
  }
}
