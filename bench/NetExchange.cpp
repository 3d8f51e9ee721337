// The two network exchanges against a PostgreSQL server the benchmark starts
// (the tests' fixture), side by side with the shell tools' bulk copies:
//  - download of 20,000 persons (2,000 with 50 KB photos) into a fresh local
//    genealogy, against psql's \copy out plus the sqlite3 shell's .import;
//  - upload of 20,000 page records, against psql's \copy into zp_people.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "BenchSupport.h"
#include "../tests/exchange/NetServerSetup.h"
#include "PostgresServer.h"
#include "booktext/PrintSetMap.h"
#include "exchange/AdoConnection.h"
#include "exchange/NetDatabaseSession.h"
#include "exchange/NetDownload.h"
#include "exchange/NetUpload.h"
#include "platform/IniFile.h"

namespace {

// The SQL in kRows spells out 20000 itself, so the two numbers have to change together. This one
// sizes the uploaded records and the item counts that both upload benchmarks report.
constexpr int kPersons = 20000;

// Integer division builds the tree: person 25 gets parent 2, and persons 1 to 9 get parent 0.
// Every tenth person has a photo, 'ab' repeated 51,200 times and decoded from hex to 51,200 bytes.
// The case has no else, so the other photos are null.
const char kRows[] =
    "insert into zp_family values (1, '大族', now());"
    "insert into tb_genealogy values (1, '大族', '0');"
    "insert into tb_person select g, g / 10, '族人' || g, '男', '1900', '1970', '江西', '吉安',"
    " '吉安县', '李氏', 0, '德', g % 10, '', '', '农', '', '务农', "
    " case when g % 10 = 0 then decode(repeat('ab', 51200), 'hex') end, 1, 0"
    " from generate_series(1, 20000) g;";

// The static is initialised once per process, so the tables and rows are loaded a single time and
// shared by all four benchmarks. A failure is kept as well: the null pointer stays, and each
// benchmark then skips itself.
PostgresServer* Server() {
  static PostgresServer* server = [] {
    PostgresServer* s = PostgresServer::Instance();
    QString error;
    if (s && !s->RunSql(QString::fromUtf8(kNetServerTables) + QString::fromUtf8(kRows), &error)) {
      fprintf(stderr, "%s\n", qPrintable(error));
      // The cast gives both returns of the lambda the same type, which the deduced return type
      // requires.
      return static_cast<PostgresServer*>(nullptr);
    }
    return s;
  }();
  return server;
}

// Runs a program with `input` on its standard input.
bool Run(const QString& program, const QStringList& args, const QString& input) {
  QProcess process;
  process.start(program, args);
  process.write(input.toUtf8());
  // End of input is what makes a shell reading commands from standard input exit; without it the
  // wait below would run to its limit of 600,000 ms, ten minutes.
  process.closeWriteChannel();
  return process.waitForFinished(600000) && process.exitCode() == 0;
}

// -X keeps a user's psqlrc from changing the run. psql accepts a backslash command in -c only when
// it is the whole string, so each \copy is passed in a call of its own.
bool Psql(PostgresServer* s, const QString& command) {
  return s->RunClient(QStringLiteral("psql"),
                      {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-d"),
                       QString::fromLatin1(PostgresServer::kDatabase), QStringLiteral("-c"), command});
}

void BM_Download(benchmark::State& state) {
  PostgresServer* s = Server();
  if (!s) return state.SkipWithError(PostgresServer::kUnavailable);
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = FreshGenealogyFolder(QStringLiteral("旧谱"));
    WriteNetConfig(*s);
    // Declared before the session that is given it, so it is destroyed after the session.
    CAdoConnection connection;
    CNetDatabaseSession session(NetDatabase::Second, connection);
    CTreeListData tree;
    state.ResumeTiming();
    // The timed part covers connecting and reading the genealogy list as well as the download
    // itself.
    if (!session.Connect(session.ReadEdits()) || !session.ReadGenealogies() ||
        !DownloadGenealogy(session, QStringLiteral("大族"), tree))
      return state.SkipWithError("the download failed");
    state.PauseTiming();
    state.counters["members"] = double(tree.theMemberMap.size());
    tree.Tree().DeleteAllItems();
    // Closed while the folder still exists, so the next iteration opens its own fresh database.
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
}

// psql's \copy of the same rows out to a CSV file, and the sqlite3 shell's
// .import of that file into a fresh database.
void BM_ReferenceCopyOutAndImport(benchmark::State& state) {
  PostgresServer* s = Server();
  if (!s) return state.SkipWithError(PostgresServer::kUnavailable);
  for (auto _ : state) {
    state.PauseTiming();
    // A new folder for each iteration: the create table below would fail on a database that
    // already had the table.
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("persons.csv"));
    const QString db = dir.filePath(QStringLiteral("copy.db"));
    state.ResumeTiming();
    // Both program starts are inside the timed part, and the import runs only if the copy out
    // succeeded.
    const bool ok =
        Psql(s, QStringLiteral("\\copy (select pid, parentid, pname, sex, birthday, deathday,"
                                   " ancestralhome, birthplace, address, spouse, lineage, generation,"
                                   " rank, father, sun, profession, honour, memo, photo from"
                                   " tb_person where gid = 1 and isdelete = 0 order by pid) to '%1'"
                                   " csv")
                        .arg(csv)) &&
        Run(QStringLiteral("sqlite3"), {db},
            QStringLiteral("create table person (pid, parentid, pname, sex, birthday, deathday,"
                           " ancestralhome, birthplace, address, spouse, lineage, generation, rank,"
                           " father, sun, profession, honour, memo, photo);\n.mode csv\n"
                           ".import '%1' person\n")
                .arg(csv));
    if (!ok) return state.SkipWithError("the reference copy failed");
  }
}

