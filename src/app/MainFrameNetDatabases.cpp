// The frame's links to the two network database dialogs (commands 33088 and
// 33096).
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "exchange/dialog/DialogInternet.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"

void CMainFrame::InstallNetworkDatabaseDialogs() {
  RegisterDialog(QStringLiteral("CDialogInternet_1"), [this](const LaunchRequest& request) {
    CDialogInternet_1 dialog(this);
    dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
    dialog.DoModal();
  });
  RegisterDialog(QStringLiteral("CDialogInternet_2"), [this](const LaunchRequest& request) {
    CDialogInternet_2 dialog(this);
    dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
    dialog.m_onDownloaded = [this] { UpdateTitle(); };
    dialog.DoModal();
  });
}
