// The word-list dialogs, the member list tab and the query offscreen: the
// buttons reach the tools, the list box always shows the table, and
// screenshots for review.
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "tools/MemberListModel.h"
#include "tools/dialog/DialogChax.h"
#include "tools/dialog/DialogList.h"
#include "tools/dialog/DialogLookup.h"
#include "tools/dialog/GenerationNameDialogs.h"
#include "tools/dialog/LookupTemplates.h"

namespace {

using namespace lookup_ids;

class ToolsDialogsTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running. The messages recorded while the
  // genealogy is created are dropped, so a test can compare texts() with exactly what its own
  // buttons caused.
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy("陈氏"));
    messages.clear();
  }
  // The assertion returns from this helper only; the calling test is marked failed but runs on.
  void Exec(const QString& sql) {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection() && db.ExecSQL(sql));
  }
  // The pictures go to the build tree and not to the test's working folder.
  static void Save(QWidget& widget, const QString& name) {
    const QString folderPath = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
    ASSERT_TRUE(QDir().mkpath(folderPath));
    EXPECT_TRUE(widget.grab().save(folderPath + "/" + name + ".png"));
  }
  // Members are built in this order and destroyed in reverse, so the folder and the message
  // recorder exist before the tree and outlast it.
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(ToolsDialogsTest, EachWordListOpensWithItsCaptionAndEntries) {
  struct Case { const char* code; const char* caption; int entries; };
  // The counts are those of a freshly created genealogy: guan and gene start empty, while the
  // other lists come with entries, such as 100 for listnum.
  for (const Case& c : {Case{"guan", "职业管理", 0}, Case{"marry", "婚姻管理", 4},
                        Case{"study", "学历管理", 5}, Case{"listnum", "排行管理", 100},
                        Case{"wifelist", "配偶排行管理", 8}, Case{"word", "字体管理", 8},
                        Case{"gene", "世代管理", 0}}) {
    CDialogLookup dialog(c.code);
    dialog.m_genealogyName = "陈氏";
    dialog.m_pTreeList = &tree;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog.ListEntries().size(), c.entries) << c.code;
  }
}

TEST_F(ToolsDialogsTest, TheListBoxFollowsEveryChangeAndAClickFillsTheFields) {
  CDialogLookup dialog("guan");
  dialog.m_genealogyName = "陈氏";
  dialog.show();
  dialog.SetDlgItemText(kName, "木匠");
  dialog.SetDlgItemText(kNumber, "3");
  dialog.SendCommand(kAdd);
  EXPECT_EQ(dialog.ListEntries(), QStringList{"木匠"});
  dialog.SetDlgItemText(kName, "铁匠");
  // Only the name field changed since the add; the number field still holds 3. The list keeps one
  // entry, so the change replaces 木匠 and adds nothing.
  dialog.SendCommand(kModify);
  EXPECT_EQ(dialog.ListEntries(), QStringList{"铁匠"});
  // The number is overwritten with x first, so the 3 read back below can only come from the click
  // on the entry.
  dialog.SetDlgItemText(kNumber, "x");
  dialog.SelectEntry(0);
  EXPECT_EQ(dialog.GetDlgItemText(kNumber), "3");
  dialog.SendCommand(kDelete);
  EXPECT_TRUE(dialog.ListEntries().isEmpty());
  EXPECT_EQ(messages.texts(), QStringList({"职业添加完成   !", "修改完成   !", "删除完成   !"}));
}

TEST_F(ToolsDialogsTest, RankDialogBatchesAndFlags) {
  CDialogLookup dialog("listnum");
  dialog.m_genealogyName = "陈氏";
  dialog.m_pTreeList = &tree;
  dialog.show();
  dialog.SetDlgItemText(kFirst, "1");
  dialog.SetDlgItemText(kLast, "12");
  dialog.SendCommand(kBatchAdd);
  // The fresh list has 100 entries already, so a batch from 1 to 12 leaves the count as it was.
  // Index 9 is the tenth entry, whose number 10 is spelled digit by digit as 一〇.
  EXPECT_EQ(dialog.ListEntries().size(), 100);
  EXPECT_EQ(dialog.ListEntries().at(9), "行一〇");
  // The box is checked before its command is sent, because the handler has to find the new state
  // when it runs.
  dialog.CheckDlgButton(kTraditional, true);
  dialog.SendCommand(kTraditional);
  EXPECT_EQ(tree.Config().m_nListnumFan, 1);
  Save(dialog, "rank-list-dialog");
}

