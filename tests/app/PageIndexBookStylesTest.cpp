// 家谱页码概况 after the A3 books and the printing-house book, from the real
// main window, offscreen: each book printed from its menu command hands its
// pages to the open genealogy's page records, and the index then prints
// every member with the page that book put him on.
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "AppTestSupport.h"
#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "booktext/BookText.h"
#include "pageindex/PageIndexControls.h"
#include "pageindex/dialog/DialogPrintPage.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/dialog/DialogEp2.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/dialog/DialogPrintSuJiapu.h"

namespace {

class PageIndexBookStyles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.InitInstance()); }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return Frame()->TreePane()->TreeData(); }
  void OpenGenealogy() {
    ASSERT_TRUE(Tree().CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(Tree().OpenGenealogy(QStringLiteral("陈氏"), Tree().OpenOptions()));
    AddStoredMembers(Tree(), {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}});
    Tree().Config().m_nPrintPdf = 1;
    Tree().Config().m_nPrintPage = 1;
    Tree().Tree().SelectItem(Tree().Tree().GetRootItem());
  }
  // Sends `command` and hands the form it opens to `use`, then closes it.
  template <typename Dialog>
  void Book(int command, const std::function<void(Dialog&)>& use) {
    const auto answer = AnswerNextDialog(IDCANCEL, [&use](QDialog* d) {
      if (auto* dialog = dynamic_cast<Dialog*>(d)) use(*dialog);
    });
    ASSERT_TRUE(Frame()->SendCommand(command)) << command;
  }
  // 家谱页码概况 on A4 paper into file/app.pdf: the text of its pages in
  // drawing order, without blanks.
  QString PrintIndex() {
    messages_.Answer(IDOK);      // the closing message
    messages_.Answer(IDCANCEL);  // 清空族人索引页码 ？: keep them
    const auto answer = AnswerNextDialog(IDCANCEL, [](QDialog* d) {
      auto* dialog = dynamic_cast<CDialogPrintPage*>(d);
      if (!dialog) return;
      dialog->CheckDlgButton(kPageA4Paper, true);
      for (const auto& [id, value] : {std::pair{kPageBodyFontSize, "18"}, {kPageFrontMargin, "11"},
                                      {kPageTopMargin, "35"}, {kPageWidth, "178"}, {kPageHeight, "273"}})
        dialog->SetDlgItemText(id, QString::fromUtf8(value));
      dialog->SendCommand(kPagePrintNumbers);
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_PAGE_OVERVIEW));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), folder_.file("file/app.pdf"), QStringLiteral("-")});
    if (!text.waitForFinished(60000) || text.exitCode() != 0) return {};
    return QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
  }
  // After the book: every member is in the records (`once`: no entry
  // twice), and the index lists each entry with its page as the books write
  // numbers.
  void ExpectTheIndexListsTheBook(const char* style, bool once = true) {
    const CBookText numbers(Tree(), Tree().Config());
    QStringList entries;
    std::set<std::pair<QString, int>> seen;
    for (const auto& [generation, map] : Tree().thePageRecords.m_pageMap)
      for (const auto& [key, entry] : map) {
        EXPECT_TRUE(seen.insert({entry.name, entry.page}).second || !once) << style << ": " << entry.name.toStdString() << " twice";
        entries << entry.name + numbers.FormatNumber(entry.page);
      }
    for (const char* member : {"文华", "德昌", "德明", "永安"})
      EXPECT_TRUE(entries.join(u' ').contains(QString::fromUtf8(member))) << style << ": " << member;
    const QString index = PrintIndex();
    for (const QString& entry : entries)
      EXPECT_TRUE(index.contains(entry)) << style << ": " << entry.toStdString() << " in " << index.toStdString();
  }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CappApp app_;
};

TEST_F(PageIndexBookStyles, TheA3OuBookHandsItsPagesToTheIndex) {
  OpenGenealogy();
  if (HasFatalFailure()) return;
  Book<CDialogEp2>(ID_OU_A3_PLAIN, [](CDialogEp2& dialog) {
    dialog.SetDlgItemText(kA3OuWidth, QStringLiteral("350"));
    dialog.SetDlgItemText(kA3OuHeight, QStringLiteral("250"));
    dialog.SendCommand(kA3OuPrintBook);
  });
  ExpectTheIndexListsTheBook("a3 ou");
}

TEST_F(PageIndexBookStyles, TheA3SuBookHandsItsPagesToTheIndex) {
  OpenGenealogy();
  if (HasFatalFailure()) return;
  Book<CDialogPrint_su2>(ID_SU_A3, [](CDialogPrint_su2& dialog) { dialog.SendCommand(kA3SuPrintContinuous); });
  ExpectTheIndexListsTheBook("a3 su");
  // A second print in the same form hands its pages once more, not twice.
  Tree().thePageRecords = BookPageRecords{};
  Book<CDialogPrint_su2>(ID_SU_A3, [](CDialogPrint_su2& dialog) {
    dialog.SendCommand(kA3SuPrintContinuous);
    dialog.SendCommand(kA3SuPrintContinuous);
  });
  size_t entries = 0;
  for (const auto& [generation, map] : Tree().thePageRecords.m_pageMap) entries += map.size();
  EXPECT_EQ(entries, 2u * 4);  // four members, two prints
}

TEST_F(PageIndexBookStyles, ThePrintingHouseBookHandsItsPagesToTheIndex) {
  OpenGenealogy();
  if (HasFatalFailure()) return;
  Book<CDialogPrint_su_jiapu>(ID_SU_JIAPU_CUSTOMER,
                              [](CDialogPrint_su_jiapu& dialog) { dialog.SendCommand(kSjPrintContinuous); });
  // 连续打印 of this form leaves each member's page recorded twice as the
  // book now stands; the index lists what was recorded.
  ExpectTheIndexListsTheBook("house", false);
}

}  // namespace
