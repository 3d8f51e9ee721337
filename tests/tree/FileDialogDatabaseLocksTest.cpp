// Every file dialog of the main window, opened and cancelled while the window
// holds the genealogy open: the process keeps its locks on the database, so
// another copy of the program that writes and closes leaves the write-ahead
// log in place, and both copies' writes stay. On Linux closing any
// descriptor of a file drops the process's locks on it, so a dialog that
// peeks into the files it lists (for their type) would let the other copy
// believe it was the last user and remove the log the window still writes to.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../app/AppTestSupport.h"
#include "DriverProcess.h"
#include "app/App.h"
#include "app/DialogInfo.h"
#include "app/FormTxt.h"
#include "app/MainFrame.h"
#include "app/SpousePage.h"
#include "exchange/CsvFile.h"
#include "exchange/GenealogyMerge.h"
#include "exchange/dialog/DialogBfile.h"
#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "platform/dialog/FileChooser.h"
#include "shell/CommandIds.h"
#include "store/DatabaseBackup.h"
#include "store/DatabaseFileCheck.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "tools/dialog/MemberPicturesDialog.h"
#include "tree/TreeList.h"

namespace {

// Whether another process finds a lock on `path`: a child asks for a write
// lock over the whole file (F_GETLK reports only other processes' locks).
bool LockedForOtherProcesses(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool locked = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::_exit(locked ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Cancels the next file dialog once it has listed the working folder and
// had time to draw and look at its entries.
DialogAnswer CancelFileDialog(int* listed, std::source_location where = std::source_location::current()) {
  return DialogAnswer(
      QStringLiteral("a file dialog"), [](QDialog* d) { return qobject_cast<QFileDialog*>(d) != nullptr; },
      [listed](QDialog* dialog) {
        auto* model = dialog->findChild<QFileSystemModel*>();
        QElapsedTimer waited;
        waited.start();
        // The folder's sub-folders are shown under any name filter.
        auto shown = [model] { return model && model->rowCount(model->index(WorkingFolder())) > 0; };
        while (waited.elapsed() < 10000 && !shown()) QTest::qWait(20);
        if (shown()) ++*listed;
        QTest::qWait(400);
        dialog->reject();
      },
      where);
}

class FileDialogDatabaseLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 6));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    tree_->m_strGenealogy = QStringLiteral("陈氏");
    tree_->OpenGenealogy();
    member_ = tree_->Tree().GetRootItem()->firstChild;
    name_ = tree_->GetItemMemberName(member_->text);
    tree_->Tree().SelectItem(member_);
    tree_->OnNMClick();
    QApplication::processEvents();
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  template <class Page>
  Page* PageOf(int index) {
    return dynamic_cast<Page*>(Frame()->Form()->GetPage(index));
  }
  QString Memo(const QString& member) {
    CQXDataBase db;
    if (!db.Connection() || !db.Open("select memo from info where name=?", {member}) || db.Eof())
      return QStringLiteral("<none>");
    return db.GetString("memo");
  }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
  TreeItem* member_ = nullptr;
  QString name_;
};

TEST_F(FileDialogDatabaseLocks, TheChooserKeepsTheLocksOfAnOpenConnection) {
  ASSERT_TRUE(LockedForOtherProcesses(DatabasePath()));
  int listed = 0;
  {
    const auto cancel = CancelFileDialog(&listed);
    EXPECT_TRUE(ChooseExistingFile(nullptr, QString(), QStringLiteral("所有文件 (*.*)")).isEmpty());
  }
  EXPECT_EQ(listed, 1);
  EXPECT_TRUE(LockedForOtherProcesses(DatabasePath()));
  EXPECT_TRUE(LockedForOtherProcesses(DatabasePath() + QStringLiteral("-shm")));
}

