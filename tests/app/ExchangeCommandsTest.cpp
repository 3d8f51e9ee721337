// The exchange commands of the main frame: the tree-order member list of the
// menu and the commands that run by their ids.
#include <QDir>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/ExternalPrograms.h"
#include "app/MainFrame.h"
#include "shell/CommandIds.h"
#include "store/QXDataBase.h"
#include "TestDoubles.h"
#include "TestSupport.h"

namespace {

// These tests send exchange commands by id to a real main frame that has a fake tree pane, then
// check the messages shown and the files written. SetUp creates genealogy 陈氏, adds 陈甲 and selects
// him, so each test starts with an open genealogy and a chosen branch. File choices come from a
// replaced chooser that TearDown puts back, and the other fixture members supply the working
// folder and record the messages.
class FrameExchangeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_ = new FakeTreePane(&log_);
    ASSERT_TRUE(app_.InitInstance(tree_));
    // The lambda reads chosen_ when it is called, so a test can still change the answer after
    // SetUp. It holds this, so the former chooser must be back before the fixture ends.
    previousChooser_ = SetOpenFileChooser([this](QWidget*, const QString&) { return chosen_; });
    CTreeListData& data = tree_->TreeData();
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(data.AddMember(QStringLiteral("陈甲"), 0));
    data.Tree().SelectItem(data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(),
                                                     QStringLiteral("陈甲"), 1));
    // Messages from the preparation must go, because the tests compare the complete list.
    messages_.clear();
  }
  void TearDown() override { SetOpenFileChooser(previousChooser_); }
  CMainFrame* Frame() { return app_.MainFrame(); }
  QStringList Files(const char* folder) const {
    return QDir(folder_.file(folder)).entryList(QDir::Files);
  }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  QStringList log_;
  QString chosen_;
  FakeTreePane* tree_ = nullptr;
  CappApp app_;
  OpenFileChooser previousChooser_;
};

TEST_F(FrameExchangeCommands, TheTreeOrderListWritesTheSelectedBranchAndSaysWhere) {
  ASSERT_TRUE(Frame()->SendCommand(ID_EXPORT_MEMBER_TREE));
  const QStringList files = Files("file");
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].startsWith(QStringLiteral("族人列表")));
  const QString path = folder_.file("file/" + files[0]);
  EXPECT_EQ(messages_.texts(), QStringList({QStringLiteral("生成excel文件,") + path}));
  const QStringList lines = QString::fromUtf8(ReadFileBytes(path)).split(QStringLiteral("\r\n"));
  EXPECT_TRUE(lines.value(1).startsWith(QStringLiteral("陈甲,男,,陈氏,,")));
}

TEST_F(FrameExchangeCommands, CommandsWithoutMenuEntriesRunByTheirIds) {
  ASSERT_TRUE(Frame()->SendCommand(ID_EXPORT_MEMBERS));
  ASSERT_TRUE(Frame()->SendCommand(ID_EXPORT_PICTURES));
  EXPECT_EQ(messages_.texts().last(), QStringLiteral("导出成功！"));
  messages_.clear();
  chosen_.clear();
  // With an empty path from the chooser, the spouse import asks for a file, while the member
  // import below ends without a message.
  ASSERT_TRUE(Frame()->SendCommand(ID_IMPORT_SPOUSES));
  EXPECT_EQ(messages_.texts(), QStringList({QStringLiteral("请选择族谱配偶文件！")}));
  messages_.clear();
  ASSERT_TRUE(Frame()->SendCommand(ID_IMPORT_MEMBERS));
  EXPECT_EQ(messages_.texts(), QStringList());
}

TEST_F(FrameExchangeCommands, WithoutAnOpenGenealogyTheExportsWarn) {
  tree_->TreeData().CloseGenealogy();
  for (int id : {ID_EXPORT_MEMBER_TREE, ID_EXPORT_SPOUSES, ID_IMPORT_MEMBERS}) {
    messages_.clear();
    // SendCommand is still true here: the command ran, and its only outcome is the warning.
    ASSERT_TRUE(Frame()->SendCommand(id));
    EXPECT_EQ(messages_.texts(), QStringList({QStringLiteral("请先新建或打开族谱   !")})) << id;
  }
  EXPECT_TRUE(Files("file").isEmpty());
}

}  // namespace
