// Dialog 254 "传统苏式打印" offscreen: it opens with the stored headings and
// the built-in preset's values, hides what stays hidden, carries its tips
// and background, runs a command only after its checks, and opens from the
// real main window's 苏式传统家谱(a3纸张). What every layout form does is
// checked over all of them in LayoutFormDialogTest.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QPushButton>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "PopupMenus.h"
#include "TextFit.h"
#include "WindowPrint.h"
#include "print/PrintSpooler.h"
#include "print/dialog/PrintDialogChooser.h"
#include "shell/CommandIds.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuLineageRun.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"

namespace {

constexpr int kCommands[] = {kA3SuPrintContinuous, kA3SuPrintBranch, kA3SuTypesetContinuous, kA3SuTypesetBranch};

class DialogPrintSu2Test : public LayoutFormDialogFixture {
 protected:
  void SetUp() override {
    PrepareForm({.withMember = true, .section = "SPRINT2", .keyIni = A3SuKeyIni, .keys = {{"WIDTH", "360"}}});
  }
  void Open(CDialogPrint_su2& dialog) { LayoutFormDialogFixture::Open(dialog, 1, 12); }
};

TEST_F(DialogPrintSu2Test, OpensWithTheStoredHeadingsAndTheSheetsValues) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuVolume), "卷一");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuPageHeight), "250");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuFishTailPos), "79");
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuEndGeneration), "12");
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuBiographyStyle));
  EXPECT_FALSE(dialog.IsDlgButtonChecked(kA3SuSmallFiveStyle));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuPagesBothSides));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3SuCurrentNode));
  for (int hidden : {kA3SuLineageOption, kA3SuHideMothers, kA3SuSideCombo, kA3SuLineageStyle})
    EXPECT_FALSE(dialog.GetDlgItem(hidden)->isVisible()) << hidden;
  EXPECT_EQ(dialog.GetDlgItemText(kA3SuSideCombo), "正面");
  int tips = 0;
  for (const FormField& f : A3SuFormTable().controls)
    if (!dialog.GetDlgItem(f.id)->toolTip().isEmpty()) ++tips;
  EXPECT_EQ(tips, 23);
  EXPECT_EQ(dialog.GetDlgItem(kA3SuPagesBothSides)->toolTip(),
            "中缝页码显示单双页，中缝中间文字信息，显示续修日期和反面日期");
  EXPECT_EQ(dialog.palette().color(dialog.backgroundRole()), QColor(248, 214, 163));
  // Until the sheets can be laid out the four commands stay disabled.
  for (int id : kCommands) {
    EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(dialog.GetDlgItem(id)->toolTip(), A3SuPrintUnavailableTip());
  }
  EXPECT_EQ(IniFile::Keys("SPRINT2", A3SuKeyIni()), QStringList{"WIDTH"});
}

