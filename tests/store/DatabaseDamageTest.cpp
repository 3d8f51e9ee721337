// A working database that is no whole database file, or holds no
// genealogy, is reported once and refused; nothing is written to it. A lock
// of another program is no damage.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include "GenealogyFixture.h"
#include "DriverProcess.h"

namespace {

// The bytes of a fresh database with one genealogy, checkpointed into the file.
QByteArray WholeDatabaseBytes() {
  QByteArray bytes;
  {
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    CQXDataBase::CloseAll();
    QFile file(t.folder.file("systeminfo.db"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    bytes = file.readAll();
  }
  return bytes;
}

struct Damage {
  const char* what;
  QByteArray bytes;
};

std::vector<Damage> DamagedFiles() {
  const QByteArray whole = WholeDatabaseBytes();
  EXPECT_GT(whole.size(), 8 * 4096);
  QByteArray random(64 * 1024, '\0');
  QRandomGenerator generator(7);
  for (char& c : random) c = static_cast<char>(generator.bounded(256));
  return {{"random bytes", random},
          {"empty file", QByteArray()},
          {"header only", whole.left(100)},
          {"cut inside a page", whole.left(whole.size() / 2 + 123)},
          {"cut at a page boundary", whole.left((whole.size() / 2) / 4096 * 4096)}};
}



// The page of the table's root in a database file's bytes (1-based).
int RootPageOf(const QByteArray& bytes, const char* table) {
  QTemporaryDir dir;
  const QString path = dir.filePath("look.db");
  WriteFileBytes(path, bytes);
  sqlite3* db = nullptr;
  int page = 0;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select rootpage from sqlite_master where name=?", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_ROW) page = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return page;
}

QByteArray WithPageZeroed(QByteArray bytes, int page) {
  constexpr int kPage = 4096;
  bytes.replace((page - 1) * kPage, kPage, QByteArray(kPage, '\0'));
  return bytes;
}

// A database file with its write-ahead log: the file as the last close left
// it and the log of a member added since.
struct FileAndLog {
  QByteArray file;
  QByteArray log;
};

FileAndLog DatabaseWithLog() {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CQXDataBase::CloseAll();
  t.Add({.name = "乙", .id = 2});
  const QString path = t.folder.file("systeminfo.db");
  FileAndLog both{ReadFileBytes(path), ReadFileBytes(path + "-wal")};
  EXPECT_GT(both.log.size(), 0);
  return both;
}

// An SQLite file of another program.
QByteArray ForeignDatabaseBytes() {
  QTemporaryDir dir;
  const QString path = dir.filePath("other.db");
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "create table notes (title text, body text);"
                             "insert into notes values ('a', 'b');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  return ReadFileBytes(path);
}

TEST(DatabaseDamageTest, OpeningReportsOnceAndEveryOperationFails) {
  for (const Damage& d : DamagedFiles()) {
    SCOPED_TRACE(d.what);
    TempWorkingFolder folder(false);
    ScriptedMessages messages;
    const QString path = folder.file("systeminfo.db");
    WriteFileBytes(path, d.bytes);

    CQXDataBase db;
    EXPECT_FALSE(db.Connection());
    EXPECT_FALSE(db.Connection());
    EXPECT_FALSE(CQXDataBase::CreateDatabase());
    EXPECT_TRUE(CTreeListData::ListGenealogies().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{"数据库文件已损坏，无法打开：systeminfo.db"});
    CQXDataBase::CloseAll();
    EXPECT_EQ(ReadFileBytes(path), d.bytes);
  }
}

TEST(DatabaseDamageTest, AWholeDatabaseStillOpens) {
  const QByteArray whole = WholeDatabaseBytes();
  TempWorkingFolder folder(false);
  ScriptedMessages messages;
  WriteFileBytes(folder.file("systeminfo.db"), whole);
  EXPECT_EQ(CTreeListData::ListGenealogies(), QStringList{"陈氏"});
  EXPECT_TRUE(messages.texts().isEmpty());
}

// Every command that opens the database refuses a bad file with the one
// message and leaves the file and its log as they were (the change to WAL
// mode included).
TEST(DatabaseDamageTest, DriverCommandsRefuseABadFileUntouched) {
  const QByteArray whole = WholeDatabaseBytes();
  const FileAndLog logged = DatabaseWithLog();
  struct BadFile {
    const char* what;
    QByteArray file;
    QByteArray log;  // empty: none beside it
  };
  const BadFile files[] = {
      {"cut inside a page", whole.left(whole.size() / 2 + 123), {}},
      {"a zeroed page", WithPageZeroed(whole, RootPageOf(whole, "info")), {}},
      {"cut to half with a log beside it", logged.file.left(logged.file.size() / 2 / 4096 * 4096),
       logged.log},
      {"another program's database", ForeignDatabaseBytes(), {}},
  };
  const QStringList commands[] = {{"list"},
                                  {"init"},
                                  {"create", "李氏"},
                                  {"rename", "陈氏", "李氏"},
                                  {"delete", "陈氏"},
                                  {"add-member", "陈氏", "陈氏", "丙", "男"},
                                  {"import-members", "陈氏", "members.csv"},
                                  {"merge", "systeminfo.db", "陈氏", "systeminfo.db", "李氏"},
                                  {"set-password", "123"},
                                  {"member-list", "陈氏", "members"},
                                  {"spouses", "陈氏", "甲"}};
  const QString expected = QStringLiteral("box: 族谱编印|数据库文件已损坏，无法打开：systeminfo.db\n");
  for (const BadFile& f : files) {
    SCOPED_TRACE(f.what);
    for (const QStringList& command : commands) {
      SCOPED_TRACE(command.join(u' ').toStdString());
      QTemporaryDir dir;
      const QString path = dir.filePath("systeminfo.db");
      WriteFileBytes(path, f.file);
      if (!f.log.isEmpty()) WriteFileBytes(path + "-wal", f.log);
      WriteFileBytes(dir.filePath("members.csv"), "header\r\n");
      const ProcessOutput run = RunDriverIn(dir.path(), command);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.out, expected);
      EXPECT_EQ(ReadFileBytes(path), f.file);
      if (!f.log.isEmpty()) {
        EXPECT_EQ(ReadFileBytes(path + "-wal"), f.log);
      }
    }
  }
}

// A command that reads no genealogy answers at once, whatever the database
// file holds: it neither waits for the check of the whole file nor opens it
// (the file and its log stay as they were).
TEST(DatabaseDamageTest, CommandsThatReadNoGenealogyLeaveTheFileAlone) {
  const FileAndLog logged = DatabaseWithLog();
  const QByteArray cut = logged.file.left(logged.file.size() / 2 / 4096 * 4096);
  const struct {
    QStringList command;
    const char* answer;
  } commands[] = {{{"numeral", "21"}, "二一\n"},
                  {{"date-chinese", "2000年05月31日"}, "二〇〇〇年五月三十一日\n"}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.command.join(u' ').toStdString());
    QTemporaryDir dir;
    const QString path = dir.filePath("systeminfo.db");
    WriteFileBytes(path, cut);
    WriteFileBytes(path + "-wal", logged.log);
    const ProcessOutput run = RunDriverIn(dir.path(), c.command);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString::fromUtf8(c.answer));
    EXPECT_EQ(ReadFileBytes(path), cut);
    EXPECT_EQ(ReadFileBytes(path + "-wal"), logged.log);
    EXPECT_FALSE(QFileInfo::exists(path + "-shm"));
  }
}

