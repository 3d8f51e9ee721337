// The exchange's speed as the user waits for it, beside the sqlite3 shell
// doing the bare copy of the same rows: the member import of a
// 100,000-member file against ".import --csv" of every line, in this
// process and as whole processes (the driver's import-members beside the
// shell, each on a fresh copy of the same folder), with a file written here
// and with the export of the generated genealogy; the open of a
// 100,000-member genealogy and its
// export by generation against the same open and the shell's "-csv" output
// of its info rows; the merge of two 50,000-member genealogies (half the
// names taken), the target opened afterwards included, against "attach" and
// "insert into ... select" of the rows under the target's name, in this
// process and as whole processes (the driver's merge beside the shell). Run the
// pairs interleaved (--benchmark_repetitions=5
// --benchmark_enable_random_interleaving=true) and compare their medians.
// The counter peak_MiB is the process's peak so far: for the memory of one
// benchmark run it alone (--benchmark_filter) with CLANBOOK_BENCH_DATA set,
// so the generated genealogy is made by an earlier process.
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "BenchSupport.h"
#include "exchange/GenealogyMerge.h"
#include "exchange/MemberCsvExport.h"
#include "exchange/MemberCsvImport.h"
#include "store/DatabaseSchema.h"
#include "store/SyntheticGenealogy.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");

// A member file in generation order: member k (from 1) is a son of member
// (k - 2) / 10 + 1, so every line names a father already read.
QString WriteMemberFile(const QString& folder, int count) {
  const QString path = folder + "/members.csv";
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  QByteArray bytes = "姓名,性别,配偶,父亲,祖父,母亲,世代,字辈,排行,兄弟,姐妹,子女,出生日期,纪念日期,"
                     "家庭地址,葬于,通讯方式,民族,出生地址,字,号,籍贯,曾用名,婚姻,职业,学历,其他信息,"
                     "继嗣,统计,备注\r\n";
  std::vector<int> parent(count + 1, 0), gene(count + 1, 1);
  for (int k = 1; k <= count; ++k) {
    parent[k] = k == 1 ? 0 : (k - 2) / 10 + 1;
    gene[k] = k == 1 ? 1 : gene[parent[k]] + 1;
    auto name = [&](int m) { return m == 0 ? kGenealogy : QStringLiteral("成员%1").arg(m); };
    const QString grandfather = parent[k] == 0 ? QString() : name(parent[parent[k]]);
    bytes += (name(k) + ",男,," + name(parent[k]) + ", " + grandfather + ",," +
              QString::number(gene[k]) + ",,1,,,,1900,1970,江西吉安,,,汉,,,,,,已婚,,,务农,,,备注\r\n")
                 .toUtf8();
  }
  file.write(bytes);
  return path;
}

// A fresh genealogy, opened in data, beside a member file of count lines.
std::unique_ptr<QTemporaryDir> OpenBesideMemberFile(CTreeListData& data, int count, QString* file) {
  auto folder = FreshGenealogyFolder(kGenealogy);
  *file = WriteMemberFile(folder->path(), count);
  data.OpenGenealogy(kGenealogy, data.OpenOptions());
  return folder;
}

void CloseImported(CTreeListData& data) {
  data.Tree().DeleteAllItems();
  CQXDataBase::CloseAll();
}

long long CountRows(const QString& sql) {
  CQXDataBase db;
  long long rows = -1;
  if (db.Connection() && db.Open(sql) && !db.Eof()) rows = db.GetIntValue("n");
  return rows;
}

// The import as the command runs it: the file read and its members written
// in one transaction; no tree shows them afterwards.
void BM_ImportMembers(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    CTreeListData data;
    QString file;
    auto folder = OpenBesideMemberFile(data, count, &file);
    state.ResumeTiming();
    int imported = 0;
    if (!ImportMembersIntoDatabase(data, file, &imported) || imported != count)
      state.SkipWithError("the import failed");
    state.PauseTiming();
    if (CountRows("select count(*) as n from tre where bname='大族'") != count)
      state.SkipWithError("the import left members out");
    CloseImported(data);
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = PeakResidentKiB() / 1024.0;
}

