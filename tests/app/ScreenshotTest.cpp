// Writes the main window and the shared dialogs to PNG files under the build
// folder (screenshots/) for a look by eye, and checks that each picture has
// content.
#include <QTest>
#include <gtest/gtest.h>

#include "app/AboutDlg.h"
#include "app/App.h"
#include "app/ConfigurationDialogs.h"
#include "app/ConfirmationDialogs.h"
#include "app/Dialog1.h"
#include "app/DialogJiapu.h"
#include "app/DialogTree.h"
#include "app/GenealogyDialogs.h"
#include "platform/FontSetup.h"
#include "app/ListCtrlCl.h"
#include "app/MainFrame.h"
#include "AppTestSupport.h"
#include "Screenshot.h"

namespace {

// One test builds each window on the stack, fills in what its picture needs and hands it to
// SaveScreenshot(). Fonts are set up before the first widget is made, and a failed InitInstance()
// ends the test before any picture is taken.
TEST(Screenshot, MainWindowAndDialogs) {
  LoadFontAliases();
  CappApp app;
  ASSERT_TRUE(app.InitInstance());
  SaveScreenshot(app.MainFrame(), QStringLiteral("main-window"));

  CAboutDlg about;
  SaveScreenshot(&about, QStringLiteral("about"));
  CDialogEx exit;
  SaveScreenshot(&exit, QStringLiteral("exit-confirmation"));
  CDialog1 nameEntry;
  // The mode and name are filled in before the picture is taken, so the dialog is shown as it
  // looks when adding a member.
  nameEntry.m_mode = kNameEntryAddMember;
  nameEntry.m_name = QStringLiteral("张三");
  SaveScreenshot(&nameEntry, QStringLiteral("name-entry"));
  CDialog2 deletion;
  SaveScreenshot(&deletion, QStringLiteral("delete-confirmation"));
  CDialogJiapu generic;
  generic.m_mode = 2;
  generic.m_message = QStringLiteral("同名节点存在，修改族人名称 张三*1 ？");
  SaveScreenshot(&generic, QStringLiteral("generic-confirmation"));
  CDialogTree tree;
  SaveScreenshot(&tree, QStringLiteral("tree-settings"));
  CNewTab newGenealogy;
  SaveScreenshot(&newGenealogy, QStringLiteral("new-genealogy"));
  CDialogCfgOpen openConfiguration;
  SaveScreenshot(&openConfiguration, QStringLiteral("open-configuration"));

  CListCtrlCl list;
  // The list has no parent layout to size it. A width of 420 leaves room for the four columns of
  // 100 added below.
  list.resize(420, 160);
  list.SetBkColor(QColor(246, 246, 246));
  list.SetRowHeight(13);
  list.SetHeaderHeight(1.1f);
  list.SetHeaderFontHW(15, 0);
  list.SetHeaderTextColor(QColor(0, 0, 255));
  list.SetHeaderBkColor(246, 246, 246, 0);
  list.SetFontHW(13, 0);
  list.SetExtendedStyle(true, true);
  for (const char* title : {"世代", "姓名", "父亲", "配偶"})
    list.InsertColumn(list.columnCount(), QString::fromUtf8(title), LVCFMT_CENTER, 100);
  for (int row = 0; row < 4; ++row) {
    // The row has to exist before its other cells are set. Row 0 reads 1, 张1 and 张父, and the last
    // column stays empty.
    list.InsertItem(row, QString::number(row + 1));
    list.SetItemText(row, 1, QStringLiteral("张%1").arg(row + 1));
    list.SetItemText(row, 2, QStringLiteral("张父"));
  }
  SaveScreenshot(&list, QStringLiteral("coloured-list"));
}

}  // namespace
