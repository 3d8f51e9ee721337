#include "app/ConfigurationDialogs.h"

#include <QComboBox>

#include "platform/MessageService.h"
#include "store/NamedConfigurations.h"
#include "platform/dialog/TemplateControls.h"

using namespace tpl;

CDialogCfgSave::CDialogCfgSave(QWidget* parent)
    : CDialogBase(Template(278, QStringLiteral("保存配置"), 220, 97,
                           {Text(QStringLiteral("配置名称"), 22, 26, 36, 8), Edit(kName, 64, 23, 130, 14),
                            Push(1, QStringLiteral("保存"), 40, 66, kDefault), Push(2, QStringLiteral("退出"), 126, 66)}),
                  parent) {}

void CDialogCfgSave::OnOK() {
  const QString name = GetDlgItemText(kName);
  if (!CheckConfigurationName(name)) return;
  m_name = name;
  EndDialog(IDOK_RESULT);
}

CDialogCfgOpen::CDialogCfgOpen(QWidget* parent)
    : CDialogBase(Template(279, QStringLiteral("打开配置"), 228, 99,
                           {Text(QStringLiteral("配置名称"), 22, 26, 36, 8), Combo(kName, 64, 23, 140, 80),
                            Push(1, QStringLiteral("打开"), 18, 68, kDefault), Push(2, QStringLiteral("退出"), 88, 68),
                            Push(kDelete, QStringLiteral("删除"), 158, 68)}),
                  parent) {
  Item<QComboBox>(kName)->setEditable(true);
}

bool CDialogCfgOpen::OnInitDialog() {
  auto* names = Item<QComboBox>(kName);
  names->addItems(ListNamedConfigurations());
  names->setCurrentIndex(names->count() ? 0 : -1);
  return true;
}

void CDialogCfgOpen::OnOK() {
  const QString name = GetDlgItemText(kName);
  if (!CheckConfigurationName(name)) return;
  m_name = name;
  EndDialog(IDOK_RESULT);
}

void CDialogCfgOpen::OnCommand(int id) {
  if (id != kDelete) return;
  auto* names = Item<QComboBox>(kName);
  const QString name = names->currentText();
  if (!DeleteNamedConfiguration(name)) return;
  const int index = names->findText(name);
  if (index >= 0) names->removeItem(index);
  names->setCurrentIndex(names->count() ? 0 : -1);
}

bool RunSaveConfiguration(QWidget* parent) {
  CDialogCfgSave dialog(parent);
  if (dialog.DoModal() != IDOK) return false;
  return SaveNamedConfiguration(dialog.m_name);
}

bool RunOpenConfiguration(QWidget* parent, CTreeListData* tree) {
  CDialogCfgOpen dialog(parent);
  if (dialog.DoModal() != IDOK) return false;
  return OpenNamedConfiguration(dialog.m_name, tree);
}