// Every line of the file into a new table (the header names its columns).
void BM_ShellImportCsv(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = FreshGenealogyFolder(kGenealogy);
    const QString file = WriteMemberFile(folder->path(), count);
    CQXDataBase::CloseAll();
    state.ResumeTiming();
    if (RunShell({folder->path() + "/systeminfo.db", ".import --csv " + file + " imported"}) != 0)
      state.SkipWithError("the shell failed");
    state.PauseTiming();
    if (CountRows("select count(*) as n from imported") != count)
      state.SkipWithError("the shell left lines out");
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
}

// The whole-process pair: a fresh folder and its member file made untimed,
// then one process timed, its processor seconds and peak memory counted.
// Run it by itself (--benchmark_filter=ProcessImport), interleaved.
template <typename Run, typename MakeFile>
void TimeImportProcesses(benchmark::State& state, Run&& run, MakeFile&& makeFile) {
  const int count = static_cast<int>(state.range(0));
  double cpu = 0, peak = 0;
  const auto load = LoadOfRun(state, 1);
  for (auto _ : state) {
    state.PauseTiming();
    const QString made = makeFile(count);
    auto folder = FreshGenealogyFolder(kGenealogy);
    const QString file = made.isEmpty() ? WriteMemberFile(folder->path(), count) : made;
    CQXDataBase::CloseAll();
    state.ResumeTiming();
    const ChildCost cost = run(folder->path(), file);
    state.PauseTiming();
    cpu += cost.cpuSeconds;
    peak = std::max(peak, cost.peakMiB);
    if (cost.exitCode != 0) state.SkipWithError("the process failed");
    state.ResumeTiming();
  }
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  if (peak > 0) state.counters["peak_rss_MiB"] = peak;
}

ChildCost RunDriverImport(const QString& folder, const QString& file) {
  return RunChildProcess(BenchDriverProgram(),
                         {QStringLiteral("--dir"), folder, QStringLiteral("import-members"), kGenealogy, file});
}

// The reference: every line of the file into a new table of an empty
// database of the same making, no index, no check.
ChildCost RunShellImport(const QString& folder, const QString& file) {
  return RunChildProcess(QStringLiteral("sqlite3"), {folder + "/systeminfo.db", ".import --csv " + file + " imported"});
}

// A member file written here (every line naming a father already read), a
// fresh one for each run.
QString NoFileMade(int) { return QString(); }

// The file the member export writes of the generated genealogy of count
// members (what the driver's "generate" makes), through the driver's
// export-members: the program's own file, its 30 columns and all the texts
// of the members and spouses. Made once per process.
QString ExportedMemberFile(int count) {
  static std::map<int, QString> files;
  QString& file = files[count];
  if (!file.isEmpty()) return file;
  const QString folder = SyntheticGenealogyFolder(count);
  CQXDataBase::CloseAll();
  const QDir written(folder + QStringLiteral("/file"));
  const QStringList before = written.entryList({QStringLiteral("*.csv")});
  if (RunChildProcess(BenchDriverProgram(), {QStringLiteral("--dir"), folder, QStringLiteral("export-members"), kGenealogy})
          .exitCode != 0)
    return file;
  for (const QString& name : written.entryList({QStringLiteral("*.csv")}))
    if (!before.contains(name)) file = written.filePath(name);
  return file;
}

void BM_ProcessImportMembers(benchmark::State& state) { TimeImportProcesses(state, RunDriverImport, NoFileMade); }
void BM_ProcessShellImportCsv(benchmark::State& state) { TimeImportProcesses(state, RunShellImport, NoFileMade); }

// The same pair on the exported file of the generated genealogy: the
// driver's import-members into the empty genealogy of a fresh database
// against the shell's plain import on another; both whole processes, each
// run on a database of its own. Run them by themselves, interleaved
// (--benchmark_filter=ProcessImportExported\|ProcessShellImportExported
// --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true).
void BM_ProcessImportExportedMembers(benchmark::State& state) {
  if (ExportedMemberFile(static_cast<int>(state.range(0))).isEmpty()) return state.SkipWithError("no file");
  TimeImportProcesses(state, RunDriverImport, ExportedMemberFile);
}
void BM_ProcessShellImportExportedCsv(benchmark::State& state) {
  if (ExportedMemberFile(static_cast<int>(state.range(0))).isEmpty()) return state.SkipWithError("no file");
  TimeImportProcesses(state, RunShellImport, ExportedMemberFile);
}

