// The main window with a generated genealogy open and a member selected,
// and the dialogs of the genealogy commands, rendered from fixed fixtures and
// compared with their blessed pictures.
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/ConfigurationDialogs.h"
#include "app/FormWife.h"
#include "app/GenealogyDialogs.h"
#include "app/MainFrame.h"
#include "app/PasswordDialogs.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "tree/TreeList.h"
#include "VisualCompare.h"

namespace {

// Renders the main window and five dialogs and compares each with a stored picture. The data comes
// first: a genealogy of 40 generated members, its default print fields and six labels are stored
// before the window starts. The window then opens that genealogy, and a click on a member fills
// the panes before the picture is taken. The dialogs are rendered last, while the application and
// its open genealogy still exist.
TEST(Visual, MainWindowWithAnOpenGenealogy) {
  PrepareVisualTest();
  TempWorkingFolder folder;
  ScriptedMessages messages;
  {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 40));
    data.WriteDefaultPrintFields(QStringLiteral("normal"));
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    const std::pair<int, const char*> labels[] = {{106, "生*子"}, {108, "生于"}, {112, "卒于"},
                                                  {113, "住"}, {114, "出生地"}, {115, "葬"}};
    // The number is stored twice, as text in name and as an integer in listnum: 106 gives '106',
    // 106 and its label.
    for (const auto& [number, text] : labels)
      ASSERT_TRUE(db.ExecSQL("insert into infocfg (bname,name,listnum,inter) values ('normal',?,?,?)",
                             {QString::number(number), number, QString::fromUtf8(text)}));
  }
  CTreeList* tree = new CTreeList;
  CappApp app;
  ASSERT_TRUE(app.InitInstance(tree));
  tree->m_strGenealogy = QStringLiteral("陈氏");
  tree->OpenGenealogy();
  app.MainFrame()->UpdateTitle();
  // One fixed size serves both the window and the rendering, as the picture depends on it.
  const QSize windowSize(1000, 700);
  app.MainFrame()->resize(windowSize);
  app.MainFrame()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(app.MainFrame(), 60000));
  // A grandchild of the root, two levels down.
  TreeItem* member = tree->Tree().GetRootItem()->firstChild->firstChild;
  ASSERT_TRUE(member);
  QTreeWidgetItem* item = tree->WidgetItem(member);
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(tree->visualItemRect(item).left() + 30, tree->visualItemRect(item).center().y()));
  QApplication::processEvents();
  // Shows that the click reached the member before the picture is compared.
  EXPECT_FALSE(app.MainFrame()->Biography()->Text().isEmpty());
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(app.MainFrame(), windowSize),
                                    QStringLiteral("main-window-open-genealogy")));

  // The dialogs are rendered without being run, so no answers are scripted for them.
  CDialogOp open;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&open), QStringLiteral("open-genealogy")));
  CNewTab create;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&create), QStringLiteral("new-genealogy")));
  CDlgC1 rename;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&rename), QStringLiteral("rename-genealogy")));
  CDialogLogin2 password;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&password), QStringLiteral("password-request")));
  CDialogCfgOpen configuration;
  EXPECT_TRUE(MatchesBlessedPicture(RenderWindow(&configuration), QStringLiteral("open-configuration")));
}

}  // namespace
