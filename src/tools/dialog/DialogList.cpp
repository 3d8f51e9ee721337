/*
 * Shows members or spouses of a genealogy in one table and runs the page's commands on them.
 * OnCommand first refreshes m_genealogyName from the tree, then hands the work to the query,
 * clearing, checking and export functions. The queries and the data check replace the model's
 * rows, and the export and the member deletion work from whatever rows it holds at that moment.
 */
#include "tools/dialog/DialogList.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include "platform/dialog/TemplateControls.h"
#include "platform/MessageService.h"
#include "store/TreeListData.h"
#include "tools/MemberChecks.h"
#include "tools/MemberListModel.h"

using namespace tpl;

namespace {

DialogTemplate ListTemplate() {
  DialogTemplate t = Template(166, QString(), 502, 316,
                              {Flat(CDialogList::kQueryMembers, "查询族人", 9, 290),
                               Flat(CDialogList::kQuerySpouses, "查询配偶", 65, 290),
                               Text("统计", 135, 292, 17, 8), Edit(CDialogList::kCount, 155, 289, 27, 14),
                               Combo(CDialogList::kFieldChoice, 193, 290, 55, 64),
                               Flat(CDialogList::kClearField, "删除信息", 264, 287, 55),
                               Flat(CDialogList::kCheckData, "资料处理", 339, 287),
                               Flat(CDialogList::kExport, "导出资料", 409, 287)});
  return t;
}

}  // namespace

CDialogList::CDialogList(QWidget* parent)
    : CFeatureDialog(ListTemplate(), parent),
      model_(new MemberListModel(MemberListTitles(), this)),
      table_(new QTableView(this)) {
  SetBackgroundColour(QColor(246, 246, 246));
  // A page of the information form takes the size the form gives it.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(13 + 4);
  table_->horizontalHeader()->setDefaultSectionSize(100);
  table_->setColumnWidth(1, 200);
  table_->setGeometry(Units().ToPixels(7, 7, 478, 278));
  auto* combo = Item<QComboBox>(kFieldChoice);
  combo->setEditable(true);
  QStringList entries = ClearableFields();
  entries.sort();  // the box sorts its entries
  combo->addItems(entries);
  // Set after the list is filled, since adding to an empty box makes its first entry current and
  // would replace this text.
  combo->setEditText(QStringLiteral("兄弟"));
}

void CDialogList::SetTreeList(CTreeListData* tree) {
  m_pTreeList = tree;
  m_genealogyName = tree ? tree->GenealogyName() : QString();
}

void CDialogList::Query(bool spouses) {
  // Emptied before the query, so that a failed one doesn't leave the rows of the previous list on
  // show.
  model_->SetRows({});
  const std::optional<MemberListRows> rows =
      spouses ? QuerySpouseRows(m_genealogyName) : QueryMemberRows(m_genealogyName);
  if (!rows) return;
  SetDlgItemText(kCount, QString::number(rows->size()));
  model_->SetRows(*rows);
}

void CDialogList::DeleteSelectedMember() {
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  if (selected.isEmpty() || !m_pTreeList) return;
  const int row = selected.first().row();
  // Column 0 holds the member's name. The view shows the model directly, so its row number is also
  // the index into Rows(); a sorting proxy between them would break this and the erase below.
  const QString name = model_->Rows().at(row).at(0);
  CTreeListData& tree = *m_pTreeList;
  TreeItem* item = tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), name);
  if (!item) return;
  // DeleteMember takes no argument, so the member has to be the tree's selected item before the
  // call. If it returns false, the row stays in the table.
  tree.Tree().SelectItem(item);
  if (!tree.DeleteMember()) return;
  MemberListRows rows = model_->Rows();
  rows.erase(rows.begin() + row);
  model_->SetRows(std::move(rows));
}

void CDialogList::OnCommand(int id) {
  // The tree holds the open genealogy; a page without a tree keeps its name.
  if (m_pTreeList) m_genealogyName = m_pTreeList->GenealogyName();
  switch (id) {
    case kQueryMembers: Query(false); break;
    case kQuerySpouses: Query(true); break;
    case kClearField:
      ClearMemberField(m_genealogyName, GetDlgItemText(kFieldChoice), m_pTreeList,
                       ClearConfirmation());
      break;
    case kCheckData:
      // Unlike the queries, which go by name alone, the check works on the tree itself and so
      // needs one with a genealogy open.
      if (!m_pTreeList || m_genealogyName.isEmpty()) {
        ShowMessage(QStringLiteral("请新建或打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
      } else if (std::optional<MemberListRows> rows = CheckMemberData(*m_pTreeList)) {
        // Replaces the listed members, so a following export writes the check's rows; without a
        // result the table stays as it was.
        model_->SetRows(std::move(*rows));
      }
      break;
    case kExport: ExportMemberList(m_genealogyName, model_->Rows()); break;
    case kDeleteMember: DeleteSelectedMember(); break;
    default: break;
  }
}

void CDialogList::resizeEvent(QResizeEvent* event) {
  CFeatureDialog::resizeEvent(event);
  const int cx = width(), cy = height();
  // The right-hand group starts from three fifths of the width, the left-hand one is fixed. At a
  // width of 1000 x is 600, which puts the field box at 500 and the buttons at 590, 700 and 800.
  const int y = cy - 40, x = (cx / 5) * 3;
  const struct { int id; int x; } moves[] = {{kQueryMembers, 20}, {kQuerySpouses, 120},
                                             {kFieldChoice, x - 100}, {kClearField, x - 10},
                                             {kCheckData, x + 100}, {kExport, x + 200}, {kCount, 250}};
  for (const auto& m : moves)
    if (QWidget* w = GetDlgItem(m.id)) w->move(m.x, y);
  KeepRowApart({GetDlgItem(kFieldChoice), GetDlgItem(kClearField), GetDlgItem(kCheckData), GetDlgItem(kExport)}, cx);
  // The label has no id and is reached by its place in ListTemplate, where it is the third entry;
  // putting a control before it there would move the wrong one.
  if (QWidget* label = ControlAt(2)) label->move(220, cy - 38);
  // In pixels, unlike the constructor's dialog units. A height of 600 gives the table 555, just
  // above the row at 560; qMax keeps the height from going negative in a very low window.
  table_->setGeometry(0, 0, cx, qMax(0, cy - 45));
}
