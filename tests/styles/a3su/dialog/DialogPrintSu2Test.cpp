// Dialog 254 "传统苏式打印" offscreen: it opens with the stored headings and
// the built-in preset's values, hides what stays hidden, carries its tips
// and background, fills from 普通设置, runs a command only after its checks,
// and opens from the real main window's 苏式传统家谱(a3纸张).
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../../app/AppTestSupport.h"
#include "FormTableCheck.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "VisualCompare.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "platform/IniFile.h"
#include "shell/CommandIds.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/dialog/A3SuOutputTemplate.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"
#include "tree/TreeList.h"

namespace {

constexpr int kCommands[] = {kA3SuPrintContinuous, kA3SuPrintBranch, kA3SuTypesetContinuous, kA3SuTypesetBranch};

class DialogPrintSu2Test : public ::testing::Test {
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
    ASSERT_TRUE(IniFile::WriteString("SPRINT2", "WIDTH", "360", A3SuKeyIni()));
    messages.clear();
  }
  void Open(CDialogPrint_su2& dialog) {
    dialog.m_settings.tree = &tree;
    dialog.m_settings.genealogyName = QStringLiteral("陈氏");
    dialog.m_settings.lowestGeneration = 1;
    dialog.m_settings.highestGeneration = 12;
    dialog.show();
  }
  QString Ini(const char* key) { return IniFile::GetString("SPRINT2", key, "<none>", A3SuKeyIni()); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(DialogPrintSu2Test, OpensWithTheStoredHeadingsAndTheSheetsValues) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  EXPECT_EQ(dialog.windowTitle(), "传统苏式打印");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuBookName), "陈氏宗谱");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuVolume), "卷一");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuFontCombo), "宋体");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuPageWidth), "360");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuPageHeight), "250");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuFishTailPos), "79");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuEndGeneration), "12");
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuBiographyStyle));
  EXPECT_FALSE(dialog.IsDlgButtonChecked(kA3SuSmallFiveStyle));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuPagesBothSides));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuCurrentNode));
  for (int hidden : {kA3SuLineageOption, kA3SuHideMothers, kA3SuSideCombo})
    EXPECT_FALSE(dialog.GetDlgItem(hidden)->isVisible()) << hidden;
  EXPECT_TRUE(dialog.GetDlgItem(kA3SuLineageStyle)->isVisible());
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuSideCombo), "正面");
  int tips = 0;
  for (const FormField& f : A3SuFormTable().controls)
    if (!dialog.GetDlgItem(f.id)->toolTip().isEmpty()) ++tips;
  EXPECT_EQ(tips, 23);
  EXPECT_EQ(dialog.GetDlgItem(kA3SuPagesBothSides)->toolTip(),
            "中缝页码显示单双页，中缝中间文字信息，显示续修日期和反面日期");
  EXPECT_EQ(dialog.palette().color(dialog.backgroundRole()), QColor(248, 214, 163));
  EXPECT_EQ(dialog.Item<QComboBox>(kA3SuPresetCombo)->currentText(), "普通设置");
  // Until the sheets can be laid out the four commands stay disabled.
  for (int id : kCommands) {
    EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(dialog.GetDlgItem(id)->toolTip(), A3SuPrintUnavailableTip());
  }
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_EQ(IniFile::Keys("SPRINT2", A3SuKeyIni()), QStringList{"WIDTH"});
}

// Every visible field is found by the label beside it, as the user and the
// window-print driver find it.
TEST_F(DialogPrintSu2Test, EveryShownFieldIsFoundByItsLabel) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  int filled = 0;
  for (const FormField& f : A3SuFormTable().controls) {
    if (f.kind != FormFieldKind::Edit || !dialog.GetDlgItem(f.id)->isVisible()) continue;
    const QString value = QStringLiteral("9%1").arg(f.id % 7);
    EXPECT_TRUE(FillDialogField(&dialog, f.Name(), value)) << f.Name().toStdString();
    EXPECT_EQ(dialog.GetDlgItemText(f.id), value) << f.Name().toStdString();
    ++filled;
  }
  EXPECT_EQ(filled, 27);
}