// A file found damaged while the program works on it: every later write is
// refused with the message, and nothing more is written to it.
TEST(DatabaseDamageTest, DamageMetDuringUseRefusesEveryLaterWrite) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CTreeListData data;
  t.Open(data);
  const QString path = t.folder.file("systeminfo.db");
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_EQ(sqlite3_wal_checkpoint_v2(db.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                      nullptr),
            SQLITE_OK);
  // The page goes bad under the open connection, which reads it afresh.
  const QByteArray damaged = WithPageZeroed(ReadFileBytes(path), RootPageOf(ReadFileBytes(path), "info"));
  WriteFileBytes(path, damaged);
  sqlite3_db_release_memory(db.Handle());
  const QString message = QStringLiteral("数据库文件已损坏，无法打开：systeminfo.db");

  EXPECT_FALSE(db.Open("select * from info"));
  db.Close();
  EXPECT_EQ(t.messages.texts(), QStringList{message});
  t.messages.clear();

  GenealogyTest::Select(data, "甲");
  EXPECT_FALSE(data.AddMember("乙", 0));
  GenealogyTest::Select(data, "甲");
  EXPECT_FALSE(data.ModifyMember("丁", t.genealogy, 0));
  EXPECT_EQ(t.messages.texts(), QStringList({message, message}));
  CQXDataBase::CloseAll();
  EXPECT_EQ(ReadFileBytes(path), damaged);
}

