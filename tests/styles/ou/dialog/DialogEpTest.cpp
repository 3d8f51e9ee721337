// Dialog 249 "欧式输出" offscreen: it opens with the stored headings and
// key.ini values, each style shows its controls, presets fill it, 对称
// mirrors the margin, a refused value stops a print, 退出 saves nothing.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

#include "FormTableCheck.h"
#include "TestSupport.h"
#include "VisualCompare.h"
#include "WindowPrint.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuFormTable.h"
#include "styles/ou/OuPresets.h"
#include "styles/ou/dialog/DialogEp.h"
#include "styles/ou/dialog/OuOutputTemplate.h"

namespace {

class DialogEpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      CQXDataBase db;
      ASSERT_TRUE(db.Connection());
      for (const char* face : {"黑体", "宋体"})
        ASSERT_TRUE(db.ExecSQL("insert into public (bname, type, name) values ('字体', 'word', ?)", {face}));
    }
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), {}));
    PrintHeadings headings;
    headings.bookName = QStringLiteral("陈氏宗谱");
    headings.hallName = QStringLiteral("颍川");
    headings.address = QStringLiteral("福建泉州");
    headings.frontDate = QStringLiteral("二〇二六年续修");
    headings.volume = QStringLiteral("卷一");
    headings.bodyFont = QStringLiteral("宋体");
    ASSERT_TRUE(tree.SavePrintHeadings(headings));
    for (const auto& [key, value] : {std::pair{"WIDTH", "178"}, std::pair{"LEFT", "17.5"}, std::pair{"DOUBLE", "反面"}})
      ASSERT_TRUE(IniFile::WriteString("EPRINT", key, QString::fromUtf8(value), OuKeyIni()));
    messages.clear();
  }
  void Open(CDialogEp& dialog, int style) {
    dialog.m_settings.tree = &tree;
    dialog.m_settings.genealogyName = QStringLiteral("陈氏");
    dialog.m_settings.style = style;
    dialog.m_settings.lowestGeneration = 2;
    dialog.m_settings.highestGeneration = 9;
    dialog.show();
  }
  QString Ini(const char* key) { return IniFile::GetString("EPRINT", key, "<none>", OuKeyIni()); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(DialogEpTest, OpensWithTheStoredHeadingsAndKeyIniValues) {
  CDialogEp dialog;
  Open(dialog, 0);
  EXPECT_EQ(dialog.windowTitle(), "欧式输出");
  EXPECT_EQ(dialog.GetDlgItemText(kOuBookName), "陈氏宗谱");
  EXPECT_EQ(dialog.GetDlgItemText(kOuFontCombo), "宋体");
  EXPECT_EQ(dialog.GetDlgItemText(kOuPageWidth), "178");
  EXPECT_EQ(dialog.GetDlgItemText(kOuPageHeight), "750");
  EXPECT_EQ(dialog.GetDlgItemText(kOuSideCombo), "反面");
  EXPECT_EQ(dialog.GetDlgItemText(kOuStartGeneration), "2");
  EXPECT_EQ(dialog.GetDlgItemText(kOuEndGeneration), "9");
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kOuLeftPageNumber));
  EXPECT_TRUE(dialog.GetDlgItem(kOuPortraitIndent)->isVisible());
  EXPECT_FALSE(dialog.GetDlgItem(kOuSpousePages)->isVisible());
  EXPECT_FALSE(dialog.GetDlgItem(kOuPageNumberList)->isVisible());
  EXPECT_EQ(dialog.GetDlgItem(kOuPageWidth)->toolTip(), "输出外框的宽度");
  auto* presets = dialog.Item<QComboBox>(kOuPresetCombo);
  EXPECT_EQ(presets->currentText(), "普通设置");
  EXPECT_EQ(presets->count(), 1);
  // Printing this style is not there yet: both print buttons say so.
  for (int id : {int(kOuContinuousPrint), int(kOuBranchPrint)}) {
    EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(dialog.GetDlgItem(id)->toolTip(), OuPrintUnavailableTip());
  }
  EXPECT_TRUE(messages.texts().isEmpty());
}

