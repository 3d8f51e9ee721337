/*
 * Looks up members by the typed name and generation and lists them in a read-only table, or
 * deletes the portrait of the member whose name is typed. Both buttons arrive in OnCommand, which
 * reads the fields afresh each time and works on the owner's tree, or on an empty one when none is
 * set.
 */
#include "tools/dialog/DialogChax.h"

#include <QHeaderView>
#include <QTableView>

#include "platform/dialog/TemplateControls.h"
#include "store/TreeListData.h"
#include "tools/MemberListModel.h"
#include "tools/MemberQuery.h"

using namespace tpl;

CDialogChax::CDialogChax(QWidget* parent)
    : CFeatureDialog(Template(242, "族人查询", 503, 311,
                              {Text("姓名", 18, 12, 17, 8), Edit(kName, 49, 9, 66, 14),
                               Text("世代", 128, 12, 17, 8), Edit(kGeneration, 158, 10, 51, 14),
                               Flat(kQuery, "查询", 227, 9), Flat(kDeletePicture, "删除族人图片", 302, 9)}),
                     parent),
      model_(new MemberListModel(MemberQueryTitles(), this)),
      table_(new QTableView(this)) {
  SetBackgroundColour(QColor(246, 246, 246));
  table_->setModel(model_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setDefaultSectionSize(100);
  table_->setGeometry(Units().ToPixels(15, 30, 460, 267));
}

void CDialogChax::OnCommand(int id) {
  // Opened without a genealogy the queries find nothing.
  CTreeListData none;
  const CTreeListData& tree = m_pTreeList ? *m_pTreeList : none;
  if (id == kQuery) {
    // A query without a result object leaves the earlier rows standing; an empty result clears the
    // table.
    if (std::optional<MemberQueryRows> rows =
            RunMemberQuery(tree, GetDlgItemText(kName), GetDlgItemText(kGeneration)))
      model_->SetRows(MemberListRows(rows->begin(), rows->end()));
  } else if (id == kDeletePicture) {
    // Goes by the name field, not by the row selected in the table.
    DeleteMemberPortrait(tree.GenealogyName(), GetDlgItemText(kName));
  }
}
