// The printing-house book's form opened from the real main window by its
// three menu-less commands: the mode each gives it, the controls each mode
// shows, the refusal without a genealogy, and a preset applied from its list.
#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "shell/CommandIds.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/dialog/DialogPrintSuJiapu.h"

namespace {

class HouseMenuCommands : public LayoutFormMenuFixture {
 protected:
  void SetUp() override { StartWindow({}); }
};

TEST_F(HouseMenuCommands, WithoutAGenealogyTheCommandsOnlyWarn) {
  for (int id : {ID_SU_JIAPU_CUSTOMER, ID_SU_JIAPU_FIVE_GENERATIONS, ID_SU_JIAPU_DIRECT_LINE})
    ExpectOnlyAWarningWithoutAGenealogy(id);
}

// Each command opens the form in its mode: 打印排版 shown in mode 1, 直系代数
// in mode 2. The print commands are offered in every mode.
TEST_F(HouseMenuCommands, EachCommandOpensTheFormInItsMode) {
  OpenGenealogy();
  const struct {
    int id;
    int mode;
  } cases[] = {{ID_SU_JIAPU_CUSTOMER, 0}, {ID_SU_JIAPU_FIVE_GENERATIONS, 1}, {ID_SU_JIAPU_DIRECT_LINE, 2}};
  for (const auto& c : cases) {
    int mode = -1;
    bool layoutShown = false, directShown = false, printEnabled = false;
    QString bookName;
    {
      const auto answer = AnswerNextDialog(-1, [&](QDialog* d) {
        auto* dialog = qobject_cast<CDialogPrint_su_jiapu*>(d);
        ASSERT_NE(dialog, nullptr);
        mode = dialog->m_settings.mode;
        layoutShown = !dialog->GetDlgItem(kSjLayoutContinuous)->isHidden();
        directShown = !dialog->GetDlgItem(kSjDirectGenerations)->isHidden();
        printEnabled = dialog->GetDlgItem(kSjPrintContinuous)->isEnabled();
        dialog->SendCommand(kSjExit);
      });
      EXPECT_TRUE(Frame()->SendCommand(c.id));
    }
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(layoutShown, c.mode == 1);
    EXPECT_EQ(directShown, c.mode == 2);
    EXPECT_TRUE(printEnabled);
  }
  EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();
}

// 普通设置 chosen in the list asks first, then fills the form and places
// the fold's texts by the headings.
TEST_F(HouseMenuCommands, ThePresetListFillsTheForm) {
  OpenGenealogy();
  QString width, fish;
  messages_.Answer(IDOK);
  {
    const auto answer = AnswerNextDialog(-1, [&](QDialog* d) {
      auto* dialog = qobject_cast<CDialogPrint_su_jiapu*>(d);
      ASSERT_NE(dialog, nullptr);
      dialog->SetDlgItemText(kSjBookName, QStringLiteral("王氏宗谱"));
      auto* list = dialog->Item<QComboBox>(kSjPresetCombo);
      ASSERT_EQ(list->itemText(0), QStringLiteral("普通设置"));
      emit list->activated(0);
      width = dialog->GetDlgItemText(kSjPageWidth);
      fish = dialog->GetDlgItemText(kSjFishPos);
      dialog->SendCommand(kSjExit);
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_SU_JIAPU_CUSTOMER));
  }
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("默认参数设置？")});
  EXPECT_EQ(width, QStringLiteral("304"));
  EXPECT_EQ(fish, QStringLiteral("79"));
}

}  // namespace