// Every visible field is found by the label beside it, as the user and the
// window-print driver find it.
TEST_F(DialogEpTest, EveryShownFieldIsFoundByItsLabel) {
  CDialogEp dialog;
  Open(dialog, 4);
  int filled = 0;
  for (const FormField& f : OuFormTable().controls) {
    if (f.kind != FormFieldKind::Edit || !dialog.GetDlgItem(f.id)->isVisible()) continue;
    const QString value = QStringLiteral("9%1").arg(f.id % 7);
    EXPECT_TRUE(FillDialogField(&dialog, f.Name(), value)) << f.Name().toStdString();
    EXPECT_EQ(dialog.GetDlgItemText(f.id), value) << f.Name().toStdString();
    ++filled;
  }
  EXPECT_EQ(filled, 36);
  EXPECT_TRUE(FillDialogField(&dialog, QStringLiteral("隐藏失考"), QStringLiteral("1")));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kOuHideLost));
}

TEST_F(DialogEpTest, EachStyleShowsItsOwnControls) {
  const struct {
    int style;
    bool colours;
    bool widths;
    int box;
  } cases[] = {{0, false, false, 0},
               {3, true, false, kOuTableLayout},
               {4, true, true, kOuColourTableLayout},
               {14, true, false, kOuColourTableLayout}};
  for (const auto& c : cases) {
    CDialogEp dialog;
    Open(dialog, c.style);
    for (int id : {kOuColour, kOuRedLabel, kOuColorRed, kOuColorBlue})
      EXPECT_EQ(dialog.GetDlgItem(id)->isVisible(), c.colours) << c.style << " " << id;
    for (int id : {kOuBottomSpacingLabel, kOuBottomSpacing, kOuNameColumnWidth})
      EXPECT_EQ(dialog.GetDlgItem(id)->isVisible(), c.widths) << c.style << " " << id;
    EXPECT_TRUE(c.box == 0 || dialog.IsDlgButtonChecked(c.box)) << c.style;
  }
}

TEST_F(DialogEpTest, AConfirmedPresetFillsTheFormAndSymmetricMirrorsTheMargin) {
  CDialogEp dialog;
  Open(dialog, 0);
  dialog.SendCommand(kOuSymmetric);
  EXPECT_EQ(dialog.GetDlgItemText(kOuBackMargin), "11.3");

  auto* presets = dialog.Item<QComboBox>(kOuPresetCombo);
  messages.Answer(IDCANCEL);
  emit presets->activated(0);
  EXPECT_EQ(dialog.GetDlgItemText(kOuPageHeight), "750");
  emit presets->activated(0);
  EXPECT_EQ(messages.texts(), (QStringList{"默认参数设置？", "默认参数设置？"}));
  EXPECT_EQ(dialog.GetDlgItemText(kOuPageHeight), "270");
  EXPECT_EQ(dialog.GetDlgItemText(kOuColumnChars), "32");
  EXPECT_EQ(dialog.GetDlgItemText(kOuSideCombo), "正面");
  // 陈氏宗谱 and 颍川: the fish tail at 58 mm, the hall name at 243 mm.
  EXPECT_EQ(dialog.GetDlgItemText(kOuFishTailPos), "58");
  EXPECT_EQ(dialog.GetDlgItemText(kOuHallNamePos), "243");
}

// A name typed again replaces its preset and stays listed once.
TEST_F(DialogEpTest, AddedPresetsAreListedOnceAndDeletedByName) {
  CDialogEp dialog;
  Open(dialog, 0);
  auto* presets = dialog.Item<QComboBox>(kOuPresetCombo);
  presets->setEditText("A4");
  dialog.SendCommand(kOuAddPreset);
  dialog.SetDlgItemText(kOuPageWidth, "185");
  presets->setEditText("A4");
  dialog.SendCommand(kOuAddPreset);
  EXPECT_EQ(presets->count(), 2);
  EXPECT_EQ(presets->findText("A4"), 1);
  EXPECT_EQ(OuPresetFamily().Load("A4")->values.first().value, "185");
  presets->setEditText("普通设置");
  dialog.SendCommand(kOuAddPreset);
  EXPECT_EQ(messages.texts().last(), "设置名称不能为默认设置名称！");

  // A second dialog lists the stored preset after the built-in one.
  CDialogEp other;
  Open(other, 0);
  EXPECT_EQ(other.Item<QComboBox>(kOuPresetCombo)->itemText(1), "A4");

  presets->setEditText("A4");
  dialog.SendCommand(kOuDeletePreset);
  EXPECT_EQ(presets->count(), 1);
  EXPECT_EQ(messages.texts().last(), "删除设置成功！");
}

