// The frame's links to the spouse page and the spouse list.
#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/PaneMessages.h"
#include "app/SpouseListDialog.h"
#include "app/SpousePage.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"

void CMainFrame::InstallSpousePages() {
  auto refreshBiography = [this] { biography_->RefreshBiography(); };
  if (auto* page = dynamic_cast<CDialogWife*>(form_->GetPage(CFormTxt::kSpousePage))) {
    connect(&messages_, &CPaneMessages::PageResetToSpousePage, page, &CDialogWife::OnPageReset,
            Qt::QueuedConnection);
    page->SetBiographyRefresh(refreshBiography);
  }
  // The command runs the page modally for the selected member, with the
  // tree and its lookup lists, so that it can store what is typed.
  SetSpouseDialog([this, refreshBiography](const QString& husband) {
    CDialogWife page(this);
    page.SetBiographyRefresh(refreshBiography);
    page.RunForMember(&tree_->TreeData(), husband);
    // The form's page shows what the run stored when it shows that member.
    auto* embedded = dynamic_cast<CDialogWife*>(form_->GetPage(CFormTxt::kSpousePage));
    if (embedded && embedded->Editor().m_strMemberName == husband) embedded->LoadSelection();
    return true;
  });
  RegisterDialog(QStringLiteral("CDialogWifelist"), [this](const LaunchRequest& request) {
    CDialogWifelist dialog(this);
    dialog.m_strGenealogyName = request.genealogyName.value_or(tree_->TreeData().GenealogyName());
    dialog.DoModal();
  });
}
