// 家谱世系图, 树形排列格式 and 普通家谱格式 through the main window offscreen:
// the menu entries are live, each opens its dialog, and the output button
// writes its file while the dialog stays open.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/CommandIds.h"
#include "word/DocxDocument.h"
#include "word/dialog/DialogPrint.h"
#include "word/dialog/DialogPrintInfo.h"
#include "platform/IniFile.h"

namespace {

// Answers the next modal template dialog of the given template.
template <class Dialog, class Act>
DialogAnswer AnswerWordDialog(Act act, std::source_location where = std::source_location::current()) {
  // The qobject_cast filter lets dialogs of other classes pass by and makes the static_cast in the
  // callback valid. As a default argument, where is evaluated at the call, so it names the test's
  // line and not this one. The stored act is const inside the lambda, so its call operator must be
  // const, as that of an ordinary lambda is.
  return DialogAnswer(
      QStringLiteral("Word output dialog"), [](QDialog* dialog) { return qobject_cast<Dialog*>(dialog) != nullptr; },
      [act = std::move(act)](QDialog* dialog) { act(static_cast<Dialog*>(dialog)); }, where);
}

class WordOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // Everything below reaches the tree through the main frame, so the application has to be
    // started first.
    ASSERT_TRUE(app_.InitInstance());
    // The shipped templates, as init puts them into a working folder.
    QDir().mkpath(folder_.file("res"));
    for (const char* name : {"temp_rel", "temp_rar"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(CLANBOOK_BINARY_DIR "/res/%1.docx").arg(name),
                              folder_.file(QStringLiteral("res/%1.docx").arg(name))));
    CTreeListData& tree = Tree();
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    // Pairs of parent and member, parents first: 文华 is generation 1, his sons 德昌 and 德明 are
    // generation 2. The expected texts below follow from these three.
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}});
    // The lineage test expects exactly one message, so those shown during setup have to go.
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return Frame()->TreePane()->TreeData(); }
  // Selects by name, searching from the root. Call it before sending a command, because the
  // outputs take their starting member from the selection.
  void Select(const char* name) {
    Tree().Tree().SelectItem(Tree().FindItemByMemberName(Tree().Tree(), Tree().Tree().GetRootItem(), name));
  }

  TempWorkingFolder folder_;
  CappApp app_;
  ScriptedMessages messages_;
};

TEST_F(WordOutput, TheTwoMenuEntriesAreLive) {
  for (int id : {ID_WORD_LINEAGE, ID_WORD_TREE_LAYOUT}) {
    // front() on the next line needs at least one action. The id is added to the message because
    // the loop covers two commands.
    ASSERT_FALSE(Frame()->ActionsFor(id).empty()) << id;
    EXPECT_TRUE(Frame()->ActionsFor(id).front()->isEnabled()) << id;
  }
}

TEST_F(WordOutput, TheLineageChartDialogShowsItsBoxesAndWritesTheChart) {
  Select("德昌");
  // Stays false if the dialog never opens, so the check after the command also proves that the
  // callback ran.
  bool checked = false;
  // The answer is kept in a named variable so that it is still in force when the command below
  // opens the dialog.
  const auto answer = AnswerWordDialog<CDialogPrint>([&](CDialogPrint* d) {
    EXPECT_EQ(d->Item<QPushButton>(CDialogPrint::kOutput)->text(), "家谱世系图");
    EXPECT_FALSE(d->GetDlgItem(CDialogPrint::kWithRank)->isHidden());
    EXPECT_FALSE(d->GetDlgItem(CDialogPrint::kWithDates)->isHidden());
    EXPECT_TRUE(d->GetDlgItem(CDialogPrint::kStartGeneration)->isHidden());
    EXPECT_TRUE(d->GetDlgItem(CDialogPrint::kCoupleDescriptions)->isHidden());
    d->SendCommand(CDialogPrint::kOutput);
    checked = d->isVisible();  // the dialog stays open for another output
    d->SendCommand(CDialogPrint::kExit);
  });
  EXPECT_TRUE(Frame()->SendCommand(ID_WORD_LINEAGE));
  EXPECT_TRUE(checked);
  // The file name is searched for by extension, since the test fixes no more of it than its
  // beginning, the selected member's name and a bracket.
  const QStringList files = QDir(folder_.file("file")).entryList({"*.txt"}, QDir::Files);
  ASSERT_EQ(files.size(), 1) << files.join(',').toStdString();
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("德昌[")));
  // 德昌 was selected, yet his brother 德明 follows below him. The comparison is made on bytes, so it
  // also fixes UTF-8 and line ends of CR LF.
  EXPECT_TRUE(ReadFileBytes(folder_.file("file/" + files[0])).startsWith("谱德昌[][二世]\r\n┃\r\n┗德明"));
  // One output, one message: SetUp cleared the earlier ones, and leaving the dialog adds none.
  ASSERT_EQ(messages_.shown().size(), 1u);
  EXPECT_EQ(messages_.shown()[0].caption, "已生成， 文件保存到file目录 ");
}

