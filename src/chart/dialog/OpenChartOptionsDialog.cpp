#include "chart/dialog/OpenChartOptionsDialog.h"

#include "platform/MessageService.h"
#include "platform/dialog/TemplateControls.h"

namespace {

DialogTemplate Gene2Template() {
  using namespace tpl;
  DialogTemplate t;
  t.resourceId = 251;
  t.caption = QStringLiteral("打开世系图");
  t.cx = 186;
  t.cy = 90;
  t.controls = {
      Check(COpenChartOptionsDialog::IDC_RIGHT_TO_LEFT, QStringLiteral("从右到左浏览"), 20, 14, 90, 10),
      Check(COpenChartOptionsDialog::IDC_HIDE_WOMEN, QStringLiteral("隐藏女性"), 20, 30, 90, 10),
      Check(COpenChartOptionsDialog::IDC_BROWSE_BRANCH, QStringLiteral("浏览分支"), 20, 46, 90, 10),
      Flat(1, QStringLiteral("确定"), 124, 66, 50, 14),
  };
  t.controls.back().style |= kDefault;
  return t;
}

}  // namespace

COpenChartOptionsDialog::COpenChartOptionsDialog(QWidget* parent) : CFeatureDialog(Gene2Template(), parent) {}

bool COpenChartOptionsDialog::OnInitDialog() {
  const std::pair<int, const char16_t*> tips[] = {
      {IDC_RIGHT_TO_LEFT, u"长子排在下面， 排行大的排在下面，排行小的排在上面"},
      {IDC_HIDE_WOMEN, u"女性不显示在宝塔树上"},
      {IDC_BROWSE_BRANCH, u"显示从左边家族树上选择的族人下面的分支，其他分支不显示"}};
  for (const auto& [id, tip] : tips)
    if (QWidget* box = GetDlgItem(id)) box->setToolTip(QString::fromUtf16(tip));
  m_rightToLeft = 0;
  return true;
}

void COpenChartOptionsDialog::ReadOptions() {
  m_rightToLeft = IsDlgButtonChecked(IDC_RIGHT_TO_LEFT) ? 1 : 0;
  m_hideWomen = IsDlgButtonChecked(IDC_HIDE_WOMEN) ? 1 : 0;
  m_browseBranch = IsDlgButtonChecked(IDC_BROWSE_BRANCH) ? 1 : 0;
  // A branch follows the member tree's order, set when the genealogy opens.
  if (m_rightToLeft == 1 && m_browseBranch == 1)
    ShowMessage(QStringLiteral("提示，同时勾选浏览分支和从右到左浏览，需在打开家谱界面勾选从右到左浏览！"));
  EndDialog(IDOK_RESULT);
}
