// The tools' pages and dialogs offscreen: what their controls show and what
// their buttons do, and screenshots of the chronicle tab and the statistics
// dialog.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "VisualCompare.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "tools/MemberListModel.h"
#include "tools/dialog/BatchUpdateDialog.h"
#include "tools/dialog/DialogList.h"
#include "tools/dialog/MemberPicturesDialog.h"
#include "tools/dialog/OverviewPage.h"
#include "tools/dialog/PictureAlbumDialog.h"
#include "tools/dialog/RelationsDialog.h"
#include "tools/dialog/StatisticsDialog.h"
#include "tools/dialog/TitledTextsPage.h"

namespace {

// Genealogy 陈氏: 陈父 (男, 1世) over 陈甲 (男) and 陈乙 (女), opened with bare item texts.
class ToolsPages : public ::testing::Test {
 protected:
  // A constructor cannot use the fatal ASSERT macros, which return from the function, so failures
  // here are recorded with EXPECT and the set-up goes on.
  ToolsPages() {
    EXPECT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    // The last three arguments are id, parent's id and generation. 陈父 has id 1 and, standing
    // directly under the genealogy, parent id -1; both children name 1 as their parent's id and
    // belong to generation 2.
    Add(QStringLiteral("陈父"), QStringLiteral("男"), QStringLiteral("陈氏"), 1, -1, 1);
    Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈父"), 2, 1, 2);
    Add(QStringLiteral("陈乙"), QStringLiteral("女"), QStringLiteral("陈父"), 3, 1, 2);
    // The setting has to come before the next line, where OpenOptions() is read and the tree is
    // opened with it.
    tree.SetShowDetails(false);
    EXPECT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    // Messages from the set-up are dropped, so the exact comparisons in the tests see only what
    // the test itself caused.
    messages.clear();
  }
  // A member needs a row in both tables: tre gets the ids that link it to its parent, info gets
  // the generation and the other details. The parent's sex is fixed as 男 in both, so this helper
  // can only add children of men.
  void Add(const QString& name, const QString& sex, const QString& up, int id, int upId, int gene) {
    Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values ('陈氏',?,?,?,?,'男',?,0)",
         {name, sex, up, id, upId});
    Exec("insert into info (bname,name,sex,up,upsex,gene,listnum,old) values ('陈氏',?,?,?,'男',?,1,'x')",
         {name, sex, up, gene});
  }
  // The statements contain Chinese text as UTF-8 bytes, hence the explicit conversion. A failure
  // prints the statement and leaves this helper, not the calling test.
  static void Exec(const char* sql, const SqlArgs& args = {}) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL(QString::fromUtf8(sql), args)) << sql;
  }
  // Reads the entries as shown, in display order, from the children of the one root item. The root
  // must exist, so call it after ResetEntries.
  static QStringList Titles(const CTitledTextsPage& page) {
    QStringList titles;
    const QTreeWidgetItem* root = page.Tree()->topLevelItem(0);
    for (int i = 0; i < root->childCount(); ++i) titles << root->child(i)->text(0);
    return titles;
  }
  // A failed save does not fail the test, because the comparisons with the blessed pictures use
  // the image in memory.
  static void SaveScreenshot(const QImage& image, const char* name) {
    QDir().mkpath(QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots"));
    image.save(QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots/") + QLatin1String(name) + QStringLiteral(".png"));
  }

  // The order matters: the working folder and the message recorder are built before the tree and
  // destroyed after it.
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(ToolsPages, TheChronicleTabAddsSavesRenamesAndDeletesThroughItsButtons) {
  CDialogB page;
  QString answer = QStringLiteral("迁居");
  // The callback stands in for the title prompt and captures answer by reference. Assigning a new
  // value to answer therefore changes the next reply: 迁居 for the add, 迁徙 for the rename.
  page.m_askTitle = [&](const QString&, const QString&) { return std::optional<QString>(answer); };
  page.ResetEntries(QStringLiteral("陈氏"));
  EXPECT_EQ(page.Tree()->topLevelItem(0)->text(0), QStringLiteral("家族纪事"));
  page.SendCommand(CDialogB::kAdd);
  page.SelectEntry(0);
  page.SetDlgItemText(CTitledTextsPage::kEditor, QStringLiteral("自江西迁闽"));
  page.SendCommand(CDialogB::kSave);
  answer = QStringLiteral("迁徙");
  page.SendCommand(CDialogB::kRename);
  EXPECT_EQ(Titles(page), QStringList{QStringLiteral("迁徙")});
  // Only the save and the rename report success; adding the entry shows no message.
  EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("保存成功！"), QStringLiteral("更新成功！")}));

  // The entries are loaded again and the entry selected anew, so the text found below is the one
  // that was stored, now under the new title.
  page.ResetEntries(QStringLiteral("陈氏"));
  page.SelectEntry(0);
  EXPECT_EQ(page.GetDlgItemText(CTitledTextsPage::kEditor), QStringLiteral("自江西迁闽"));
  page.SendCommand(CDialogB::kClear);
  EXPECT_EQ(page.GetDlgItemText(CTitledTextsPage::kEditor), QString());
  // The scripted answer serves one question. The first delete is cancelled and keeps the entry;
  // the second has no scripted answer and goes through.
  messages.Answer(IDCANCEL);
  page.SendCommand(CDialogB::kDelete);
  EXPECT_EQ(Titles(page), QStringList{QStringLiteral("迁徙")});
  page.SendCommand(CDialogB::kDelete);
  EXPECT_TRUE(Titles(page).isEmpty());
  // The print button waits for the page-index print dialog.
  page.show();
  EXPECT_FALSE(page.GetDlgItem(CTitledTextsPage::kPrint)->isEnabled());
}

