// Every file dialog of the main window, the system's print dialog with its
// output file field and its file browser included, opened and cancelled
// while the window holds the genealogy open: the process keeps its locks on
// the database, so another copy of the program that writes and closes leaves
// the write-ahead log in place, and both copies' writes stay. A dialog that
// peeks into the files it lists (for their type) closes its descriptors of
// the database; record locks would all go with such a close, and the other
// copy would believe it was the last user and remove the log the window
// still writes to. So no dialog opens those files at all, and each case runs
// twice: with description locks, and with the record locks a file system
// without them leaves the program (both copies alike).
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "../app/AppTestSupport.h"
#include "CupsServer.h"
#include "DriverProcess.h"
#include "FileLockProbe.h"
#include "FileOpenWatch.h"
#include "WindowPrint.h"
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
#include "print/PrintSpooler.h"
#include "print/dialog/PrintDialogChooser.h"
#include "shell/CommandIds.h"
#include "store/DatabaseBackup.h"
#include "store/ConnectionLocks.h"
#include "store/DatabaseFileCheck.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "tools/PictureAlbum.h"
#include "tools/dialog/MemberPicturesDialog.h"
#include "tree/TreeList.h"

namespace {

enum class LockKind { Description, Record };

// The kinds of lock held on the working database now, by any process, as
// /proc/locks names them: "OFDLCK" (description locks), "POSIX" (record
// locks).
QStringList LockKindsOnDatabase() {
  struct stat database {};
  if (::stat(QFile::encodeName(DatabasePath()).constData(), &database) != 0) return {};
  const QString file = QString::asprintf("%02x:%02x:%llu", major(database.st_dev), minor(database.st_dev),
                                         static_cast<unsigned long long>(database.st_ino));
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return {};
  QStringList kinds;
  // "1: POSIX  ADVISORY  READ 4711 08:02:1234 128 128"; a waiter's line has "->" after the number.
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QStringList fields = QString::fromLatin1(line).simplified().split(u' ');
    if (fields.size() > 5 && fields.at(1) != QLatin1String("->") && fields.at(5) == file &&
        !kinds.contains(fields.at(1)))
      kinds << fields.at(1);
  }
  kinds.sort();
  return kinds;
}

// Whether other processes find the database and its shared memory locked,
// asking as record locks and as description locks.
bool DatabaseLockedForOtherProcesses() {
  for (const QString& path : {DatabasePath(), DatabasePath() + QStringLiteral("-shm")})
    for (int probe : {F_GETLK, F_OFD_GETLK})
      if (!LockedForOtherProcesses(path, probe)) return false;
  return true;
}

// Waits until a file system model has listed `folder` and looked at every
// entry it shows: each has its type, which a provider that reads a file's
// first bytes reads them for. A folder without entries counts as listed
// once `loaded` (the model's directoryLoaded signals, caught from before
// the listing began) names it. False when that does not come within a
// minute, however busy the machine.
bool ListedFolder(const QFileSystemModel* model, const QString& folder, const QSignalSpy* loaded = nullptr) {
  auto lookedAt = [model, folder, loaded] {
    if (!model) return false;
    const QModelIndex parent = model->index(folder);
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row)
      if (model->type(model->index(row, 0, parent)).isEmpty()) return false;
    if (rows > 0) return true;
    if (!loaded) return false;
    for (const QList<QVariant>& signal : *loaded)
      if (QDir(signal.value(0).toString()) == QDir(folder)) return true;
    return false;
  };
  return QTest::qWaitFor(lookedAt, 60000);
}

// Cancels the next file dialog once it has listed the working folder and
// had time to draw and look at its entries.
DialogAnswer CancelFileDialog(int* listed, std::source_location where = std::source_location::current()) {
  return DialogAnswer(
      QStringLiteral("a file dialog"), [](QDialog* d) { return qobject_cast<QFileDialog*>(d) != nullptr; },
      [listed](QDialog* dialog) {
        // The folder's sub-folders are shown under any name filter.
        if (ListedFolder(dialog->findChild<QFileSystemModel*>(), WorkingFolder())) ++*listed;
        dialog->reject();
      },
      where);
}

// The database's files, watched for any open (a print run's own reading
// connections open them through SQLite: the watch is kept to the dialogs).
FileOpenWatch WatchDatabaseFiles() {
  return FileOpenWatch({DatabasePath(), DatabasePath() + QStringLiteral("-wal"), DatabasePath() + QStringLiteral("-shm")});
}

