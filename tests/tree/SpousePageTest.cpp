// The spouse page in the main window with the member tree, offscreen: a
// spouse added, edited and deleted on the page, the tree item following.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "app/App.h"
#include "app/ExternalPrograms.h"
#include "app/FormTxt.h"
#include "app/InfoPage.h"
#include "app/ListCtrlCl.h"
#include "app/MainFrame.h"
#include "app/SpouseListDialog.h"
#include "app/SpousePage.h"
#include "shell/CommandIds.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "tree/TreeList.h"

namespace {

// A member page that notes the spouse lists it is shown.
class SpouseListPage : public QWidget, public CInfoPage {
 public:
  QWidget* PageWidget() override { return this; }
  void ShowSpouseList(const QString& spouses) override { shown << spouses; }
  QStringList shown;
};

// The fixture runs the whole application over a small genealogy whose members have no spouses. The
// tests type into the page's controls and send its commands, then compare three places a change
// must reach: the page's own list, the tree item's text and the database.
class SpousePage : public ::testing::Test {
 protected:
  void SetUp() override {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 6));
    {  // The members start without spouses.
      CQXDataBase db;
      ASSERT_TRUE(db.Connection());
      ASSERT_TRUE(db.ExecSQL("delete from wife"));
      // A member's row in info keeps a spouse text of its own beside the rows in wife, so both
      // tables have to be emptied. With just one of them cleared, the checks for an empty list or
      // an empty wife field would start from leftovers.
      ASSERT_TRUE(db.ExecSQL("update info set wife='', mother=''"));
    }
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    tree_->m_strGenealogy = QStringLiteral("陈氏");
    tree_->OpenGenealogy();
    // The root item stands for the genealogy itself, so the first member is its first child. The
    // items exist once OpenGenealogy has run, which is why the pointer is taken here.
    member_ = tree_->Tree().GetRootItem()->firstChild;
    // The item text carries the spouses in brackets beside the name, so the bare name is extracted
    // for use in queries.
    name_ = tree_->GetItemMemberName(member_->text);
    page_ = dynamic_cast<CDialogWife*>(Frame()->Form()->GetPage(CFormTxt::kSpousePage));
    // Messages raised while starting and opening are dropped, so a test sees just those its own
    // steps cause.
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  // A click on the member: the page takes it when the posted reset arrives.
  void Click(TreeItem* item) {
    // The selection comes first because OnNMClick is called without an item and has to find the
    // member through it.
    tree_->Tree().SelectItem(item);
    tree_->OnNMClick();
    QApplication::processEvents();
  }
  // Reads the widget item and not the model item, so a change that stops at the model fails the
  // test.
  QString ItemText() const { return tree_->WidgetItem(member_)->text(0); }
  QStringList Listed(CDialogWife* page) const {
    QStringList names;
    auto* list = page->Item<QListWidget>(CDialogWife::kSpouseList);
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
  QString Value(const QString& sql) {
    CQXDataBase db;
    if (!db.Connection() || !db.Open(sql) || db.Eof()) return QStringLiteral("<none>");
    return db.GetString("v");
  }

  // Members are destroyed in reverse order, so app_ goes before the scripted messages and the
  // temporary folder it works with.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
  TreeItem* member_ = nullptr;
  QString name_;
  CDialogWife* page_ = nullptr;
};

TEST_F(SpousePage, AddsEditsAndDeletesASpouseAndTheTreeItemFollows) {
  ASSERT_TRUE(page_);
  Click(member_);
  EXPECT_TRUE(Listed(page_).isEmpty());
  // With no spouse listed, the page proposes the first order, 一.
  EXPECT_EQ(page_->Item<QComboBox>(CDialogWife::kOrder)->currentText(), QStringLiteral("一"));

  page_->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("王氏"));
  page_->Item<QLineEdit>(CDialogWife::kNativePlace)->setText(QStringLiteral("福建"));
  page_->SendCommand(CDialogWife::kSave);
  EXPECT_EQ(Listed(page_), QStringList{"王氏"});
  EXPECT_TRUE(ItemText().contains(QStringLiteral("[王氏]"))) << ItemText().toStdString();
  // The native place field is stored in the column named hight.
  EXPECT_EQ(Value("select hight v from wife where name='王氏'"), QStringLiteral("福建"));

