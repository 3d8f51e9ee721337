/*
 * Shows rows read for one genealogy in a list control. Opening the dialog styles the list, adds a
 * column per header and then fills the rows; m_strGenealogyName has to be set before that, because
 * the fill reads by it.
 */
#include "app/SpouseListDialog.h"

#include "app/ListCtrlCl.h"
#include "forms/SpouseListRows.h"
#include "platform/dialog/TemplateControls.h"

namespace {

DialogTemplate SpouseListTemplate() {
  return tpl::Template(
      214, QStringLiteral("配偶列表"), 522, 342,
      {ControlEntry{CDialogWifelist::kList, ControlKind::ListView, {}, 7, 0, 508, 315, 0},
       tpl::Flat(CDialogWifelist::kExit, QStringLiteral("退出"), 441, 321)});
}

}  // namespace

CDialogWifelist::CDialogWifelist(QWidget* parent) : CDialogBase(SpouseListTemplate(), parent) {
  SetBackgroundColour(QColor(246, 246, 246));
}

CListCtrlCl* CDialogWifelist::List() const { return Item<CListCtrlCl>(kList); }

bool CDialogWifelist::OnInitDialog() {
  CListCtrlCl* list = List();
  list->SetBkColor(QColor(246, 246, 246));
  list->SetRowHeight(13);
  list->SetHeaderHeight(1.1f);
  list->SetHeaderFontHW(15, 0);
  list->SetHeaderTextColor(QColor(0, 0, 255));
  list->SetTextColor(Qt::black);
  list->SetHeaderBkColor(246, 246, 246, 0);
  list->SetFontHW(13, 0);
  list->SetExtendedStyle(true, true);
  const QStringList headers = SpouseListHeaders();
  for (int i = 0; i < headers.size(); ++i) list->InsertColumn(i, headers.at(i), LVCFMT_CENTER, 100);
  FillList();
  return true;
}

void CDialogWifelist::FillList() {
  CListCtrlCl* list = List();
  // Cleared first, or a refresh would append the same rows again.
  list->DeleteAllItems();
  for (const QStringList& cells : ReadSpouseListRows(m_strGenealogyName)) {
    // value(0) gives an empty string for a row without cells, where at(0) would assert.
    const int row = list->InsertItem(list->GetItemCount(), cells.value(0));
    for (int column = 1; column < cells.size(); ++column) list->SetItemText(row, column, cells.at(column));
  }
}

void CDialogWifelist::OnCommand(int id) {
  // Only the refresh is handled here; other commands, such as the exit button's, go on to the base
  // class.
  if (id == kRefresh) {
    FillList();
    return;
  }
  CDialogBase::OnCommand(id);
}