// In the system's print dialog: prints to a PDF file, types `file` into the
// output file field key by key, so its completer lists each folder on the
// way (counted in `listed` when it listed the working folder), and with
// `browse` opens the field's file browser on it and cancels it.
std::function<void(QPrintDialog*)> OutputFileWork(const QString& file, bool browse, int* listed) {
  return [file, browse, listed](QPrintDialog* dialog) {
    FileOpenWatch watch = WatchDatabaseFiles();
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_TRUE(printers && field) << "no printer list or output file field";
    const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
    ASSERT_GE(toFile, 0) << "no print to file";
    printers->setCurrentIndex(toFile);
    ASSERT_TRUE(field->isEnabled());
    field->setFocus();
    field->clear();
    // Up to the working folder's own entries, then on to the file's name.
    const qsizetype folderEnd = WorkingFolder().size() + 1;
    QTest::keyClicks(field, file.left(folderEnd));
    auto* model = field->completer() ? qobject_cast<QFileSystemModel*>(field->completer()->model()) : nullptr;
    ASSERT_NE(model, nullptr) << "the output file field completes no file names";
    if (ListedFolder(model, WorkingFolder()) && model->index(DatabasePath()).isValid()) ++*listed;
    // The rest of the name takes the completer into the file's own folder.
    const QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    QTest::keyClicks(field, file.mid(folderEnd));
    EXPECT_TRUE(ListedFolder(model, QFileInfo(file).absolutePath(), &loaded)) << "the completer never listed the file's folder";
    if (browse) {
      auto* browser = dialog->findChild<QToolButton*>(QStringLiteral("fileBrowser"));
      ASSERT_NE(browser, nullptr) << "no file browser";
      const auto cancel = CancelFileDialog(listed);
      browser->click();
    }
    EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "") << "the print dialog opened the database's files";
  };
}

class FileDialogDatabaseLocks : public ::testing::TestWithParam<LockKind> {
 protected:
  void SetUp() override {
    // The print dialogs of this binary all talk to the test scheduler.
    CupsServer::Instance();
    // The folder's database was made and locked already: its next first
    // lock, after every connection closed, takes the kind asked for.
    RefuseDescriptionLocksForTests(GetParam() == LockKind::Record);
    CQXDataBase::CloseAll();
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
    savedSpooler_ = CurrentPrintSpooler();
    InstallPrintDialogChooser(Frame());
    messages_.clear();
    ASSERT_EQ(LockKindsOnDatabase(),
              QStringList{GetParam() == LockKind::Record ? QStringLiteral("POSIX") : QStringLiteral("OFDLCK")});
  }
  void TearDown() override {
    SetPrintSpooler(savedSpooler_);
    RefuseDescriptionLocksForTests(false);
  }
  // Another copy of the program on the folder, on the same file system.
  int OtherCopy(const QStringList& args, QString* out = nullptr) {
    ProcessOptions options;
    if (GetParam() == LockKind::Record)
      options.environment = {QStringLiteral("LD_PRELOAD=" CLANBOOK_NO_LOCK_KINDS),
                             QStringLiteral("NO_LOCK_KINDS=description")};
    const ProcessOutput run = RunDriver(QStringList{QStringLiteral("--dir"), folder_.path()} + args, options);
    if (out) *out = run.out;
    return run.exitCode;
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
  PrintSpooler savedSpooler_;
};

TEST_P(FileDialogDatabaseLocks, TheChooserKeepsTheLocksOfAnOpenConnection) {
  ASSERT_TRUE(DatabaseLockedForOtherProcesses());
  int listed = 0;
  FileOpenWatch watch = WatchDatabaseFiles();
  {
    const auto cancel = CancelFileDialog(&listed);
    EXPECT_TRUE(ChooseExistingFile(nullptr, QString(), QStringLiteral("所有文件 (*.*)")).isEmpty());
  }
  EXPECT_EQ(listed, 1);
  EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "");
  EXPECT_TRUE(DatabaseLockedForOtherProcesses());
}

