#include "app/Dialog1.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include "app/Colours.h"

namespace {

DialogTemplate NameEntryTemplate() {
  DialogTemplate t;
  t.resourceId = 131;
  t.caption = QStringLiteral("添加修改与查找");
  t.cx = 280;
  t.cy = 166;
  t.fontFace = QStringLiteral("Microsoft Sans Serif");
  t.controls = {
      {-1, ControlKind::Static, QStringLiteral("族人名称"), 18, 20, 40, 10, 0},
      {CDialog1::kName, ControlKind::Edit, {}, 60, 17, 120, 14, 0},
      {CDialog1::kMale, ControlKind::Radio, QStringLiteral("男"), 196, 19, 30, 10, kGroupStart},
      {CDialog1::kFemale, ControlKind::Radio, QStringLiteral("女"), 230, 19, 30, 10, 0},
      {-1, ControlKind::GroupBox, QStringLiteral("更改所属父亲节点，添加族人下面无需填写"), 10, 44, 260, 66, 0},
      {-1, ControlKind::Static, QStringLiteral("父亲名称"), 22, 64, 40, 10, 0},
      {CDialog1::kFatherName, ControlKind::Edit, {}, 66, 61, 120, 14, 0},
      {-1, ControlKind::Static, QStringLiteral("本人编号"), 22, 88, 40, 10, kHidden},
      {CDialog1::kOwnNumber, ControlKind::Edit, {}, 66, 85, 60, 14, kHidden},
      {-1, ControlKind::Static, QStringLiteral("本人编号大于父亲编号"), 132, 88, 100, 10, kHidden},
      {CDialog1::kDefaultGeneration, ControlKind::CheckBox, QStringLiteral("默认字辈"), 18, 120, 80, 12, 0},
      {1, ControlKind::VxButton, QStringLiteral("确定"), 136, 140, 56, 16, 0},
      {2, ControlKind::VxButton, QStringLiteral("取消"), 204, 140, 56, 16, 0},
  };
  return t;
}

}  // namespace

CDialog1::CDialog1(QWidget* parent) : CDialogBase(NameEntryTemplate(), parent) {
  SetBackgroundColour(colours::kFace);
  if (QWidget* name = GetDlgItem(kName)) name->installEventFilter(this);
}

bool CDialog1::OnInitDialog() {
  CheckDlgButton(m_sex != 0 ? kFemale : kMale, true);
  const NameEntrySetup setup = SetUpNameEntry(m_mode, m_name, m_parentName, m_tree);
  if (setup.caption) setWindowTitle(*setup.caption);
  EnableDlgItem(kFatherName, setup.fatherEditEnabled);
  ShowDlgItem(kDefaultGeneration, setup.defaultGenerationBoxShown);
  m_name = setup.memberName;
  if (m_tree) CheckDlgButton(kDefaultGeneration, setup.defaultGenerationBoxChecked);
  SetDlgItemText(kName, m_name);
  SetDlgItemText(kOwnNumber, m_ownNumber);
  SetDlgItemText(kFatherName, m_fatherName);
  return true;
}

void CDialog1::OnOK() {
  m_name = GetDlgItemText(kName);
  m_sex = IsDlgButtonChecked(kFemale) ? 1 : 0;
  m_ownNumber = GetDlgItemText(kOwnNumber);
  m_fatherName = GetDlgItemText(kFatherName);
  EndDialog(IDOK_RESULT);
}

void CDialog1::OnCommand(int id) {
  if (id == kDefaultGeneration) StoreDefaultGenerationChoice(IsDlgButtonChecked(id), m_tree);
}

bool CDialog1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == GetDlgItem(kName)) {
    // What the user types goes after a proposed generation name instead of
    // replacing it: drop the selection, keep the caret at its end.
    auto* edit = static_cast<QLineEdit*>(watched);
    QTimer::singleShot(0, edit, [edit] {
      if (!edit->hasSelectedText()) return;
      const int end = edit->selectionEnd();
      edit->deselect();
      edit->setCursorPosition(end);
    });
  }
  return CDialogBase::eventFilter(watched, event);
}
