// The frame's link to the five-generation print manager 打印管理: the
// command without a menu entry opens it on the open genealogy and its
// generation range.
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "pageindex/dialog/DialogPrint2.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"

void CMainFrame::InstallFiveGenerationDialog() {
  RegisterDialog(QStringLiteral("CDialogPrint2"), [this](const LaunchRequest& request) {
    CTreeListData* data = request.tree ? request.tree : &tree_->TreeData();
    CDialogPrint2 dialog(request.genealogyName.value_or(data->GenealogyName()), request.lowestGeneration.value_or(0),
                         request.highestGeneration.value_or(0), this);
    dialog.DoModal();
  });
}
