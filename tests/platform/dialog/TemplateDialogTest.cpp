// The shared template dialog: controls from the table, found by id, OK and
// Cancel as IDOK and IDCANCEL, a program's own controls.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/MessageService.h"
#include "platform/dialog/TemplateControls.h"
#include "platform/dialog/TemplateDialog.h"

namespace {

using namespace tpl;

// Every test here builds from this table, so its order and length matter: the label is reached as
// entry 0 through ControlAt, and the factory test counts all seven entries.
DialogTemplate NameTemplate() {
  return Template(181, QStringLiteral("新建族谱"), 249, 79,
                  {Text(QStringLiteral("家谱名称:"), 20, 20, 40, 8), Edit(1049, 64, 18, 160, 14),
                   Push(1, QStringLiteral("确定"), 50, 50, kDefault), Push(2, QStringLiteral("取消"), 140, 50),
                   Check(1200, QStringLiteral("选项"), 20, 36, 60, 8),
                   {1300, ControlKind::ListView, {}, 0, 0, 10, 10, kNoHeader},
                   {-1, ControlKind::GroupBox, QStringLiteral("框"), 0, 0, 249, 79}});
}

// Keeps each command id in order and does not call the base OnCommand, so a test sees exactly
// which clicks the dialog passed on as commands.
class RecordingDialog : public CTemplateDialog {
 public:
  using CTemplateDialog::CTemplateDialog;
  std::vector<int> commands;

 protected:
  void OnCommand(int id) override { commands.push_back(id); }
};

TEST(TemplateDialog, BuildsTheTableAtItsPlacesAndFindsControlsById) {
  RecordingDialog dialog(NameTemplate());
  EXPECT_EQ(dialog.size(), QSize(436, 119));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新建族谱"));
  EXPECT_EQ(dialog.TemplateId(), 181);
  struct Case {
    int id;
    const char* type;
    // Pixels at 1.75 a unit across and 1.5 down, halves rounded up: button 1 at (50, 50) gives
    // 87.5 and 75, so (88, 75), and the 10 x 10 list becomes 18 x 15.
    QRect place;
  } cases[] = {
      {1049, "QLineEdit", QRect(112, 27, 280, 21)},
      {1, "QPushButton", QRect(88, 75, 88, 21)},
      {2, "QPushButton", QRect(245, 75, 88, 21)},
      {1300, "QTableWidget", QRect(0, 0, 18, 15)},
  };
  for (const Case& c : cases) {
    QWidget* control = dialog.GetDlgItem(c.id);
    ASSERT_NE(control, nullptr) << c.id;
    EXPECT_TRUE(control->inherits(c.type)) << c.id;
    EXPECT_EQ(control->geometry(), c.place) << c.id;
    EXPECT_EQ(control->objectName(), QStringLiteral("control%1").arg(c.id));
  }
  EXPECT_EQ(dialog.GetDlgItem(4711), nullptr);
  EXPECT_TRUE(dialog.Item<QPushButton>(1)->isDefault());
  EXPECT_FALSE(dialog.Item<QTableWidget>(1300)->horizontalHeader()->isVisible());
  dialog.SetDlgItemText(1049, QStringLiteral("张氏"));
  EXPECT_EQ(dialog.GetDlgItemText(1049), QStringLiteral("张氏"));
}

TEST(TemplateDialog, OneLineTextsAreAtLeastAsTallAsTheirFace) {
  RecordingDialog dialog(NameTemplate());
  // Both controls are 8 units high, which is 12 pixels and can be less than the font's line
  // height. Height is therefore checked as a lower bound, while the top must stay put: 20 x 1.5 =
  // 30 for the label, 36 x 1.5 = 54 for the check box.
  for (QWidget* control : {dialog.ControlAt(0), dialog.GetDlgItem(1200)}) {
    EXPECT_GE(control->height(), control->fontMetrics().height()) << control->metaObject()->className();
    EXPECT_EQ(control->y(), control == dialog.ControlAt(0) ? 30 : 54);
  }
}

TEST(TemplateDialog, OkAndCancelEndTheDialogOtherButtonsAreCommands) {
  struct Case {
    int id;
    int result;
  } cases[] = {{1, IDOK}, {2, IDCANCEL}};
  for (const Case& c : cases) {
    // A fresh dialog for each button keeps the first click's result from satisfying the second
    // check.
    RecordingDialog dialog(NameTemplate());
    dialog.Item<QPushButton>(c.id)->click();
    EXPECT_EQ(dialog.result(), c.result) << c.id;
    EXPECT_TRUE(dialog.commands.empty());
  }
  RecordingDialog dialog(NameTemplate());
  dialog.Item<QCheckBox>(1200)->click();
  EXPECT_EQ(dialog.commands, std::vector<int>{1200});
}

TEST(TemplateDialog, AProgramSuppliesItsOwnControlsAndTheRestAreShared) {
  int asked = 0;
  const ControlFactory own = [&asked](const ControlEntry& entry, QWidget* parent) -> QWidget* {
    ++asked;
    // Null hands the entry back to the shared code, so push button 2 is the one control made here.
    if (entry.kind != ControlKind::PushButton || entry.id != 2) return nullptr;
    auto* button = new QPushButton(QStringLiteral("自绘"), parent);
    button->setObjectName(QStringLiteral("own"));
    return button;
  };
  RecordingDialog dialog(NameTemplate(), nullptr, own);
  // The factory is asked during construction, once for each of the table's seven entries,
  // including those it declines.
  EXPECT_EQ(asked, 7);
  EXPECT_EQ(dialog.GetDlgItemText(2), QStringLiteral("自绘"));
  // The factory sets no geometry, so this place can only come from the template entry.
  EXPECT_EQ(dialog.GetDlgItem(2)->geometry(), QRect(245, 75, 88, 21));
  dialog.Item<QPushButton>(2)->click();  // its clicks still map to IDCANCEL
  EXPECT_EQ(dialog.result(), IDCANCEL);
}

}  // namespace
