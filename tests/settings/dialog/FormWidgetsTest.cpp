// The widget side of a form table: values shown in and read back from a
// dialog's controls by the table, the three ways a drop list shows a text it
// lacks, the font boxes' two ways of taking a face, and the tips.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "FormTableCheck.h"
#include "platform/dialog/TemplateControls.h"
#include "platform/dialog/TemplateDialog.h"
#include "settings/ChartFormLayouts.h"
#include "settings/FormFields.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettingsForm.h"
#include "settings/dialog/DialogGene2.h"
#include "settings/dialog/DialogGenePrint.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PrintConfigTemplate.h"

namespace {

// Checks the functions that tie a FormTable to a dialog's controls, first on a small table and
// window made up here, then on the real print dialogs. These numbers join the two sides: the table
// describes the first five, while the template makes a control for all six, so kOutside is one the
// functions must leave alone. The tests fill the boxes, show a PrintSettingsForm in the window and
// read the controls back into a new form. The last test compares windows with tables without
// showing them.
enum : int { kEdit = 10, kCheck = 11, kFont = 12, kSide = 13, kTyped = 14, kOutside = 15 };

const FormTable& Table() {
  // Static, so the table is built once, at the first call, and the returned reference stays valid
  // for the callers.
  static const FormTable table{QStringLiteral("t"),
                               QStringLiteral("S"),
                               {},
                               {{kEdit, "宽度", FormFieldKind::Edit, "W", false, FormEntryCheck::None, u"宽度说明"},
                                {kCheck, "配偶", FormFieldKind::Check},
                                {kFont, "字体", FormFieldKind::FontBox},
                                {kSide, "打印方式", FormFieldKind::SideBox, nullptr, false, FormEntryCheck::None, u"左右"},
                                {kTyped, "字符集", FormFieldKind::Edit}},
                               {},
                               {}};
  return table;
}

// The table's controls plus one it does not name.
DialogTemplate TestTemplate() {
  using namespace tpl;
  return Template(900, QStringLiteral("表"), 200, 100,
                  {Edit(kEdit, 4, 4, 40, 12), Check(kCheck, QStringLiteral("配偶"), 4, 20, 40, 10),
                   Combo(kFont, 4, 34, 60, 80), Combo(kSide, 4, 50, 60, 80), Combo(kTyped, 4, 66, 60, 80),
                   Edit(kOutside, 80, 4, 40, 12)});
}

class FormWidgetsTest : public ::testing::Test {
 protected:
  FormWidgetsTest() : dialog(TestTemplate()) {
    // Gives the side box its two entries, 正面 and 反面. The tests that choose 反面 by text or by index
    // need them.
    FillSideBoxes(dialog, Table());
    // The table calls this field an Edit, but its control is a combo box without entries. It must
    // be editable to take a text such as GB2312_CHARSET.
    dialog.Item<QComboBox>(kTyped)->setEditable(true);
  }
  CTemplateDialog dialog;
};

TEST_F(FormWidgetsTest, ValuesGoToTheTablesControlsAndComeBack) {
  // The faces go in before the values are shown: a box that is only chosen from can show 黑体 only
  // if it is in its list.
  FillFontBoxes(dialog, Table(), {QStringLiteral("宋体"), QStringLiteral("黑体")}, FontEntry::ChosenOrTyped);
  PrintSettingsForm shown;
  shown.SetText(kEdit, QStringLiteral("12"));
  shown.SetChecked(kCheck, true);
  shown.SetText(kFont, QStringLiteral("黑体"));
  shown.SetText(kSide, QStringLiteral("反面"));
  shown.SetText(kTyped, QStringLiteral("GB2312_CHARSET"));
  shown.SetText(kOutside, QStringLiteral("不在表中"));
  ShowFormValues(dialog, Table(), shown, UnlistedText::KeepChoice);
  EXPECT_EQ(dialog.GetDlgItemText(kEdit), QStringLiteral("12"));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kCheck));
  EXPECT_EQ(dialog.GetDlgItemText(kOutside), QString());  // not the table's: left alone

  // A new form, so what it holds afterwards can only have come from the controls.
  PrintSettingsForm read;
  ReadFormValues(dialog, Table(), read);
  for (int id : {kEdit, kFont, kSide, kTyped}) EXPECT_EQ(read.Text(id), shown.Text(id)) << id;
  EXPECT_TRUE(read.Checked(kCheck));
  // A font box chosen from hands the form its faces.
  ASSERT_TRUE(read.FontList().has_value());
  EXPECT_EQ(*read.FontList(), (QStringList{QStringLiteral("宋体"), QStringLiteral("黑体")}));
}

