/*
 * Lets the user pick a source and a target genealogy and merges the one into the other. Each
 * database button runs ChooseDatabase, which keeps the file path in a member and offers that
 * file's genealogies in the side's combo box. OnOK collects both sides through Choice(), hands
 * them to MergeGenealogies and keeps the outcome in m_merged before it closes the dialog.
 */
#include "exchange/dialog/DialogBfile.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>

#include "platform/WorkingFolder.h"
#include "platform/dialog/FileChooser.h"

namespace {

enum : int {
  kSourceButton = 1235, kTargetButton = 1236, kSourceEdit = 1237, kTargetEdit = 1239,
  kSourceCombo = 1238, kTargetCombo = 1234, kRenameCheck = 1266, kProgress = 1000
};

const DialogTemplate& BfileTemplate() {
  static const DialogTemplate t{
      247, QStringLiteral("合并族谱"), 268, 191, QStringLiteral("MS Shell Dlg"), 8,
      {
          {1, ControlKind::VxButton, QStringLiteral("合并家谱"), 45, 164, 50, 14, kDefault},
          {2, ControlKind::VxButton, QStringLiteral("退出"), 163, 164, 50, 14},
          {kSourceButton, ControlKind::VxButton, QStringLiteral("源数据库"), 182, 17, 45, 14},
          {kSourceEdit, ControlKind::Edit, QString(), 43, 17, 128, 14},
          {kTargetButton, ControlKind::VxButton, QStringLiteral("目的数据库"), 182, 94, 49, 14},
          {kTargetEdit, ControlKind::Edit, QString(), 38, 95, 133, 14},
          {kSourceCombo, ControlKind::ComboBox, QString(), 44, 38, 127, 52},
          {-1, ControlKind::GroupBox, QStringLiteral("将该家谱合并到目的家谱"), 16, 7, 220, 57},
          {kTargetCombo, ControlKind::ComboBox, QString(), 38, 114, 134, 54},
          {-1, ControlKind::GroupBox, QStringLiteral("目的家谱"), 18, 80, 224, 59},
          {kRenameCheck, ControlKind::CheckBox, QStringLiteral("族人重名"), 194, 146, 48, 10, kHidden},
          {kProgress, ControlKind::Static, QStringLiteral("          "), 46, 144, 123, 8},
      }};
  return t;
}

}  // namespace

CDialogBfile::CDialogBfile(QWidget* parent) : CFeatureDialog(BfileTemplate(), parent) {
  m_chooseDatabase = [this] {
    return ChooseExistingFile(this, QString(), QStringLiteral("文件(*.db);;所有文件 (*.*)"));
  };
}

bool CDialogBfile::OnInitDialog() {
  SetBackgroundColour(QColor(246, 246, 246));
  for (int id : {kSourceCombo, kTargetCombo}) {
    if (auto* combo = Item<QComboBox>(id)) {
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::InsertAlphabetically);
    }
  }
  // The box is created hidden, so this line sets the value Choice() passes on as its last field.
  CheckDlgButton(kRenameCheck, true);
  return true;
}

void CDialogBfile::OnCommand(int id) {
  if (id == kSourceButton) ChooseDatabase(kSourceEdit, kSourceCombo, &m_sourceFile);
  if (id == kTargetButton) ChooseDatabase(kTargetEdit, kTargetCombo, &m_targetFile);
}

void CDialogBfile::ChooseDatabase(int editId, int comboId, QString* file) {
  const QString chosen = m_chooseDatabase ? m_chooseDatabase() : QString();
  // Cancelling returns before anything is written, so an earlier file, folder and list stay as
  // they were.
  if (chosen.isEmpty()) return;
  *file = chosen;
  // Only the folder is shown; the merge takes the full path from *file, and text typed into this
  // box is not read back.
  SetDlgItemText(editId, QFileInfo(chosen).absolutePath());
  auto* combo = Item<QComboBox>(comboId);
  if (!combo) return;
  for (const QString& name : ListFileGenealogies(chosen).value_or(QStringList())) {
    // The combo's insert policy covers only names the user types, so the place is searched here:
    // "B" goes to index 1 between "A" and "C", and an equal name lands before its twin.
    int at = 0;  // the list keeps its entries sorted
    while (at < combo->count() && combo->itemText(at) < name) ++at;
    combo->insertItem(at, name);
  }
}

MergeChoice CDialogBfile::Choice() const {
  return {m_sourceFile.isEmpty() ? DatabasePath() : m_sourceFile, GetDlgItemText(kSourceCombo),
          m_targetFile.isEmpty() ? DatabasePath() : m_targetFile, GetDlgItemText(kTargetCombo),
          IsDlgButtonChecked(kRenameCheck)};
}

void CDialogBfile::OnOK() {
  QElapsedTimer shown;
  shown.start();
  m_merged = MergeGenealogies(Choice(), [&](const QString& progress) {
    // The merge runs inside this handler, so the label needs an explicit repaint. With reports at
    // 40, 90 and 130 ms only the third paints, and the clock restarts there.
    SetDlgItemText(kProgress, progress);
    // The label is painted at once, but not for every one of many rows.
    if (shown.elapsed() < 100) return;
    if (QWidget* label = GetDlgItem(kProgress)) label->repaint();
    shown.restart();
  });
  // The dialog closes with the OK result even when the merge returned false; callers must look at
  // m_merged.
  EndDialog(IDOK_RESULT);
}
