// The frame's database copies (数据备份 and the hidden restore) and its
// copy of the member tree's add-spouse command.

#include "shell/CommandIds.h"
#include "store/DatabaseBackup.h"
#include "app/ExternalPrograms.h"
#include "app/FormWife.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/GenealogyCommands.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

void CMainFrame::OnBackupDatabase() {
  if (QString failure; BackupDatabase(nullptr, BackupKind::Routine, QDateTime::currentDateTime(), &failure))
    ShowMessage(QStringLiteral(" 备份成功 ， 备份文件保存到file目录 "));
  else
    ShowBackupFailure(failure);
}

void CMainFrame::OnRestoreDatabase() {
  const QString chosen =
      ChooseFileToOpen(this, QStringLiteral("数据库文件(*.*);;所有文件 (*.*)"));
  if (!RestoreChosenDatabase(chosen)) return;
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