// With a run connected: a refused form or a missing member stops a command
// before the surface opens or anything is written; an accepted one saves,
// runs and leaves the dialog open.
TEST_F(DialogPrintSu2Test, ACommandRunsOnlyAfterItsChecks) {
  CDialogPrint_su2 dialog;
  QList<int> runs;
  int opened = 0;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.m_openSurface = [&opened](int) { return ++opened > 0; };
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
  EXPECT_EQ(dialog.m_settings.layout.geometry.frameWidth, 1020);
  EXPECT_FALSE(dialog.m_settings.layout.biographyStyle);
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
  WorkNextPopupMenu([&entries](QMenu* menu) {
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

// 世系苏式's box is never shown and no choice of the form sets it: either
// style chosen, the form prints that style, never the lineage book.
TEST_F(DialogPrintSu2Test, TheLineageBoxStaysHiddenAndUnsetWhateverIsChosen) {
  CDialogPrint_su2 dialog;
  dialog.m_run = [](int) {};
  dialog.m_openSurface = [](int) { return true; };
  dialog.m_surfaceDpi = [] { return 720; };
  dialog.m_pagesRecorded = [](const A3SuOutputSettings&) { return true; };
  Open(dialog);
  for (int style : {kA3SuSmallFiveStyle, kA3SuBiographyStyle, kA3SuSmallFiveStyle}) {
    SCOPED_TRACE(style);
    dialog.Item<QAbstractButton>(style)->click();
    EXPECT_FALSE(dialog.GetDlgItem(kA3SuLineageStyle)->isVisible());
    EXPECT_FALSE(dialog.IsDlgButtonChecked(kA3SuLineageStyle));
    dialog.Item<QPushButton>(kA3SuTypesetContinuous)->click();
    EXPECT_FALSE(A3SuLineageRun::Chosen(dialog.m_settings));
  }
}

// 苏式带资料 and 苏式小五代 are one choice across their two boxes: either
// can be chosen back, and the form reads the one shown.
TEST_F(DialogPrintSu2Test, TheTwoStylesAreOneChoice) {
  CDialogPrint_su2 dialog;
  dialog.m_run = [](int) {};
  dialog.m_openSurface = [](int) { return true; };
  dialog.m_surfaceDpi = [] { return 720; };
  dialog.m_pagesRecorded = [](const A3SuOutputSettings&) { return true; };
  Open(dialog);
  auto* biography = dialog.Item<QAbstractButton>(kA3SuBiographyStyle);
  auto* smallFive = dialog.Item<QAbstractButton>(kA3SuSmallFiveStyle);
  const struct {
    const char* what;
    QAbstractButton* button;
    bool biographyChecked;
  } steps[] = {{"苏式小五代", smallFive, false},
               {"苏式带资料", biography, true},
               {"苏式小五代 again", smallFive, false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.button->click();
    EXPECT_EQ(dialog.IsDlgButtonChecked(kA3SuBiographyStyle), step.biographyChecked);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kA3SuSmallFiveStyle), !step.biographyChecked);
    EXPECT_FALSE(dialog.IsDlgButtonChecked(kA3SuLineageStyle));
    dialog.Item<QPushButton>(kA3SuTypesetContinuous)->click();
    EXPECT_EQ(dialog.m_settings.layout.biographyStyle, step.biographyChecked);
  }
}

// Every label, box and button shows its text whole.
TEST_F(DialogPrintSu2Test, ShowsItsTextsWhole) {
  CDialogPrint_su2 dialog;
  Open(dialog);
  EXPECT_TRUE(ShowsItsTextsWhole(dialog));
}

// 苏式传统家谱(a3纸张) from the real main window: refused without a
// genealogy, else the form opens on the genealogy's generations with its
// commands disabled, and 退出 writes nothing.
class A3SuMenuCommand : public LayoutFormMenuFixture {
 protected:
  void SetUp() override { StartWindow({"王明"}); }
};

TEST_F(A3SuMenuCommand, OpensTheFormFromTheMainWindow) {
  ExpectOnlyAWarningWithoutAGenealogy(ID_SU_A3);
  messages_.clear();

  OpenGenealogy();
  bool anyEnabled = false;
  ExpectTheEntryOpensTheForm<CDialogPrint_su2>("苏式传统家谱(a3纸张)", kA3SuStartGeneration, kA3SuEndGeneration,
                                               [&](CDialogPrint_su2& dialog) {
                                                 for (int id : kCommands)
                                                   anyEnabled = anyEnabled || dialog.GetDlgItem(id)->isEnabled();
                                               });
  // The main window serves the four commands.
  EXPECT_TRUE(anyEnabled);
  EXPECT_TRUE(IniFile::Keys("SPRINT2", A3SuKeyIni()).isEmpty());
  EXPECT_TRUE(messages_.texts().isEmpty());
}

// A print of 苏式小五代 or 世系苏式 takes the page references of a typeset
// pass of its own layout: after a 小五代 typeset, a 世系苏式 print (its
// hidden box set as the driver sets it) asks for a typeset as a print
// without one does, and the other way round.
TEST_F(A3SuMenuCommand, APrintTakesOnlyATypesetOfItsOwnLayout) {
  OpenGenealogy();
  tree_->Config().m_nPrintPdf = 0;
  const PrintSpooler saved = CurrentPrintSpooler();
  InstallPrintDialogChooser(Frame());
  const QString typeset = QStringLiteral("连续打印排版"), print = QStringLiteral("连续打印");
  const QString smallFive = QStringLiteral("苏式小五代"), lineage = QStringLiteral("世系苏式");
  const struct {
    const char* what;
    QString style;
    QStringList buttons;
    int jobs;
    bool refused;  // "请排版再打印！"
  } steps[] = {
      {"小五代 print before any typeset", smallFive, {print}, 0, true},
      {"小五代 typeset", smallFive, {typeset}, 1, false},
      {"世系苏式 print after the 小五代 typeset", lineage, {print}, 0, true},
      {"小五代 print", smallFive, {print}, 1, false},
      {"世系苏式 typeset and print", lineage, {typeset, print}, 2, false},
      {"小五代 print after the 世系苏式 typeset", smallFive, {print}, 0, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    messages_.clear();
    WindowPrintRequest request;
    request.command = QStringLiteral("苏式传统家谱(a3纸张)");
    request.genealogy = QStringLiteral("王氏");
    request.select = QStringLiteral("王德");
    request.fields = {{smallFive, QStringLiteral("1")}};
    const bool lineageStep = step.style == lineage;
    request.inspect = [lineageStep](QDialog* dialog) {
      if (auto* form = qobject_cast<CDialogPrint_su2*>(dialog)) form->CheckDlgButton(kA3SuLineageStyle, lineageStep);
    };
    request.buttons = step.buttons;
    request.file = folder_.file(QStringLiteral("out.pdf"));
    const WindowPrintResult r = RunWindowPrint(*Frame(), request);
    EXPECT_TRUE(r.missingFields.isEmpty());
    EXPECT_EQ(r.jobs, step.jobs) << messages_.texts().join(u'|').toStdString();
    EXPECT_EQ(messages_.texts().contains(QStringLiteral("请排版再打印！")), step.refused)
        << messages_.texts().join(u'|').toStdString();
  }
  SetPrintSpooler(saved);
}

}  // namespace
