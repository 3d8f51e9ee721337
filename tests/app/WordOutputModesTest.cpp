// The commands of 统谱家谱打印输出 that no menu entry sends, through the main
// window offscreen: each opens the dialog in its mode, shows that mode's
// controls, and its output button writes the mode's document.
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

namespace {

class WordOutputModes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come first: Frame() and the tree pane behind it are used by the rest of SetUp.
    ASSERT_TRUE(app_.InitInstance());
    QDir().mkpath(folder_.file("res"));
    // The templates are copied into the test's own folder, where the program looks for res. A
    // missing one fails here by assertion instead of later as an absent document. temp_rar is not
    // among them; the test that needs it copies it itself.
    for (const char* name : {"temp_wife", "temp_su_3", "temp_su_5", "temp_gene"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(CLANBOOK_BINARY_DIR "/res/%1.docx").arg(name),
                              folder_.file(QStringLiteral("res/%1.docx").arg(name))));
    CTreeListData& tree = Frame()->TreePane()->TreeData();
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    // Each pair is parent, then member, and a parent must be listed before his children. The
    // result is three generations: 文华, then 德昌 and 德明, then 国一 under 德昌.
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "国一"}});
    // Drops what SetUp itself caused to be shown, so that a test sees the messages of its own
    // commands.
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }

  // The order matters: the folder is made before the application and removed after it, and
  // messages_ is in place before SetUp calls InitInstance.
  TempWorkingFolder folder_;
  CappApp app_;
  ScriptedMessages messages_;
};

TEST_F(WordOutputModes, EachCommandWritesItsDocumentFromItsDialog) {
  const struct {
    int id;
    const char* caption;
    const char* expected;  // a paragraph or cell text the document holds
  } cases[] = {{ID_WORD_PLAIN_OUTPUT, "普通家谱格式输出", "姓名: 德昌"},
               {ID_WORD_COUPLES, "夫妻方式家谱输出", "陈氏"},
               {ID_WORD_THREE_GENERATIONS, "三代表格形式", "文华世系"},
               {ID_WORD_FIVE_GENERATIONS, "五代表格形式", "第三世"},
               {ID_WORD_THREE_GENERATION_LIST, "三代族人列表", "国一,排行 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // All modes write to the same file name. Without the removal, a mode that wrote nothing would
    // be judged by the document of the mode before it.
    QFile::remove(folder_.file("file/陈氏.docx"));
    messages_.clear();
    // Filled in while the dialog is open and compared after the command has returned, so it is
    // declared outside the callback.
    bool tableCountShown = false;
    // Must be set up before the command is sent, since the dialog is answered while SendCommand is
    // still running. The callback refers to c and tableCountShown, which both outlive it in this
    // pass.
    const DialogAnswer answer(
        QStringLiteral("统谱家谱打印输出"), [](QDialog* d) { return qobject_cast<CDialogPrint*>(d) != nullptr; },
        [&](QDialog* dialog) {
          auto* d = static_cast<CDialogPrint*>(dialog);
          EXPECT_EQ(d->Item<QPushButton>(CDialogPrint::kOutput)->text(), QString::fromUtf8(c.caption));
          // isHidden() tells whether the control itself was hidden; unlike isVisible(), it does
          // not depend on the windows around it being shown.
          tableCountShown = !d->GetDlgItem(CDialogPrint::kTableCount)->isHidden();
          if (tableCountShown) {
            EXPECT_EQ(d->Item<QLineEdit>(CDialogPrint::kStartLine)->text(), "1");
            EXPECT_EQ(d->Item<QLineEdit>(CDialogPrint::kTableCount)->text(), "15");
          }
          EXPECT_TRUE(d->GetDlgItem(CDialogPrint::kStartGeneration)->isHidden());
          EXPECT_TRUE(d->GetDlgItem(CDialogPrint::kWithRank)->isHidden());
          // Output leaves the dialog open, so the exit command is needed to end it and let
          // SendCommand return.
          d->SendCommand(CDialogPrint::kOutput);
          d->SendCommand(CDialogPrint::kExit);
        },
        std::source_location::current());
    EXPECT_TRUE(Frame()->SendCommand(c.id));
    // Of the five modes, the list of three generations is the one that offers the start line and
    // the table count.
    EXPECT_EQ(tableCountShown, c.id == ID_WORD_THREE_GENERATION_LIST);
    const std::optional<DocxDocument> document = DocxDocument::Load(folder_.file("file/陈氏.docx"));
    ASSERT_TRUE(document.has_value());
    // Some modes write plain paragraphs and others tables, so both are gathered into one list.
    // contains() then needs an entry equal to the expected text, not merely one that includes it.
    QStringList texts = document->BodyParagraphTexts();
    for (const DocxDocument::Cell& cell : document->Cells()) texts += cell.paragraphs;
    EXPECT_TRUE(texts.contains(QString::fromUtf8(c.expected))) << texts.join('|').toStdString();
    // back() needs at least one message, hence the assertion before it.
    ASSERT_FALSE(messages_.shown().empty());
    EXPECT_EQ(messages_.shown().back().caption, "已生成， 文件保存到file目录 ");
  }
}

}  // namespace

namespace {

// Mode 2 has no command: the dialog opened in it shows the generation range
// of the open genealogy and writes the range.
TEST_F(WordOutputModes, TheGenerationRangeModePrefillsTheLowestAndHighestGeneration) {
  QFile::copy(QStringLiteral(CLANBOOK_BINARY_DIR "/res/temp_rar.docx"), folder_.file("res/temp_rar.docx"));
  // Built directly with mode 2, as no command leads here. The callback can therefore use this
  // object and ignore the pointer it is handed.
  CDialogPrint dialog(Frame()->TreePane()->TreeData(), 2, QString());
  const DialogAnswer answer(
      QStringLiteral("统谱家谱打印输出"), [](QDialog* d) { return qobject_cast<CDialogPrint*>(d) != nullptr; },
      [&](QDialog*) {
        EXPECT_FALSE(dialog.GetDlgItem(CDialogPrint::kStartGeneration)->isHidden());
        EXPECT_EQ(dialog.Item<QLineEdit>(CDialogPrint::kStartGeneration)->text(), "1");
        EXPECT_EQ(dialog.Item<QLineEdit>(CDialogPrint::kEndGeneration)->text(), "3");
        // The prefilled range is 1 to 3. Starting at 2 instead makes the document differ from what
        // the prefilled values would give, which shows that the edited field is read.
        dialog.Item<QLineEdit>(CDialogPrint::kStartGeneration)->setText("2");
        dialog.SendCommand(CDialogPrint::kOutput);
        dialog.SendCommand(CDialogPrint::kExit);
      },
      std::source_location::current());
  // Returns once the callback has sent kExit, so the document is complete when it is loaded below.
  dialog.DoModal();
  const std::optional<DocxDocument> document = DocxDocument::Load(folder_.file("file/陈氏.docx"));
  ASSERT_TRUE(document.has_value());
  const QStringList p = document->BodyParagraphTexts();
  // This looks for a paragraph equal to the text, while the next check searches the joined string,
  // so that generation 1 is missed even as part of a longer paragraph.
  EXPECT_TRUE(p.contains("02    德昌")) << p.join('|').toStdString();
  EXPECT_FALSE(p.join('|').contains("01    文华"));
}

}  // namespace
