#include "app/MemberListTab.h"

#include <QItemSelectionModel>
#include <QTableView>
#include <QUrl>

#include "app/SafeDocumentOpen.h"
#include "app/UrlOpener.h"
#include "tools/MemberListModel.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

CMemberListTab::CMemberListTab(QWidget* parent) : CDialogList(parent) {
  connect(Table(), &QTableView::doubleClicked, this, [this] {
    const QModelIndexList selected = Table()->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    const QStringList row = Model().Rows().at(selected.first().row());
    OpenStoredPicture(row.value(0), row.value(2), row.value(1));
  });
}

void CMemberListTab::OnCommand(int id) {
  if (id != kOpenTextOutput) return CDialogList::OnCommand(id);
  const QString prefix = m_pTreeList ? m_pTreeList->m_strFolderPrefix : QStringLiteral(".\\");
  OpenExternalUrl(QUrl::fromLocalFile(
      JoinInside(ResolvePath(prefix), QStringLiteral("家谱输出.txt"))));
}
