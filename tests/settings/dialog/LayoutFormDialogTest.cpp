// What every style's layout form does through their one base: it opens on
// the stored headings and key.ini values, 普通设置 asks before it fills the
// form, a preset typed again replaces its namesake and a built-in name is
// refused, 退出 saves nothing, every shown field is found by the label beside
// it, the form table describes the window, and the form as it opens matches
// its blessed picture. Each check runs over each style's form on the
// genealogy and key.ini that style's own tests open it on.
#include <QComboBox>
#include <QPushButton>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>
#include <gtest/gtest.h>

#include "FormTableCheck.h"
#include "LayoutFormDialogFixture.h"
#include "VisualCompare.h"
#include "WindowPrint.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuPresets.h"
#include "styles/a3ou/dialog/A3OuOutputTemplate.h"
#include "styles/a3ou/dialog/DialogEp2.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuPresets.h"
#include "styles/a3su/dialog/A3SuOutputTemplate.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaPresets.h"
#include "styles/gua/dialog/DialogGua.h"
#include "styles/gua/dialog/GuaOutputTemplate.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuFormTable.h"
#include "styles/ou/OuPresets.h"
#include "styles/ou/dialog/DialogEp.h"
#include "styles/ou/dialog/OuOutputTemplate.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuPresets.h"
#include "styles/su/dialog/DialogPrintSu.h"
#include "styles/su/dialog/SuOutputTemplate.h"

