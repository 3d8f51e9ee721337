// The main frame's commands that do more than open a dialog: the genealogy
// commands, its copies of the member tree's commands, the companion program
// and the help file.
#include <QFileInfo>
#include <QUrl>

#include "shell/CommandIds.h"
#include "app/ConfirmationDialogs.h"
#include "app/DialogTree.h"
#include "app/ExternalPrograms.h"
#include "app/FormTxt.h"
#include "app/GenealogyDialogs.h"
#include "shell/GenealogyCommands.h"
#include "app/InfoPage.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "platform/MessageService.h"
#include "app/SafeDocumentOpen.h"
#include "store/TreeListData.h"
#include "app/UrlOpener.h"
#include "platform/WorkingFolder.h"

namespace {

// Both paths are relative and are resolved by ResolvePath when the command runs, not at start-up.
const QString kHelpFile = QStringLiteral(".\\帮助文档\\app.chm");
const QString kConverter = QStringLiteral(".\\tool\\Convert");

}  // namespace

// The handlers go straight into the frame's table without a refresh, which the constructor makes
// up for at its end. They read tree_ when they run.
void CMainFrame::InstallFrameCommands() {
  commands_.SetHandler(ID_NEW_GENEALOGY, [this] { OnNewGenealogy(); });
  commands_.SetHandler(ID_OPEN_GENEALOGY, [this] { OnOpenGenealogy(); });
  commands_.SetHandler(ID_RENAME_GENEALOGY, [this] { OnRenameGenealogy(); });
  commands_.SetHandler(ID_EXPAND_GENEALOGY, [this] { OnExpandGenealogy(); });
  commands_.SetHandler(ID_COLLAPSE_GENERATION, [this] { OnCollapseGeneration(); });
  commands_.SetHandler(ID_OPEN_TREE_FILE, [this] { OnOpenTreeFile(); });
  commands_.SetHandler(ID_TREE_DISPLAY_SETTINGS, [this] { OnTreeDisplaySettings(); });
  commands_.SetHandler(ID_START_CONVERTER, [this] { OnStartConverter(); });
  commands_.SetHandler(ID_HELP_FINDER, [this] { OnHelp(); });
  commands_.SetHandler(ID_BACKUP_DATABASE, [this] { OnBackupDatabase(); });
  commands_.SetHandler(ID_RESTORE_DATABASE, [this] { OnRestoreDatabase(); });
  commands_.SetHandler(ID_IMPORT_PICTURES, [this] { tree_->TreeData().ImportMemberPictures(); });
}

bool CMainFrame::AskDatabasePassword() { return tree_->TreeData().AskDatabasePassword(); }

// Each stage can end the command: the password, the dialog, then the creation itself. The caption
// changes only when the creation reports success.
void CMainFrame::OnNewGenealogy() {
  if (!AskDatabasePassword()) return;
  CTreeListData& tree = tree_->TreeData();
  CNewTab dialog(this);
  dialog.m_tree = &tree;
  if (dialog.DoModal() != IDOK) return;
  if (tree.CreateGenealogy(dialog.m_name)) UpdateTitle();
}

void CMainFrame::OnOpenGenealogy() {
  if (!AskDatabasePassword()) return;
  CDialogOp dialog(this);
  if (dialog.DoModal() != IDOK) return;
  // The dialog's answers are copied into a plain choice, so the open or delete logic does not
  // depend on the dialog class.
  GenealogyOpenChoice choice;
  choice.name = dialog.m_name;
  choice.remove = dialog.m_delete;
  choice.options.m_nHideGeneration = dialog.m_hideGeneration;
  choice.options.m_nRightToLeft = dialog.m_rightToLeft;
  choice.options.m_nHideHeirs = dialog.m_hideHeirs;
  choice.options.m_nUtf8 = dialog.m_utf8;
  choice.options.m_nHideWomen = dialog.m_hideWomen;
  choice.options.m_nHideCounted = dialog.m_hideCounted;
  choice.options.m_nSimpleLoad = dialog.m_simpleLoad;
  choice.options.m_nQuickLoad = dialog.m_quickLoad;
  GenealogyOpenSteps steps;
  // The confirmation is a callback, so the box appears only if the logic asks for it. Any answer
  // other than cancel counts as consent.
  steps.confirmDelete = [this] { return CDialog16(this).DoModal() != IDCANCEL; };
  steps.showGenerationBox = [this](bool shown) {
    if (CInfoPage* memberPage = form_->GetPage(CFormTxt::kMemberPage)) memberPage->ShowGenerationBox(shown);
  };
  // Other results, such as a deletion or a failed opening, leave the caption alone.
  if (OpenOrDeleteGenealogy(tree_->TreeData(), choice, steps) == GenealogyOpenResult::Opened)
    UpdateTitle();
}

