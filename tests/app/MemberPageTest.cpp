// The member page as a window over the member editor: what it shows, what
// 清空 leaves, its settings from key.ini and the photo upload.
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/DialogInfo.h"
#include "app/ExternalPrograms.h"
#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "TestSupport.h"

namespace {

// Drives the member page through its controls and commands and compares the result with the page,
// the tree data, key.ini and the messages shown. SetUp builds the genealogy 陈氏 with 陈父 and his
// child 陈甲, where 陈父 has two wives. Most tests bring a member up with Show, which hands over the
// tree, announces the open genealogy, selects the member and then tells the page, in that order.
// Page and tests share tree_, while messages_ collects what would otherwise be asked or reported.
class MemberPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree_.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree_.OpenGenealogy(QStringLiteral("陈氏"), tree_.OpenOptions()));
    // AddMember works from the selected tree item, so the node under key -1 is selected before 陈父
    // is added, and 陈父 before 陈甲.
    tree_.Tree().SelectItem(tree_.theMemberNodeMap.at(-1));
    ASSERT_TRUE(tree_.AddMember(QStringLiteral("陈父"), 0));
    Select(QStringLiteral("陈父"));
    ASSERT_TRUE(tree_.AddMember(QStringLiteral("陈甲"), 0));
    ASSERT_TRUE(tree_.OpenGenealogy(QStringLiteral("陈氏"), tree_.OpenOptions()));
    // This goes straight to the database, past the loaded tree, which is why the genealogy is
    // opened again afterwards. Two names in one field, split by a comma, give 陈甲 two possible
    // mothers.
    Exec("update info set wife='李氏,赵氏' where name='陈父'");
    ASSERT_TRUE(tree_.OpenGenealogy());
    // The default portrait ships in the working folder's res.
    QDir().mkpath(folder_.file(QStringLiteral("res")));
    QFile::copy(QStringLiteral(CLANBOOK_SOURCE_DIR "/res/default.jpg"), folder_.file(QStringLiteral("res/default.jpg")));
    // Messages from building the genealogy are dropped, so a test that compares the whole list
    // sees just its own.
    messages_.clear();
  }
  // Each call uses a connection of its own that ends with the function. A failed ASSERT here
  // leaves this helper, not the test that called it.
  void Exec(const char* sql) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(QString::fromUtf8(sql)));
  }
  void Select(const QString& member) {
    tree_.Tree().SelectItem(tree_.FindItemByMemberName(tree_.Tree(), tree_.Tree().GetRootItem(), member));
  }
  // The page shows the member as after a click in the tree.
  void Show(CDialogInfo& page, const QString& member) {
    page.SetTreeList(&tree_);
    page.OnGenealogyOpened();
    Select(member);
    page.OnMemberSelected();
  }
  // Gives the entries in the order the combo box lists them, so a test can check order as well as
  // content.
  QStringList Entries(CDialogInfo& page, int id) {
    QStringList entries;
    auto* combo = page.Item<QComboBox>(id);
    for (int i = 0; i < combo->count(); ++i) entries << combo->itemText(i);
    return entries;
  }

  // The order of these members matters: the working folder is made before the tree and, as members
  // are destroyed in reverse, outlives it.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeListData tree_;
};

TEST_F(MemberPage, ShowsTheSelectedMemberWithItsListsAndProposedParents) {
  CDialogInfo page;
  Show(page, QStringLiteral("陈甲"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kMemberName), QStringLiteral("陈甲"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kSex), QStringLiteral("男"));
  EXPECT_EQ(page.GetDlgItemText(1033), QStringLiteral("陈父"));
  // With two wives to choose from, the page proposes the second, 赵氏, lists both in stored order
  // and asks the user to choose.
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kMother), QStringLiteral("赵氏"));
  EXPECT_EQ(Entries(page, CDialogInfo::kMother), (QStringList{"李氏", "赵氏"}));
  EXPECT_EQ(messages_.texts(), QStringList{"父亲多个配偶，选择母亲！"});
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kGeneration), QStringLiteral("2"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kRank), QStringLiteral("行一"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kMarriage), QStringLiteral("已婚"));
  EXPECT_EQ(Entries(page, CDialogInfo::kEducation).size(), 5);
  // value(1) gives an empty string when the list is too short, so a missing entry fails the
  // comparison instead of stopping the program.
  EXPECT_EQ(Entries(page, CDialogInfo::kRank).value(1), QStringLiteral("行二"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kParentName), QStringLiteral("陈父"));
  EXPECT_FALSE(page.Item<QLabel>(CDialogInfo::kPhoto)->pixmap().isNull());
}

