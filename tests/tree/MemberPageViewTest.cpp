// The member page in the main window with the member tree: an edit typed on
// the page is stored when the selection moves and when another tab is chosen.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/ColorTab.h"
#include "app/DialogInfo.h"
#include "app/FormTxt.h"
#include "app/MainFrame.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "tree/TreeList.h"

namespace {

class MemberPageView : public ::testing::Test {
 protected:
  void SetUp() override {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 12));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    page_ = qobject_cast<CDialogInfo*>(Frame()->Form()->GetPage(CFormTxt::kMemberPage)->PageWidget());
    ASSERT_TRUE(page_);
    Frame()->resize(1000, 700);
    Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    tree_->m_strGenealogy = QStringLiteral("陈氏");
    tree_->OpenGenealogy();
    QApplication::processEvents();
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  // The n-th member under the root.
  QTreeWidgetItem* Member(int n) { return tree_->topLevelItem(0)->child(0)->child(n); }
  QString NameOf(QTreeWidgetItem* item) { return tree_->GetItemMemberName(item->text(0)); }
  void Click(QTreeWidgetItem* item) {
    tree_->scrollToItem(item);
    const QRect place = tree_->visualItemRect(item);
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 30, place.center().y()));
    QApplication::processEvents();
  }
  void Type(int id, const QString& text) {
    auto* edit = page_->Item<QLineEdit>(id);
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);  // as typed (key clicks cannot type Chinese)
  }
  QString Stored(const QString& member, const char* column) {
    CQXDataBase db;
    if (!db.Connection() ||
        !db.Open(QStringLiteral("select %1 as v from info where bname='陈氏' and name=?").arg(QLatin1String(column)),
                 {member}))
      return QStringLiteral("<error>");
    return db.GetString("v");
  }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CDialogInfo* page_ = nullptr;
  CappApp app_;
};

TEST_F(MemberPageView, AnEditIsStoredWhenTheSelectionMoves) {
  QTreeWidgetItem* first = Member(0);
  QTreeWidgetItem* second = Member(1);
  ASSERT_TRUE(first && second);
  Click(first);
  EXPECT_EQ(page_->GetDlgItemText(CDialogInfo::kMemberName), NameOf(first));
  Type(1090, QStringLiteral("阿大"));
  Click(second);
  EXPECT_EQ(page_->GetDlgItemText(CDialogInfo::kMemberName), NameOf(second));
  EXPECT_EQ(Stored(NameOf(first), "weight"), QStringLiteral("阿大"));
  EXPECT_EQ(page_->GetDlgItemText(1090), QString());
  Click(first);
  EXPECT_EQ(page_->GetDlgItemText(1090), QStringLiteral("阿大"));
  EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();
}

TEST_F(MemberPageView, AnEditIsStoredWhenAnotherTabIsChosen) {
  QTreeWidgetItem* first = Member(0);
  Click(first);
  Type(1100, QStringLiteral("松园"));
  QTabBar* bar = Frame()->Form()->TabControl()->Bar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(CFormTxt::kMemberListPage).center());
  EXPECT_TRUE(page_->isHidden());
  EXPECT_EQ(Stored(NameOf(first), "face"), QStringLiteral("松园"));
  EXPECT_EQ(tree_->FindMember(NameOf(first))->face, QStringLiteral("松园"));
}

// A picture of the page with a member loaded, for people to look at.
TEST_F(MemberPageView, ScreenshotWithAMemberLoaded) {
  // The default portrait ships in the working folder's res.
  QDir().mkpath(folder_.file(QStringLiteral("res")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(CLANBOOK_SOURCE_DIR "/res/default.jpg"),
                          folder_.file(QStringLiteral("res/default.jpg"))));
  Click(Member(0));
  const QString folder = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  EXPECT_TRUE(page_->grab().save(folder + QStringLiteral("/member-page.png")));
}

}  // namespace