TEST_F(ToolsPages, TheOverviewPageSavesOnlyUnderAnOpenGenealogy) {
  CDialogMsg page;
  page.SetEditorText(QStringLiteral("无主"));
  // No tree has been set yet, so saving ends with the request to open a genealogy.
  page.SaveOverview();
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请打开家谱   !")});
  page.SetTree(&tree);
  page.LoadOverview();
  // The trailing space and line break are there to be lost: the text comes back as 源流 alone.
  page.SetEditorText(QStringLiteral("源流 \n"));
  page.SendCommand(CDialogMsg::kSave);
  // Clearing empties the editor but not the stored overview, which the next load brings back.
  page.SendCommand(CDialogMsg::kClear);
  EXPECT_EQ(page.EditorText(), QString());
  page.LoadOverview();
  EXPECT_EQ(page.EditorText(), QStringLiteral("源流"));
}

TEST_F(ToolsPages, TheStatisticsDialogFillsItsFieldsAndLooksRight) {
  PrepareVisualTest();
  CDialogStatistic dialog;
  dialog.m_pTreeList = &tree;
  // The range 1 to 2 spans both generations of the fixture, so it takes in all three members: two
  // men, 陈父 and 陈甲, and one woman, 陈乙.
  dialog.SetDlgItemText(CDialogStatistic::kFirst, QStringLiteral("1"));
  dialog.SetDlgItemText(CDialogStatistic::kLast, QStringLiteral("2"));
  dialog.SendCommand(CDialogStatistic::kCountByGeneration);
  dialog.SendCommand(CDialogStatistic::kCountTree);
  dialog.SetDlgItemText(CDialogStatistic::kMemberName, QStringLiteral("陈父"));
  // With one generation asked for, the count for 陈父 finds one man, where the count of the whole
  // tree finds two.
  dialog.SetDlgItemText(CDialogStatistic::kGenerations, QStringLiteral("1"));
  dialog.SendCommand(CDialogStatistic::kCountMember);
  const std::pair<int, const char*> fields[] = {
      {CDialogStatistic::kMen, "2"},      {CDialogStatistic::kWomen, "1"},          {CDialogStatistic::kTreeMen, "2"},
      {CDialogStatistic::kMemberMen, "1"}, {CDialogStatistic::kTreeUnmarried, "1"}, {CDialogStatistic::kMemberSpouses, "0"}};
  for (const auto& [id, value] : fields) EXPECT_EQ(dialog.GetDlgItemText(id), QLatin1String(value)) << id;
  // Each of the three count commands reports its end once, hence the same text three times.
  EXPECT_EQ(messages.texts(), QStringList(3, QStringLiteral("统计完成   !")));
  const QImage shot = RenderWindow(&dialog);
  // Saved before the comparison, so the picture can be looked at when the two differ.
  SaveScreenshot(shot, "statistics-dialog");
  EXPECT_TRUE(MatchesBlessedPicture(shot, QStringLiteral("statistics-dialog")));
}

TEST_F(ToolsPages, TheChronicleTabLooksRight) {
  PrepareVisualTest();
  Exec("insert into history (bname,name,desc) values ('陈氏','迁居','始祖自江西吉安迁居福建'),('陈氏','建祠','')");
  CDialogB page;
  page.ResetEntries(QStringLiteral("陈氏"));
  // The entry is looked up by its title, so the test does not depend on the order in which the two
  // entries are listed.
  page.SelectEntry(static_cast<int>(page.Editor().Titles().indexOf(QStringLiteral("迁居"))));
  // The size is fixed so that the shot can be compared with a stored picture.
  const QImage shot = RenderWindow(&page, QSize(620, 480));
  SaveScreenshot(shot, "chronicle-tab");
  EXPECT_TRUE(MatchesBlessedPicture(shot, QStringLiteral("chronicle-tab")));
}