TEST_F(MemberPage, TheButtonSavesWhatThePageShows) {
  CDialogInfo page;
  Show(page, QStringLiteral("陈甲"));
  bool saved = false;
  // The lambda runs inside SendCommand, so the flag can be read as soon as the command returns.
  QObject::connect(&page, &CDialogInfo::MemberSaved, [&] { saved = true; });
  page.SetDlgItemText(1090, QStringLiteral("阿甲"));
  page.CheckDlgButton(CDialogInfo::kStatistic, true);
  page.SendCommand(CDialogInfo::kSave);
  EXPECT_TRUE(saved);
  // The text of control 1090 is kept in the member's field named weight; the checked box below is
  // kept as the text "1".
  EXPECT_EQ(tree_.FindMember(QStringLiteral("陈甲"))->weight, QStringLiteral("阿甲"));
  EXPECT_EQ(tree_.FindMember(QStringLiteral("陈甲"))->statistic, QStringLiteral("1"));
}

TEST_F(MemberPage, ClearingKeepsTheBurialAddressTheChecksAndTheName) {
  CDialogInfo page;
  Show(page, QStringLiteral("陈甲"));
  page.SetDlgItemText(1049, QStringLiteral("祖山"));
  page.SetDlgItemText(1042, QStringLiteral("1900"));
  page.CheckDlgButton(CDialogInfo::kStatistic, true);
  page.SendCommand(CDialogInfo::kClear);
  EXPECT_EQ(page.GetDlgItemText(1049), QStringLiteral("祖山"));
  EXPECT_EQ(page.GetDlgItemText(1042), QString());
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kGeneration), QString());
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kMemberName), QStringLiteral("陈甲"));
  EXPECT_TRUE(page.IsDlgButtonChecked(CDialogInfo::kStatistic));
  // Esc is no 清空 on this page.
  page.SetDlgItemText(1042, QStringLiteral("1900"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the next check already sees whatever the key
  // did.
  QApplication::sendEvent(&page, &escape);
  EXPECT_EQ(page.GetDlgItemText(1042), QStringLiteral("1900"));
  // Saving right after 清空 is refused by the generation check.
  page.SendCommand(CDialogInfo::kClear);
  // Cleared between the two commands, so the list compared below holds just what the save reports.
  messages_.clear();
  // 清空 has emptied the generation, which the save requires to be a number above 0.
  page.SendCommand(CDialogInfo::kSave);
  EXPECT_EQ(messages_.texts(), QStringList{"世代请填写大于  0   的数字"});
}

TEST_F(MemberPage, SelectingTheGenealogyEmptiesThePage) {
  CDialogInfo page;
  Show(page, QStringLiteral("陈甲"));
  Select(QStringLiteral("陈氏"));
  tree_.Tree().SelectItem(tree_.theMemberNodeMap.at(-1));
  // The page is told after the selection has moved, since it reads the selected item from the
  // tree; with the node under key -1 selected there is no member to show.
  page.OnMemberSelected();
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kMemberName), QString());
  EXPECT_EQ(page.GetDlgItemText(1033), QString());
}

TEST_F(MemberPage, TheBottomRowFollowsThePagesSize) {
  CDialogInfo page;
  page.resize(900, 600);
  page.show();
  // Lets the pending resize and show events reach the page before positions are read.
  QApplication::processEvents();
  // The row's top is 40 pixels above the page's lower edge: 600 - 40 = 560.
  EXPECT_EQ(page.GetDlgItem(CDialogInfo::kSave)->pos(), QPoint(300, 560));
  EXPECT_EQ(page.GetDlgItem(CDialogInfo::kAddBrother)->pos(), QPoint(100, 560));
  EXPECT_EQ(page.GetDlgItem(CDialogInfo::kNoPictures)->pos(), QPoint(695, 560));
  // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge: 555, five
  // pixels above the button row at 560.
  EXPECT_EQ(page.GetDlgItem(CDialogInfo::kMemoGroup)->geometry().bottom() + 1, 555);
}

