// Opening a large genealogy: the tree with its item texts, the spouse map
// and the portrait marks. Run with sizes 10k, 30k and 100k members to see
// that the time grows with the members, not with their square. The whole
// processes of a million members (the driver's "range" against the shell
// reading the same rows), run alone and interleaved:
// --benchmark_filter='Process.*_Million' --benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true, with CLANBOOK_BENCH_DATA set.
// Each whole-process pair runs on the machine as it is (load:0) and with half
// the cores kept busy by other processes (load:N), the same for both sides.
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <initializer_list>
#include <map>
#include <memory>

#include "BenchSupport.h"
#include "store/DatabaseFileCheck.h"
#include "store/InfoDetailColumns.h"
#include "store/PackedRecords.h"
#include "store/SyntheticGenealogy.h"
#include "store/WriteChecks.h"

namespace {

void BM_OpenGenealogy(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const QString folder = SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  // The genealogy of the previous round is dropped outside the timing: that
  // is closing, not opening.
  std::unique_ptr<CTreeListData> previous;
  for (auto _ : state) {
    state.PauseTiming();
    previous.reset();
    state.ResumeTiming();
    auto data = std::make_unique<CTreeListData>();
    data->m_strGenealogy = QStringLiteral("大族");
    data->OpenGenealogy();
    benchmark::DoNotOptimize(data->theMemberMap.size());
    state.counters["items"] = data->Tree().GetCount();
    state.counters["spouse_keys"] = static_cast<double>(data->theSpouseMap.size());
    previous = std::move(data);
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// The reference: SQLite itself reading the same info and tre rows. The open
// reads the spouse rows on a second thread: times are compared as elapsed
// time.
void BM_SqliteReadsTheRows(benchmark::State& state) {
  SqliteReadsEveryColumn(state, {"select * from info where bname='大族'", "select * from tre where bname='大族'"});
}

// Not the reference: SQLite's own join and sort of the rows the tree loads,
// in the tree's order, which the open leaves out by joining the plainly read
// rows and sorting them in memory.
void BM_SqliteSortsTheTreeRows(benchmark::State& state) {
  SqliteReadsEveryColumn(state, {"select * from vtre where bname='大族' order by gene, listnum, id"});
}

// The check the first open of the database file runs: "pragma quick_check"
// on a connection of its own. Compared with BM_OpenGenealogy it tells
// whether the open could wait for it (it adds more than a fifth to the open
// of 100,000 members, so it runs beside the open instead).
void BM_QuickCheck(benchmark::State& state) {
  const QString folder = SyntheticGenealogyFolder(static_cast<int>(state.range(0)));
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  for (auto _ : state) benchmark::DoNotOptimize(QuickCheckDatabaseFile(DatabasePath(), 5000));
}

// The open of a genealogy on a fresh connection (its page cache empty, as
// at start). With awaitCheck the connection's quick check has answered
// before the timing starts; without it, the open's first read opens the
// connection and the check runs beside the tree load.
void OpenOnFreshConnection(benchmark::State& state, bool awaitCheck) {
  const QString folder = SyntheticGenealogyFolder(static_cast<int>(state.range(0)));
  SetWorkingFolder(folder);
  std::unique_ptr<CTreeListData> previous;
  for (auto _ : state) {
    state.PauseTiming();
    previous.reset();
    CQXDataBase::CloseAll();
    if (awaitCheck) {
      CQXDataBase db;
      db.Connection();
      AwaitDatabaseCheck();
    }
    state.ResumeTiming();
    auto data = std::make_unique<CTreeListData>();
    data->m_strGenealogy = QStringLiteral("大族");
    data->OpenGenealogy();
    benchmark::DoNotOptimize(data->theMemberMap.size());
    previous = std::move(data);
  }
  CQXDataBase::CloseAll();
}

// The open as the program starts, the check beside it.
void BM_OpenGenealogyAtStart(benchmark::State& state) { OpenOnFreshConnection(state, false); }
// Its reference: the check answered before.
void BM_OpenGenealogyOnFreshConnection(benchmark::State& state) { OpenOnFreshConnection(state, true); }

// The first connection alone (the file judged, the check started).
void BM_FirstConnection(benchmark::State& state) {
  const QString folder = SyntheticGenealogyFolder(static_cast<int>(state.range(0)));
  SetWorkingFolder(folder);
  for (auto _ : state) {
    state.PauseTiming();
    CQXDataBase::CloseAll();
    state.ResumeTiming();
    CQXDataBase db;
    benchmark::DoNotOptimize(db.Connection());
  }
  CQXDataBase::CloseAll();
}

// ---- Whole processes: what a driver command on a large genealogy pays,
// measured from outside (elapsed time, with the child's processor time and
// peak memory as counters). Start-up alone: Startup.cpp.

ChildCost RunDriverOn(int members, const QString& command) {
  return RunChildProcess(BenchDriverProgram(), {QStringLiteral("--dir"), SyntheticGenealogyFolder(members), command,
                                   QStringLiteral("大族")});
}

// The driver opening the genealogy and printing its generation range.
void BM_ProcessDriverRange(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();
  const auto load = LoadOfRun(state, 1);
  TimeChildProcesses(state, [&] { return RunDriverOn(members, QStringLiteral("range")); });
  state.SetComplexityN(members);
}

// The reference: the sqlite3 shell printing the same info and tre rows.
void BM_ProcessSqliteShellReadsTheRows(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();
  const QString file = SyntheticGenealogyFolder(members) + QStringLiteral("/systeminfo.db");
  const auto load = LoadOfRun(state, 1);
  TimeChildProcesses(state, [&] {
    return RunChildProcess(QStringLiteral("sqlite3"),
                           {QStringLiteral("-readonly"), file,
                            QStringLiteral("select * from info where bname='大族'; "
                                           "select * from tre where bname='大族';")});
  });
  state.SetComplexityN(members);
}

// The reference read column for column: the shell printing the columns the
// open reads, of the rows it reads (tre and info rows in name order, the
// spouse rows in the table's order, the portrait marks), nothing made of
// them.
void BM_ProcessSqliteShellReadsTheOpenColumns(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const QString file = SyntheticGenealogyFolder(members) + QStringLiteral("/systeminfo.db");
  CQXDataBase::CloseAll();
  QStringList spouseColumns;
  for (const SpouseColumn& column : PackedSpouseColumns()) spouseColumns << QString::fromLatin1(column.name);
  const QString sql =
      QStringLiteral("select name, id, upid, up, sex, upsex from tre where bname='大族' and name is not null; "
                     "select name, gene, wife, listnum, bdate, date2, statistic, son2, %1 from info "
                     "where bname='大族' and name is not null; "
                     "select husband, %2 from wife where +bname='大族'; "
                     "select name from listinfo where bname='大族' and filename='default.jpg';")
          .arg(InfoDetailColumnList(), spouseColumns.join(u','));
  const auto load = LoadOfRun(state, 1);
  TimeChildProcesses(state, [&] {
    return RunChildProcess(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), file, sql});
  });
  state.SetComplexityN(members);
}

BENCHMARK(BM_ProcessSqliteShellReadsTheOpenColumns)->ArgsProduct({{100000, 300000}, IdleAndLoaded()})
    ->ArgNames({"", "load"})->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ProcessSqliteShellReadsTheOpenColumns)->Name("BM_ProcessSqliteShellReadsTheOpenColumns_Million")
    ->ArgsProduct({{1000000}, IdleAndLoaded()})->ArgNames({"", "load"})->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessSqliteShellReadsTheRows)->ArgsProduct({{100000, 300000}, IdleAndLoaded()})
    ->ArgNames({"", "load"})->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ProcessDriverRange)->ArgsProduct({{100000, 300000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_ProcessSqliteShellReadsTheRows)->Name("BM_ProcessSqliteShellReadsTheRows_Million")
    ->ArgsProduct({{1000000}, IdleAndLoaded()})->ArgNames({"", "load"})->Unit(benchmark::kMillisecond)
    ->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessDriverRange)->Name("BM_ProcessDriverRange_Million")->ArgsProduct({{1000000}, IdleAndLoaded()})
    ->ArgNames({"", "load"})->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK(BM_QuickCheck)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FirstConnection)->UseRealTime()->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenGenealogyOnFreshConnection)
    ->UseRealTime()
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_OpenGenealogyAtStart)
    ->UseRealTime()
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(BM_SqliteReadsTheRows)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SqliteReadsTheRows)->Name("BM_SqliteReadsTheRows_300k")->Arg(300000)
    ->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SqliteReadsTheRows)->Name("BM_SqliteReadsTheRows_Million")->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_SqliteSortsTheTreeRows)
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_SqliteSortsTheTreeRows)->Name("BM_SqliteSortsTheTreeRows_Million")->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_OpenGenealogy)
    ->UseRealTime()
    ->Arg(10000)
    ->Arg(30000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_OpenGenealogy)->Name("BM_OpenGenealogy_300k")->UseRealTime()->Arg(300000)
    ->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OpenGenealogy)->Name("BM_OpenGenealogy_Million")->UseRealTime()->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