void CMainFrame::OnRenameGenealogy() {
  if (!AskDatabasePassword()) return;
  CTreeListData& tree = tree_->TreeData();
  CDlgC1 dialog(this);
  dialog.m_tree = &tree;
  if (dialog.DoModal() != IDOK) return;
  // Both names come from the dialog, and the confirmation is again passed as a callback that
  // treats only cancel as a refusal.
  RenameGenealogyChecked(tree, dialog.m_oldName, dialog.m_newName,
                         [this] { return CDlg11(this).DoModal() != IDCANCEL; });
}

void CMainFrame::OnExpandGenealogy() {
  CTreeListData& tree = tree_->TreeData();
  TreeItem* item = tree.Tree().GetSelectedItem();
  // With nothing selected the root stands in, so the whole tree is expanded.
  tree.ExpandBranch(item ? item : tree.Tree().GetRootItem());
}

void CMainFrame::OnCollapseGeneration() {
  CTreeListData& tree = tree_->TreeData();
  const QString text = tree.Tree().GetItemText(tree.Tree().GetSelectedItem());
  // The generation is worked out from the label: the item's text gives the member's name, and the
  // name gives the generation.
  int gene = tree.GetMemberGene(tree.GetItemMemberName(text));
  TreeItem* root = tree.Tree().GetRootItem();
  // Expanding from the root first gives the collapse the same starting point whatever branches the
  // user had closed before. With the order swapped, the expansion would undo the collapse.
  tree.ExpandBranch(root);
  tree.CollapseGeneration(root, &gene);
}

void CMainFrame::OnOpenTreeFile() { OpenSelectedItemFile(tree_->TreeData()); }

void CMainFrame::OnTreeDisplaySettings() {
  CTreeListData& tree = tree_->TreeData();
  CDialogTree dialog(this);
  dialog.m_showDetails = tree.ShowsDetails();
  if (dialog.DoModal() != IDOK) return;
  tree.SetShowDetails(dialog.m_showDetails);
  // The tree on screen is not rebuilt here, so the message asks the user to open the genealogy
  // again. Cancelling the dialog changes nothing and shows no message.
  ShowMessage(QStringLiteral("请重新打开家谱"));
}

void CMainFrame::OnStartConverter() {
  const QString program = ResolvePath(kConverter);
  // The start is tried only when the file exists and may be executed; a missing file and a failed
  // start lead to the same message. The program's own folder is passed along with its path.
  if (!QFileInfo(program).isExecutable() ||
      !StartDetachedProgram(program, QFileInfo(program).absolutePath()))
    ShowMessage(QStringLiteral("干支年管理程序无法启动：tool/Convert"));
}

void CMainFrame::OnHelp() {
  const QString path = ResolvePath(kHelpFile);
  // A folder of that name does not count as the help file.
  if (!QFileInfo(path).isFile()) {
    ShowMessage(QStringLiteral("找不到帮助文件 帮助文档\\app.chm ！"));
    return;
  }
  // fromLocalFile builds a proper file URL from the path, including its Chinese folder name;
  // parsing the plain path as a URL could misread a drive letter as a scheme.
  OpenExternalUrl(QUrl::fromLocalFile(path));
}