TEST_F(DialogPrintSu2Test, AConfirmedPresetFillsTheForm) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  auto* presets = dialog.Item<QComboBox>(kA3SuPresetCombo);
  dialog.SetDlgItemText(kA3SuHallName, "江夏堂名");
  messages.Answer(IDCANCEL);
  emit presets->activated(0);
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuPageWidth), "360");
  emit presets->activated(0);
  EXPECT_EQ(messages.texts(), (QStringList{"默认参数设置？", "默认参数设置？"}));
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuPageWidth), "350");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuFishTailPos), "79");
  // The hall name as typed, four characters: one step further from the foot.
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuHallNamePos), "206");
  EXPECT_EQ(Ini("TANGHIGHT"), "206");
}

// With a run connected: a refused form or a missing member stops a command
// before the surface opens or anything is written; an accepted one saves,
// runs and leaves the dialog open.
TEST_F(DialogPrintSu2Test, ACommandRunsOnlyAfterItsChecks) {
  CDialogPrint_su2 dialog;
  QList<int> runs;
  int opened = 0;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.m_openSurface = [&opened] { return ++opened > 0; };
  dialog.m_surfaceDpi = [] { return 720; };
  Open(dialog);
  for (int id : kCommands) EXPECT_TRUE(dialog.GetDlgItem(id)->isEnabled()) << id;
  tree.Tree().SelectItem(nullptr);
  dialog.Item<QPushButton>(kA3SuTypesetBranch)->click();
  dialog.SetDlgItemText(kA3SuColumnStep, "0");
  dialog.Item<QPushButton>(kA3SuTypesetContinuous)->click();
  dialog.SetDlgItemText(kA3SuColumnStep, "6.5");
  dialog.CheckDlgButton(kA3SuSmallFiveStyle, true);
  dialog.Item<QPushButton>(kA3SuPrintContinuous)->click();
  EXPECT_EQ(messages.texts(), (QStringList{"请在左边窗口树选择族人！", " 竖行文字间距不能为0！ ", "请排版再打印！"}));
  EXPECT_TRUE(runs.isEmpty());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(Ini("TEXT_DIFFER"), "<none>");

  dialog.Item<QPushButton>(kA3SuTypesetContinuous)->click();
  EXPECT_EQ(runs, QList<int>{kA3SuTypesetContinuous});
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ini("TEXT_DIFFER"), "6.5");
  EXPECT_EQ(dialog.m_settings.layout.width, 1020);
  EXPECT_FALSE(dialog.m_settings.layout.biographyStyle);
}

TEST_F(DialogPrintSu2Test, ExitClosesWithoutSaving) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  dialog.SetDlgItemText(kA3SuPageWidth, "340");
  dialog.SetDlgItemText(kA3SuBookName, "别的名称");
  dialog.Item<QPushButton>(kA3SuExit)->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Ini("WIDTH"), "360");
  PrintHeadings stored;
  tree.LoadPrintHeadings(&stored);
  EXPECT_EQ(stored.bookName, "陈氏宗谱");
}

// The form as it opens, against its blessed picture.
class A3SuDialogVisual : public DialogPrintSu2Test {
 protected:
  void SetUp() override {
    PrepareVisualTest();
    DialogPrintSu2Test::SetUp();
  }
};

TEST_F(A3SuDialogVisual, TheFormAsItOpens) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&dialog), QStringLiteral("a3su-output-dialog")));
}

// The right-click menu's 打开配置: the opened configuration's key.ini fills
// the form again, hidden controls stay hidden, the list shows 普通设置.
TEST_F(DialogPrintSu2Test, AnOpenedConfigurationFillsTheFormAgain) {
  CDialogPrint_su2 dialog;
  dialog.m_openConfiguration = [] {
    return IniFile::WriteString("SPRINT2", "WIDTH", "330", A3SuKeyIni()) &&
           IniFile::WriteString("SPRINT2", "TEXT_DIFFER", "7", A3SuKeyIni());
  };
  Open(dialog);
  dialog.Item<QComboBox>(kA3SuPresetCombo)->setEditText(QStringLiteral("别的"));
  QStringList entries;
  QTimer::singleShot(50, [&entries] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* action : menu->actions()) entries << action->text();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), dialog.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&dialog, &event);
  EXPECT_EQ(entries, (QStringList{"保存配置(&S)", "打开配置(&O)"}));
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuPageWidth), "330");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuColumnStep), "7");
  EXPECT_EQ(dialog.Item<QComboBox>(kA3SuPresetCombo)->currentText(), "普通设置");
  EXPECT_FALSE(dialog.GetDlgItem(kA3SuLineageOption)->isVisible());
}