TEST_F(ToolsPages, TheAlbumStepsThroughItsPicturesAndDrawsThem) {
  // The folder is filled before the album is shown. One file is a real picture of 8 by 6 pixels,
  // the other only has a picture's extension; both are listed, so a damaged file keeps its place
  // in the album.
  QDir().mkpath(folder.file("bmp"));
  QImage red(8, 6, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(folder.file("bmp/b.jpg"), "JPG"));
  WriteFileBytes(folder.file("bmp/c.gif"), "damaged");
  CDialogRp album;
  album.show();
  EXPECT_EQ(album.Entries(), (QStringList{"b.jpg", "c.gif"}));
  // With nothing selected the index is -1, and stepping back leaves it there; the first step
  // forward then selects entry 0.
  album.SendCommand(CAlbumDialog::kPrevious);
  EXPECT_EQ(album.SelectedIndex(), -1);
  album.SendCommand(CAlbumDialog::kNext);
  EXPECT_EQ(album.SelectedIndex(), 0);
  EXPECT_FALSE(album.Item<QLabel>(CAlbumDialog::kFrame)->pixmap().isNull());
  album.SendCommand(CAlbumDialog::kNext);
  // The album does not wrap around: the step before went from 0 to 1, the last entry, and this one
  // stays at 1.
  album.SendCommand(CAlbumDialog::kNext);
  EXPECT_EQ(album.SelectedIndex(), 1);
  // The damaged file can be selected, but showing it reports failure.
  EXPECT_FALSE(album.ShowSelected());
}

TEST_F(ToolsPages, TheRelationsDialogShowsTheSelectedMembersJuniors) {
  // The dialog takes its elder from the item selected in the tree, so the selection has to be made
  // before the dialog is shown.
  tree.Tree().SelectItem(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QStringLiteral("陈父")));
  CDialogRel dialog;
  dialog.m_pTreeList = &tree;
  dialog.show();
  EXPECT_EQ(dialog.GetDlgItemText(CDialogRel::kElderText), QStringLiteral("父辈名称:陈父"));
  auto* list = dialog.Item<QListWidget>(CDialogRel::kList);
  ASSERT_EQ(list->count(), 2);
  // Row 0 is 陈甲 and row 1 is 陈乙. The double-click handler is called directly and works on the
  // current row.
  list->setCurrentRow(1);
  dialog.OnDblclkList();
  EXPECT_EQ(dialog.GetDlgItemText(CDialogRel::kJuniorText), QStringLiteral("陈乙"));
  // The button is a toggle whose caption names what the next press does. The second press below
  // returns it to its first state before the dialog is destroyed.
  dialog.SendCommand(CDialogRel::kKowtow);
  EXPECT_EQ(dialog.GetDlgItemText(CDialogRel::kKowtow), QStringLiteral("磕头停止"));
  dialog.SendCommand(CDialogRel::kKowtow);
  EXPECT_EQ(dialog.GetDlgItemText(CDialogRel::kKowtow), QStringLiteral("磕头开始"));
}

TEST_F(ToolsPages, TheBatchDialogUpdatesTheChosenFieldOfMembers) {
  Exec("update info set ad='某县' where name='陈甲'");
  // The update above went straight to the table, so the genealogy is opened again to bring the
  // address into the members the tree holds in memory.
  ASSERT_TRUE(tree.OpenGenealogy());
  CDialogInfoModify dialog;
  dialog.m_pTreeList = &tree;
  dialog.show();
  auto* field = dialog.Item<QComboBox>(CDialogInfoModify::kField);
  EXPECT_EQ(field->count(), 16);
  // The field is chosen by its caption, which keeps the test independent of its position among the
  // 16.
  field->setCurrentIndex(field->findText(QStringLiteral("家庭地址")));
  dialog.SetDlgItemText(CDialogInfoModify::kOldText, QStringLiteral("县"));
  dialog.SetDlgItemText(CDialogInfoModify::kNewText, QStringLiteral("区"));
  dialog.SendCommand(CDialogInfoModify::kUpdate);
  // Only the matching part is replaced: 某县 with 县 changed to 区 becomes 某区. The check reads the
  // tree's member, so the change must reach memory and not just the table.
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲"))->ad, QStringLiteral("某区"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(messages.texts().last(), QStringLiteral("修改完成   !"));
}

