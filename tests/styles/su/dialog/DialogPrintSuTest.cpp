// Dialog 232 "苏式树形输出" offscreen: it opens with the stored headings and
// key.ini values, print modes arrange it, presets fill it, a refused value
// stops a run, and a screenshot for review.
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "FormTableCheck.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuPresets.h"
#include "styles/su/dialog/DialogPrintSu.h"
#include "styles/su/dialog/SuOutputTemplate.h"

namespace {

class DialogPrintSuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      CQXDataBase db;
      ASSERT_TRUE(db.Connection());
      for (const char* face : {"黑体", "宋体"})
        ASSERT_TRUE(db.ExecSQL("insert into public (bname, type, name) values ('字体', 'word', ?)",
                               {face}));
    }
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), {}));
    PrintHeadings headings;
    headings.bookName = QStringLiteral("陈氏宗谱");
    headings.hallName = QStringLiteral("颍川堂");
    headings.bodyFont = QStringLiteral("宋体");
    ASSERT_TRUE(tree.SavePrintHeadings(headings));
    for (const auto& [key, value] : {std::pair{"WIDTH", "178"}, std::pair{"TEXT_DIFFER", "7"},
                                     std::pair{"BROTHER_DIFFER", "14"}, std::pair{"DOUBLE", "反面"}})
      ASSERT_TRUE(IniFile::WriteString("SPRINT", key, QString::fromUtf8(value), SuKeyIni()));
    dialog.m_settings.tree = &tree;
    dialog.m_settings.lowestGeneration = 2;
    dialog.m_settings.highestGeneration = 9;
    messages.clear();
  }
  void Open(int mode) {
    dialog.m_settings.printMode = mode;
    dialog.show();
  }
  QString Text(int id) { return dialog.GetDlgItemText(id); }
  bool Visible(int id) { return dialog.GetDlgItem(id)->isVisible(); }
  bool Checked(int id) { return dialog.IsDlgButtonChecked(id); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  CDialogPrint_su dialog;
};

TEST_F(DialogPrintSuTest, OpensWithTheStoredHeadingsAndKeyIniValues) {
  Open(0);
  EXPECT_EQ(dialog.windowTitle(), "苏式树形输出");
  EXPECT_EQ(Text(kSuBookName), "陈氏宗谱");
  EXPECT_EQ(Text(kSuHallName), "颍川堂");
  EXPECT_EQ(Text(kSuFontCombo), "宋体");
  EXPECT_EQ(Text(kSuPageWidth), "178");
  EXPECT_EQ(Text(kSuPageHeight), "750");
  EXPECT_EQ(Text(kSuSideCombo), "反面");
  EXPECT_EQ(Text(kSuStartGeneration), "2");
  EXPECT_EQ(Text(kSuEndGeneration), "9");
  EXPECT_TRUE(Checked(kSuLeftPageNumber));
  EXPECT_TRUE(Checked(1025));
  EXPECT_EQ(dialog.GetDlgItem(kSuPageWidth)->toolTip(), "输出外框的宽度");
  auto* presets = dialog.Item<QComboBox>(kSuPresetCombo);
  EXPECT_EQ(presets->currentText(), "普通设置");
  EXPECT_EQ(presets->count(), 3);
  EXPECT_TRUE(messages.texts().isEmpty());

  const QString folderPath = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
  QDir().mkpath(folderPath);
  EXPECT_TRUE(dialog.grab().save(folderPath + "/su-output-dialog.png"));
}

TEST_F(DialogPrintSuTest, PrintModesShowTheirChoices) {
  const struct {
    int mode;
    int checked;       // the radio chosen
    bool passGroup;    // 苏式小五代谱例 shown
    bool plainChoice;  // 普通苏式 shown
    bool horizontal;   // x苏式横排 shown
  } cases[] = {{0, 1025, false, true, false}, {3, 1361, false, false, true}, {7, 1025, true, false, false}};
  for (const auto& c : cases) {
    CDialogPrint_su each;
    each.m_settings.tree = &tree;
    each.m_settings.printMode = c.mode;
    each.show();
    EXPECT_TRUE(each.IsDlgButtonChecked(c.checked)) << c.mode;
    EXPECT_EQ(each.GetDlgItem(kSuPassGroup)->isVisible(), c.passGroup) << c.mode;
    EXPECT_EQ(each.GetDlgItem(1233)->isVisible(), c.plainChoice) << c.mode;
    EXPECT_EQ(each.GetDlgItem(1361)->isVisible(), c.horizontal) << c.mode;
    if (c.mode == 7) {
      EXPECT_EQ(each.m_settings.layoutChoice, 0);
      EXPECT_EQ(each.GetDlgItem(kSuPassGroup)->pos(), each.GetDlgItem(kSuChoiceGroup)->pos());
    }
  }
}

