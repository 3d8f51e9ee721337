// 世系苏式 of 苏式传统家谱(a3纸张) behind the real main window, offscreen, into
// a PDF: the form's hidden box set as the driver sets it, with 苏式小五代;
// typeset, then print with the form opened again; the print
// leaves the page records the network upload sends, emptied and filled anew
// by every print.
#include <QAbstractButton>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "booktext/PrintSetMap.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"

namespace {

class A3SuLineageWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    thePrintSetMap.clear();
    ASSERT_TRUE(app_.InitInstance());
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return Frame()->TreePane()->TreeData(); }
  void OpenGenealogy() {
    ASSERT_TRUE(Tree().CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(Tree().OpenGenealogy(QStringLiteral("陈氏"), Tree().OpenOptions()));
    AddStoredMembers(Tree(), {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"},
                              {"永安", "世杰"}, {"世杰", "国栋"}, {"国栋", "家声"}});
    Tree().Config().m_nPrintPdf = 1;
    Tree().Config().m_nPrintPage = 1;
    Tree().Tree().SelectItem(Tree().Tree().GetRootItem());
  }
  // Opens the form from the menu, sets its hidden 世系苏式 box as the
  // driver does, presses `command`, closes the form.
  void Lineage(int command) {
    const auto answer = AnswerNextDialog(IDCANCEL, [command](QDialog* d) {
      auto* dialog = dynamic_cast<CDialogPrint_su2*>(d);
      if (!dialog) return;
      dialog->Item<QAbstractButton>(kA3SuSmallFiveStyle)->click();
      dialog->CheckDlgButton(kA3SuLineageStyle, true);
      dialog->SendCommand(command);
    });
    ASSERT_TRUE(Frame()->SendCommand(ID_SU_A3));
  }
  static size_t Records() {
    size_t n = 0;
    for (const auto& entry : thePrintSetMap) n += entry.second.size();
    return n;
  }
  QString AppPdf() const { return folder_.file(QStringLiteral("file/app.pdf")); }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CappApp app_;
};

TEST_F(A3SuLineageWindow, TypesetThenPrintLeavesTheRecordsOfThatPrint) {
  OpenGenealogy();
  if (HasFatalFailure()) return;
  messages_.clear();
  Lineage(kA3SuTypesetContinuous);
  EXPECT_EQ(messages_.texts(),
            (QStringList{"输出文件 app.pdf， 文件保存到file目录！ ", "排版成功，请重新打开打印窗口 ！ "}));
  EXPECT_EQ(Records(), 0u);
  QFile::remove(AppPdf());
  messages_.clear();
  Lineage(kA3SuPrintContinuous);
  EXPECT_EQ(messages_.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "});
  EXPECT_TRUE(ReadFileBytes(AppPdf()).startsWith("%PDF"));
  const size_t once = Records();
  EXPECT_GT(once, 0u);
  for (const char* name : {"文华", "德昌", "德明", "永安", "世杰", "国栋", "家声"})
    EXPECT_TRUE(thePrintSetMap.count(QString::fromUtf8(name))) << name;
  // 国栋 (the fifth generation) closes the first block with a son below:
  // his line goes on at the head of the next, where 上見 names the page he
  // closed the first on.
  const auto& guodong = thePrintSetMap.at(QStringLiteral("国栋"));
  ASSERT_GE(guodong.size(), 2u);
  EXPECT_TRUE(guodong.front().mark2.startsWith(u"提")) << guodong.front().mark2.toStdString();
  EXPECT_TRUE(std::any_of(guodong.begin(), guodong.end(), [](const struInfo_print& r) {
    return r.name_status == u"1" && r.mark1.startsWith(u"＠上見");
  }));
  // A second print sends its own rows, not both prints' rows.
  Lineage(kA3SuPrintContinuous);
  EXPECT_EQ(Records(), once);
}

}  // namespace
