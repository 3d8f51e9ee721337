// The frame's database copies, the companion program, the help file and the
// tree file, offscreen.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/App.h"
#include "shell/CommandIds.h"
#include "store/DatabaseBackup.h"
#include "app/ExternalPrograms.h"
#include "app/MainFrame.h"
#include "app/MakerInfo.h"
#include "store/QXDataBase.h"
#include "AppTestSupport.h"
#include "TestDoubles.h"
#include "TestSupport.h"
#include "app/UrlOpener.h"

namespace {

// Sends the frame's backup, restore, converter, help and tree-file commands through a running
// application object in a temporary working folder, and checks the messages, files and recorded
// calls that result. SetUp replaces the URL opener, the process starter and the file chooser with
// lambdas that write into the fixture's lists or return chosen_, and TearDown puts the previous
// ones back. A test prepares files or chosen_, sends a command id, then reads messages_, opened_
// or started_. Those lists grow over a whole test unless it clears them.
class FrameFileCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_ = new FakeTreePane(&log_);
    ASSERT_TRUE(app_.InitInstance(tree_));
    // The replacements capture this, so they must not outlive the fixture; each call hands back
    // the function it replaced, which is kept for TearDown.
    previousOpener_ = SetUrlOpener([this](const QUrl& url) {
      opened_ << url.toLocalFile();
      return true;
    });
    previousStarter_ = SetProcessStarter([this](const QString& program, const QString& folder) {
      started_ << program << folder;
      return true;
    });
    // chosen_ is read when the command asks for a file, so a test can change it between two
    // commands.
    previousChooser_ = SetOpenFileChooser([this](QWidget*, const QString&) { return chosen_; });
  }
  void TearDown() override {
    SetUrlOpener(previousOpener_);
    SetProcessStarter(previousStarter_);
    SetOpenFileChooser(previousChooser_);
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return tree_->TreeData(); }
  // Counts by name pattern, so anything in the file folder whose name starts with systeminfo_bak_
  // is included, and a missing folder gives an empty list.
  QStringList Backups() const {
    return QDir(folder_.file("file")).entryList({QStringLiteral("systeminfo_bak_*")}, QDir::Files);
  }
  // A failed ASSERT here returns from this helper only; the calling test is marked failed but runs
  // on.
  void Create(const QString& name) {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(name));
  }

  // Members are destroyed in reverse order, so app_ goes first, while the lists, the scripted
  // messages and the working folder still exist.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  QStringList log_;
  QStringList opened_;
  QStringList started_;
  QString chosen_;
  FakeTreePane* tree_ = nullptr;
  CappApp app_;
  UrlOpenerFunction previousOpener_;
  ProcessStarter previousStarter_;
  OpenFileChooser previousChooser_;
};

