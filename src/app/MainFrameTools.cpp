// The frame's links to the tools: the member statistics, the albums, the
// relations, the batch field update, the member pictures, the text window,
// and the page-index printing of the overview and chronicle tabs.
#include <QPointer>
#include <memory>

#include "app/FormTxt.h"
#include "app/InfoPage.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/CommandIds.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "tools/dialog/BatchUpdateDialog.h"
#include "tools/dialog/MemberPicturesDialog.h"
#include "tools/dialog/OverviewPage.h"
#include "tools/dialog/PictureAlbumDialog.h"
#include "tools/dialog/RelationsDialog.h"
#include "tools/dialog/StatisticsDialog.h"
#include "tools/dialog/TextWindow.h"
#include "tools/dialog/TitledTextsPage.h"

namespace {

const QString kPrintPageDialog = QStringLiteral("CDialogPrintPage");

}  // namespace

void CMainFrame::InstallToolDialogs() {
  RegisterDialog(QStringLiteral("CDialogStatistic"), [this](const LaunchRequest& request) {
    CDialogStatistic dialog(this);
    dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
    dialog.m_genealogyName = request.genealogyName.value_or(QString());
    dialog.DoModal();
  });
  RegisterDialog(QStringLiteral("CDialogRp"), [this](const LaunchRequest&) { CDialogRp(this).DoModal(); });
  RegisterDialog(QStringLiteral("CDialogJp"), [this](const LaunchRequest&) { CDialogJp(this).DoModal(); });
  RegisterDialog(QStringLiteral("CDialogRel"), [this](const LaunchRequest& request) {
    CDialogRel dialog(this);
    dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
    dialog.DoModal();
  });
  RegisterDialog(QStringLiteral("CDialogInfoModify"), [this](const LaunchRequest& request) {
    CDialogInfoModify dialog(this);
    dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
    dialog.DoModal();
    // The pages show the records the update changed, so a later save keeps the change.
    for (int index : {CFormTxt::kMemberPage, CFormTxt::kSpousePage})
      if (CInfoPage* page = form_->GetPage(index)) page->LoadSelection();
  });
  commands_.SetHandler(ID_MEMBER_PICTURES, [this] {
    CTreeListData& tree = tree_->TreeData();
    CDialog9 dialog(this);
    dialog.m_strGenealogy = tree.GenealogyName();
    const TreeItem* selected = tree.Tree().GetSelectedItem();
    dialog.m_strMemberName = selected ? tree.GetItemMemberName(selected->text) : QString();
    dialog.m_pTreeList = &tree;
    dialog.DoModal();
  });
  // One text window at a time: each opening starts a new, empty one.
  auto textWindow = std::make_shared<QPointer<CDialogRicheditInfo>>();
  commands_.SetHandler(ID_TEXT_WINDOW, [this, textWindow] {
    delete textWindow->data();
    *textWindow = new CDialogRicheditInfo(this);
    (*textWindow)->CreateModeless(this);
  });

  // The tabs' 打印输出 runs the page-index print dialog once one is registered.
  PagePrinting printing;
  printing.available = [this] { return commands_.HasDialog(kPrintPageDialog); };
  printing.run = [this](const QString& text, bool given) {
    LaunchRequest request;
    request.dialogClass = kPrintPageDialog;
    request.genealogyName = tree_->TreeData().GenealogyName();
    request.tree = &tree_->TreeData();
    if (given) request.givenText = text;
    commands_.RunDialog(request);
  };
  if (auto* overview = dynamic_cast<CDialogMsg*>(form_->GetPage(CFormTxt::kOverviewPage)))
    overview->m_printing = printing;
  if (auto* chronicle = dynamic_cast<CTitledTextsPage*>(form_->GetPage(CFormTxt::kChroniclePage)))
    chronicle->m_printing = printing;
}