// A page only the whole file's check reads (the root of an index that
// neither the open nor a member's write reaches) is found by the check that
// runs beside the open of a file in WAL mode. Whether its verdict comes
// before the open's reads (the open is refused) or after them (the first
// write waits for it and is refused), the damage is said once and nothing
// is written.
TEST(DatabaseDamageTest, DamageOnlyTheFileCheckReadsIsSaidOnceAndRefusesWrites) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  CQXDataBase::CloseAll();
  const QString path = t.folder.file("systeminfo.db");
  const int page = RootPageOf(ReadFileBytes(path), "idx_people_bname");
  ASSERT_GT(page, 1);
  const QByteArray damaged = WithPageZeroed(ReadFileBytes(path), page);
  WriteFileBytes(path, damaged);

  CTreeListData data;
  t.Open(data);
  if (data.IsGenealogyOpen()) {
    ASSERT_TRUE(GenealogyTest::Select(data, "甲"));
    EXPECT_FALSE(data.AddMember("乙", 0));
  }
  EXPECT_EQ(t.messages.texts(), QStringList{"数据库文件已损坏，无法打开：systeminfo.db"});
  CQXDataBase::CloseAll();
  EXPECT_EQ(ReadFileBytes(path), damaged);
}

// SQLite's default file system with its sleeps counted: a connection
// that finds a file locked sleeps between its tries, so a sleep tells that
// an open has begun to wait for the lock. Made the default while it lives;
// its copy of the file system stays registered, as connections opened
// through it may outlive it.
class CountedSleeps {
 public:
  CountedSleeps() : base_(sqlite3_vfs_find(nullptr)) {
    static sqlite3_vfs counted;
    counted = *base_;
    counted.zName = "counted-sleeps";
    counted.pNext = nullptr;
    counted.xSleep = [](sqlite3_vfs*, int microseconds) {
      ++Slept();
      return Base()->xSleep(Base(), microseconds);
    };
    Base() = base_;
    Slept() = 0;
    sqlite3_vfs_register(&counted, 1);
  }
  ~CountedSleeps() { sqlite3_vfs_register(base_, 1); }
  CountedSleeps(const CountedSleeps&) = delete;
  CountedSleeps& operator=(const CountedSleeps&) = delete;

  static std::atomic<int>& Slept() {
    static std::atomic<int> slept{0};
    return slept;
  }

 private:
  static sqlite3_vfs*& Base() {
    static sqlite3_vfs* base = nullptr;
    return base;
  }
  sqlite3_vfs* base_;
};

// Another program holds the database locked while this one opens it: the
// open waits the busy timeout; a lock that outlasts it says so, and the file
// opens once the lock is gone.
TEST(DatabaseDamageTest, ALockAtOpenIsNoDamage) {
  struct Case {
    const char* what;
    int busyTimeoutMs;
    // The other program lets go once the open waits; otherwise it holds
    // its lock until the open has given up.
    bool releasedWhileWaiting;
    bool opens;
    QStringList says;
  };
  // The timeout a lock is released within is generous: however late a busy
  // machine runs the other program, it lets go long before.
  const Case cases[] = {
      {"a lock released within the timeout", 120000, true, true, {}},
      {"a lock outlasting the timeout", 500, false, false, {"数据库正被其他程序使用，请稍后再试！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    CQXDataBase::CloseAll();
    CQXDataBase::SetBusyTimeout(c.busyTimeoutMs);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(t.folder.file("systeminfo.db")).constData(), &other),
              SQLITE_OK);
    // A program with a rollback journal takes the whole file.
    ASSERT_EQ(sqlite3_exec(other, "pragma journal_mode=delete; begin exclusive;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    const CountedSleeps sleeps;
    std::thread release;
    if (c.releasedWhileWaiting)
      release = std::thread([&] {
        // Let go once the open has found the file locked and waits.
        QDeadlineTimer limit(60000);
        while (CountedSleeps::Slept() == 0 && !limit.hasExpired()) std::this_thread::yield();
        sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
      });
    // The first operation of the program opens the file: a member added
    // at the top of the genealogy, whose name alone is known yet.
    CTreeListData data;
    data.m_strGenealogy = t.genealogy;
    const bool added = data.AddMember("乙", 0);
    if (release.joinable())
      release.join();
    else
      sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_GT(CountedSleeps::Slept(), 0) << "the open never waited for the lock";
    EXPECT_EQ(added, c.opens);
    EXPECT_EQ(t.messages.texts(), c.says);
    // Nothing was latched: the file opens and takes the write now.
    t.messages.clear();
    CQXDataBase::SetBusyTimeout(5000);
    CTreeListData again;
    t.Open(again);
    GenealogyTest::Select(again, "甲");
    EXPECT_TRUE(again.AddMember("丙", 0));
    EXPECT_TRUE(t.messages.texts().isEmpty());
  }
}

}  // namespace
