// The genealogy commands of the main frame with their dialogs, offscreen,
// message boxes answered by script.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <gtest/gtest.h>

#include "app/App.h"
#include "AppTestSupport.h"
#include "shell/CommandIds.h"
#include "app/FormTxt.h"
#include "app/GenealogyDialogs.h"
#include "app/MainFrame.h"
#include "app/MakerInfo.h"
#include "store/QXDataBase.h"
#include "TestDoubles.h"
#include "TestSupport.h"

namespace {

// The member page as the frame sees it: it records whether the generation
// box is shown.
class GenerationBoxPage : public QWidget, public CInfoPage {
 public:
  QWidget* PageWidget() override { return this; }
  void ShowGenerationBox(bool show) override { shown = show; }
  // Empty until the frame first calls ShowGenerationBox, so a call that never came differs from a
  // call with false.
  std::optional<bool> shown;
};

// Runs the genealogy commands of a real frame and its dialogs over a fake tree pane. A test
// registers what to do in a dialog, by the dialog's number, before it sends the command that opens
// it, then checks the messages, the tree data and the recording page.
class GenealogyCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_ = new FakeTreePane(&log_);
    ASSERT_TRUE(app_.InitInstance(tree_));
    page_ = new GenerationBoxPage;
    Frame()->Form()->SetPage(CFormTxt::kMemberPage, page_);
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return tree_->TreeData(); }
  // A separate CTreeListData makes the genealogy, so the frame's own tree data is not the one
  // used. A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
  void Create(const QString& name) {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(name));
  }
  static void Type(CDialogBase* dialog, int id, const QString& text) {
    dialog->Item<QLineEdit>(id)->setText(text);
  }
  // Chooses `name` in the open dialog.
  static void Choose(CDialogBase* dialog, const QString& name) {
    auto* list = dialog->Item<QComboBox>(CDialogOp::kList);
    // findText() gives -1 for a name that is not listed, which leaves the box with nothing chosen.
    list->setCurrentIndex(list->findText(name));
  }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  QStringList log_;
  FakeTreePane* tree_ = nullptr;
  GenerationBoxPage* page_ = nullptr;
  // Declared last, so the frame is destroyed before the log, the messages and the folder.
  CappApp app_;
};

TEST_F(GenealogyCommands, TheOpenDialogListsGenealogiesByPinyin) {
  // Created as zhang, li, wang, chen, so neither the order of creation nor its reverse would pass
  // for the expected chen, li, wang, zhang.
  for (const char* name : {"张氏", "李氏", "王氏", "陈氏"}) Create(QString::fromUtf8(name));
  QStringList listed;
  const auto open = AnswerDialog(182, [&](CDialogBase* d) {
    auto* list = d->Item<QComboBox>(CDialogOp::kList);
    for (int i = 0; i < list->count(); ++i) listed << list->itemText(i);
    // Command 2 closes the dialog without opening a genealogy, which lets the frame's command
    // return.
    d->SendCommand(2);
  });
  Frame()->SendCommand(ID_OPEN_GENEALOGY);
  EXPECT_EQ(listed, (QStringList{"陈氏", "李氏", "王氏", "张氏"}));
}

TEST_F(GenealogyCommands, NewGenealogyRefusesEmptyAndTakenNamesInTheDialog) {
  Create(QStringLiteral("陈氏"));
  messages_.clear();
  QStringList stillOpen;
  const auto create = AnswerDialog(181, [&](CDialogBase* d) {
    d->SendCommand(1);  // empty
    Type(d, CNewTab::kName, QStringLiteral("陈氏"));
    d->SendCommand(1);  // taken
    Type(d, CNewTab::kName, QStringLiteral("../x"));
    d->SendCommand(1);  // would leave its folder
    // Noted inside the callback, after three refusals and before the accepted name, since the
    // dialog is closed by the time the command returns.
    stillOpen << (d->isVisible() ? "open" : "closed");
    Type(d, CNewTab::kName, QStringLiteral("李氏"));
    d->SendCommand(1);
  });
  Frame()->SendCommand(ID_NEW_GENEALOGY);
  EXPECT_EQ(stillOpen, QStringList{"open"});
  // Four presses of command 1 give four messages in the order of the presses: empty, taken, bad
  // path, saved.
  EXPECT_EQ(messages_.texts(), (QStringList{QStringLiteral("名称不能为空！"), QStringLiteral(" 该家谱存在 "),
                                            QStringLiteral("名称不能含有 / \\ 或 .. ！"),
                                            QStringLiteral("保存成功！")}));
  // Saving a new genealogy also opens it, so the tree data and the window title both carry its
  // name.
  EXPECT_EQ(Tree().GenealogyName(), QStringLiteral("李氏"));
  EXPECT_EQ(Frame()->windowTitle(), GenealogyCaption(QStringLiteral("李氏")));
}

