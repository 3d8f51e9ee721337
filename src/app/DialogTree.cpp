#include "app/DialogTree.h"

namespace {
constexpr int kShowDetailsBox = 1214;

DialogTemplate TreeTemplate() {
  DialogTemplate t;
  t.resourceId = 233;
  t.caption = QStringLiteral("世系树显示配置");
  t.cx = 186;
  t.cy = 90;
  t.controls = {
      {kShowDetailsBox, ControlKind::CheckBox, QStringLiteral("显示世代、配偶、排行"), 30, 24, 130, 12, 0},
      {1, ControlKind::PushButton, QStringLiteral("确定"), 30, 62, 50, 14, kDefault | kHoverButton},
      {2, ControlKind::PushButton, QStringLiteral("取消"), 106, 62, 50, 14, kHoverButton},
  };
  return t;
}
}  // namespace

CDialogTree::CDialogTree(QWidget* parent) : CDialogBase(TreeTemplate(), parent) {}

bool CDialogTree::OnInitDialog() {
  CheckDlgButton(kShowDetailsBox, m_showDetails);
  return true;
}

void CDialogTree::OnOK() {
  m_showDetails = IsDlgButtonChecked(kShowDetailsBox);
  EndDialog(IDOK_RESULT);
}
