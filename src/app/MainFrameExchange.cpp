// The frame's links to the exchange: the member and spouse CSV lists, the
// spouse import, the picture export, the split and the merge dialog. Only
// 树形输出族人资料 has a menu entry; the others run by their ids.
#include "app/DialogJiapu.h"
#include "app/ExternalPrograms.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "exchange/GenealogySplit.h"
#include "exchange/MemberCsvExport.h"
#include "exchange/MemberCsvImport.h"
#include "exchange/PictureExport.h"
#include "exchange/dialog/DialogBfile.h"
#include "platform/MessageService.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"

namespace {

const QString kCsvFilter = QStringLiteral("文件(*.csv);;所有文件 (*.*)");

}  // namespace

void CMainFrame::InstallExchangeCommands() {
  auto exportCsv = [this](MemberCsvKind kind) {
    return [this, kind] { ExportMembersCsv(tree_->TreeData(), kind); };
  };
  commands_.SetHandler(ID_EXPORT_MEMBERS, exportCsv(MemberCsvKind::Members));
  commands_.SetHandler(ID_EXPORT_SPOUSES, exportCsv(MemberCsvKind::Spouses));
  commands_.SetHandler(ID_EXPORT_MEMBER_TREE, exportCsv(MemberCsvKind::MembersTreeOrder));
  // The member import command tests for an open genealogy and does no more.
  commands_.SetHandler(ID_IMPORT_MEMBERS, [this] { CheckGenealogyOpenForExchange(tree_->TreeData()); });
  commands_.SetHandler(ID_IMPORT_SPOUSES, [this] {
    CTreeListData& tree = tree_->TreeData();
    if (!CheckGenealogyOpenForExchange(tree)) return;
    const QString file = ChooseFileToOpen(this, kCsvFilter);
    if (file.isEmpty()) {
      ShowMessage(QStringLiteral("请选择族谱配偶文件！"), AppTitle());
      return;
    }
    ImportSpousesFromCsv(tree, file);
  });
  commands_.SetHandler(ID_EXPORT_PICTURES, [this] { ExportBranchPictures(tree_->TreeData()); });
  commands_.SetHandler(ID_SPLIT_GENEALOGY, [this] {
    SplitGenealogy(tree_->TreeData(), [this] {
      CDialogJiapu dialog(this);
      dialog.m_mode = 0;
      return dialog.DoModal() == IDOK;
    });
  });
  commands_.SetHandler(ID_MERGE_GENEALOGY, [this] {
    CDialogBfile dialog(this);
    dialog.m_chooseDatabase = [&dialog] {
      return ChooseFileToOpen(&dialog, QStringLiteral("文件(*.db);;所有文件 (*.*)"));
    };
    if (dialog.DoModal() != IDOK || !dialog.m_merged) return;
    FinishMergeCommand(dialog.Choice(), [this](const QString& genealogy) {
      CTreeListData& tree = tree_->TreeData();
      if (tree.OpenGenealogy(genealogy, tree.OpenOptions())) UpdateTitle();
    });
  });
}
