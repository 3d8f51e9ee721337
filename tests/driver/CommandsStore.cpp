#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "DriverCommand.h"
#include "platform/MessageService.h"
#include "store/DatabaseBackup.h"
#include "store/QXDataBase.h"
#include "platform/WorkingFolder.h"
#include "pageindex/NewFolderPrintKeys.h"

namespace {

bool CopyIfPresent(const QString& from, const QString& to) {
  if (!QFileInfo::exists(from)) return true;
  QFile::remove(to);
  return QFile::copy(from, to);
}

bool LinkIfPresent(const QString& target, const QString& link) {
  if (!QFileInfo::exists(target)) return true;
  QFile::remove(link);
  return QFile::link(QFileInfo(target).absoluteFilePath(), link);
}

// Makes the working folder as the program expects it.
int Init(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  QDir root(WorkingFolder());
  for (const char* sub : {"file", "res", "bmp", "tool"})
    if (!root.mkpath(QString::fromLatin1(sub))) return kDriverFailed;
  if (!CQXDataBase::CreateDatabase()) {
    PrintLine(QStringLiteral("cannot create ") + DatabasePath());
    return kDriverFailed;
  }
  QFile key(ResolvePath("key.ini"));
  if (!key.exists() && key.open(QIODevice::WriteOnly)) key.close();
  if (!WriteNewFolderPrintKeys()) {
    PrintLine(QStringLiteral("cannot write ") + ResolvePath("key.ini"));
    return kDriverFailed;
  }
  const QString source = QStringLiteral(CLANBOOK_SOURCE_DIR);
  const QString binary = QStringLiteral(CLANBOOK_BINARY_DIR);
  bool ok = true;
  // The shipped pictures (the default portrait, the pictures the dialogs
  // show); one the user replaced is kept.
  for (const QString& name :
       QDir(source + "/res").entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.gif")},
                                       QDir::Files))
    if (!QFileInfo::exists(ResolvePath("res/" + name)))
      ok &= CopyIfPresent(source + "/res/" + name, ResolvePath("res/" + name));
  // The Word templates the build makes from their XML sources.
  for (const QString& name : QDir(binary + "/res").entryList({QStringLiteral("temp*.docx")}, QDir::Files))
    ok &= CopyIfPresent(binary + "/res/" + name, ResolvePath("res/" + name));
  // The companion program is linked, not copied: a build with debug
  // information makes it megabytes, which every copy of the folder would
  // carry, and the link follows the program as it is built again.
  ok &= LinkIfPresent(binary + "/src/convert/Convert", ResolvePath("tool/Convert"));
  ok &= CopyIfPresent(source + "/data/cvt.dll", ResolvePath("tool/cvt.dll"));
  PrintLine(WorkingFolder());
  return ok ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("init", "init", Init);

// As the restore command, once FILE is chosen: its checks, the copy kept of
// the working database, the copy back and its messages.
int Restore(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  if (!RestoreChosenDatabase(context.args.at(0))) return kDriverFailed;
  ShowMessage(QStringLiteral(" 恢复成功 "));
  return kDriverOk;
}

DRIVER_COMMAND("restore", "restore FILE", Restore);

}  // namespace
