// The main window without a genealogy and the shared dialogs, rendered from
// fixed fixtures and compared with their blessed pictures.
#include <QTest>
#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "app/App.h"
#include "app/ConfirmationDialogs.h"
#include "app/Dialog1.h"
#include "app/DialogJiapu.h"
#include "app/DialogTree.h"
#include "app/ListCtrlCl.h"
#include "app/MainFrame.h"
#include "TestSupport.h"
#include "VisualCompare.h"

namespace {

// Google Test builds a new fixture object for each test, so folder_ exists before SetUp runs and
// outlives the windows that a test body declares as locals.
class Visual : public ::testing::Test {
 protected:
  void SetUp() override { PrepareVisualTest(); }
  TempWorkingFolder folder_;
};

TEST_F(Visual, MainWindowWithoutAGenealogy) {
  CappApp app;
  // ASSERT rather than EXPECT, because the next line renders the frame of an application that must
  // have started.
  ASSERT_TRUE(app.InitInstance());
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(app.MainFrame(), QSize(1000, 700)),
                                    QStringLiteral("main-window")));
}

TEST_F(Visual, SharedDialogs) {
  CAboutDlg about;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&about), QStringLiteral("about")));
  CDialogEx exit;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&exit), QStringLiteral("exit-confirmation")));
  CDialog1 nameEntry;
  // Mode and name are set before RenderWindow, since the picture is taken there. The fixed name
  // keeps the picture the same from run to run.
  nameEntry.m_mode = kNameEntryAddMember;
  nameEntry.m_name = QStringLiteral("张三");
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&nameEntry), QStringLiteral("name-entry")));
  CDialog2 deletion;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&deletion), QStringLiteral("delete-confirmation")));
  CDialogJiapu generic;
  generic.m_mode = 2;
  generic.m_message = QStringLiteral("同名节点存在，修改族人名称 张三*1 ？");
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&generic), QStringLiteral("generic-confirmation")));
  CDialogTree tree;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&tree), QStringLiteral("tree-settings")));
}

TEST_F(Visual, ColouredList) {
  CListCtrlCl list;
  list.SetBkColor(QColor(246, 246, 246));
  list.SetRowHeight(13);
  list.SetHeaderHeight(1.1f);
  list.SetHeaderFontHW(15, 0);
  list.SetHeaderTextColor(QColor(0, 0, 255));
  list.SetHeaderBkColor(246, 246, 246, 0);
  list.SetFontHW(13, 0);
  list.SetExtendedStyle(true, true);
  // columnCount() as the index appends each column after the ones already there: 0, 1, 2, 3. The
  // titles are narrow UTF-8 literals, hence fromUtf8.
  for (const char* title : {"世代", "姓名", "父亲", "配偶"})
    list.InsertColumn(list.columnCount(), QString::fromUtf8(title), LVCFMT_CENTER, 100);
  // Fills columns 0 to 2 of four rows; row 0 reads 1, 张1, 张父. Column 3 is left without text, so
  // the blessed picture covers empty cells as well.
  for (int row = 0; row < 4; ++row) {
    list.InsertItem(row, QString::number(row + 1));
    list.SetItemText(row, 1, QStringLiteral("张%1").arg(row + 1));
    list.SetItemText(row, 2, QStringLiteral("张父"));
  }
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&list, QSize(420, 160)), QStringLiteral("coloured-list")));
}

}  // namespace