TEST_F(ToolsDialogsTest, SpouseOrderDialogShowsAndSavesTheReservedWords) {
  CDialogLookup dialog("wifelist");
  dialog.m_genealogyName = "陈氏";
  dialog.show();
  EXPECT_EQ(dialog.GetDlgItemText(kWifeWord), "配");
  EXPECT_EQ(dialog.Item<QComboBox>(kBaseOrder)->count(), 8);
  // The word is typed into the combo box's edit field instead of being picked from its eight
  // entries, and it must still be there after saving.
  dialog.Item<QComboBox>(kBaseOrder)->setEditText("一");
  dialog.SendCommand(kSaveWords);
  EXPECT_EQ(messages.texts(), QStringList{"修改完成   !"});
  EXPECT_EQ(dialog.GetDlgItemText(kBaseOrder), "一");
}

TEST_F(ToolsDialogsTest, TheGenerationListStoresItsSettingsOnClosing) {
  CDialogLookup dialog("gene");
  dialog.m_genealogyName = "陈氏";
  dialog.m_pTreeList = &tree;
  dialog.show();
  dialog.SetDlgItemText(kName, "5");
  dialog.SendCommand(kAdd);
  EXPECT_EQ(dialog.ListEntries(), QStringList{"5"});
  dialog.SetDlgItemText(kHeading, "总谱");
  // No command is sent for the heading itself; closing is what carries it into the tree's
  // configuration.
  dialog.SendCommand(2);  // 返回
  EXPECT_EQ(tree.Config().m_strTotalTitle, "总谱");
}

TEST_F(ToolsDialogsTest, TheMemberListTabFillsOnQueryMembers) {
  for (const char* name : {"陈甲", "陈乙"}) {
    Exec(QStringLiteral("insert into tre (bname,name,sex,up,id,upsex,upid,flag) "
                        "values ('陈氏','%1','男','陈氏',1,'男',-1,0)").arg(name));
    Exec(QStringLiteral("insert into info (bname,name,sex,up,gene,listnum) "
                        "values ('陈氏','%1','男','陈氏',1,1)").arg(name));
  }
  // The genealogy name is set by hand and nothing reloads the tree after the inserts, so the query
  // has to find the two members in the database.
  tree.m_strGenealogy = "陈氏";
  CDialogList page;
  page.SetTreeList(&tree);
  page.resize(760, 480);
  page.show();
  page.SendCommand(CDialogList::kQueryMembers);
  EXPECT_EQ(page.Model().rowCount(), 2);
  // 陈乙 comes first although it was inserted second with the same generation and rank. This agrees
  // with code point order, where 乙 (U+4E59) is before 甲 (U+7532).
  EXPECT_EQ(page.Model().data(page.Model().index(0, 0)).toString(), "陈乙");
  EXPECT_EQ(page.GetDlgItemText(CDialogList::kCount), "2");
  EXPECT_EQ(page.GetDlgItemText(CDialogList::kFieldChoice), "兄弟");
  Save(page, "member-list-tab");
}

TEST_F(ToolsDialogsTest, TheQueryAndGenerationNameDialogs) {
  CDialogChax query;
  query.show();
  // With every field left empty, the command answers with a request for conditions.
  query.SendCommand(CDialogChax::kQuery);
  EXPECT_EQ(messages.texts(), QStringList{"请填写查询条件!"});
  // The row is written before the dialog is shown, so that its labels can include it; generation 1
  // appears in brackets after the name.
  Exec("insert into bf (bname,name,gene) values ('陈氏','永',1)");
  CDialogBfd display;
  display.m_genealogyName = "陈氏";
  display.show();
  EXPECT_EQ(display.LabelTexts(), QStringList{"永[1]"});
}

}  // namespace
