#include "app/GenealogyDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/Colours.h"
#include "shell/GenealogyNameChecks.h"
#include "platform/dialog/TemplateControls.h"
#include "store/PinyinOrder.h"
#include "store/TreeListData.h"

using namespace tpl;

namespace {

// A check box with its text on the left of the box.
ControlEntry LeftTextCheck(int id, const char* text, int x, int y, unsigned style = 0) {
  return Check(id, QString::fromUtf8(text), x, y, 70, 10, style);
}

}  // namespace

CNewTab::CNewTab(QWidget* parent)
    : CDialogBase(Template(181, QStringLiteral("新建族谱"), 249, 79,
                           {Text(QStringLiteral("家谱名称:"), 18, 20, 40, 8), Edit(kName, 62, 17, 166, 14),
                            Flat(1, QStringLiteral("确定"), 54, 50), Flat(2, QStringLiteral("取消"), 146, 50)}),
                  parent) {
  SetBackgroundColour(colours::kFace);
}

void CNewTab::OnOK() {
  const QString name = GetDlgItemText(kName);
  if (m_tree && !AcceptNewGenealogyName(*m_tree, name)) return;
  m_name = name;
  EndDialog(IDOK_RESULT);
}

CDialogOp::CDialogOp(QWidget* parent)
    : CDialogBase(Template(182, QStringLiteral("族谱打开"), 267, 139,
                           {Text(QStringLiteral("家谱列表:"), 18, 18, 40, 8), Combo(kList, 62, 15, 180, 100),
                            LeftTextCheck(kRightToLeft, "从右到左浏览", 18, 42),
                            LeftTextCheck(kHideGeneration, "隐藏世代", 130, 42),
                            LeftTextCheck(kHideHeirs, "隐藏继嗣", 18, 60),
                            LeftTextCheck(kUtf8, "UTF8格式", 130, 60),
                            LeftTextCheck(kHideWomen, "取消女性", 18, 78, kHidden),
                            LeftTextCheck(kHideCounted, "隐藏统计", 130, 78, kHidden),
                            LeftTextCheck(kSimpleLoad, "简单加载", 18, 92, kHidden),
                            LeftTextCheck(kQuickLoad, "快速加载", 130, 92, kHidden),
                            Flat(1, QStringLiteral("打开家谱"), 18, 112), Flat(kDelete, QStringLiteral("删除家谱"), 108, 112),
                            Flat(2, QStringLiteral("取消"), 198, 112)}),
                  parent) {
  SetBackgroundColour(colours::kFace);
  for (int id : {kRightToLeft, kHideGeneration, kHideHeirs, kUtf8, kHideWomen, kHideCounted, kSimpleLoad,
                 kQuickLoad})
    GetDlgItem(id)->setLayoutDirection(Qt::RightToLeft);
  GetDlgItem(kRightToLeft)->setToolTip(QStringLiteral("长子在下面， 排行大的在下面， 排行小的在上面 "));
  GetDlgItem(kHideHeirs)->setToolTip(QStringLiteral("继嗣不输出在家族树上"));
  GetDlgItem(kHideWomen)->setToolTip(QStringLiteral("女性不显示在家族树上"));
  GetDlgItem(kHideCounted)->setToolTip(QStringLiteral("勾选统计的不显示在家族树上 "));
}

bool CDialogOp::OnInitDialog() {
  auto* list = Item<QComboBox>(kList);
  // Listed as a Chinese reader looks names up, by pinyin.
  list->addItems(SortedByPinyin(CTreeListData::ListGenealogies()));
  list->setCurrentIndex(-1);
  connect(list, &QComboBox::currentIndexChanged, this, [this] { UpdateButtons(); });
  CheckDlgButton(kQuickLoad, false);
  UpdateButtons();
  return true;
}

QString CDialogOp::ChosenName() const {
  const auto* list = Item<QComboBox>(kList);
  return list->currentIndex() < 0 ? QString() : list->currentText();
}

// Nothing can be opened or deleted before a genealogy is chosen.
void CDialogOp::UpdateButtons() {
  const bool chosen = !ChosenName().isEmpty();
  EnableDlgItem(1, chosen);
  EnableDlgItem(kDelete, chosen);
}

void CDialogOp::OnOK() {
  if (ChosenName().isEmpty()) return;
  m_delete = false;
  m_hideGeneration = IsDlgButtonChecked(kHideGeneration) ? 1 : 0;
  m_rightToLeft = IsDlgButtonChecked(kRightToLeft) ? 1 : 0;
  m_hideHeirs = IsDlgButtonChecked(kHideHeirs) ? 1 : 0;
  m_utf8 = IsDlgButtonChecked(kUtf8) ? 1 : 0;
  m_hideWomen = IsDlgButtonChecked(kHideWomen) ? 1 : 0;
  m_hideCounted = IsDlgButtonChecked(kHideCounted) ? 1 : 0;
  m_simpleLoad = IsDlgButtonChecked(kSimpleLoad) ? 1 : 0;
  m_quickLoad = IsDlgButtonChecked(kQuickLoad) ? 1 : 0;
  m_name = ChosenName();
  EndDialog(IDOK_RESULT);
}

void CDialogOp::OnCommand(int id) {
  if (id != kDelete || ChosenName().isEmpty()) return;
  m_delete = true;
  m_name = ChosenName();
  EndDialog(IDOK_RESULT);
}

CDlgC1::CDlgC1(QWidget* parent)
    : CDialogBase(Template(185, QStringLiteral("修改家谱名称"), 218, 118,
                           {Text(QStringLiteral("原家谱名称："), 16, 22, 52, 8), Edit(kOldName, 70, 19, 130, 14),
                            Text(QStringLiteral("新家谱名称："), 16, 50, 52, 8), Edit(kNewName, 70, 47, 130, 14),
                            Flat(1, QStringLiteral("确定"), 40, 88), Flat(2, QStringLiteral("取消"), 128, 88)}),
                  parent) {
  SetBackgroundColour(colours::kFace);
}

void CDlgC1::OnOK() {
  const QString oldName = GetDlgItemText(kOldName);
  const QString newName = GetDlgItemText(kNewName);
  if (m_tree && !AcceptGenealogyRename(*m_tree, oldName, newName)) return;
  m_oldName = oldName;
  m_newName = newName;
  EndDialog(IDOK_RESULT);
}

CDlg11::CDlg11(QWidget* parent)
    : CDialogBase(Template(222, QStringLiteral("修改家谱"), 186, 90,
                           {Text(QStringLiteral("修改家谱   ?"), 60, 26, 80, 10),
                            Flat(1, QStringLiteral("确定"), 30, 60), Flat(2, QStringLiteral("取消"), 106, 60)}),
                  parent) {}