  // 增加 proposes the second order; the new spouse is listed after the first.
  page_->SendCommand(CDialogWife::kAdd);
  EXPECT_EQ(page_->GetDlgItemText(CDialogWife::kName), QString());
  EXPECT_EQ(page_->Item<QComboBox>(CDialogWife::kOrder)->currentText(), QStringLiteral("二"));
  page_->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("李氏"));
  page_->SendCommand(CDialogWife::kSave);
  EXPECT_EQ(Listed(page_), (QStringList{"王氏", "李氏"}));
  EXPECT_TRUE(ItemText().contains(QStringLiteral("[王氏,李氏]")));

  // Edit: the first spouse renamed.
  page_->Item<QListWidget>(CDialogWife::kSpouseList)->setCurrentRow(0);
  EXPECT_EQ(page_->GetDlgItemText(CDialogWife::kNativePlace), QStringLiteral("福建"));
  page_->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("汪氏"));
  page_->SendCommand(CDialogWife::kSave);
  EXPECT_TRUE(ItemText().contains(QStringLiteral("[汪氏,李氏]")));

  // The renamed spouse is still the chosen one, so the delete takes 汪氏 and leaves 李氏.
  page_->SendCommand(CDialogWife::kDelete);
  EXPECT_EQ(Listed(page_), QStringList{"李氏"});
  // The brackets are part of the expected text: "[汪氏,李氏]" does not contain "[李氏]", so a name left
  // behind would be noticed.
  EXPECT_TRUE(ItemText().contains(QStringLiteral("[李氏]")));
  page_->Item<QListWidget>(CDialogWife::kSpouseList)->setCurrentRow(0);
  page_->SendCommand(CDialogWife::kDelete);
  EXPECT_TRUE(ItemText().contains(QStringLiteral("[]")));
  EXPECT_EQ(Value("select wife v from info where name='" + name_ + "'"), QString());
  EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();
}

TEST_F(SpousePage, TheMemberPageIsShownTheNewSpouseList) {
  auto* memberPage = new SpouseListPage;
  Frame()->Form()->SetPage(CFormTxt::kMemberPage, memberPage);
  Click(member_);
  page_->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("王氏"));
  page_->SendCommand(CDialogWife::kSave);
  page_->SendCommand(CDialogWife::kDelete);
  // The save reports the list "王氏" and the delete reports an empty one. Exactly two entries also
  // means that the click on the member reports nothing.
  EXPECT_EQ(memberPage->shown, (QStringList{"王氏", ""}));
}

TEST_F(SpousePage, TheAddSpouseCommandRunsThePageForTheSelectedMember) {
  Click(member_);
  // The answer is prepared before the command is sent, since the dialog opens and is worked while
  // SendCommand runs. The dialog uses the same control ids as the page in the main window.
  const auto answer = AnswerDialog(213, [](CDialogBase* d) {
    d->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("周氏"));
    d->SendCommand(CDialogWife::kSave);
    d->SendCommand(2);
  });
  ASSERT_TRUE(Frame()->SendCommand(ID_ADD_SPOUSE));
  EXPECT_TRUE(ItemText().contains(QStringLiteral("[周氏]")));
  // The spouse is entered in the dialog while the main window's page shows the same member; a
  // count of 1 shows that the two did not both store it.
  EXPECT_EQ(Value("select count(*) v from wife where name='周氏'"), QStringLiteral("1"));
  EXPECT_EQ(Listed(page_), QStringList{"周氏"});
}