// The generated genealogy of count members (with their spouses), made the
// working folder.
QString GeneratedGenealogy(int count) {
  const QString folder = SyntheticGenealogyFolder(count);
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  return folder;
}

bool OpenGenerated(CTreeListData& data) { return data.OpenGenealogy(kGenealogy, data.OpenOptions()); }

// What the user waits for: the genealogy opened, then every member written
// by generation.
void BM_OpenAndExportMembers(benchmark::State& state) {
  GeneratedGenealogy(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CTreeListData data;
    if (!OpenGenerated(data)) state.SkipWithError("the open failed");
    const QString file = ExportMembersCsv(data, MemberCsvKind::Members);
    if (file.isEmpty()) state.SkipWithError("no file");
    state.PauseTiming();
    state.counters["built_records"] = static_cast<double>(data.theMemberMap.ReachedCount());
    QFile::remove(file);
    data.CloseGenealogy();
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = PeakResidentKiB() / 1024.0;
}

// The open alone, for the memory the export is held to and the reference.
void BM_OpenBeforeExchange(benchmark::State& state) {
  GeneratedGenealogy(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CTreeListData data;
    if (!OpenGenerated(data)) state.SkipWithError("the open failed");
    state.PauseTiming();
    data.CloseGenealogy();
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = PeakResidentKiB() / 1024.0;
}

// The reference: the same open, then the shell's output of the same rows.
void BM_OpenThenShellExportCsv(benchmark::State& state) {
  const QString folder = GeneratedGenealogy(static_cast<int>(state.range(0)));
  const double childCpu = ChildCpuSeconds();
  for (auto _ : state) {
    CTreeListData data;
    if (!OpenGenerated(data)) state.SkipWithError("the open failed");
    if (RunShell({"-csv", folder + "/systeminfo.db",
                  "select * from info where bname='大族' order by gene"},
                 folder + "/shell.csv") != 0)
      state.SkipWithError("the shell failed");
    state.PauseTiming();
    data.CloseGenealogy();
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
  // The shell's own processor time a run, beside the CPU column of the open.
  state.counters["shell_cpu_ms"] = (ChildCpuSeconds() - childCpu) * 1000 / static_cast<double>(state.iterations());
}

// Two genealogies of count members in one file; half of the target's
// members bear the source's names.
std::unique_ptr<QTemporaryDir> TwoGenealogies(int count) {
  auto folder = FreshGenealogyFolder(kGenealogy);
  GenerateSyntheticMembers(kGenealogy, count);
  CTreeListData data;
  data.CreateGenealogy("目标");
  GenerateSyntheticMembers("目标", count);
  CQXDataBase db;
  db.Connection();
  for (const char* table : {"tre", "info"})
    db.ExecSQL(QStringLiteral("update %1 set name=name||'乙' where bname='目标' and rowid%2=0").arg(table));
  return folder;
}

// The merge as the command runs it: the rows copied, then the target
// opened in the tree.
void BM_MergeGenealogies(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = TwoGenealogies(static_cast<int>(state.range(0)));
    const QString file = folder->path() + "/systeminfo.db";
    CTreeListData data;
    state.ResumeTiming();
    if (!RunMergeCommand({file, kGenealogy, file, "目标"}, [&](const QString& target) {
          if (!data.OpenGenealogy(target, data.OpenOptions())) state.SkipWithError("the open failed");
        }))
      state.SkipWithError("the merge failed");
    state.PauseTiming();
    if (data.GenealogyName() != "目标") state.SkipWithError("the target was not opened");
    CloseImported(data);
    if (const char* keep = std::getenv("CLANBOOK_BENCH_KEEP_MERGED")) QFile::copy(file, keep);
    state.ResumeTiming();
  }
  state.counters["peak_MiB"] = PeakResidentKiB() / 1024.0;
}

// The shell's script that copies the source's rows (in the attached file
// source.db beside the target's) under the target's name, the tree ids past
// the target's.
QString AttachInsertSelectScript(const QString& folder) {
  auto columns = [](const char* table) {
    QStringList names, values;
    for (const std::string& column : SchemaColumnNames(table)) {
      names << QString::fromStdString(column);
      values << (column == "bname" ? QStringLiteral("'目标'") : QString::fromStdString(column));
    }
    return std::pair(names.join(u','), values.join(u','));
  };
  QString sql;
  for (const char* table : {"info", "wife"}) {
    const auto [names, values] = columns(table);
    sql += QStringLiteral("insert into %1 (%2) select %3 from s.%1 where bname='大族';").arg(table, names, values);
  }
  return "attach '" + folder + "/source.db' as s; begin;"
         "insert into tre select '目标',name,sex,up,id+120,upsex,upid+120,flag from s.tre where bname='大族';" +
         sql + " commit;";
}

// The two genealogies of count members, and beside them the copy the shell
// attaches as the source.
std::unique_ptr<QTemporaryDir> TwoGenealogiesAndSourceCopy(int count) {
  auto folder = TwoGenealogies(count);
  CQXDataBase::CloseAll();
  QFile::copy(folder->path() + "/systeminfo.db", folder->path() + "/source.db");
  return folder;
}

bool MergedUnderTarget(int count) {
  return CountRows("select count(*) as n from info where bname='目标'") == 2LL * count;
}

// The source's rows copied under the target's name by the shell.
void BM_ShellAttachInsertSelect(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = TwoGenealogiesAndSourceCopy(count);
    state.ResumeTiming();
    if (RunShell({folder->path() + "/systeminfo.db", AttachInsertSelectScript(folder->path())}) != 0)
      state.SkipWithError("the shell failed");
    state.PauseTiming();
    if (!MergedUnderTarget(count)) state.SkipWithError("the rows did not go under the target");
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
}

// The whole-process pair of the merge, idle and loaded: the driver's merge
// (the rows copied, the target opened) against the shell's script, each on
// a fresh folder made untimed; the child's processor seconds and peak
// memory as counters.
template <typename Run>
void TimeMergeProcesses(benchmark::State& state, Run&& run) {
  const int count = static_cast<int>(state.range(0));
  double cpu = 0, peak = 0;
  const auto load = LoadOfRun(state, 1);
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = TwoGenealogiesAndSourceCopy(count);
    state.ResumeTiming();
    const ChildCost cost = run(folder->path());
    state.PauseTiming();
    cpu += cost.cpuSeconds;
    peak = std::max(peak, cost.peakMiB);
    if (cost.exitCode != 0) state.SkipWithError("the process failed");
    if (!MergedUnderTarget(count)) state.SkipWithError("the rows did not go under the target");
    CQXDataBase::CloseAll();
    state.ResumeTiming();
  }
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  if (peak > 0) state.counters["peak_rss_MiB"] = peak;
}

void BM_ProcessMergeGenealogies(benchmark::State& state) {
  TimeMergeProcesses(state, [](const QString& folder) {
    const QString file = folder + "/systeminfo.db";
    return RunChildProcess(BenchDriverProgram(),
                           {QStringLiteral("--dir"), folder, QStringLiteral("merge"), file, kGenealogy, file, "目标"});
  });
}

void BM_ProcessShellAttachInsertSelect(benchmark::State& state) {
  TimeMergeProcesses(state, [](const QString& folder) {
    return RunChildProcess(QStringLiteral("sqlite3"),
                           {folder + "/systeminfo.db", AttachInsertSelectScript(folder)});
  });
}

}  // namespace

BENCHMARK(BM_ImportMembers)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShellImportCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
// The whole-process pairs run idle (load:0) and with half the cores kept
// busy by other processes (load:N), the same for both sides.
BENCHMARK(BM_ProcessImportMembers)->ArgsProduct({{100000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessShellImportCsv)->ArgsProduct({{100000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessImportExportedMembers)->ArgsProduct({{100000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessShellImportExportedCsv)->ArgsProduct({{100000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_OpenAndExportMembers)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenThenShellExportCsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenBeforeExchange)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MergeGenealogies)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShellAttachInsertSelect)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ProcessMergeGenealogies)->ArgsProduct({{50000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessShellAttachInsertSelect)->ArgsProduct({{50000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
