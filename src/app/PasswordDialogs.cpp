#include "app/PasswordDialogs.h"

#include <QLineEdit>

#include "app/Colours.h"
#include "platform/dialog/TemplateControls.h"
#include "store/TreeListData.h"

using namespace tpl;

CDialogLogin2::CDialogLogin2(QWidget* parent)
    : CDialogBase(Template(243, QStringLiteral("用户权限"), 188, 74,
                           {Text(QStringLiteral("密码"), 24, 19, 20, 8), Edit(kEntry, 50, 16, 116, 14),
                            Flat(1, QStringLiteral("登陆"), 12, 46), Flat(kChange, QStringLiteral("密码修改"), 69, 46),
                            Flat(2, QStringLiteral("退出"), 126, 46)}),
                  parent) {
  SetBackgroundColour(colours::kFace);
  Item<QLineEdit>(kEntry)->setEchoMode(QLineEdit::Password);
}

void CDialogLogin2::OnOK() {
  m_entry = GetDlgItemText(kEntry);
  EndDialog(IDOK_RESULT);
}

void CDialogLogin2::OnCommand(int id) {
  if (id != kChange) return;
  CDialogLogin_1 change(this);
  change.m_tree = m_tree;
  change.DoModal();
}

CDialogLogin_1::CDialogLogin_1(QWidget* parent)
    : CDialogBase(Template(244, QStringLiteral("密码修改"), 186, 90,
                           {Text(QStringLiteral("原密码"), 24, 19, 30, 8), Edit(kOld, 62, 16, 100, 14),
                            Text(QStringLiteral("新密码"), 24, 41, 30, 8), Edit(kNew, 62, 38, 100, 14),
                            Push(1, QStringLiteral("确定"), 30, 66, kDefault), Push(2, QStringLiteral("取消"), 106, 66)}),
                  parent) {}

void CDialogLogin_1::OnOK() {
  if (!m_tree) return;
  const auto outcome = m_tree->ChangeDatabasePassword(GetDlgItemText(kOld), GetDlgItemText(kNew));
  if (outcome == CTreeListData::PasswordChange::Close) EndDialog(IDOK_RESULT);
}

CDialogLogin_2::CDialogLogin_2(QWidget* parent)
    : CDialogBase(Template(289, QStringLiteral("设置密码"), 198, 97,
                           {Text(QStringLiteral("密码"), 20, 19, 50, 8), Edit(kFirst, 76, 16, 100, 14),
                            Text(QStringLiteral("重新输入密码"), 20, 41, 52, 8), Edit(kSecond, 76, 38, 100, 14),
                            Push(1, QStringLiteral("确定"), 36, 70, kDefault), Push(2, QStringLiteral("取消"), 112, 70)}),
                  parent) {}

void CDialogLogin_2::OnOK() {
  QString accepted;
  if (!CTreeListData::AcceptNewPassword(GetDlgItemText(kFirst), GetDlgItemText(kSecond), &accepted)) return;
  m_accepted = accepted;
  EndDialog(IDOK_RESULT);
}