// 世系苏式 is offered beside 苏式小五代: checking it chooses that style.
TEST_F(DialogPrintSu2Test, CheckingTheLineageStyleChoosesTheSmallFiveStyle) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  ASSERT_TRUE(dialog.IsDlgButtonChecked(kA3SuBiographyStyle));
  dialog.Item<QAbstractButton>(kA3SuLineageStyle)->click();
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuLineageStyle));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuSmallFiveStyle));
  EXPECT_FALSE(dialog.IsDlgButtonChecked(kA3SuBiographyStyle));
}

// Every label, box and button shows its text whole.
TEST_F(DialogPrintSu2Test, ShowsItsTextsWhole) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  EXPECT_TRUE(ShowsItsTextsWhole(dialog));
}

// The window and the form table describe the same controls.
TEST(A3SuFormWindow, TheFormTableDescribesTheWindow) {
  EXPECT_EQ(FormTableGaps(A3SuOutputTemplate(), A3SuFormTable()), QStringList());
}

// 苏式传统家谱(a3纸张) from the real main window: refused without a
// genealogy, else the form opens on the genealogy's generations with its
// commands disabled, and 退出 writes nothing.
class A3SuMenuCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("王氏")));
    ASSERT_TRUE(data.OpenGenealogy(QStringLiteral("王氏"), data.OpenOptions()));
    data.Tree().SelectItem(data.Tree().GetRootItem());
    ASSERT_TRUE(data.AddMember(QStringLiteral("王德"), 0));
    data.Tree().SelectItem(data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), QStringLiteral("王德")));
    ASSERT_TRUE(data.AddMember(QStringLiteral("王明"), 0));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
};

TEST_F(A3SuMenuCommand, OpensTheFormFromTheMainWindow) {
  EXPECT_TRUE(Frame()->SendCommand(ID_SU_A3));
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.shown()[0].text, "请打开家谱   !");
  EXPECT_EQ(messages_.shown()[0].caption, "提示");
  EXPECT_EQ(messages_.shown()[0].icon, MessageIcon::Warning);
  messages_.clear();

  tree_->OpenGenealogy(QStringLiteral("王氏"), tree_->OpenOptions());
  QApplication::processEvents();
  QString start, end;
  bool anyEnabled = false;
  WindowPrintRequest request;
  request.command = QStringLiteral("苏式传统家谱(a3纸张)");
  request.genealogy = QStringLiteral("王氏");
  request.fields = {{QStringLiteral("页面宽度"), QStringLiteral("340")}};
  request.cancelDialog = true;
  request.inspect = [&](QDialog* d) {
    auto* dialog = qobject_cast<CDialogPrint_su2*>(d);
    ASSERT_NE(dialog, nullptr);
    start = dialog->GetDlgItemText(kA3SuStartGeneration);
    end = dialog->GetDlgItemText(kA3SuEndGeneration);
    anyEnabled = false;
    for (int id : kCommands) anyEnabled = anyEnabled || dialog->GetDlgItem(id)->isEnabled();
  };
  const WindowPrintResult r = RunWindowPrint(*Frame(), request);
  EXPECT_TRUE(r.commandFound);
  EXPECT_TRUE(r.dialogOpened);
  EXPECT_TRUE(r.missingFields.isEmpty()) << r.missingFields.join(u'|').toStdString();
  EXPECT_EQ(start, "1");
  EXPECT_EQ(end, "2");
  // The main window serves the four commands.
  EXPECT_TRUE(anyEnabled);
  EXPECT_EQ(r.jobs, 0);
  EXPECT_TRUE(IniFile::Keys("SPRINT2", A3SuKeyIni()).isEmpty());
  EXPECT_TRUE(messages_.texts().isEmpty());
}

}  // namespace