TEST_P(FileDialogDatabaseLocks, EveryFileDialogOfTheWindowLeavesTheOtherCopysWriteAndItsOwnIntact) {
  ASSERT_TRUE(DatabaseLockedForOtherProcesses());
  int listed = 0;
  // Each opening answers its own dialogs; `dialogs` file dialogs list the folder.
  struct Opening {
    const char* what;
    int dialogs;
    std::function<void()> open;
  };
  // Nothing opens the database's files while the dialog is open.
  auto cancelled = [&](std::function<void()> open) {
    return [&listed, open] {
      FileOpenWatch watch = WatchDatabaseFiles();
      {
        const auto cancel = CancelFileDialog(&listed);
        open();
      }
      EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "") << "a dialog opened the database's files";
    };
  };
  // 普通苏式 → 打印输出, the system's print dialog worked, then cancelled.
  auto printDialog = [&](const QString& file, bool browse) {
    return [this, &listed, file, browse] {
      WindowPrintRequest request;
      request.command = QStringLiteral("普通苏式");
      request.genealogy = QStringLiteral("陈氏");
      request.cancelPrint = true;
      // The form's first preset: a run refuses the fresh form's frame,
      // larger than the sheet, before the print dialog.
      request.checkPreset = true;
      request.workPrintDialog = OutputFileWork(file, browse, &listed);
      const WindowPrintResult result = RunWindowPrint(*Frame(), request);
      EXPECT_EQ(result.printDialogs, 1);
    };
  };
  const std::vector<Opening> openings = {
      {"print dialog: output file typed", 1, printDialog(folder_.file(QStringLiteral("file/out.pdf")), false)},
      {"print dialog: output file browsed", 2, printDialog(folder_.file(QStringLiteral("out.pdf")), true)},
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
                 FileOpenWatch watch = WatchDatabaseFiles();
                 {
                   const auto cancel = CancelFileDialog(&listed);
                   dialog->SendCommand(button);
                 }
                 EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "") << "a dialog opened the database's files";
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
               FileOpenWatch watch = WatchDatabaseFiles();
               {
                 const auto cancel = CancelFileDialog(&listed);
                 dialog->SendCommand(CDialog9::kAdd);
               }
               EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "") << "a dialog opened the database's files";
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
    EXPECT_TRUE(DatabaseLockedForOtherProcesses());
  }

  // Another copy writes and closes; the window writes after it.
  const QString other = tree_->GetItemMemberName(member_->firstChild ? member_->firstChild->text : member_->text);
  ASSERT_EQ(OtherCopy({"save-member", "陈氏", other, "memo=另一个程序写的"}), 0);
  EXPECT_TRUE(QFileInfo::exists(DatabasePath() + QStringLiteral("-wal")));
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL("update info set memo=? where name=?", {QStringLiteral("窗口写的"), name_}));
  }
  EXPECT_EQ(Memo(other), QStringLiteral("另一个程序写的"));
  // A third copy, started now, sees both writes.
  QString fields;
  ASSERT_EQ(OtherCopy({"fields", "陈氏", name_}, &fields), 0);
  EXPECT_TRUE(fields.contains(QStringLiteral("窗口写的"))) << fields.toStdString();
  ASSERT_EQ(OtherCopy({"fields", "陈氏", other}, &fields), 0);
  EXPECT_TRUE(fields.contains(QStringLiteral("另一个程序写的"))) << fields.toStdString();

  // The window's last close folds the log into a sound file.
  CQXDataBase::CloseAll();
  EXPECT_FALSE(QFileInfo::exists(DatabasePath() + QStringLiteral("-wal")));
  EXPECT_EQ(RunProgram("sqlite3", {DatabasePath(), "pragma integrity_check"}).out.trimmed().toStdString(), "ok");
  EXPECT_EQ(RunProgram("sqlite3", {DatabasePath(), "select memo from info where name='" + name_ + "'"})
                .out.trimmed()
                .toStdString(),
            "窗口写的");
}

// The database chosen in a dialog (under its own name, through a link or
// another spelling) where a picture, a member file, a backup or a database
// to merge is asked for, or lying where a picture is looked for: refused or
// read through SQLite, never opened by a plain read (whose close would drop
// record locks, and reads the database as something it is not).
TEST_P(FileDialogDatabaseLocks, TheDatabaseChosenAsAFileKeepsItsLocks) {
  const QString database = DatabasePath();
  const QString linked = folder_.file(QStringLiteral("file/photo.jpg"));
  ASSERT_EQ(::link(QFile::encodeName(database).constData(), QFile::encodeName(linked).constData()), 0);
  const QString spelled = folder_.file(QStringLiteral("file/../systeminfo.db"));
  const QString shm = database + QStringLiteral("-shm");
  ASSERT_TRUE(QFileInfo::exists(shm));
  struct Reader {
    const char* what;
    bool plain;  // a plain file read, which must refuse without opening
    std::function<void(const QString&)> read;
  };
  const std::vector<Reader> readers = {
      {"a picture", true, [](const QString& path) { EXPECT_FALSE(ReadDecodablePicture(path)); }},
      {"a picture shown", true, [](const QString& path) { EXPECT_TRUE(ReadPictureFile(path).isNull()); }},
      {"an album's picture", true, [](const QString& path) { EXPECT_TRUE(LoadAlbumPicture(path).isNull()); }},
      {"a picture to store", true,
       [](const QString& path) {
         EXPECT_FALSE(InsertPictureFromFile("insert into listinfo values ('陈氏','x','x.jpg','0',?)", {}, path));
       }},
      {"a member file", true,
       [](const QString& path) {
         QString text, error;
         EXPECT_FALSE(ReadCsvFileText(path, &text, &error));
       }},
      {"a backup to restore", false, [](const QString& path) { EXPECT_FALSE(RestoreChosenDatabase(path)); }},
      {"a database to merge", false, [](const QString& path) { (void)ListFileGenealogies(path); }},
      {"a file's header", false, [](const QString& path) { (void)HasWholeDatabaseHeader(path); }},
  };
  for (const Reader& reader : readers) {
    for (const QString& path : {database, linked, spelled, shm}) {
      SCOPED_TRACE(std::string(reader.what) + " " + path.toStdString());
      FileOpenWatch watch({database, database + QStringLiteral("-wal"), shm});
      reader.read(path);
      if (reader.plain) {
        EXPECT_EQ(watch.Opened().join(u' ').toStdString(), "");
      }
      ASSERT_TRUE(DatabaseLockedForOtherProcesses());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LockKinds, FileDialogDatabaseLocks,
                         ::testing::Values(LockKind::Description, LockKind::Record),
                         [](const ::testing::TestParamInfo<LockKind>& info) {
                           return info.param == LockKind::Record ? "RecordLocks" : "DescriptionLocks";
                         });

}  // namespace