TEST_F(DialogPrintSuTest, InTheSmallFiveModeTheLayoutPassesTakeThePlaceOfTheChoices) {
  Open(1);
  EXPECT_EQ(dialog.m_settings.layoutChoice, 3);
  QWidget* group = dialog.GetDlgItem(kSuPassGroup);
  EXPECT_EQ(group->geometry().topLeft(), dialog.GetDlgItem(kSuChoiceGroup)->pos());
  EXPECT_TRUE(group->geometry().contains(dialog.GetDlgItem(kSuBranchLayout)->geometry()));
  const QString folderPath = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
  QDir().mkpath(folderPath);
  EXPECT_TRUE(dialog.grab().save(folderPath + "/su-output-dialog-small-five.png"));
}

TEST_F(DialogPrintSuTest, AConfirmedPresetFillsTheFormAndSymmetricMirrorsTheMargin) {
  Open(0);
  auto* presets = dialog.Item<QComboBox>(kSuPresetCombo);
  messages.Answer(IDCANCEL);
  emit presets->activated(0);
  EXPECT_EQ(Text(kSuPageHeight), "750");
  emit presets->activated(0);
  EXPECT_EQ(messages.texts(), (QStringList{"默认参数设置？", "默认参数设置？"}));
  EXPECT_EQ(Text(kSuPageHeight), "273");
  EXPECT_EQ(Text(kSuFishTailPos), "58");
  EXPECT_EQ(Text(kSuSideCombo), "正面");
  dialog.SetDlgItemText(kSuFrontMargin, "28");
  dialog.SendCommand(kSuSymmetric);
  EXPECT_EQ(Text(kSuBackMargin), "0.3");
}

TEST_F(DialogPrintSuTest, ARunStartsOnlyWithALayableForm) {
  Open(0);
  QList<int> runs;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.SetDlgItemText(kSuColumnSpacing, "0");
  dialog.SendCommand(kSuContinuousPrint);
  EXPECT_EQ(messages.texts(), QStringList{" 竖行文字间距不能为0！ "});
  EXPECT_TRUE(runs.isEmpty());
  EXPECT_EQ(IniFile::GetString("SPRINT", "TEXT_DIFFER", "", SuKeyIni()), "7");

  dialog.SetDlgItemText(kSuColumnSpacing, "7");
  dialog.Item<QRadioButton>(1027)->setChecked(true);
  dialog.SendCommand(kSuBranchPrint);
  EXPECT_EQ(runs, QList<int>{kSuBranchPrint});
  EXPECT_EQ(dialog.m_settings.layoutChoice, 4);
  EXPECT_EQ(dialog.m_settings.layout.memberSpacing, 28);
  EXPECT_EQ(IniFile::GetString("SPRINT", "CHECK_RADIO", "", SuKeyIni()), "4");
}

TEST_F(DialogPrintSuTest, AddedSetsAreListedOnceAndDeletedByName) {
  Open(0);
  auto* presets = dialog.Item<QComboBox>(kSuPresetCombo);
  presets->setEditText("A4");
  dialog.SendCommand(kSuAddPreset);
  dialog.SendCommand(kSuAddPreset);
  EXPECT_EQ(presets->count(), 4);
  presets->setEditText("普通设置");
  dialog.SendCommand(kSuAddPreset);
  EXPECT_EQ(messages.texts().last(), "设置名称不能为默认设置名称！");
  presets->setEditText("A4");
  dialog.SendCommand(kSuDeletePreset);
  EXPECT_EQ(presets->count(), 3);
  EXPECT_EQ(messages.texts().last(), "删除设置成功！");
}

}  // namespace

namespace {

// The Su form's window and table describe the same controls, so the binder
// shows, reads and saves every one of them.
TEST(SuFormWindow, TheFormTableDescribesTheWindow) {
  EXPECT_EQ(FormTableGaps(SuOutputTemplate(), SuFormTable()), QStringList());
}

}  // namespace