namespace {

using Form = std::unique_ptr<CLayoutFormDialog>;

// A value a control shows.
struct Shown {
  int id;
  const char* text;
};

// One style's form and what the shared checks expect of it.
struct StyleForm {
  const char* name;
  const char* title;
  LayoutFormSetup setup;
  // The form over `tree`, shown; `variant` is the style or mode where the
  // form has several.
  Form (*open)(CTreeListData& tree, int variant);
  DialogTemplate (*dialogTemplate)();
  const FormTable& (*table)();
  const PrintPresetFamily& (*presets)();
  int presetCombo;
  int addPreset;
  int deletePreset;
  int bookName;
  int fontCombo;
  int width;
  const char* widthKey;  // the width's key.ini key, as the setup stored it
  // 普通设置: what the form holds before (`control` shows `before`) and
  // what it then shows; `prepare` types what the case needs first,
  // `saved` are the key.ini values it writes, `hidden` controls it leaves hidden.
  int control;
  const char* before;
  std::vector<Shown> preset;
  void (*prepare)(CLayoutFormDialog& form) = nullptr;
  std::vector<std::pair<const char*, const char*>> saved = {};
  std::vector<int> hidden = {};
  // The variant whose shown fields are filled by label, and how many they are.
  int labelVariant = 0;
  int shownFields = 0;
  // The variants the form is opened in to see what it opens with.
  std::vector<int> openVariants = {0};
};

template <class Dialog>
Form OpenForm(CTreeListData& tree, int lowest, int highest, std::unique_ptr<Dialog> dialog) {
  dialog->m_settings.tree = &tree;
  dialog->m_settings.genealogyName = QStringLiteral("陈氏");
  dialog->m_settings.lowestGeneration = lowest;
  dialog->m_settings.highestGeneration = highest;
  dialog->show();
  return dialog;
}

PrintHeadings HeadingsWithoutVolume() {
  PrintHeadings headings = ChenHeadings();
  headings.volume.clear();
  return headings;
}

PrintHeadings OuHeadings() {
  PrintHeadings headings = ChenHeadings();
  headings.hallName = QStringLiteral("颍川");
  headings.address = QStringLiteral("福建泉州");
  headings.frontDate = QStringLiteral("二〇二六年续修");
  return headings;
}

const StyleForm kSu{
    .name = "su",
    .title = "苏式树形输出",
    .setup = {.headings = HeadingsWithoutVolume(),
              .section = "SPRINT",
              .keyIni = SuKeyIni,
              .keys = {{"WIDTH", "178"}, {"TEXT_DIFFER", "7"}, {"BROTHER_DIFFER", "14"}, {"DOUBLE", "反面"}}},
    .open = [](CTreeListData& tree, int variant) {
      auto dialog = std::make_unique<CDialogPrint_su>();
      dialog->m_settings.printMode = variant;
      return OpenForm(tree, 2, 9, std::move(dialog));
    },
    .dialogTemplate = SuOutputTemplate,
    .table = SuFormTable,
    .presets = SuPresetFamily,
    .presetCombo = kSuPresetCombo,
    .addPreset = kSuAddPreset,
    .deletePreset = kSuDeletePreset,
    .bookName = kSuBookName,
    .fontCombo = kSuFontCombo,
    .width = kSuPageWidth,
    .widthKey = "WIDTH",
    .control = kSuPageHeight,
    .before = "750",
    .preset = {{kSuPageHeight, "273"}, {kSuFishTailPos, "58"}, {kSuSideCombo, "正面"}},
    .shownFields = 27};

const StyleForm kA3Su{
    .name = "a3su",
    .title = "传统苏式打印",
    .setup = {.withMember = true, .section = "SPRINT2", .keyIni = A3SuKeyIni, .keys = {{"WIDTH", "360"}}},
    .open = [](CTreeListData& tree, int) { return OpenForm(tree, 1, 12, std::make_unique<CDialogPrint_su2>()); },
    .dialogTemplate = A3SuOutputTemplate,
    .table = A3SuFormTable,
    .presets = A3SuPresetFamily,
    .presetCombo = kA3SuPresetCombo,
    .addPreset = kA3SuAddPreset,
    .deletePreset = kA3SuDeletePreset,
    .bookName = kA3SuBookName,
    .fontCombo = kA3SuFontCombo,
    .width = kA3SuPageWidth,
    .widthKey = "WIDTH",
    .control = kA3SuPageWidth,
    .before = "360",
    // The hall name as typed, four characters: one step further from the foot.
    .preset = {{kA3SuPageWidth, "350"}, {kA3SuFishTailPos, "79"}, {kA3SuHallNamePos, "206"}},
    .prepare = [](CLayoutFormDialog& form) { form.SetDlgItemText(kA3SuHallName, "江夏堂名"); },
    .saved = {{"TANGHIGHT", "206"}},
    .shownFields = 27};

const StyleForm kOu{
    .name = "ou",
    .title = "欧式输出",
    .setup = {.headings = OuHeadings(),
              .section = "EPRINT",
              .keyIni = OuKeyIni,
              .keys = {{"WIDTH", "178"}, {"LEFT", "17.5"}, {"DOUBLE", "反面"}}},
    .open = [](CTreeListData& tree, int variant) {
      auto dialog = std::make_unique<CDialogEp>();
      dialog->m_settings.style = variant;
      return OpenForm(tree, 2, 9, std::move(dialog));
    },
    .dialogTemplate = OuOutputTemplate,
    .table = OuFormTable,
    .presets = OuPresetFamily,
    .presetCombo = kOuPresetCombo,
    .addPreset = kOuAddPreset,
    .deletePreset = kOuDeletePreset,
    .bookName = kOuBookName,
    .fontCombo = kOuFontCombo,
    .width = kOuPageWidth,
    .widthKey = "WIDTH",
    .control = kOuPageHeight,
    .before = "750",
    // 陈氏宗谱 and 颍川: the fish tail at 58 mm, the hall name at 243 mm.
    .preset = {{kOuPageHeight, "270"},
               {kOuColumnChars, "32"},
               {kOuSideCombo, "正面"},
               {kOuFishTailPos, "58"},
               {kOuHallNamePos, "243"}},
    .labelVariant = 4,
    .shownFields = 36};

const StyleForm kA3Ou{
    .name = "a3ou",
    .title = "欧式家谱",
    .setup = {.withMember = true,
              .section = "EPRINT2",
              .keyIni = A3OuKeyIni,
              .keys = {{"WIDTH", "350"}, {"CHECK_JIAPU", "0"}}},
    .open = [](CTreeListData& tree, int) {
      tree.Tree().SelectItem(nullptr);
      return OpenForm(tree, 1, 12, std::make_unique<CDialogEp2>());
    },
    .dialogTemplate = A3OuOutputTemplate,
    .table = A3OuFormTable,
    .presets = A3OuPresetFamily,
    .presetCombo = kA3OuPresetCombo,
    .addPreset = kA3OuAddPreset,
    .deletePreset = kA3OuDeletePreset,
    .bookName = kA3OuBookName,
    .fontCombo = kA3OuFontCombo,
    .width = kA3OuWidth,
    .widthKey = "WIDTH",
    .control = kA3OuHeight,
    .before = "790",
    // With the hidden 短线 box unticked: the bands of plain lines. 陈氏宗谱
    // and 颍川堂: the fish tail at 79 mm, the hall name at 222 mm.
    .preset = {{kA3OuHeight, "250"},
               {kA3OuTopBandPos, "35"},
               {kA3OuNameBandPos, "38"},
               {kA3OuFishTailPos, "79"},
               {kA3OuHallNamePos, "222"}},
    .prepare = [](CLayoutFormDialog& form) { form.CheckDlgButton(kA3OuShortLine, false); },
    .hidden = {kA3OuShortLine, kA3OuColumnStyle},
    .shownFields = 27};

const StyleForm kGua{
    .name = "gua",
    .title = "瓜迭家谱输出",
    .setup = {.withMember = true,
              .section = "GUA",
              .keyIni = GuaKeyIni,
              .keys = {{"WIDTH", "178"}, {"LEFT", "11"}, {"DOUBLE", "反面"}}},
    .open = [](CTreeListData& tree, int variant) {
      auto dialog = std::make_unique<CDialogGua>();
      dialog->m_settings.mode = variant;
      return OpenForm(tree, 1, 12, std::move(dialog));
    },
    .dialogTemplate = GuaOutputTemplate,
    .table = GuaFormTable,
    .presets = GuaPresetFamily,
    .presetCombo = kGuaPresetCombo,
    .addPreset = kGuaAddPreset,
    .deletePreset = kGuaDeletePreset,
    .bookName = kGuaBookName,
    .fontCombo = kGuaFontCombo,
    .width = kGuaPageWidth,
    .widthKey = "WIDTH",
    .control = kGuaPageHeight,
    .before = "750",
    // 陈氏宗谱 and 颍川堂: the fish tail at 58 mm, the hall name at 235 mm.
    .preset = {{kGuaPageHeight, "273"}, {kGuaSideCombo, "正面"}, {kGuaFishTailPos, "58"}, {kGuaHallNamePos, "235"}},
    .shownFields = 22,
    .openVariants = {0, 1}};

std::string StyleName(const ::testing::TestParamInfo<const StyleForm*>& info) { return info.param->name; }
void PrintTo(const StyleForm* style, std::ostream* os) { *os << style->name; }

class LayoutFormDialogTest : public LayoutFormDialogFixture, public ::testing::WithParamInterface<const StyleForm*> {
 protected:
  void SetUp() override { PrepareForm(Style().setup); }
  const StyleForm& Style() const { return *GetParam(); }
  Form Open(int variant = 0) { return Style().open(tree, variant); }
  QComboBox* Presets(CLayoutFormDialog& form) const { return form.Item<QComboBox>(Style().presetCombo); }
  // The width the setup stored in key.ini.
  QString StoredWidth() const { return QString::fromUtf8(Style().setup.keys.front().second); }
};

// The form opens on the genealogy's stored headings and the style's key.ini
// values, 普通设置 chosen, nothing said.
TEST_P(LayoutFormDialogTest, OpensWithTheStoredHeadingsAndKeyIniValues) {
  for (int variant : Style().openVariants) {
    SCOPED_TRACE(variant);
    Form form = Open(variant);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(Style().title));
    EXPECT_EQ(form->GetDlgItemText(Style().bookName), "陈氏宗谱");
    EXPECT_EQ(form->GetDlgItemText(Style().fontCombo), "宋体");
    EXPECT_EQ(form->GetDlgItemText(Style().width), StoredWidth());
    EXPECT_EQ(Presets(*form)->currentText(), "普通设置");
  }
  EXPECT_TRUE(messages.texts().isEmpty());
}