TEST_F(GenealogyCommands, OpenNeedsAChosenGenealogyAndCopiesTheOptions) {
  Create(QStringLiteral("陈氏"));
  Create(QStringLiteral("李氏"));
  QStringList seen;
  const auto open = AnswerDialog(182, [&](CDialogBase* d) {
    auto* list = d->Item<QComboBox>(CDialogOp::kList);
    for (int i = 0; i < list->count(); ++i) seen << list->itemText(i);
    // The state of the button is noted before and after the choice, which gives "open disabled"
    // and then "open enabled".
    seen << (d->GetDlgItem(1)->isEnabled() ? "open enabled" : "open disabled");
    d->SendCommand(1);  // nothing chosen: nothing happens
    Choose(d, QStringLiteral("陈氏"));
    seen << (d->GetDlgItem(1)->isEnabled() ? "open enabled" : "open disabled");
    d->CheckDlgButton(CDialogOp::kHideGeneration, true);
    d->CheckDlgButton(CDialogOp::kRightToLeft, true);
    d->SendCommand(1);
  });
  Frame()->SendCommand(ID_OPEN_GENEALOGY);
  // Listed by pinyin: 陈 (chen) before 李 (li).
  EXPECT_EQ(seen, (QStringList{QStringLiteral("陈氏"), QStringLiteral("李氏"), "open disabled", "open enabled"}));
  EXPECT_EQ(Tree().GenealogyName(), QStringLiteral("陈氏"));
  EXPECT_EQ(Tree().m_nHideGeneration, 1);
  EXPECT_EQ(Tree().m_nRightToLeft, 1);
  // The box for this option was not ticked, so its flag stays 0 while the two ticked ones become
  // 1.
  EXPECT_EQ(Tree().m_nHideHeirs, 0);
  // Hiding the generation reaches the member page as ShowGenerationBox(false).
  EXPECT_EQ(page_->shown, std::optional<bool>(false));
  EXPECT_EQ(Frame()->windowTitle(), GenealogyCaption(QStringLiteral("陈氏")));

  // Opening again with no box ticked must replace the options of the first opening: the hide flag
  // falls back to 0 and the page is told to show its box.
  const auto openOther = AnswerDialog(182, [&](CDialogBase* d) {
    Choose(d, QStringLiteral("李氏"));
    d->SendCommand(1);
  });
  Frame()->SendCommand(ID_OPEN_GENEALOGY);
  EXPECT_EQ(page_->shown, std::optional<bool>(true));
  EXPECT_EQ(Tree().m_nHideGeneration, 0);
}

TEST_F(GenealogyCommands, DeleteRefusesTheOpenGenealogyAndConfirmsOthers) {
  Create(QStringLiteral("陈氏"));
  Create(QStringLiteral("李氏"));
  SetOpenGenealogy(Tree(), QStringLiteral("陈氏"));
  // Chooses `name` in the open dialog and asks to delete it.
  auto deleteFromOpenDialog = [&](const QString& name) {
    // The callback runs after deleteFromOpenDialog has returned, so it copies the name; a
    // reference to the parameter could dangle by then.
    return AnswerDialog(182, [=](CDialogBase* d) {
      Choose(d, name);
      d->SendCommand(CDialogOp::kDelete);
    });
  };
  messages_.clear();
  {
    // The braces end this answer before the next one for dialog 182 is registered.
    const auto open = deleteFromOpenDialog(QStringLiteral("陈氏"));
    Frame()->SendCommand(ID_OPEN_GENEALOGY);
  }
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral(" 不能删除在用家谱   ")});

  messages_.clear();
  {
    const auto open = deleteFromOpenDialog(QStringLiteral("李氏"));
    // The confirmation opens while the callback of dialog 182 is still running, so both answers
    // have to be in place before the command. Command 2 declines here, and command 1 in the next
    // block deletes.
    const auto confirm = AnswerDialog(212, [](CDialogBase* d) { d->SendCommand(2); });
    Frame()->SendCommand(ID_OPEN_GENEALOGY);
  }
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("该功能将删除家谱   !")});
  EXPECT_EQ(messages_.shown().at(0).caption, QStringLiteral("提示"));
  EXPECT_TRUE(Tree().GenealogyExists(QStringLiteral("李氏")));

  {
    const auto open = deleteFromOpenDialog(QStringLiteral("李氏"));
    const auto confirm = AnswerDialog(212, [](CDialogBase* d) { d->SendCommand(1); });
    Frame()->SendCommand(ID_OPEN_GENEALOGY);
  }
  EXPECT_FALSE(Tree().GenealogyExists(QStringLiteral("李氏")));
  // Deleting another genealogy leaves the open one as it was.
  EXPECT_EQ(Tree().GenealogyName(), QStringLiteral("陈氏"));
}