TEST_F(FileDialogDatabaseLocks, EveryFileDialogOfTheWindowLeavesTheOtherCopysWriteAndItsOwnIntact) {
  ASSERT_TRUE(LockedForOtherProcesses(DatabasePath()));
  int listed = 0;
  // Each opening answers its own dialogs; `dialogs` file dialogs list the folder.
  struct Opening {
    const char* what;
    int dialogs;
    std::function<void()> open;
  };
  auto cancelled = [&](std::function<void()> open) {
    return [&listed, open] {
      const auto cancel = CancelFileDialog(&listed);
      open();
    };
  };
  const std::vector<Opening> openings = {
      {"member page 上传", 1,
       cancelled([&] { PageOf<CDialogInfo>(CFormTxt::kMemberPage)->SendCommand(CDialogInfo::kUpload); })},
      {"spouse page 加载jpg", 1, cancelled([&] {
         auto* page = PageOf<CDialogWife>(CFormTxt::kSpousePage);
         page->Item<QLineEdit>(CDialogWife::kName)->setText(QStringLiteral("王氏"));
         page->SendCommand(CDialogWife::kLoadPhoto);
       })},
      {"数据恢复", 1, cancelled([&] { Frame()->SendCommand(ID_RESTORE_DATABASE); })},
      {"配偶资料导进", 1, cancelled([&] { Frame()->SendCommand(ID_IMPORT_SPOUSES); })},
      {"合并家谱: 源数据库 and 目的数据库", 2,
       [&] {
         const auto merge = DialogAnswer(
             QStringLiteral("合并族谱"), [](QDialog* d) { return dynamic_cast<CDialogBfile*>(d) != nullptr; },
             [&](QDialog* d) {
               auto* dialog = dynamic_cast<CDialogBfile*>(d);
               for (int button : {1235, 1236}) {
                 const auto cancel = CancelFileDialog(&listed);
                 dialog->SendCommand(button);
               }
               d->reject();
             },
             std::source_location::current());
         Frame()->SendCommand(ID_MERGE_GENEALOGY);
       }},
      {"族人图形语音资料: 添加", 1,
       [&] {
         const auto pictures = DialogAnswer(
             QStringLiteral("族人图形"), [](QDialog* d) { return dynamic_cast<CDialog9*>(d) != nullptr; },
             [&](QDialog* d) {
               auto* dialog = dynamic_cast<CDialog9*>(d);
               {
                 const auto cancel = CancelFileDialog(&listed);
                 dialog->SendCommand(CDialog9::kAdd);
               }
               d->reject();
             },
             std::source_location::current());
         Frame()->SendCommand(ID_MEMBER_PICTURES);
       }},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.what);
    const int before = listed;
    opening.open();
    EXPECT_EQ(listed, before + opening.dialogs) << "a dialog never listed the working folder";
    EXPECT_TRUE(LockedForOtherProcesses(DatabasePath()));
  }

  // Another copy writes and closes; the window writes after it.
  const QString other = tree_->GetItemMemberName(member_->firstChild ? member_->firstChild->text : member_->text);
  ASSERT_EQ(RunDriverIn(folder_.path(), {"save-member", "陈氏", other, "memo=另一个程序写的"}).exitCode, 0);
  EXPECT_TRUE(QFileInfo::exists(DatabasePath() + QStringLiteral("-wal")));
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL("update info set memo=? where name=?", {QStringLiteral("窗口写的"), name_}));
  }
  EXPECT_EQ(Memo(other), QStringLiteral("另一个程序写的"));
  // A third copy, started now, sees both writes.
  QString fields;
  ASSERT_EQ(DriverExitIn(folder_.path(), {"fields", "陈氏", name_}, &fields), 0);
  EXPECT_TRUE(fields.contains(QStringLiteral("窗口写的"))) << fields.toStdString();
  ASSERT_EQ(DriverExitIn(folder_.path(), {"fields", "陈氏", other}, &fields), 0);
  EXPECT_TRUE(fields.contains(QStringLiteral("另一个程序写的"))) << fields.toStdString();
}

// The database chosen in a dialog (under its own name, through a link or
// another spelling) where a picture, a member file, a backup or a database
// to merge is asked for: refused or read through SQLite, never opened by a
// plain read that would drop the window's locks on its close.
TEST_F(FileDialogDatabaseLocks, TheDatabaseChosenAsAFileKeepsItsLocks) {
  const QString database = DatabasePath();
  const QString linked = folder_.file(QStringLiteral("file/photo.jpg"));
  ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(linked).constData()), 0);
  const QString spelled = folder_.file(QStringLiteral("file/../systeminfo.db"));
  const QString shm = database + QStringLiteral("-shm");
  ASSERT_TRUE(QFileInfo::exists(shm));
  struct Reader {
    const char* what;
    std::function<void(const QString&)> read;
  };
  const std::vector<Reader> readers = {
      {"a picture", [](const QString& path) { EXPECT_FALSE(ReadDecodablePicture(path)); }},
      {"a picture to store",
       [](const QString& path) {
         EXPECT_FALSE(InsertPictureFromFile("insert into listinfo values ('陈氏','x','x.jpg','0',?)", {}, path));
       }},
      {"a member file",
       [](const QString& path) {
         QString text, error;
         EXPECT_FALSE(ReadCsvFileText(path, &text, &error));
       }},
      {"a backup to restore", [](const QString& path) { EXPECT_FALSE(RestoreChosenDatabase(path)); }},
      {"a database to merge", [](const QString& path) { (void)ListFileGenealogies(path); }},
      {"a file's header", [](const QString& path) { (void)HasWholeDatabaseHeader(path); }},
  };
  for (const Reader& reader : readers) {
    for (const QString& path : {database, linked, spelled, shm}) {
      SCOPED_TRACE(std::string(reader.what) + " " + path.toStdString());
      reader.read(path);
      ASSERT_TRUE(LockedForOtherProcesses(database));
      ASSERT_TRUE(LockedForOtherProcesses(shm));
    }
  }
}

}  // namespace