TEST_F(MemberPage, SettingsComeFromKeyIni) {
  {
    // This page shows the settings before the file is changed; its scope ends before the new
    // values are written.
    CDialogInfo page;
    EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kContactLabel), QStringLiteral("通讯方式"));
    EXPECT_TRUE(page.IsDlgButtonChecked(CDialogInfo::kNoAddressInherit));
    EXPECT_FALSE(page.IsDlgButtonChecked(CDialogInfo::kNoPictures));
  }
  const QString ini = QStringLiteral(".\\key.ini");
  IniFile::WriteString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"), QStringLiteral("电话"), ini);
  IniFile::WriteString(QStringLiteral("CONTENT"), QStringLiteral("DELETE_FATHER"), QStringLiteral("0"), ini);
  // Passing QString() here brings the box up checked, as does the "1" that a click stores in the
  // next test.
  IniFile::WriteString(QStringLiteral("CONTENT"), QStringLiteral("DELETE_PIC"), QString(), ini);
  // The page is made after the writes because it takes the settings while being constructed;
  // nothing else is called before the checks.
  CDialogInfo page;
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kContactLabel), QStringLiteral("电话"));
  EXPECT_FALSE(page.IsDlgButtonChecked(CDialogInfo::kNoAddressInherit));
  EXPECT_TRUE(page.IsDlgButtonChecked(CDialogInfo::kNoPictures));
}

TEST_F(MemberPage, TheTwoSettingBoxesAreKeptInKeyIniAndTakenByTheTree) {
  CDialogInfo page;
  page.SetTreeList(&tree_);
  ASSERT_TRUE(page.IsDlgButtonChecked(CDialogInfo::kNoAddressInherit));
  // click() acts like the user: it toggles the box and emits clicked, so the page's own handling
  // runs. The address box goes from checked to 0, the picture box from unchecked to "1".
  page.Item<QAbstractButton>(CDialogInfo::kNoAddressInherit)->click();
  page.Item<QAbstractButton>(CDialogInfo::kNoPictures)->click();
  EXPECT_EQ(tree_.m_nDeleteFather, 0);
  EXPECT_EQ(tree_.m_strDeletePic, QStringLiteral("1"));
  const QString ini = QStringLiteral(".\\key.ini");
  EXPECT_EQ(IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("DELETE_FATHER"), {}, ini), QStringLiteral("0"));
  EXPECT_EQ(IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("DELETE_PIC"), {}, ini), QStringLiteral("1"));
  // A second page without a tree can know the new states just from key.ini.
  CDialogInfo again;
  EXPECT_FALSE(again.IsDlgButtonChecked(CDialogInfo::kNoAddressInherit));
  EXPECT_TRUE(again.IsDlgButtonChecked(CDialogInfo::kNoPictures));
}

TEST_F(MemberPage, AnUploadedPhotoIsStoredAndShown) {
  CDialogInfo page;
  Show(page, QStringLiteral("陈甲"));
  QImage picture(30, 40, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer is opened for writing first, as the image is saved into it as into a file.
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPG");
  WriteFileBytes(folder_.file(QStringLiteral("red.jpg")), bytes);
  // The replacement chooser answers with the prepared file, so no file dialog waits for a user.
  // The previous one is put back before any check can leave the test.
  const OpenFileChooser previous =
      SetOpenFileChooser([&](QWidget*, const QString&) { return folder_.file(QStringLiteral("red.jpg")); });
  messages_.clear();
  page.SendCommand(CDialogInfo::kUpload);
  SetOpenFileChooser(previous);
  EXPECT_TRUE(messages_.texts().isEmpty());
  // The stored portrait is named after the member, not after the chosen file red.jpg.
  EXPECT_EQ(tree_.FindMember(QStringLiteral("陈甲"))->portrait, QStringLiteral("陈甲"));
  const QImage shown = page.Item<QLabel>(CDialogInfo::kPhoto)->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  // JPEG loses some colour and the picture may be scaled, so the centre pixel need not be exactly
  // 255 red.
  EXPECT_GT(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).red(), 200);
}