TEST_F(SpousePage, ALoadedPhotoIsShownAndAFileThatIsNoPictureIsRefused) {
  Click(member_);
  page_->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("王氏"));
  page_->SendCommand(CDialogWife::kSave);
  // PNG keeps colours exactly, so one pixel compared with pure red is enough to recognise this
  // picture.
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(folder_.file("red.png"), "PNG"));
  // The name ends in .jpg but the bytes are no image, so the refusal has to come from the content
  // and not from the extension.
  WriteFileBytes(folder_.file("note.jpg"), "not a picture");
  QString chosen = folder_.file("red.png");
  // The chooser captures chosen by reference, so assigning another path later changes what the
  // next load command gets. The previous chooser is put back at the end, because this one refers
  // to a local variable.
  const OpenFileChooser previous =
      SetOpenFileChooser([&](QWidget*, const QString&) { return chosen; });
  page_->SendCommand(CDialogWife::kLoadPhoto);
  EXPECT_EQ(page_->ShownPhoto().pixelColor(0, 0), QColor(Qt::red));
  chosen = folder_.file("note.jpg");
  page_->SendCommand(CDialogWife::kLoadPhoto);
  EXPECT_EQ(messages_.texts(), QStringList{"请选择JPG，BMP文件格式！"});
  // Shown again later, the stored photo is still the red one.
  Click(member_);
  EXPECT_EQ(page_->ShownPhoto().pixelColor(0, 0), QColor(Qt::red));
  // A photo belongs to a named spouse: with the name field empty, the load command answers with a
  // message.
  page_->Item<QLineEdit>(CDialogWife::kName)->clear();
  page_->SendCommand(CDialogWife::kLoadPhoto);
  EXPECT_EQ(messages_.texts().last(), QStringLiteral("没有名称，返回   !"));
  SetOpenFileChooser(previous);
}

TEST_F(SpousePage, TheSpouseListShowsEverySpouseOfTheGenealogy) {
  Click(member_);
  page_->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("王氏"));
  page_->SendCommand(CDialogWife::kSave);
  QStringList seen;
  const auto answer = AnswerDialog(214, [&](CDialogBase* d) {
    auto* list = static_cast<CDialogWifelist*>(d)->List();
    seen << QString::number(list->columnCount()) << list->GetItemText(0, 1) << list->GetItemText(0, 2);
    d->SendCommand(CDialogWifelist::kExit);
  });
  ASSERT_TRUE(Frame()->SendCommand(ID_SPOUSE_LIST));
  // Column 1 holds the member and column 2 the spouse; 22 is the number of columns in the list.
  EXPECT_EQ(seen, (QStringList{"22", name_, "王氏"}));
}

// The list's refresh command reads the spouses again: one saved while the
// list stands open shows after it, not before.
TEST_F(SpousePage, TheSpouseListsRefreshShowsASpouseSavedMeanwhile) {
  Click(member_);
  page_->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("王氏"));
  page_->SendCommand(CDialogWife::kSave);
  // Counts of -1 cannot come from a list, so the checks below fail if the dialog's handler does
  // not run.
  int before = -1, after = -1;
  QStringList names;
  const auto answer = AnswerDialog(214, [&](CDialogBase* d) {
    auto* list = static_cast<CDialogWifelist*>(d)->List();
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // The row goes straight into the table, past the page and the open list, so nothing but the
    // refresh can bring it into view.
    ASSERT_TRUE(db.ExecSQL(QStringLiteral("insert into wife (bname, husband, name, marrylist) values (?, ?, ?, 2)"),
                           {QStringLiteral("陈氏"), name_, QStringLiteral("李氏")}));
    // Counted after the insert: the list still holds its 1 row although the table has 2.
    before = list->GetItemCount();
    d->SendCommand(CDialogWifelist::kRefresh);
    after = list->GetItemCount();
    for (int row = 0; row < after; ++row) names << list->GetItemText(row, 2);
    d->SendCommand(CDialogWifelist::kExit);
  });
  ASSERT_TRUE(Frame()->SendCommand(ID_SPOUSE_LIST));
  EXPECT_EQ(before, 1);
  EXPECT_EQ(after, 2);
  EXPECT_TRUE(names.contains(QStringLiteral("李氏"))) << names.join(u'|').toStdString();
}

}  // namespace
