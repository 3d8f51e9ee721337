/*
 * Asks for one name; m_name changes only on confirmation, so after a cancel it still holds the
 * name passed in.
 */
#include "tools/dialog/TitleEntryDialog.h"

#include "platform/dialog/TemplateControls.h"

CTitleEntryDialog::CTitleEntryDialog(const QString& caption, const QString& name, QWidget* parent)
    : CFeatureDialog(tpl::Template(131, caption, 180, 62,
                                   {tpl::Text(QStringLiteral("名称："), 10, 12, 30, 8),
                                    tpl::Edit(kName, 42, 10, 128, 14), tpl::Flat(1, QStringLiteral("确定"), 30, 38),
                                    tpl::Flat(2, QStringLiteral("取消"), 100, 38)}),
                     parent),
      m_name(name) {
  SetDlgItemText(kName, name);
}

void CTitleEntryDialog::OnOK() {
  // Copied before the dialog ends because the caller reads m_name once DoModal returns.
  m_name = GetDlgItemText(kName);
  EndDialog(IDOK_RESULT);
}
