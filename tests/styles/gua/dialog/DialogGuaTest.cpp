// Dialog 250 "瓜迭家谱输出" offscreen: it opens with the stored headings and
// key.ini values, every field is found by its label, presets fill it, 对称
// mirrors the margin, a print runs only with a layable form and a member
// selected, 退出 saves nothing.
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "FormTableCheck.h"
#include "TestSupport.h"
#include "VisualCompare.h"
#include "WindowPrint.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/dialog/DialogGua.h"
#include "styles/gua/dialog/GuaOutputTemplate.h"

namespace {

class DialogGuaTest : public ::testing::Test {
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
    ASSERT_TRUE(tree.AddMember(QStringLiteral("文华"), 0));
    PrintHeadings headings;
    headings.bookName = QStringLiteral("陈氏宗谱");
    headings.hallName = QStringLiteral("颍川堂");
    headings.volume = QStringLiteral("卷一");
    headings.bodyFont = QStringLiteral("宋体");
    ASSERT_TRUE(tree.SavePrintHeadings(headings));
    for (const auto& [key, value] : {std::pair{"WIDTH", "178"}, std::pair{"LEFT", "11"}, std::pair{"DOUBLE", "反面"}})
      ASSERT_TRUE(IniFile::WriteString("GUA", key, QString::fromUtf8(value), GuaKeyIni()));
    messages.clear();
  }
  void Open(CDialogGua& dialog, int mode = 0) {
    dialog.m_settings.tree = &tree;
    dialog.m_settings.genealogyName = QStringLiteral("陈氏");
    dialog.m_settings.mode = mode;
    dialog.m_settings.lowestGeneration = 1;
    dialog.m_settings.highestGeneration = 12;
    dialog.show();
  }
  QString Ini(const char* key) { return IniFile::GetString("GUA", key, "<none>", GuaKeyIni()); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(DialogGuaTest, OpensWithTheStoredHeadingsAndKeyIniValues) {
  for (int mode : {0, 1}) {
    CDialogGua dialog;
    Open(dialog, mode);
    EXPECT_EQ(dialog.windowTitle(), "瓜迭家谱输出");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaBookName), "陈氏宗谱");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaVolume), "卷一");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaFontCombo), "宋体");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaPageWidth), "178");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaTopMargin), "88");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaSideCombo), "反面");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaEndGeneration), "12");
    EXPECT_TRUE(dialog.IsDlgButtonChecked(kGuaLeftPageNumber));
    EXPECT_EQ(dialog.IsDlgButtonChecked(kGuaSimpleFrame), mode == 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kGuaMemberPages), mode == 1);
    for (int hidden : {kGuaSimpleFrame, kGuaFiveGenerations, kGuaEndGeneration})
      EXPECT_FALSE(dialog.GetDlgItem(hidden)->isVisible()) << hidden;
    EXPECT_EQ(dialog.GetDlgItem(kGuaMemberSpacing)->toolTip(), "同一世代族人名称的上下间距");
    EXPECT_EQ(dialog.Item<QComboBox>(kGuaPresetCombo)->currentText(), "普通设置");
    EXPECT_FALSE(dialog.GetDlgItem(kGuaPrint)->isEnabled());
    EXPECT_EQ(dialog.GetDlgItem(kGuaPrint)->toolTip(), GuaPrintUnavailableTip());
  }
  EXPECT_TRUE(messages.texts().isEmpty());
}

// Every visible field is found by the label beside it, as the user and the
// window-print driver find it.
TEST_F(DialogGuaTest, EveryShownFieldIsFoundByItsLabel) {
  CDialogGua dialog;
  Open(dialog);
  int filled = 0;
  for (const FormField& f : GuaFormTable().controls) {
    if (f.kind != FormFieldKind::Edit || !dialog.GetDlgItem(f.id)->isVisible()) continue;
    const QString value = QStringLiteral("9%1").arg(f.id % 7);
    EXPECT_TRUE(FillDialogField(&dialog, f.Name(), value)) << f.Name().toStdString();
    EXPECT_EQ(dialog.GetDlgItemText(f.id), value) << f.Name().toStdString();
    ++filled;
  }
  EXPECT_EQ(filled, 22);
}

