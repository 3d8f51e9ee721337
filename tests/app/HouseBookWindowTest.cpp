// 苏式客户家谱( 印刷厂版本 ) (command 33098) from the real main window,
// offscreen, into a PDF: the form opens with its print commands enabled
// and 连续打印's 打印输出 writes the book.
#include <QFile>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/dialog/DialogPrintSuJiapu.h"

namespace {

class HouseBookWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.InitInstance()); }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return Frame()->TreePane()->TreeData(); }
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CappApp app_;
};

TEST_F(HouseBookWindow, TheCustomerBookPrintsIntoThePdf) {
  ASSERT_TRUE(Tree().CreateGenealogy(QStringLiteral("陈氏")));
  ASSERT_TRUE(Tree().OpenGenealogy(QStringLiteral("陈氏"), Tree().OpenOptions()));
  AddStoredMembers(Tree(), {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}});
  Tree().Config().m_nPrintPdf = 1;
  Tree().Tree().SelectItem(Tree().Tree().GetRootItem());
  messages_.clear();
  bool enabled = false;
  const auto answer = AnswerNextDialog(IDCANCEL, [&enabled](QDialog* d) {
    auto* dialog = dynamic_cast<CDialogPrint_su_jiapu*>(d);
    if (!dialog) return;
    enabled = dialog->GetDlgItem(kSjPrintContinuous)->isEnabled() && dialog->GetDlgItem(kSjPrintBranch)->isEnabled();
    dialog->SendCommand(kSjPrintContinuous);
  });
  ASSERT_TRUE(Frame()->SendCommand(ID_SU_JIAPU_CUSTOMER));
  EXPECT_TRUE(enabled);
  EXPECT_EQ(messages_.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！， "});
  EXPECT_TRUE(ReadFileBytes(folder_.file(QStringLiteral("file/app.pdf"))).startsWith("%PDF"));
}

}  // namespace