// 普通设置 asks first: declined, the form keeps its values; confirmed, the
// preset's values and the ones it places by the headings fill it.
TEST_P(LayoutFormDialogTest, AConfirmedPresetFillsTheForm) {
  Form form = Open();
  if (Style().prepare) Style().prepare(*form);
  messages.Answer(IDCANCEL);
  emit Presets(*form)->activated(0);
  EXPECT_EQ(form->GetDlgItemText(Style().control), Style().before);
  emit Presets(*form)->activated(0);
  EXPECT_EQ(messages.texts(), (QStringList{"默认参数设置？", "默认参数设置？"}));
  for (const Shown& shown : Style().preset)
    EXPECT_EQ(form->GetDlgItemText(shown.id), QString::fromUtf8(shown.text)) << shown.id;
  for (const auto& [key, value] : Style().saved) EXPECT_EQ(Ini(key), QString::fromUtf8(value)) << key;
  for (int hidden : Style().hidden) EXPECT_FALSE(form->GetDlgItem(hidden)->isVisible()) << hidden;
}

// The value a stored preset keeps for `control`; "<none>" without one.
QString StoredValue(const PrintPresetFamily& family, const QString& preset, int control) {
  const std::optional<StoredPreset> stored = family.Load(preset);
  if (!stored) return QStringLiteral("<none>");
  for (const FormPresetRow& row : family.Form().presetRows)
    if (row.control == control)
      for (const PresetValue& value : stored->values)
        if (value.name == QString::fromUtf8(row.row)) return value.value;
  return QStringLiteral("<none>");
}