TEST_F(WordOutput, TheTreeLayoutWritesTheSelectedBranchWithTheDialogsOptions) {
  Select("文华");
  const auto answer = AnswerWordDialog<CDialogPrintInfo>([&](CDialogPrintInfo* d) {
    EXPECT_EQ(d->windowTitle(), "树形排列格式 ");
    EXPECT_EQ(d->Item<QLineEdit>(CDialogPrintInfo::kAddressLabel)->text(), "家庭地址");
    EXPECT_EQ(d->Item<QLineEdit>(CDialogPrintInfo::kBurialLabel)->text(), "葬于");
    // The range comes prefilled: from 文华's generation, 1, to that of his sons, 2.
    EXPECT_EQ(d->Item<QLineEdit>(CDialogPrintInfo::kStartGeneration)->text(), "1");
    EXPECT_EQ(d->Item<QLineEdit>(CDialogPrintInfo::kEndGeneration)->text(), "2");
    // Changed from the default seen above, so that the stored value checked at the end can only
    // come from this edit.
    d->Item<QLineEdit>(CDialogPrintInfo::kAddressLabel)->setText("住址");
    d->CheckDlgButton(CDialogPrintInfo::kHideMother, true);
    d->SendCommand(CDialogPrintInfo::kOutput);
    // Read between output and exit, because after kExit the dialog is closed in any case.
    EXPECT_TRUE(d->isVisible());
    d->SendCommand(CDialogPrintInfo::kExit);
  });
  EXPECT_TRUE(Frame()->SendCommand(ID_WORD_TREE_LAYOUT));
  const std::optional<DocxDocument> document = DocxDocument::Load(folder_.file("file/陈氏.docx"));
  ASSERT_TRUE(document.has_value());
  const QStringList p = document->BodyParagraphTexts();
  // The first two paragraphs are compared in place and in order: the member with his generation,
  // then the sentence on his sons. The texts include their leading spaces.
  EXPECT_EQ(p.mid(0, 2), (QStringList{" 文华 一世", "    生二子，德昌、德明。"})) << p.join('|').toStdString();
  EXPECT_TRUE(p.contains(" 德明 二世"));
  // The address label is kept for the next run of the dialog.
  EXPECT_EQ(IniFile::GetString("EPRINT", "LIVE_ADDR", "", ".\\key.ini"), "住址");
}

TEST_F(WordOutput, TheCommandWithoutAMenuEntryWritesTheGenerationDocument) {
  // Nothing is selected or changed here, so the document is written with the dialog's own
  // defaults.
  const auto answer = AnswerWordDialog<CDialogPrintInfo>([&](CDialogPrintInfo* d) {
    EXPECT_EQ(d->windowTitle(), "普通家谱格式");
    d->SendCommand(CDialogPrintInfo::kOutput);
    d->SendCommand(CDialogPrintInfo::kExit);
  });
  EXPECT_TRUE(Frame()->SendCommand(ID_WORD_PLAIN_BOOK));
  const std::optional<DocxDocument> document = DocxDocument::Load(folder_.file("file/陈氏.docx"));
  ASSERT_TRUE(document.has_value());
  // The whole paragraph has to match, including the four spaces between generation and name.
  EXPECT_TRUE(document->BodyParagraphTexts().contains("二世    德昌"));
}

}  // namespace
