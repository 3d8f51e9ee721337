// The template-built dialogs: units, ids, results, and the shared small
// dialogs' modes.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "AppTestSupport.h"
#include "app/ConfirmationDialogs.h"
#include "app/Dialog1.h"
#include "app/DialogJiapu.h"
#include "app/DialogPdfPage.h"
#include "app/DialogTexts.h"
#include "app/DialogTree.h"
#include "app/ExternalPrograms.h"
#include "app/GenealogyDialogs.h"
#include "platform/IniFile.h"
#include "app/MakerInfo.h"
#include "platform/MessageService.h"
#include "TestSupport.h"
#include "app/UrlOpener.h"
#include "pages/BookPageSequence.h"
#include "app/VxPushButton.h"

namespace {

// Builds the template dialogs and checks their sizes, control ids, texts, modes and results, along
// with the flat button's hover look. For a modal dialog a test sets the m_ members, declares an
// answer guard and calls DoModal; the guard's lambda works the controls while the dialog is open,
// and the members are read back afterwards. Command 1 ends a dialog with IDOK and command 2 with
// IDCANCEL. Where no result is needed, the dialog is just shown and its controls are read
// directly. The about box tests swap the URL opener or process starter for recording lambdas and
// put the old one back at the end.
TEST(DialogUnits, ConvertWithTheDialogFontsBaseUnits) {
  EXPECT_EQ(MulDiv(10, 7, 4), 18);   // 17.5 rounds up
  // Halves round away from zero on both sides: -17.5 becomes -18, not -17.
  EXPECT_EQ(MulDiv(-10, 7, 4), -18);
  EXPECT_EQ(MulDiv(3, 5, 8), 2);     // 1.875
  // A zero divisor is answered with -1 instead of dividing.
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
  // The 8-point shell font shows at 9 points, as on a Chinese system.
  const QFont font = DialogUnits::DialogFont(QStringLiteral("MS Shell Dlg"), 8);
  // 9 points at 96 dots per inch are 9 * 96 / 72 = 12 pixels; 8 points would give less than 11.
  EXPECT_EQ(font.pixelSize(), 12);
  const DialogUnits units(font);
  EXPECT_GT(units.BaseX(), 3);
  EXPECT_GT(units.BaseY(), 8);
  // Horizontal units are quarters of the base width and vertical ones eighths of the base height:
  // 40 across is 40 / 4 = 10 base widths, 16 down is 16 / 8 = 2 base heights.
  EXPECT_EQ(units.ToPixels(4, 8, 40, 16), QRect(units.BaseX(), units.BaseY(), 10 * units.BaseX(),
                                                2 * units.BaseY()));
  // A dialog takes its template size through the same conversion.
  CDialog16 dialog;
  EXPECT_EQ(dialog.size(), dialog.Units().ToPixels(186, 90));
}

// The main program's dialogs are as large as their templates make them on
// a Chinese system, not a third taller.
TEST(DialogUnits, MainProgramDialogsHaveTheirTemplateSizes) {
  // Both sizes fit base units of 7 by 12, with halves rounded up: 249 * 7 / 4 = 435.75 gives 436,
  // 79 * 12 / 8 = 118.5 gives 119, and 186 * 7 / 4 = 325.5 gives 326.
  EXPECT_EQ(CNewTab().size(), QSize(436, 119));   // 249 x 79 units
  EXPECT_EQ(CDialog16().size(), QSize(326, 135));  // 186 x 90 units
}

TEST(DialogBase, ButtonsEscapeAndCloseBoxGiveOkOrCancel) {
  {
    CDialog5 dialog;
    // The guard has to exist before DoModal, which blocks until the dialog ends. The lambda ends
    // the dialog itself, so the value returned comes from the command it sends. Each block closes
    // its guard before the next dialog opens.
    const auto answer = AnswerNextDialog(-1, [](QDialog* d) { static_cast<CDialogBase*>(d)->SendCommand(1); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  {
    CDialog5 dialog;
    const auto answer = AnswerNextDialog(-1, [](QDialog* d) { static_cast<CDialogBase*>(d)->SendCommand(2); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  {
    CDialog28 dialog;
    const auto answer = AnswerNextDialog(-1, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  {
    CDialogRename dialog;
    const auto answer = AnswerNextDialog(-1, [](QDialog* d) { d->close(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  {
    CDialog16 dialog;  // Enter presses the default button
    const auto answer = AnswerNextDialog(-1, [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
}

TEST(DialogBase, ControlsKeepTheirIdsAndTexts) {
  CDialogEx exit;
  EXPECT_EQ(exit.TemplateId(), 183);
  EXPECT_EQ(exit.windowTitle(), QStringLiteral("程序退出"));
  EXPECT_TRUE(exit.Item<CVxPushButton>(1)->IsOwnerDrawn());
  EXPECT_EQ(exit.GetDlgItemText(1), QStringLiteral("确定"));
  EXPECT_EQ(exit.GetDlgItemText(2), QStringLiteral("取消"));
  // An id the template does not have gives a null pointer, so a caller unsure of an id must test
  // the result.
  EXPECT_EQ(exit.GetDlgItem(999), nullptr);
  CDialogTree tree;  // system-drawn buttons that still get the hover look
  EXPECT_FALSE(tree.Item<CVxPushButton>(1)->IsOwnerDrawn());
}

TEST(SmallDialogs, TextsByMode) {
  EXPECT_EQ(Dialog2Texts(0).caption, QStringLiteral("参数设置"));
  EXPECT_EQ(Dialog2Texts(0).text, QStringLiteral("删除节点吗？"));
  EXPECT_EQ(Dialog2Texts(1).text, QStringLiteral("默认参数设置？"));
  const QString message = QStringLiteral("同名节点存在，修改族人名称 张三*1 ？");
  // Modes 0 and 1 bring their own text and ignore the message, while 2 to 5 show the message as
  // given. Mode 9 stands for a value with no entry of its own and gets the same texts as 0.
  const struct {
    int mode;
    const char* caption;
    const char* text;  // null: the message
  } cases[] = {{1, "升级数据库", "升级数据库 ?"}, {2, "同名节点", nullptr}, {3, "升级家谱程序", nullptr},
               {4, "清空族人索引页码", nullptr},  {5, "更新数据库资料", nullptr},
               {0, "拆分族谱", "拆分族谱？"},     {9, "拆分族谱", "拆分族谱？"}};
  for (const auto& c : cases) {
    const DialogTexts texts = JiapuTexts(c.mode, message);
    EXPECT_EQ(texts.caption, QString::fromUtf8(c.caption)) << c.mode;
    EXPECT_EQ(texts.text, c.text ? QString::fromUtf8(c.text) : message) << c.mode;
  }
  CDialog2 deletion;
  deletion.show();
  EXPECT_EQ(deletion.windowTitle(), QStringLiteral("参数设置"));
  // The label that carries the question is looked up by the id -1.
  EXPECT_EQ(deletion.GetDlgItemText(-1), QStringLiteral("删除节点吗？"));
  CDialogJiapu generic;
  // Mode and message are set before show(), after which caption and label are expected to carry
  // them.
  generic.m_mode = 4;
  generic.m_message = QStringLiteral("清空族人索引页码 ？");
  generic.show();
  EXPECT_EQ(generic.windowTitle(), QStringLiteral("清空族人索引页码"));
  EXPECT_EQ(generic.GetDlgItemText(-1), QStringLiteral("清空族人索引页码 ？"));
}

// Stands in for the genealogy tree: it keeps the flag in memory, proposes 永 for whatever parent it
// is given, and records each parent asked about, so a test can tell whether a proposal came from
// the tree.
class FakeNameTree : public CNameEntryTree {
 public:
  int DefaultGenerationNameFlag() const override { return flag; }
  void SetDefaultGenerationNameFlag(int value) override { flag = value; }
  QString ChildGenerationName(const QString& parent) override {
    asked << parent;
    return QStringLiteral("永");
  }
  int flag = 0;
  QStringList asked;
};

TEST(NameEntry, ModesSetCaptionFatherEditAndBox) {
  const struct {
    int mode;
    const char* caption;
    bool fatherEnabled;
    bool boxShown;
  } cases[] = {{1, "新增族人", false, true},  {2, "修改族人", true, false}, {3, "查找族人", false, false},
               {4, "增加纪事", false, false}, {0, "添加修改与查找", true, false}};
  for (const auto& c : cases) {
    CDialog1 dialog;
    dialog.m_mode = c.mode;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption)) << c.mode;
    EXPECT_EQ(dialog.GetDlgItem(CDialog1::kFatherName)->isEnabled(), c.fatherEnabled) << c.mode;
    // isHidden reports the box's own state, whereas isVisible would also depend on the dialog
    // being shown.
    EXPECT_EQ(!dialog.GetDlgItem(CDialog1::kDefaultGeneration)->isHidden(), c.boxShown) << c.mode;
  }
}

TEST(NameEntry, ProposesTheGenerationNameOnlyWithFlagAndParent) {
  FakeNameTree tree;
  tree.flag = 1;
  EXPECT_EQ(SetUpNameEntry(kNameEntryAddMember, {}, QStringLiteral("张父"), &tree).memberName,
            QStringLiteral("永"));
  // Checked before the other calls, so the single entry shows that the first setup asked the tree
  // once, with the father's name.
  EXPECT_EQ(tree.asked, QStringList{QStringLiteral("张父")});
  // The flag is on but there is no parent name, so nothing is proposed.
  EXPECT_TRUE(SetUpNameEntry(kNameEntryAddMember, {}, {}, &tree).memberName.isEmpty());
  // When modifying, the member's present name 张三 stays, although flag and parent would allow a
  // proposal.
  EXPECT_EQ(SetUpNameEntry(kNameEntryModifyMember, QStringLiteral("张三"), QStringLiteral("张父"), &tree)
                .memberName,
            QStringLiteral("张三"));
  tree.flag = 0;
  const NameEntrySetup off = SetUpNameEntry(kNameEntryAddMember, {}, QStringLiteral("张父"), &tree);
  EXPECT_TRUE(off.memberName.isEmpty());
  EXPECT_FALSE(off.defaultGenerationBoxChecked);
}

TEST(NameEntry, TheBoxIsStoredAtOnceEvenWhenCancelled) {
  // The dialog's setting goes to key.ini in the working folder, so the test needs a folder of its
  // own.
  TempWorkingFolder folder(false);
  FakeNameTree tree;
  CDialog1 dialog;
  dialog.m_mode = kNameEntryAddMember;
  dialog.m_tree = &tree;
  const auto answer = AnswerNextDialog(-1, [](QDialog* d) {
    // The flag starts at 0, so one click ticks the box; the cancel that follows must not undo it.
    static_cast<CDialogBase*>(d)->findChild<QCheckBox*>()->click();
    static_cast<CDialogBase*>(d)->SendCommand(2);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(tree.flag, 1);
  // The default passed here is "0", so reading "1" proves that the value was written to the file.
  EXPECT_EQ(IniFile::GetString("CONTENT", "BENAME_2", "0", ".\\key.ini"), QStringLiteral("1"));
}

TEST(NameEntry, OkReadsNameSexAndFather) {
  CDialog1 dialog;
  dialog.m_mode = kNameEntryModifyMember;
  dialog.m_name = QStringLiteral("张三");
  dialog.m_fatherName = QStringLiteral("张父");
  dialog.m_sex = 0;
  // The checks inside the lambda run while the dialog is open. Sex 0 arrives as the male button,
  // and checking the female one must clear it, which OK then returns as 1.
  const auto answer = AnswerNextDialog(-1, [](QDialog* d) {
    auto* base = static_cast<CDialogBase*>(d);
    EXPECT_TRUE(base->IsDlgButtonChecked(CDialog1::kMale));
    base->SetDlgItemText(CDialog1::kName, QStringLiteral("张四"));
    base->CheckDlgButton(CDialog1::kFemale, true);
    EXPECT_FALSE(base->IsDlgButtonChecked(CDialog1::kMale));
    base->SetDlgItemText(CDialog1::kFatherName, QStringLiteral("张母"));
    base->SendCommand(1);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_name, QStringLiteral("张四"));
  EXPECT_EQ(dialog.m_sex, 1);
  EXPECT_EQ(dialog.m_fatherName, QStringLiteral("张母"));
}

TEST(NameEntry, TypingGoesAfterTheProposedName) {
  CDialog1 dialog;
  dialog.m_name = QStringLiteral("永");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 60000));
  auto* edit = dialog.Item<QLineEdit>(CDialog1::kName);
  // Selects the text and drops the focus on purpose, so that the next line causes a real focus
  // change. QLineEdit selects all its text when it gets the focus by Tab; if that stayed, typing 福
  // would replace 永 instead of following it.
  edit->selectAll();
  edit->clearFocus();
  edit->setFocus(Qt::TabFocusReason);
  // Waits, since the selection may be cleared only after the focus event has been handled.
  ASSERT_TRUE(QTest::qWaitFor([edit] { return !edit->hasSelectedText(); }, 60000))
      << "the proposed name stays selected when the field takes the focus";
  // Sends the character as the event's text without a real key, because 福 has no key of its own.
  QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QStringLiteral("福"), Qt::NoModifier);
  EXPECT_EQ(edit->text(), QStringLiteral("永福"));
}

TEST(TreeSettings, ShowsAndReturnsTheFlag) {
  CDialogTree dialog;
  dialog.m_showDetails = true;
  // 1214 is the details check box: it must show the flag set before DoModal, and OK must carry the
  // cleared box back into m_showDetails.
  const auto answer = AnswerNextDialog(-1, [](QDialog* d) {
    auto* base = static_cast<CDialogBase*>(d);
    EXPECT_TRUE(base->IsDlgButtonChecked(1214));
    base->CheckDlgButton(1214, false);
    base->SendCommand(1);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(dialog.m_showDetails);
}

TEST(PdfPageWindow, ShowsTheLabelAndItsButtonOnlyCloses) {
  CDialogPdfPage window;
  window.CreateModeless(nullptr);
  window.SetPageLabel(QStringLiteral("第3页"));
  EXPECT_EQ(window.PageLabel(), QStringLiteral("第3页"));
  window.SendCommand(2);
  EXPECT_FALSE(window.isVisible());
}

TEST(PdfPageWindow, ARunReportingItsPagesStopsOnceTheWindowIsClosed) {
  CDialogPdfPage window;
  window.CreateModeless(nullptr);
  window.show();
  // The return value tells the running job whether to go on: true while the window is open, false
  // once it has been closed.
  EXPECT_TRUE(window.ShowProgress(BookPageSequence::ProgressText(7)));
  EXPECT_EQ(window.PageLabel(), QStringLiteral("第7页"));
  window.SendCommand(2);
  EXPECT_FALSE(window.ShowProgress(BookPageSequence::ProgressText(8)));
  // The report for page 8 came after the close, so the label keeps the last page shown while the
  // window was open.
  EXPECT_EQ(window.PageLabel(), QStringLiteral("第7页"));
}

TEST(FlatButton, HoverLookFollowsTheMouseAndStopsWhilePressed) {
  QWidget parent;
  parent.resize(200, 100);
  CVxPushButton button(QStringLiteral("确定"), &parent);
  button.setGeometry(10, 10, 80, 24);
  parent.show();
  // Mouse events are sent only once the window is on screen, so that they reach the button.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent, 60000));
  QTest::mouseMove(&button, QPoint(20, 10));
  EXPECT_TRUE(button.IsHoverLookOn());
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_FALSE(button.IsHoverLookOn());
  EXPECT_TRUE(button.IsPressed());
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(20, 10));
  EXPECT_FALSE(button.IsPressed());
  // The button covers 10 to 90 across and 10 to 34 down in the parent, so (150, 80) is outside it.
  // The end of the hover look is waited for, not expected at once.
  QTest::mouseMove(&parent, QPoint(150, 80));
  EXPECT_TRUE(QTest::qWaitFor([&button] { return !button.IsHoverLookOn(); }, 60000))
      << "the hover look stays after the mouse left";
}

TEST(AboutBox, CaptionLinksAndHiddenControls) {
  QList<QUrl> opened;
  // The lambda refers to the local list, so the previous opener has to be back before this test
  // returns.
  const UrlOpenerFunction previous = SetUrlOpener([&](const QUrl& url) {
    opened << url;
    return true;
  });
  CAboutDlg about;
  about.show();
  EXPECT_EQ(about.windowTitle(), QStringLiteral("族谱编印v1.0 - ") + maker::kWebAddress);
  EXPECT_TRUE(about.GetDlgItem(CAboutDlg::kUpgrade)->isHidden());
  EXPECT_TRUE(about.GetDlgItem(CAboutDlg::kUnusedEdit)->isHidden());
  QTest::mouseClick(about.GetDlgItem(CAboutDlg::kShopLink), Qt::LeftButton);
  static_cast<QAbstractButton*>(about.GetDlgItem(CAboutDlg::kOverview))->click();
  ASSERT_EQ(opened.size(), 2);
  // The link and the overview button lead to the same page, and using them leaves the box open.
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_EQ(opened[0], QUrl(maker::kProductPage));
  EXPECT_TRUE(about.isVisible());
  SetUrlOpener(previous);
}

// The hidden upgrade button's command asks first; declined, nothing starts;
// without an updater in the tool folder a message says so; with one it is
// started from its folder (the program then closes the ordinary way).
TEST(AboutBox, TheUpgradeCommandAsksThenStartsTheToolFoldersUpdater) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  QStringList started;
  const ProcessStarter previous = SetProcessStarter([&](const QString& program, const QString&) {
    started << program;
    return true;
  });
  CAboutDlg about;
  QString caption, question;
  {
    // Caption and question are copied while the dialog is open, since it is gone once SendCommand
    // returns. The inner block ends this guard before the next one is declared.
    const auto answer = AnswerNextDialog(IDCANCEL, [&](QDialog* d) {
      caption = d->windowTitle();
      question = static_cast<CDialogBase*>(d)->GetDlgItemText(-1);
    });
    about.SendCommand(CAboutDlg::kUpgrade);
  }
  EXPECT_EQ(caption, QStringLiteral("升级家谱程序"));
  EXPECT_EQ(question, QStringLiteral("升级家谱程序, 升级前建议做下原来家谱程序备份"));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(messages.texts().isEmpty());
  {
    const auto answer = AnswerNextDialog(IDOK);
    about.SendCommand(CAboutDlg::kUpgrade);
  }
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("升级程序无法启动：tool/update")});

  ASSERT_TRUE(QDir().mkpath(folder.file("tool")));
  QFile updater(folder.file("tool/update"));
  ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
  // The script is never run: the replaced starter just notes its path. What counts is that the
  // file exists and, after the permission change below, can be executed.
  updater.write("#!/bin/sh\n");
  updater.close();
  ASSERT_TRUE(updater.setPermissions(updater.permissions() | QFileDevice::ExeOwner));
  {
    const auto answer = AnswerNextDialog(IDOK);
    about.SendCommand(CAboutDlg::kUpgrade);
  }
  // One entry over all three attempts: neither the declined one nor the one without an updater
  // started anything.
  ASSERT_EQ(started.size(), 1);
  // Canonical paths are compared because the same file may be written differently, for instance
  // relatively or through a symbolic link.
  EXPECT_EQ(QFileInfo(started[0]).canonicalFilePath(), QFileInfo(folder.file("tool/update")).canonicalFilePath());
  SetProcessStarter(previous);
}

}  // namespace