TEST_F(ToolsPages, ThePictureDialogListsAddsAndDeletesTheSelectedRows) {
  // The chosen file is plain text, which the dialog accepts as well.
  WriteFileBytes(folder.file("chosen.txt"), "x");
  CDialog9 dialog;
  dialog.m_strGenealogy = QStringLiteral("陈氏");
  dialog.m_strMemberName = QStringLiteral("陈甲");
  dialog.m_pTreeList = &tree;
  // Takes the place of the file dialog, which would otherwise wait for a user.
  dialog.m_chooseFile = [&] { return folder.file("chosen.txt"); };
  dialog.show();
  dialog.SendCommand(CDialog9::kAdd);
  ASSERT_EQ(dialog.ListedRows().size(), 1u);
  EXPECT_EQ(dialog.List()->item(0, 0)->text(), QStringLiteral("2"));
  EXPECT_EQ(dialog.List()->item(0, 2)->text(), QStringLiteral("chosen.txt"));
  dialog.SendCommand(CDialog9::kDelete);  // nothing selected: nothing happens
  EXPECT_EQ(dialog.ListedRows().size(), 1u);
  // Deleting works on selected rows, as the command before showed by leaving the list alone.
  dialog.List()->selectRow(0);
  dialog.SendCommand(CDialog9::kDelete);
  EXPECT_TRUE(dialog.ListedRows().empty());
  EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("  添加成功   ！   "), QStringLiteral(" 删除成功 ！   ")}));
}

}  // namespace

namespace {

// Scans the names in column 0 and gives -1 when none matches. Look the row up again after every
// deletion, since later rows move up.
int RowOf(const CDialogList& page, const QString& name) {
  for (int row = 0; row < page.Model().rowCount(); ++row)
    if (page.Model().data(page.Model().index(row, 0)).toString() == name) return row;
  return -1;
}

// The statement must have one placeholder for the name and call its count n. A failed connection
// or query gives -1, so it cannot be mistaken for a count of 0.
int Rows(const char* sql, const QString& name) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(QString::fromUtf8(sql), {name})) return -1;
  return db.GetIntValue("n");
}

}  // namespace

// Command 1047 deletes the selected row's member as the member tree does:
// a member with children is refused and kept; a member without is gone from
// tre, info, the tree, the maps and the table.
TEST_F(ToolsPages, TheDeleteMemberCommandDeletesTheWholeMemberOrNothing) {
  CDialogList page;
  page.SetTreeList(&tree);
  page.resize(760, 480);
  page.show();
  page.SendCommand(CDialogList::kQueryMembers);
  ASSERT_EQ(page.Model().rowCount(), 3);
  // The old selection is cleared first, so that the command finds exactly one row selected.
  auto select = [&](const QString& name) {
    page.Table()->selectionModel()->clearSelection();
    page.Table()->selectRow(RowOf(page, name));
  };
  // An OK is scripted before each deletion, so it is the children of 陈父 that stop this one and not
  // a cancelled question.
  messages.Answer(IDOK);
  select(QStringLiteral("陈父"));
  page.SendCommand(CDialogList::kDeleteMember);
  // The refusal is looked for among the recorded messages, so others may stand beside it.
  EXPECT_TRUE(messages.texts().contains(QStringLiteral("请先删除子节点 "))) << messages.texts().join(u'|').toStdString();
  EXPECT_EQ(page.Model().rowCount(), 3);
  EXPECT_EQ(Rows("select count(*) as n from info where bname='陈氏' and name=?", QStringLiteral("陈父")), 1);

  messages.Answer(IDOK);
  select(QStringLiteral("陈甲"));
  page.SendCommand(CDialogList::kDeleteMember);
  // 陈甲 has no children, so the deletion goes through. The checks that follow look in each place
  // that held the member, because one left behind would bring the table, the tree and the database
  // out of step.
  EXPECT_EQ(page.Model().rowCount(), 2);
  EXPECT_EQ(RowOf(page, QStringLiteral("陈甲")), -1);
  EXPECT_EQ(Rows("select count(*) as n from info where bname='陈氏' and name=?", QStringLiteral("陈甲")), 0);
  EXPECT_EQ(Rows("select count(*) as n from tre where bname='陈氏' and name=?", QStringLiteral("陈甲")), 0);
  EXPECT_EQ(tree.FindMember(QStringLiteral("陈甲")), nullptr);
  EXPECT_EQ(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QStringLiteral("陈甲")), nullptr);

  // Nothing selected: nothing happens.
  page.Table()->selectionModel()->clearSelection();
  page.SendCommand(CDialogList::kDeleteMember);
  EXPECT_EQ(page.Model().rowCount(), 2);
}