TEST_F(FormWidgetsTest, ADropListShowsATextItLacksAsItsOwnerWants) {
  const struct {
    UnlistedText unlisted;
    QString shown;  // after 反面 was chosen and 左 shown
  } cases[] = {{UnlistedText::KeepChoice, QStringLiteral("反面")},
               {UnlistedText::ShowNothing, QString()},
               {UnlistedText::FirstEntry, QStringLiteral("正面")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.unlisted));
    auto* side = dialog.Item<QComboBox>(kSide);
    // All three cases share one dialog, so each starts again from 反面. Showing 左, which the list
    // lacks, then leaves 反面, empties the box or falls back to 正面.
    side->setCurrentIndex(1);
    PrintSettingsForm form;
    form.SetText(kSide, QStringLiteral("左"));
    ShowFormValues(dialog, Table(), form, c.unlisted);
    EXPECT_EQ(side->currentText(), c.shown);
    // The unlisted text must not be added to the list as a third entry.
    EXPECT_EQ(side->count(), 2);
  }
}

TEST_F(FormWidgetsTest, FontBoxesAreChosenFromUnlessTypedOrWithoutFaces) {
  // The entry mode alone does not decide: ChosenOrTyped gives a pure drop list with one face, but
  // turns editable with none, as there would be nothing to choose.
  const struct {
    QStringList faces;
    FontEntry entry;
    bool editable;
  } cases[] = {{{QStringLiteral("宋体")}, FontEntry::ChosenOrTyped, false},
               {{}, FontEntry::ChosenOrTyped, true},
               {{QStringLiteral("宋体")}, FontEntry::Typed, true}};
  for (const auto& c : cases) {
    FillFontBoxes(dialog, Table(), c.faces, c.entry);
    auto* font = dialog.Item<QComboBox>(kFont);
    EXPECT_EQ(font->isEditable(), c.editable);
    EXPECT_EQ(font->count(), c.faces.size());  // refilled, not added to
    PrintSettingsForm read;
    ReadFormValues(dialog, Table(), read);
    // A box that can be typed in leaves the form without a font list, even when it has a face as
    // in the third case.
    EXPECT_EQ(read.FontList().has_value(), !c.editable);
  }
}

TEST_F(FormWidgetsTest, TipsComeFromTheTable) {
  InstallFormTips(dialog, Table());
  EXPECT_EQ(dialog.GetDlgItem(kEdit)->toolTip(), QStringLiteral("宽度说明"));
  EXPECT_EQ(dialog.GetDlgItem(kSide)->toolTip(), QStringLiteral("左右"));
  // The table gives kCheck no tip text, so its control must have none.
  EXPECT_EQ(dialog.GetDlgItem(kCheck)->toolTip(), QString());
}

// The print dialogs' windows and tables describe the same controls, so the
// binder shows, reads and saves every one of them.
TEST(FormWidgetsTables, EachPrintDialogsTableDescribesItsWindow) {
  const struct {
    const char* dialog;
    DialogTemplate window;
    const FormTable& table;
  } cases[] = {{"打印配置", PrintConfigTemplate(), PrintConfigFormTable()},
               {"设置图形宽度",
                ChartSettingsTemplate(ChartScreenFormLayout(), 248, {}, CDialogGene2::IDC_PRESETS, false, {}),
                ChartScreenFormLayout()},
               {"世系打印设置",
                ChartSettingsTemplate(ChartPrintFormLayout(), 246, {}, CDialogGenePrint::IDC_PRESETS, true, {}),
                ChartPrintFormLayout()}};
  for (const auto& c : cases) EXPECT_EQ(FormTableGaps(c.window, c.table), QStringList()) << c.dialog;
  // The counter-check: kOutside has a control but no table entry. Without this line, a
  // FormTableGaps that found nothing at all would pass the loop above.
  EXPECT_FALSE(FormTableGaps(TestTemplate(), Table()).isEmpty());  // its extra edit is found
}

}  // namespace