TEST_F(MemberPage, ADamagedPortraitIsReportedAndTheDefaultPictureShown) {
  // The four bytes are no image in any format the page could show. The row must be there before
  // Show, which loads the portrait.
  Exec("insert into listinfo values ('陈氏','陈甲','default.jpg','0',x'00010203')");
  CDialogInfo page;
  Show(page, QStringLiteral("陈甲"));
  EXPECT_TRUE(messages_.texts().contains(
      QStringLiteral("图形格式不对，请在资料管理菜单，族人图形语音资料子菜单，删除族人图形！")));
  EXPECT_FALSE(page.Item<QLabel>(CDialogInfo::kPhoto)->pixmap().isNull());
}

// Told of a member directly, the page shows the sex it is given (not the
// tree's), loads the member, makes the photo folder under the prefix, and a
// save still relabels the member's tree item.
TEST_F(MemberPage, ShowMemberTakesTheGivenMemberAndMakesThePhotoFolder) {
  CDialogInfo page;
  page.SetTreeList(&tree_);
  page.OnGenealogyOpened();
  messages_.clear();
  // The sex passed here differs from the 男 the tree holds for 陈甲, so the check below tells which
  // of the two the page shows.
  page.ShowMember(QStringLiteral("陈甲"), QStringLiteral("女"), QStringLiteral("陈父"), QStringLiteral("男"),
                  QStringLiteral("卷一\\"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kMemberName), QStringLiteral("陈甲"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kSex), QStringLiteral("女"));
  EXPECT_EQ(page.GetDlgItemText(1033), QStringLiteral("陈父"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kGeneration), QStringLiteral("2"));
  EXPECT_EQ(page.FolderPrefix(), QStringLiteral("卷一\\"));
  EXPECT_TRUE(QFileInfo(folder_.file(QStringLiteral("卷一/bmp"))).isDir());
  EXPECT_FALSE(page.Item<QLabel>(CDialogInfo::kPhoto)->pixmap().isNull());

  page.SetDlgItemText(1042, QStringLiteral("1900"));
  page.SendCommand(CDialogInfo::kSave);
  EXPECT_EQ(tree_.FindMember(QStringLiteral("陈甲"))->bdate, QStringLiteral("1900"));
  const TreeItem* item = tree_.FindItemByMemberName(tree_.Tree(), tree_.Tree().GetRootItem(), QStringLiteral("陈甲"));
  // Stops the test here when the item is not found, as the next line reads through the pointer.
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->text.contains(QStringLiteral("1900"))) << item->text.toStdString();

  // A name the genealogy does not hold: its name, no fields of the member before.
  page.ShowMember(QStringLiteral("无此人"), QStringLiteral("男"), QString(), QString(), QString());
  // The name comes from the argument; generation and control 1042 must be empty although 陈甲 filled
  // both just before.
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kMemberName), QStringLiteral("无此人"));
  EXPECT_EQ(page.GetDlgItemText(CDialogInfo::kGeneration), QString());
  EXPECT_EQ(page.GetDlgItemText(1042), QString());
  // With an empty prefix the folder lies directly in the working folder.
  EXPECT_TRUE(QFileInfo(folder_.file(QStringLiteral("bmp"))).isDir());
}

// The lists are refilled for each genealogy: nothing of the previous one stays.
TEST_F(MemberPage, OpeningAnotherGenealogyReplacesTheLists) {
  CDialogInfo page;
  Show(page, QStringLiteral("陈甲"));
  ASSERT_TRUE(tree_.CreateGenealogy(QStringLiteral("李氏")));
  // The new genealogy starts without entries of these two types, so anything left in the lists
  // would come from 陈氏, which the page has just shown.
  Exec("delete from public where bname='李氏' and type in ('marry','study')");
  ASSERT_TRUE(tree_.OpenGenealogy(QStringLiteral("李氏"), tree_.OpenOptions()));
  page.OnGenealogyOpened();
  EXPECT_TRUE(Entries(page, CDialogInfo::kMarriage).isEmpty());
  EXPECT_TRUE(Entries(page, CDialogInfo::kEducation).isEmpty());
}

}  // namespace
