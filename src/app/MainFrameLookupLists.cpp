// The frame's links to the word-list editors, the generation names and the
// member query (信息管理 and 查阅家谱).
#include "app/ConfirmationDialogs.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "tools/dialog/DialogChax.h"
#include "tools/dialog/DialogLookup.h"
#include "tools/dialog/GenerationNameDialogs.h"

void CMainFrame::InstallLookupListDialogs() {
  const struct {
    const char* dialogClass;
    const char* code;
  } lists[] = {{"CDialogGuan", "guan"},         {"CDialogMarry", "marry"}, {"CDialogStudy", "study"},
               {"CDialogListnum", "listnum"},   {"CDialogMarrylist", "wifelist"},
               {"CDialogWord", "word"},         {"CDialogGene", "gene"}};
  for (const auto& list : lists) {
    const QString code = QString::fromLatin1(list.code);
    RegisterDialog(QString::fromLatin1(list.dialogClass), [this, code](const LaunchRequest& request) {
      CDialogLookup dialog(code, this);
      dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
      dialog.m_genealogyName = request.genealogyName.value_or(dialog.m_pTreeList->GenealogyName());
      dialog.DoModal();
    });
  }
  RegisterDialog(QStringLiteral("CDialogBf"), [this](const LaunchRequest& request) {
    CDialogBf dialog(this);
    dialog.m_pTreeList = &tree_->TreeData();
    dialog.m_genealogyName = request.genealogyName.value_or(dialog.m_pTreeList->GenealogyName());
    dialog.m_confirmUpdate = [&dialog] {
      CDialog28 confirm(&dialog);
      return confirm.DoModal() != 2;  // 取消
    };
    dialog.DoModal();
  });
  RegisterDialog(QStringLiteral("CDialogBfd"), [this](const LaunchRequest& request) {
    CDialogBfd dialog(this);
    dialog.m_genealogyName = request.genealogyName.value_or(tree_->TreeData().GenealogyName());
    dialog.DoModal();
  });
  RegisterDialog(QStringLiteral("CDialogChax"), [this](const LaunchRequest& request) {
    CDialogChax dialog(this);
    dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
    dialog.DoModal();
  });
}