// Names are unique, so each key holds one record. For k = 25 the parent is 2, the number 26, the
// page 4 and the row 1. Page 1 gets seven records, k = 1 to 7, and later full pages eight.
void FillRecords(PrintSetMap& map) {
  map.clear();
  for (int k = 1; k <= kPersons; ++k) {
    struInfo_print r;
    r.id = QString::number(k);
    r.number = QString::number(k % 30 + 1);
    r.parent_id = QString::number(k / 10);
    r.name = QStringLiteral("族人%1").arg(k);
    r.wife = QStringLiteral("李氏");
    r.content = QStringLiteral("字子華，號東坡，生於某年，卒於某年，葬某山之陽。");
    r.page = QString::number(k / 8 + 1);
    r.row = QString::number(k % 5 + 1);
    r.number_txt = QStringLiteral("三");
    r.sort = QString::number(k);
    r.name_status = QStringLiteral("1");
    r.jiguan = QStringLiteral("眉州");
    map[r.name].push_back(r);
  }
}

void BM_Upload(benchmark::State& state) {
  PostgresServer* s = Server();
  if (!s) return state.SkipWithError(PostgresServer::kUnavailable);
  PrintSetMap records;
  FillRecords(records);
  auto folder = FreshGenealogyFolder(QStringLiteral("大族"));
  WriteNetConfig(*s);
  CTreeListData tree;
  tree.m_strGenealogy = QStringLiteral("大族");
  tree.OpenGenealogy();
  CAdoConnection connection;
  CNetDatabaseSession session(NetDatabase::First, connection);
  // Connecting happens once, before the loop, so unlike the download only the upload is timed.
  if (!session.Connect(session.ReadEdits()) || !session.ReadGenealogies())
    return state.SkipWithError("cannot connect");
  for (auto _ : state) {
    if (!UploadPageRecords(session, QStringLiteral("大族"), records, tree, true))
      return state.SkipWithError("the upload failed");
  }
  state.SetItemsProcessed(state.iterations() * kPersons);
}

// psql's \copy of the same rows into zp_people (from a file written first).
void BM_ReferenceCopyIn(benchmark::State& state) {
  PostgresServer* s = Server();
  if (!s) return state.SkipWithError(PostgresServer::kUnavailable);
  QTemporaryDir dir;
  const QString csv = dir.filePath(QStringLiteral("people.csv"));
  // The file is filled from the rows BM_Upload leaves under fid 1, so that benchmark has to run
  // first in the same process.
  Psql(s, QStringLiteral("\\copy (select * from zp_people where fid = 1) to '%1' csv").arg(csv));
  for (auto _ : state) {
    if (!Psql(s, QStringLiteral("\\copy zp_people from '%1' csv").arg(csv)))
      return state.SkipWithError("the reference copy failed");
    state.PauseTiming();
    // Removes the copied rows outside the timing, so the next iteration does not add to them.
    s->RunSql(QStringLiteral("delete from zp_people where fid = 1"));
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPersons);
}

// Registration order is run order, which puts the upload ahead of the copy in that reuses its
// rows.
BENCHMARK(BM_Download)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReferenceCopyOutAndImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Upload)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReferenceCopyIn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