TEST_F(DialogGuaTest, AConfirmedPresetFillsTheFormAndSymmetricMirrorsTheMargin) {
  CDialogGua dialog;
  Open(dialog);
  dialog.SendCommand(kGuaSymmetric);
  EXPECT_EQ(dialog.GetDlgItemText(kGuaBackMargin), "17");

  auto* presets = dialog.Item<QComboBox>(kGuaPresetCombo);
  messages.Answer(IDCANCEL);
  emit presets->activated(0);
  EXPECT_EQ(dialog.GetDlgItemText(kGuaPageHeight), "750");
  emit presets->activated(0);
  EXPECT_EQ(messages.texts(), (QStringList{"默认参数设置？", "默认参数设置？"}));
  EXPECT_EQ(dialog.GetDlgItemText(kGuaPageHeight), "273");
  EXPECT_EQ(dialog.GetDlgItemText(kGuaSideCombo), "正面");
  // 陈氏宗谱 and 颍川堂: the fish tail at 58 mm, the hall name at 235 mm.
  EXPECT_EQ(dialog.GetDlgItemText(kGuaFishTailPos), "58");
  EXPECT_EQ(dialog.GetDlgItemText(kGuaHallNamePos), "235");
}

// With a run connected: no member selected or a refused value stops the
// print before the surface opens or anything is written; an accepted form
// saves, runs, and leaves the dialog open (Enter presses 打印家谱).
TEST_F(DialogGuaTest, APrintRunsOnlyWithAMemberAndALayableForm) {
  CDialogGua dialog;
  int runs = 0, opened = 0;
  dialog.m_run = [&runs] { ++runs; };
  dialog.m_openSurface = [&opened] { return ++opened > 0; };
  Open(dialog);
  EXPECT_TRUE(dialog.GetDlgItem(kGuaPrint)->isEnabled());
  tree.Tree().SelectItem(nullptr);
  dialog.Item<QPushButton>(kGuaPrint)->click();
  EXPECT_EQ(messages.texts(), QStringList{"请在左边窗口树选择族人！"});

  tree.Tree().SelectItem(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QStringLiteral("文华")));
  dialog.SetDlgItemText(kGuaMemberSpacing, "0");
  dialog.Item<QPushButton>(kGuaPrint)->click();
  EXPECT_EQ(messages.texts().last(), "族人间距设置不正确，请修改！");
  EXPECT_EQ(runs + opened, 0);
  EXPECT_EQ(Ini("DIFFER"), "<none>");

  dialog.SetDlgItemText(kGuaMemberSpacing, "9");
  dialog.Item<QPushButton>(kGuaPrint)->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ini("DIFFER"), "9");
  EXPECT_EQ(dialog.m_settings.layout.memberSpacing, 25);
}

TEST_F(DialogGuaTest, ExitClosesWithoutSaving) {
  CDialogGua dialog;
  Open(dialog);
  dialog.SetDlgItemText(kGuaPageWidth, "185");
  dialog.SetDlgItemText(kGuaBookName, "别的名称");
  dialog.Item<QPushButton>(kGuaExit)->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Ini("WIDTH"), "178");
  PrintHeadings stored;
  tree.LoadPrintHeadings(&stored);
  EXPECT_EQ(stored.bookName, "陈氏宗谱");
}

// The form as it opens, against its blessed picture.
class GuaDialogVisual : public DialogGuaTest {
 protected:
  void SetUp() override {
    PrepareVisualTest();
    DialogGuaTest::SetUp();
  }
};

TEST_F(GuaDialogVisual, TheFormAsItOpens) {
  CDialogGua dialog;
  Open(dialog);
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&dialog), QStringLiteral("gua-output-dialog")));
}

// The window and the form table describe the same controls.
TEST(GuaFormWindow, TheFormTableDescribesTheWindow) {
  EXPECT_EQ(FormTableGaps(GuaOutputTemplate(), GuaFormTable()), QStringList());
}

}  // namespace