TEST_F(FrameFileCommands, BackupMakesTheFolderAndReportsFailure) {
  // rmdir removes only an empty folder, so this also proves that no backup is there yet; the
  // command has to create the folder itself.
  ASSERT_TRUE(QDir(folder_.path()).rmdir(QStringLiteral("file")));
  Frame()->SendCommand(ID_BACKUP_DATABASE);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral(" 备份成功 ， 备份文件保存到file目录 ")});
  EXPECT_EQ(Backups().size(), 1);

  // A file where the folder should be: no copy can be written.
  ASSERT_TRUE(QDir(folder_.file("file")).removeRecursively());
  QFile blocker(folder_.file("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  messages_.clear();
  Frame()->SendCommand(ID_BACKUP_DATABASE);
  EXPECT_EQ(messages_.texts(),
            QStringList{QStringLiteral("备份失败，操作已取消！\n无法创建文件夹，该名称已是一个文件：%1\n请把该文件移走或改名后再试。")
                            .arg(folder_.file("file"))});
}

TEST_F(FrameFileCommands, RestoreTakesOnlyAGenealogyDatabase) {
  QFile text(folder_.file("notes.txt"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  // Differs from the real SQLite header, "SQLite format 3", in one digit, so a check of the first
  // few letters would let it through.
  text.write("SQLite format 2 and some text");
  text.close();
  // Clears the messages first, so each returned list belongs to a single restore attempt.
  auto restore = [&](const QString& file) {
    messages_.clear();
    chosen_ = file;
    Frame()->SendCommand(ID_RESTORE_DATABASE);
    return messages_.texts();
  };
  EXPECT_EQ(restore(QString()), QStringList());
  EXPECT_EQ(restore(folder_.file("notes.txt")), QStringList{QStringLiteral("所选文件不是家谱数据库！")});
  EXPECT_EQ(restore(folder_.file("systeminfo.db")), QStringList{QStringLiteral("所选文件就是当前数据库，无需恢复！")});
  // An SQLite file without the genealogy tables.
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Attaching a path that does not exist makes SQLite create it once a table is written. The
  // result has a valid header, so its refusal below has to come from its tables. The detach
  // releases the file before the restore looks at it.
  ASSERT_TRUE(db.ExecSQL("attach database ? as other", {folder_.file("other.db")}));
  ASSERT_TRUE(db.ExecSQL("create table other.tre ( bname text )"));
  ASSERT_TRUE(db.ExecSQL("detach database other"));
  EXPECT_EQ(restore(folder_.file("other.db")), QStringList{QStringLiteral("所选文件不是家谱数据库！")});
  // The copy of the current database belongs to an accepted restore; none of the cancelled or
  // refused choices above may leave one.
  EXPECT_TRUE(Backups().isEmpty());
}

// What a killed backup left (its partial copy and the copy's journal) is
// never offered in the restore list, nor taken when its name is typed.
TEST_F(FrameFileCommands, RestoreNeverTakesAHalfMadeBackup) {
  QString finished;
  ASSERT_TRUE(BackupDatabase(&finished));
  const QString partial = finished + QStringLiteral(".partial");
  // The partial file is an exact copy of a finished backup, so its content alone cannot be the
  // reason it is refused.
  ASSERT_TRUE(QFile::copy(finished, partial));
  QFile journal(partial + QStringLiteral("-journal"));
  ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
  journal.close();

  chosen_ = partial;
  Frame()->SendCommand(ID_RESTORE_DATABASE);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("所选文件不是家谱数据库！")});

  // Without a replacement chooser the command shows a QFileDialog, whose list the guard below can
  // read.
  SetOpenFileChooser({});
  const QString backups = QFileInfo(finished).absolutePath();
  QStringList offered;
  {
    const auto look = AnswerNextDialog(QDialog::Rejected, [&](QDialog* dialog) {
      auto* chooser = qobject_cast<QFileDialog*>(dialog);
      ASSERT_NE(chooser, nullptr);
      chooser->setDirectory(backups);
      auto* files = chooser->findChild<QFileSystemModel*>();
      auto* view = chooser->findChild<QListView*>(QStringLiteral("listView"));
      ASSERT_TRUE(files && view);
      // QFileSystemModel reads folders in the background. The test waits for all three files
      // (finished copy, partial copy, journal), because a list read too early could hold just the
      // finished one and pass by accident.
      QElapsedTimer waited;
      waited.start();
      while (files->rowCount(files->index(backups)) < 3 && waited.elapsed() < 60000) QTest::qWait(10);
      ASSERT_EQ(files->rowCount(files->index(backups)), 3) << "the folder was never listed";
      // Rows are taken from the view's own model and root, which hold what the user sees; the file
      // system model still counts three.
      const QModelIndex shown = view->rootIndex();
      for (int row = 0; row < view->model()->rowCount(shown); ++row)
        offered << view->model()->index(row, 0, shown).data().toString();
    });
    Frame()->SendCommand(ID_RESTORE_DATABASE);
  }
  EXPECT_EQ(offered, QStringList{QFileInfo(finished).fileName()});
}

TEST_F(FrameFileCommands, RestoreBacksUpFirstThenReloadsOrClosesTheGenealogy) {
  Create(QStringLiteral("陈氏"));
  QString copy;
  // Made before 李氏 exists, so this copy holds 陈氏 alone and restoring it must make 李氏 disappear.
  ASSERT_TRUE(BackupDatabase(&copy, BackupKind::Routine, QDateTime(QDate(2020, 1, 2), QTime(3, 4))));
  Create(QStringLiteral("李氏"));
  SetOpenGenealogy(Tree(), QStringLiteral("李氏"));
  Frame()->UpdateTitle();
  chosen_ = copy;
  Frame()->SendCommand(ID_RESTORE_DATABASE);
  // Only the last message is compared, since the command may show others before it.
  EXPECT_EQ(messages_.texts().last(), QStringLiteral(" 恢复成功 "));
  EXPECT_EQ(CTreeListData::ListGenealogies(), QStringList{QStringLiteral("陈氏")});
  // The database as it was before the restore is kept, beside the copy.
  EXPECT_EQ(Backups().size(), 2);
  // The open genealogy is no longer in the file: it is closed.
  EXPECT_FALSE(Tree().IsGenealogyOpen());
  EXPECT_EQ(Tree().Tree().GetCount(), 0);
  EXPECT_EQ(Frame()->windowTitle(), GenealogyCaption(QString()));

  // The open genealogy is in the copy this time, so the same restore must keep it open and leave
  // its root in the tree.
  SetOpenGenealogy(Tree(), QStringLiteral("陈氏"));
  Frame()->SendCommand(ID_RESTORE_DATABASE);
  EXPECT_EQ(Tree().GenealogyName(), QStringLiteral("陈氏"));
  ASSERT_NE(Tree().Tree().GetRootItem(), nullptr);
  EXPECT_EQ(Tree().Tree().GetRootItem()->text, QStringLiteral("陈氏"));
}

TEST_F(FrameFileCommands, ConverterStartsFromTheToolFolder) {
  Frame()->SendCommand(ID_START_CONVERTER);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("干支年管理程序无法启动：tool/Convert")});
  EXPECT_TRUE(started_.isEmpty());
  // Opening for writing creates the program file but no folders, so the tool folder has to exist
  // already. The file starts out without the execute permission, which is added below.
  QFile program(folder_.file("tool/Convert"));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  program.setPermissions(program.permissions() | QFile::ExeOwner);
  messages_.clear();
  Frame()->SendCommand(ID_START_CONVERTER);
  // The starter records program and folder as a pair, so two entries mean one start; the empty
  // file itself is never run.
  EXPECT_EQ(started_, (QStringList{folder_.file("tool/Convert"), folder_.file("tool")}));
  EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(FrameFileCommands, HelpFileIsOpenedWhenItExists) {
  Frame()->SendCommand(ID_HELP_FINDER);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("找不到帮助文件 帮助文档\\app.chm ！")});
  ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("帮助文档")));
  QFile help(folder_.file("帮助文档/app.chm"));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  Frame()->SendCommand(ID_HELP_FINDER);
  // One entry in all: the first command, sent while the file was missing, opened nothing.
  EXPECT_EQ(opened_, QStringList{folder_.file("帮助文档/app.chm")});
}

TEST_F(FrameFileCommands, TreeFileStaysInItsFolderAndMustExist) {
  TreeItem* root = Tree().Tree().InsertItem(QStringLiteral("陈氏"), 0, 1, nullptr);
  // The slashes in the date 1990/5/3 are what gets this item refused; the name 陈甲 alone has none,
  // so the check sees more of the text than the name.
  TreeItem* member = Tree().Tree().InsertItem(QStringLiteral("陈甲[][一世][][1990/5/3~]"), 0, 1, root);
  Tree().Tree().SelectItem(member);
  Frame()->SendCommand(ID_OPEN_TREE_FILE);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("名称不能含有 / \\ 或 .. ！")});
  Tree().Tree().SelectItem(root);
  messages_.clear();
  Frame()->SendCommand(ID_OPEN_TREE_FILE);
  // The file name is the selected item's text plus _合并.txt, so the root 陈氏 gives 陈氏_合并.txt.
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("文件不存在：陈氏_合并.txt")});
  QFile file(folder_.file("陈氏_合并.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  Frame()->SendCommand(ID_OPEN_TREE_FILE);
  EXPECT_EQ(opened_, QStringList{folder_.file("陈氏_合并.txt")});
}

}  // namespace
