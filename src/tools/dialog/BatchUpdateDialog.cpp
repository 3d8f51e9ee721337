/*
 * Collects a field name, an old text, a new text and the spouse choice, and passes them to
 * RunBatchFieldUpdate for the open tree. The owner must set m_pTreeList; without it the button
 * does nothing. OnOK runs the same update instead of closing, so several replacements can follow
 * one another.
 */
#include "tools/dialog/BatchUpdateDialog.h"

#include <QComboBox>

#include "platform/dialog/TemplateControls.h"
#include "store/PinyinOrder.h"
#include "store/TreeListData.h"
#include "tools/BatchFieldUpdate.h"
#include "tools/dialog/TextEditorSetup.h"

CDialogInfoModify::CDialogInfoModify(QWidget* parent)
    : CFeatureDialog(tpl::Template(296, QStringLiteral("资料修改"), 291, 145,
                                   {tpl::Check(kSpouse, QStringLiteral("更新配偶"), 30, 19, 48, 10),
                                    tpl::Text(QStringLiteral("更新字段："), 30, 48, 41, 8),
                                    tpl::Combo(kField, 85, 47, 150, 99),
                                    tpl::Text(QStringLiteral("原信息："), 30, 86, 33, 8),
                                    tpl::Edit(kOldText, 85, 83, 40, 14),
                                    tpl::Text(QStringLiteral("更新信息："), 153, 86, 41, 8),
                                    tpl::Edit(kNewText, 197, 83, 40, 14),
                                    tpl::Flat(kUpdate, QStringLiteral("更新信息"), 45, 119),
                                    tpl::Flat(kReturn, QStringLiteral("返回"), 198, 119)}),
                     parent) {
  SetBackgroundColour(kToolsFace);
}

bool CDialogInfoModify::OnInitDialog() {
  auto* field = Item<QComboBox>(kField);
  field->setEditable(true);
  // Text confirmed with Enter would otherwise join the list and then pass for a field name in
  // OnClickedUpdate.
  field->setInsertPolicy(QComboBox::NoInsert);
  // The box keeps its list sorted, as the genealogy list sorts names.
  field->addItems(SortedByPinyin(BatchFieldNames()));
  field->setCurrentIndex(0);
  return true;
}

void CDialogInfoModify::OnClickedUpdate() {
  if (!m_pTreeList) return;
  // The update uses the selected list entry; a typed text of the user's own
  // names no field and changes nothing.
  const auto* field = Item<QComboBox>(kField);
  // Typing can leave currentIndex on the entry chosen before, so the index alone proves nothing;
  // the shown text must also equal that entry, or an empty name is passed.
  const QString name = field->currentIndex() >= 0 && field->currentText() == field->itemText(field->currentIndex())
                           ? field->currentText()
                           : QString();
  RunBatchFieldUpdate(*m_pTreeList, name, GetDlgItemText(kOldText), GetDlgItemText(kNewText),
                      IsDlgButtonChecked(kSpouse));
}
