// The frame's database copies (数据备份 and the hidden restore) and its
// copy of the member tree's add-spouse command.
#include <QFileInfo>

#include "shell/CommandIds.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseFileCheck.h"
#include "app/ExternalPrograms.h"
#include "app/FormWife.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/GenealogyCommands.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "platform/WorkingFolder.h"

void CMainFrame::OnBackupDatabase() {
  if (BackupDatabase(nullptr, BackupKind::Routine))
    ShowMessage(QStringLiteral(" 备份成功 ， 备份文件保存到file目录 "));
  else
    ShowMessage(QStringLiteral("备份失败，操作已取消！"));
}

void CMainFrame::OnRestoreDatabase() {
  const QString chosen =
      ChooseFileToOpen(this, QStringLiteral("数据库文件(*.*);;所有文件 (*.*)"));
  if (chosen.isEmpty()) return;
  if (QFileInfo(chosen).canonicalFilePath() == QFileInfo(DatabasePath()).canonicalFilePath()) {
    ShowMessage(QStringLiteral("所选文件就是当前数据库，无需恢复！"));
    return;
  }
  if (!IsGenealogyDatabaseFile(chosen)) {
    ShowMessage(QStringLiteral("所选文件不是家谱数据库！"));
    return;
  }
  // The database as it is now stays in a copy that no later copy replaces.
  if (!BackupDatabase(nullptr, BackupKind::BeforeDestructive)) {
    ShowMessage(QStringLiteral("备份失败，操作已取消！"));
    return;
  }
  if (!RestoreDatabase(chosen)) {
    ShowMessage(QStringLiteral("保存失败，数据未改变！"));
    return;
  }
  ReloadAfterRestore();
  ShowMessage(QStringLiteral(" 恢复成功 "));
}

void CMainFrame::ReloadAfterRestore() {
  if (ReloadGenealogyAfterRestore(tree_->TreeData()) == RestoredGenealogy::Closed)
    biography_->RefreshBiography();
  UpdateTitle();
}

void CMainFrame::OnAddSpouse() { tree_->TreeData().OnAddSpouse(); }

void CMainFrame::SetSpouseDialog(std::function<bool(const QString&)> dialog) {
  if (tree_->SetSpouseDialog(std::move(dialog)))
    commands_.SetHandler(ID_ADD_SPOUSE, [this] { OnAddSpouse(); });
  else
    commands_.RemoveHandler(ID_ADD_SPOUSE);
  UpdateCommandUI();
}
