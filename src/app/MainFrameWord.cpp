// The frame's links to the Word and text output dialogs: 统谱家谱打印输出
// (家谱世系图 and the modes no menu shows) and 家谱资料打印 (树形排列格式, and
// 普通家谱格式 for the command that arrives without a menu entry).
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "word/dialog/DialogPrint.h"
#include "word/dialog/DialogPrintInfo.h"

void CMainFrame::InstallWordOutputDialogs() {
  RegisterDialog(QStringLiteral("CDialogPrint"), [this](const LaunchRequest& request) {
    CTreeListData* data = request.tree ? request.tree : &tree_->TreeData();
    CDialogPrint dialog(*data, request.styleCode.value_or(0), request.title.value_or(QString()), this);
    dialog.DoModal();
  });
  RegisterDialog(QStringLiteral("CDialogPrintInfo"), [this](const LaunchRequest& request) {
    CTreeListData* data = request.tree ? request.tree : &tree_->TreeData();
    CDialogPrintInfo dialog(*data, request.genealogyName.value_or(data->GenealogyName()), request.styleCode.value_or(0),
                            request.title.value_or(QString()), request.lowestGeneration.value_or(0),
                            request.highestGeneration.value_or(0), this);
    dialog.DoModal();
  });
}