// A name typed again replaces its preset and stays listed once, after the
// built-in ones; a built-in name is refused; a preset is deleted by name.
TEST_P(LayoutFormDialogTest, AddedPresetsAreListedOnceAndDeletedByName) {
  Form form = Open();
  QComboBox* presets = Presets(*form);
  const int builtIn = presets->count();
  presets->setEditText("A4");
  form->SendCommand(Style().addPreset);
  form->SetDlgItemText(Style().width, "185");
  presets->setEditText("A4");
  form->SendCommand(Style().addPreset);
  EXPECT_EQ(presets->count(), builtIn + 1);
  EXPECT_EQ(presets->findText("A4"), builtIn);
  EXPECT_EQ(StoredValue(Style().presets(), "A4", Style().width), "185");
  presets->setEditText("普通设置");
  form->SendCommand(Style().addPreset);
  EXPECT_EQ(messages.texts().last(), "设置名称不能为默认设置名称！");

  // A second form lists the stored preset after the built-in ones.
  Form other = Open();
  EXPECT_EQ(Presets(*other)->itemText(builtIn), "A4");

  presets->setEditText("A4");
  form->SendCommand(Style().deletePreset);
  EXPECT_EQ(presets->count(), builtIn);
  EXPECT_EQ(messages.texts().last(), "删除设置成功！");
}

// Every visible field is found by the label beside it, as the user and the
// window-print driver find it.
TEST_P(LayoutFormDialogTest, EveryShownFieldIsFoundByItsLabel) {
  Form form = Open(Style().labelVariant);
  int filled = 0;
  for (const FormField& f : Style().table().controls) {
    if (f.kind != FormFieldKind::Edit || !form->GetDlgItem(f.id)->isVisible()) continue;
    const QString value = QStringLiteral("9%1").arg(f.id % 7);
    EXPECT_TRUE(FillDialogField(form.get(), f.Name(), value)) << f.Name().toStdString();
    EXPECT_EQ(form->GetDlgItemText(f.id), value) << f.Name().toStdString();
    ++filled;
  }
  EXPECT_EQ(filled, Style().shownFields);
}

// The window and the form table describe the same controls.
TEST_P(LayoutFormDialogTest, TheFormTableDescribesTheWindow) {
  EXPECT_EQ(FormTableGaps(Style().dialogTemplate(), Style().table()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Styles, LayoutFormDialogTest, ::testing::Values(&kSu, &kA3Su, &kOu, &kA3Ou, &kGua),
                         StyleName);

// 退出 closes the form as cancelled and writes neither key.ini nor the
// headings.
using LayoutFormDialogExit = LayoutFormDialogTest;

TEST_P(LayoutFormDialogExit, ExitClosesWithoutSaving) {
  Form form = Open();
  form->SetDlgItemText(Style().width, "340");
  form->SetDlgItemText(Style().bookName, "别的名称");
  form->Item<QPushButton>(IDCANCEL)->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->result(), IDCANCEL);
  EXPECT_EQ(Ini(Style().widthKey), StoredWidth());
  EXPECT_EQ(StoredBookName(), "陈氏宗谱");
}

// The Su tree book's form has no 退出.
INSTANTIATE_TEST_SUITE_P(Styles, LayoutFormDialogExit, ::testing::Values(&kA3Su, &kOu, &kA3Ou, &kGua), StyleName);

// The forms as they open, against their blessed pictures; the Ou form also
// as the coloured table's, which shows the colour and width fields besides.
struct VisualCase {
  const StyleForm* style;
  int variant;
  const char* picture;
};

void PrintTo(const VisualCase& c, std::ostream* os) { *os << c.picture; }

class LayoutFormDialogVisual : public LayoutFormDialogFixture, public ::testing::WithParamInterface<VisualCase> {
 protected:
  void SetUp() override {
    PrepareVisualTest();
    PrepareForm(GetParam().style->setup);
  }
};

TEST_P(LayoutFormDialogVisual, TheFormAsItOpens) {
  Form form = GetParam().style->open(tree, GetParam().variant);
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(form.get()), QString::fromUtf8(GetParam().picture)));
}

INSTANTIATE_TEST_SUITE_P(Styles, LayoutFormDialogVisual,
                         ::testing::Values(VisualCase{&kA3Su, 0, "a3su-output-dialog"},
                                           VisualCase{&kOu, 0, "ou-output-dialog"},
                                           VisualCase{&kOu, 4, "ou-output-dialog-colour-table"},
                                           VisualCase{&kA3Ou, 0, "a3ou-output-dialog"},
                                           VisualCase{&kGua, 0, "gua-output-dialog"}),
                         [](const ::testing::TestParamInfo<VisualCase>& info) {
                           std::string name = info.param.picture;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
