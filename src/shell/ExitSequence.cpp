#include "shell/ExitSequence.h"

#include <QDir>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"

bool EnsureFileFolder() {
  const QString folder = ResolvePath(QStringLiteral(".\\file"));
  if (QDir().mkpath(folder)) return true;
  ShowMessage(QStringLiteral("file 文件夹不存在， 家谱程序目录下请手工创建file 文件夹！"));
  return false;
}

bool RunExitSequence(const ExitSteps& steps) {
  if (!steps.confirm || steps.confirm() != IDOK) return false;
  if (steps.saveMemberPage) steps.saveMemberPage();
  // The spouse page is saved too, so an edited spouse is not lost on exit.
  if (steps.saveSpousePage) steps.saveSpousePage();
  if (steps.rememberSelectedMember) steps.rememberSelectedMember();
  EnsureFileFolder();
  if (steps.backupDatabase) steps.backupDatabase();
  return true;
}
