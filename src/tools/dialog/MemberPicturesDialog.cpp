/*
 * Shows the stored files of a genealogy in a table and runs add, delete and export on them. The
 * rows read from the store are kept in rows_ in the table's order, so a table row number is also
 * an index into rows_, and the selection is turned back into records that way. Adding and deleting
 * reload both together before the result is reported, while exporting leaves them alone. The tree
 * and the genealogy name must be set before the dialog is initialised, since the first load
 * happens there.
 */
#include "tools/dialog/MemberPicturesDialog.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <set>

#include "platform/dialog/FileChooser.h"
#include "platform/dialog/TemplateControls.h"
#include "store/TreeListData.h"
#include "tools/dialog/TextEditorSetup.h"

namespace {

DialogTemplate PicturesTemplate() {
  return tpl::Template(170, QStringLiteral("图形语音资料"), 420, 250,
                       {{CDialog9::kList, ControlKind::ListView, {}, 7, 7, 406, 210, 0},
                        tpl::Flat(CDialog9::kAdd, QStringLiteral("添加"), 20, 226),
                        tpl::Flat(CDialog9::kRefresh, QStringLiteral("刷新"), 85, 226),
                        tpl::Flat(CDialog9::kExport, QStringLiteral("导出"), 150, 226),
                        tpl::Flat(CDialog9::kExportByGeneration, QStringLiteral("世代导出"), 215, 226),
                        tpl::Flat(CDialog9::kDelete, QStringLiteral("删除"), 280, 226),
                        tpl::Flat(CDialog9::kClose, QStringLiteral("关闭"), 345, 226)});
}

}  // namespace

CDialog9::CDialog9(QWidget* parent) : CFeatureDialog(PicturesTemplate(), parent) {
  SetBackgroundColour(kToolsFace);
}

QTableWidget* CDialog9::List() const { return Item<QTableWidget>(kList); }

bool CDialog9::OnInitDialog() {
  QTableWidget* list = List();
  list->setColumnCount(4);
  // The fourth column has an empty heading and LoadList puts no item in it.
  list->setHorizontalHeaderLabels({QStringLiteral("族人世代"), QStringLiteral("族人名称"), QStringLiteral("资料名称"),
                                   QString()});
  const int widths[] = {150, 150, 250, 550};
  for (int i = 0; i < 4; ++i) list->setColumnWidth(i, widths[i]);
  list->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Several rows can be chosen at once; delete and export take them all.
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  LoadList();
  return true;
}

// Table and rows_ are emptied first, so without a tree both stay empty and still agree. A listing
// that yields no value is treated as an empty one.
void CDialog9::LoadList() {
  QTableWidget* list = List();
  list->setRowCount(0);
  rows_.clear();
  if (!m_pTreeList) return;
  rows_ = ListGenealogyPictures(*m_pTreeList, m_strGenealogy).value_or(std::vector<PictureRow>());
  list->setRowCount(static_cast<int>(rows_.size()));
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const QString cells[] = {QString::number(rows_[r].generation), rows_[r].name, rows_[r].fileName};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(Qt::AlignCenter);
      list->setItem(r, c, item);
    }
  }
}

namespace {

// The file a Missing result names: the first chosen row's.
QString FirstFileName(const std::vector<PictureRow>& rows) { return rows.empty() ? QString() : rows.front().fileName; }

}  // namespace

std::vector<PictureRow> CDialog9::ListedRows() const { return rows_; }

// The set puts the rows in table order whatever order they were clicked in: choosing row 5 and
// then row 2 gives 2, 5. FirstFileName relies on this, as it takes the front row for the topmost
// one. An index beyond rows_ is skipped.
std::vector<PictureRow> CDialog9::SelectedRows() const {
  std::set<int> selected;
  for (const QModelIndex& index : List()->selectionModel()->selectedRows()) selected.insert(index.row());
  std::vector<PictureRow> rows;
  for (int r : selected)
    if (r < static_cast<int>(rows_.size())) rows.push_back(rows_[r]);
  return rows;
}

// Gives up silently without a genealogy name, on a cancelled choice or when there was nothing to
// do. Any other result, failures included, reloads the list and is then reported with the bare
// file name.
void CDialog9::OnAdd() {
  if (m_strGenealogy.isEmpty()) return;
  const QString path = m_chooseFile
      ? m_chooseFile()
      : ChooseExistingFile(this, QString(), QStringLiteral("所有文件 (*.*)"));
  if (path.isEmpty()) return;
  const PictureResult result = AddMemberPicture(m_strGenealogy, m_strMemberName, path);
  if (result == PictureResult::NothingToDo) return;
  LoadList();
  ReportPictureResult(result, QStringLiteral("  添加成功   ！   "), QFileInfo(path).fileName());
}

void CDialog9::OnDelete() {
  // These are copies, so the report can still name the first chosen file after LoadList has
  // replaced rows_.
  const std::vector<PictureRow> rows = SelectedRows();
  const PictureResult result = DeleteMemberPictures(m_strGenealogy, rows);
  if (result == PictureResult::NothingToDo) return;
  LoadList();
  ReportPictureResult(result, QStringLiteral(" 删除成功 ！   "), FirstFileName(rows));
}

// Unlike add and delete, this passes every result on to the report, NothingToDo included.
void CDialog9::OnExport(bool byGeneration) {
  const std::vector<PictureRow> rows = SelectedRows();
  ReportPictureResult(ExportMemberPictures(m_strGenealogy, rows, byGeneration), QStringLiteral("导出成功！"),
                      FirstFileName(rows));
}

void CDialog9::OnCommand(int id) {
  switch (id) {
    case kAdd: OnAdd(); break;
    case kRefresh: LoadList(); break;
    case kDelete: OnDelete(); break;
    case kExport: OnExport(false); break;
    case kExportByGeneration: OnExport(true); break;
    default: break;
  }
}