TEST_F(GenealogyCommands, RenameChecksNamesThenAsksTwice) {
  Create(QStringLiteral("陈氏"));
  Create(QStringLiteral("李氏"));
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Puts a member named 王氏 into 李氏 directly. No genealogy has that name, so renaming to it can
  // only meet the clash with a member.
  ASSERT_TRUE(db.ExecSQL("insert into tre (bname,name,sex,up,id,upsex,upid) values ('李氏','王氏','男','李氏',1,'男',-1)"));
  SetOpenGenealogy(Tree(), QStringLiteral("陈氏"));
  // Enters both names in dialog 185, answers the confirmation if one is expected, and returns the
  // messages of this attempt alone. A confirmation of 0 means that none should appear, 2 declines
  // and 1 accepts.
  auto rename = [&](const QString& from, const QString& to, int confirmation) {
    messages_.clear();
    const auto names = AnswerDialog(185, [=](CDialogBase* d) {
      Type(d, CDlgC1::kOldName, from);
      Type(d, CDlgC1::kNewName, to);
      d->SendCommand(1);
      // A refused name leaves the dialog open; closing it here lets the frame's command return.
      if (d->isVisible()) d->SendCommand(2);
    });
    // The optional keeps the answer alive beyond the if, until the command below has run.
    std::optional<DialogAnswer> confirm;
    if (confirmation) confirm.emplace(AnswerDialog(222, [=](CDialogBase* d) { d->SendCommand(confirmation); }));
    Frame()->SendCommand(ID_RENAME_GENEALOGY);
    return messages_.texts();
  };
  // The cases cover in turn an unknown old name, an empty new name, a taken one, the open
  // genealogy as the old name, and a member's name as the new one. None of them gets as far as the
  // confirmation.
  EXPECT_EQ(rename(QStringLiteral("赵氏"), QStringLiteral("钱氏"), 0),
            QStringList{QStringLiteral("原家谱不存在，请重新填写")});
  EXPECT_EQ(rename(QStringLiteral("李氏"), QStringLiteral(""), 0), QStringList{QStringLiteral("名称不能为空！")});
  EXPECT_EQ(rename(QStringLiteral("李氏"), QStringLiteral("陈氏"), 0), QStringList{QStringLiteral(" 该家谱存在 ")});
  EXPECT_EQ(rename(QStringLiteral("陈氏"), QStringLiteral("孙氏"), 0),
            QStringList{QStringLiteral("不能修改已经打开的家谱   !")});
  EXPECT_EQ(rename(QStringLiteral("李氏"), QStringLiteral("王氏"), 0),
            QStringList{QStringLiteral("新家谱名称同族人名称相同，请修改新家谱名称  !")});
  // The warning appears although the answer is no, and 李氏 keeps its name.
  EXPECT_EQ(rename(QStringLiteral("李氏"), QStringLiteral("孙氏"), 2), QStringList{QStringLiteral("该功能将修改家谱   !")});
  EXPECT_TRUE(Tree().GenealogyExists(QStringLiteral("李氏")));
  rename(QStringLiteral("李氏"), QStringLiteral("孙氏"), 1);
  EXPECT_FALSE(Tree().GenealogyExists(QStringLiteral("李氏")));
  EXPECT_TRUE(Tree().GenealogyExists(QStringLiteral("孙氏")));
}

TEST_F(GenealogyCommands, TreeDisplaySettingsAskToReopen) {
  // Set to true first, so that false afterwards can only come from unticking the box in the
  // dialog.
  Tree().m_bShowDetails = true;
  const auto settings = AnswerDialog(233, [](CDialogBase* d) {
    d->CheckDlgButton(1214, false);
    d->SendCommand(1);
  });
  Frame()->SendCommand(ID_TREE_DISPLAY_SETTINGS);
  EXPECT_FALSE(Tree().m_bShowDetails);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("请重新打开家谱")});
}

}  // namespace