// With a run connected: a refused value stops the print before the surface
// opens or anything is written; an accepted one saves, runs, and leaves the
// dialog open.
TEST_F(DialogEpTest, APrintRunsOnlyWithALayableFormAndKeepsTheDialogOpen) {
  CDialogEp dialog;
  QList<int> runs;
  int opened = 0;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.m_openSurface = [&opened](int) { return ++opened > 0; };
  Open(dialog, 0);
  EXPECT_TRUE(dialog.GetDlgItem(kOuContinuousPrint)->isEnabled());
  dialog.SetDlgItemText(kOuColumnSpacing, "0");
  dialog.Item<QPushButton>(kOuContinuousPrint)->click();
  EXPECT_EQ(messages.texts(), QStringList{"竖行文字间距设置不正确，请修改！"});
  EXPECT_TRUE(runs.isEmpty());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(Ini("TEXT_DIFFER"), "<none>");

  dialog.SetDlgItemText(kOuColumnSpacing, "12");
  dialog.Item<QPushButton>(kOuContinuousPrint)->click();
  EXPECT_EQ(runs, QList<int>{kOuContinuousPrint});
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ini("TEXT_DIFFER"), "12");
  EXPECT_EQ(dialog.m_settings.layout.columnSpacing, 34);

  tree.Tree().SelectItem(tree.Tree().GetRootItem());
  dialog.SendCommand(kOuBranchPrint);
  EXPECT_EQ(runs, (QList<int>{kOuContinuousPrint, kOuBranchPrint}));
  EXPECT_EQ(dialog.m_settings.branchMode, 1);
}

// 打印页码 stays hidden; its command, sent from elsewhere, takes the print
// steps and runs the list with its own command id.
TEST_F(DialogEpTest, TheHiddenPageListCommandRunsTheList) {
  CDialogEp dialog;
  QList<int> runs, opened;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.m_openSurface = [&opened](int command) {
    opened << command;
    return true;
  };
  Open(dialog, 0);
  EXPECT_FALSE(dialog.GetDlgItem(kOuPageNumberList)->isVisible());
  dialog.SendCommand(kOuPageNumberList);
  EXPECT_EQ(opened, QList<int>{kOuPageNumberList});
  EXPECT_EQ(runs, QList<int>{kOuPageNumberList});
  EXPECT_EQ(dialog.m_settings.branchMode, 0);
}

TEST_F(DialogEpTest, ExitClosesWithoutSaving) {
  CDialogEp dialog;
  Open(dialog, 0);
  dialog.SetDlgItemText(kOuPageWidth, "185");
  dialog.SetDlgItemText(kOuBookName, "别的名称");
  dialog.Item<QPushButton>(kOuExit)->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 2);
  EXPECT_EQ(Ini("WIDTH"), "178");
  PrintHeadings stored;
  tree.LoadPrintHeadings(&stored);
  EXPECT_EQ(stored.bookName, "陈氏宗谱");
}

// The classic book's form and the coloured table's, which shows the colour
// and width fields besides, against their blessed pictures.
class OuDialogVisual : public DialogEpTest {
 protected:
  void SetUp() override {
    PrepareVisualTest();
    DialogEpTest::SetUp();
  }
  QImage Render(int style) {
    CDialogEp dialog;
    Open(dialog, style);
    return RenderWindow(&dialog);
  }
};

TEST_F(OuDialogVisual, ClassicAndColouredTableForms) {
  EXPECT_TRUE(MatchesBlessedPicture(Render(0), QStringLiteral("ou-output-dialog")));
  EXPECT_TRUE(MatchesBlessedPicture(Render(4), QStringLiteral("ou-output-dialog-colour-table")));
}

// The window and the form table describe the same controls.
TEST(OuFormWindow, TheFormTableDescribesTheWindow) {
  EXPECT_EQ(FormTableGaps(OuOutputTemplate(), OuFormTable()), QStringList());
}

}  // namespace
