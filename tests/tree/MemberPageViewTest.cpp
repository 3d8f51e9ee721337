// The member page in the main window with the member tree: an edit typed on
// the page is stored when the selection moves and when another tab is chosen.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "app/Dialog1.h"
#include "app/FormWife.h"
#include "app/SpousePage.h"
#include "shell/CommandIds.h"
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(), 60000));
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

// Closes every 同名节点 question (dialog 261) with Cancel while it lives,
// counting them: a test that expects none does not hang on one.
class TakenNameQuestions {
 public:
  TakenNameQuestions() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<CDialogBase*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || dialog->TemplateId() != 261) return;
      ++asked;
      dialog->done(2);
    });
    timer_.start(5);
  }
  int asked = 0;

 private:
  QTimer timer_;
};

// 增加子女 and 增加兄弟 of the page mark a name already taken "*N" without a
// question; the tree's own 增加族人 asks first, and Cancel adds nobody.
TEST_F(MemberPageView, ThePageAddsATakenNameMarkedWithoutAsking) {
  QTreeWidgetItem* first = Member(0);
  const QString taken = NameOf(Member(1));
  const auto typeName = [](const QString& name) {
    return AnswerDialog(131, [name](CDialogBase* d) {
      d->Item<QLineEdit>(CDialog1::kName)->setText(name);
      d->SendCommand(1);
    });
  };
  TakenNameQuestions questions;
  const struct {
    const char* what;
    int button;
    const char* mark;
  } cases[] = {{"增加子女", CDialogInfo::kAddChild, "*1"}, {"增加兄弟", CDialogInfo::kAddBrother, "*2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Click(first);
    {
      const auto answer = typeName(taken);
      page_->SendCommand(c.button);
    }
    QApplication::processEvents();
    EXPECT_EQ(questions.asked, 0);
    EXPECT_EQ(page_->GetDlgItemText(CDialogInfo::kMemberName), taken + QString::fromUtf8(c.mark));
    EXPECT_NE(tree_->FindMember(taken + QString::fromUtf8(c.mark)), nullptr);
  }
  Click(first);
  {
    const auto answer = typeName(taken);
    tree_->OnAddMember();
  }
  EXPECT_EQ(questions.asked, 1);
  EXPECT_EQ(tree_->FindMember(taken + QStringLiteral("*3")), nullptr);
  EXPECT_FALSE(messages_.texts().contains(QStringLiteral("族人重名，继续添加吗？")));
}

// The page's hidden 增加配偶 (1252) and 配偶 (32939) run the spouse page for
// the tree's selected member and show his new spouse list; without a
// member, or without a genealogy, they say so.
TEST_F(MemberPageView, TheHiddenSpouseButtonsEditTheSelectedMembersSpouses) {
  const struct {
    int button;
    int member;
    const char* spouse;
  } cases[] = {{CDialogInfo::kAddSpouse, 2, "周氏"}, {CDialogInfo::kSpouseButton, 1, "吴氏"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    QTreeWidgetItem* member = Member(c.member);
    Click(member);
    {
      const auto answer = AnswerDialog(213, [&](CDialogBase* d) {
        d->Item<QLineEdit>(CDialogWife::kName)->setText(QString::fromUtf8(c.spouse));
        d->SendCommand(CDialogWife::kSave);
        d->SendCommand(2);
      });
      page_->SendCommand(c.button);
    }
    const QString expected = QString::fromUtf8(c.spouse);
    EXPECT_EQ(page_->GetDlgItemText(1036), expected) << messages_.texts().join(u'|').toStdString();
    EXPECT_TRUE(member->text(0).contains(QString::fromUtf8(c.spouse))) << member->text(0).toStdString();
    EXPECT_EQ(Stored(NameOf(member), "wife"), expected);
  }

  messages_.clear();
  tree_->Tree().SelectItem(tree_->Tree().GetRootItem());
  page_->SendCommand(CDialogInfo::kAddSpouse);
  tree_->CloseGenealogy();
  page_->SendCommand(CDialogInfo::kSpouseButton);
  EXPECT_EQ(messages_.texts(), (QStringList{"请先选择族人   !", "请先选择族人  !"}));
}

// After 新建族谱 the biography pane shows nothing of the genealogy left.
TEST_F(MemberPageView, ANewGenealogyEmptiesTheBiography) {
  Click(Member(0));
  ASSERT_FALSE(Frame()->Biography()->Text().isEmpty());
  ASSERT_TRUE(tree_->CreateGenealogy(QStringLiteral("李氏")));
  QApplication::processEvents();
  EXPECT_EQ(Frame()->Biography()->Text(), QString());
  EXPECT_EQ(page_->GetDlgItemText(CDialogInfo::kMemberName), QString());
}

// 打开世系图 and 展开世系图 bring the chart forward under its own tab,
// whichever tab was chosen before.
TEST_F(MemberPageView, TheChartCommandsSelectTheChartsTab) {
  CColorTab* tabs = Frame()->Form()->TabControl();
  for (const int command : {ID_OPEN_LINEAGE_CHART, ID_EXPAND_LINEAGE_CHART}) {
    for (const int before : {int(CFormTxt::kMemberPage), int(CFormTxt::kSpousePage)}) {
      SCOPED_TRACE(testing::Message() << command << " after tab " << before);
      tabs->Bar()->setCurrentIndex(before);
      QApplication::processEvents();
      ASSERT_TRUE(Frame()->Form()->GetPage(before)->PageWidget()->isVisible());
      {
        const auto answer = AnswerNextDialog(2);
        Frame()->SendCommand(command);
      }
      QApplication::processEvents();
      EXPECT_EQ(tabs->Bar()->currentIndex(), int(CFormTxt::kLineagePage));
      for (int page = 0; page < CFormTxt::kPageCount; ++page)
        EXPECT_EQ(Frame()->Form()->GetPage(page)->PageWidget()->isVisible(), page == CFormTxt::kLineagePage) << page;
    }
  }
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
