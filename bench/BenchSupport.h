#pragma once
// What the genealogy benchmarks share: a fresh working folder holding one
// empty genealogy, and a main that answers every message box with its
// default so that no run waits on a dialog.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>
#include <thread>

#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "store/TreeListData.h"
#include "platform/WorkingFolder.h"

// A fresh working folder, set as the working folder, with a database and an
// empty genealogy named `genealogy`.
inline std::unique_ptr<QTemporaryDir> FreshGenealogyFolder(const QString& genealogy) {
  auto dir = std::make_unique<QTemporaryDir>();
  CQXDataBase::CloseAll();
  SetWorkingFolder(dir->path());
  CQXDataBase::CreateDatabase();
  CTreeListData data;
  data.CreateGenealogy(genealogy);
  return dir;
}

// One working folder per size holding the generated genealogy 大族 of that
// many members, made once per process: generating takes longer than what
// the benchmarks measure. With CLANBOOK_BENCH_DATA set, the folders are kept
// there (<dir>/<members>) and made only when missing, so that each size can
// be measured in a process of its own: the peak memory is then the
// benchmark's, not the generator's.
inline QString SyntheticGenealogyFolder(int members) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  const QString kept = qEnvironmentVariable("CLANBOOK_BENCH_DATA");
  if (!kept.isEmpty()) {
    const QString folder = kept + u'/' + QString::number(members);
    if (!QFileInfo::exists(folder + QStringLiteral("/systeminfo.db"))) {
      auto made = FreshGenealogyFolder(QStringLiteral("大族"));
      GenerateSyntheticMembers(QStringLiteral("大族"), members);
      CQXDataBase::CloseAll();
      QDir().mkpath(folder);
      QFile::copy(made->path() + QStringLiteral("/systeminfo.db"), folder + QStringLiteral("/systeminfo.db"));
    }
    return folder;
  }
  auto& dir = folders[members];
  if (!dir) {
    dir = FreshGenealogyFolder(QStringLiteral("大族"));
    GenerateSyntheticMembers(QStringLiteral("大族"), members);
  }
  return dir->path();
}

// The reference of the loaders: SQLite reading the rows of the statements
// on the generated genealogy of state.range(0) members, every column as
// text, as the sqlite3 shell does for "select * ...".
inline void SqliteReadsEveryColumn(benchmark::State& state, std::initializer_list<const char*> statements) {
  const int members = static_cast<int>(state.range(0));
  const QString folder = SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  const QByteArray file = DatabasePath().toUtf8();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    size_t bytes = 0;
    for (const char* sql : statements) {
      sqlite3_stmt* statement = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
      const int columns = sqlite3_column_count(statement);
      while (sqlite3_step(statement) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
          const unsigned char* text = sqlite3_column_text(statement, c);
          bytes += text ? static_cast<size_t>(sqlite3_column_bytes(statement, c)) : 0;
        }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetComplexityN(members);
}

// Runs the sqlite3 shell with the arguments (its output into the file when
// one is given); its exit code.
inline int RunShell(const QStringList& args, const QString& output = QString()) {
  QProcess shell;
  if (!output.isEmpty()) shell.setStandardOutputFile(output);
  shell.start("sqlite3", args);
  shell.waitForFinished(-1);
  return shell.exitCode();
}

// The processor seconds (user and system) of the finished child processes
// so far: what the shell references cost beside the process's own time.
inline double ChildCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The clanbook-driver of this build, for the whole-process benchmarks.
inline QString BenchDriverProgram() {
  return QStringLiteral(CLANBOOK_BINARY_DIR "/tests/driver/clanbook-driver");
}

// What one finished child process cost, from wait4: its own processor time
// (all its threads), its peak resident memory and how it ended.
struct ChildCost {
  double cpuSeconds = 0;
  double peakMiB = 0;
  int exitCode = -1;
};

// The peak a child reports through wait4 is no use here: a child spawned
// (or forked) from this process starts with this process's peak, which a
// benchmark that has printed a large book is far above. A small program in
// between, which starts the child and writes its peak to a file, gives the
// child's own.
inline const char* kPeakReporter = "/usr/bin/time";

// Runs a program with the arguments, its output thrown away, and waits for
// it; in `folder` when one is given, with `environment` (NAME=value entries)
// added to this process's. With `peak`, its own peak memory is read through
// the reporter (when it is installed: package "time"), which adds a
// millisecond or two to the elapsed time.
inline ChildCost RunChildProcess(const QString& program, const QStringList& args,
                                 const QString& folder = QString(),
                                 const QStringList& environment = QStringList(), bool peak = true) {
  QTemporaryFile peakFile;
  const bool reportPeak = peak && access(kPeakReporter, X_OK) == 0 && peakFile.open();
  std::vector<QByteArray> words;
  if (reportPeak) words = {kPeakReporter, "-f", "%M", "-o", QFile::encodeName(peakFile.fileName())};
  words.push_back(program.toLocal8Bit());
  for (const QString& arg : args) words.push_back(arg.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<QByteArray> entries;
  for (const QString& entry : environment) entries.push_back(entry.toLocal8Bit());
  std::vector<char*> envp;
  for (QByteArray& entry : entries) envp.push_back(entry.data());
  for (char** e = environ; *e; ++e) envp.push_back(*e);
  envp.push_back(nullptr);
  const QByteArray where = folder.toLocal8Bit();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  if (!where.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, where.constData());
  ChildCost cost;
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return cost;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) < 0) return cost;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  // The reporter's own time is part of the figure: a millisecond.
  cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  if (reportPeak) {
    QFile report(peakFile.fileName());
    // The last line: the reporter writes a line of its own first when the
    // child failed.
    const QList<QByteArray> lines = report.open(QIODevice::ReadOnly) ? report.readAll().trimmed().split('\n')
                                                                      : QList<QByteArray>();
    cost.peakMiB = lines.isEmpty() ? 0 : lines.back().trimmed().toDouble() / 1024.0;
  }
  cost.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return cost;
}

// Other work on the machine while a benchmark runs: `processes` whole
// processes, each a shell spinning in a busy loop, started when made and
// ended (by their ids) when dropped. A program that competes with them for
// the cores loses more than a single-threaded reference does; a pair run
// under the same load shows it.
class BusyLoad {
 public:
  explicit BusyLoad(int processes) {
    for (int i = 0; i < processes; ++i) {
      char shell[] = "/bin/sh";
      char option[] = "-c";
      char loop[] = "while :; do :; done";
      char* argv[] = {shell, option, loop, nullptr};
      pid_t pid = 0;
      if (posix_spawn(&pid, shell, nullptr, nullptr, argv, environ) == 0) pids_.push_back(pid);
    }
  }
  ~BusyLoad() {
    for (const pid_t pid : pids_) kill(pid, SIGKILL);
    for (const pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }
  BusyLoad(const BusyLoad&) = delete;
  BusyLoad& operator=(const BusyLoad&) = delete;

 private:
  std::vector<pid_t> pids_;
};

// The loads a pair is run under: none (the machine as it is) and half the
// cores busy (a browser and an office suite beside the program).
inline int HalfTheCores() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2); }
inline std::vector<int64_t> IdleAndLoaded() { return {0, HalfTheCores()}; }

// The load of a benchmark registered with it as its argument at `index`
// (its name then ends in /load:N), started for the run; none otherwise.
inline std::unique_ptr<BusyLoad> LoadOfRun(const benchmark::State& state, int index) {
  const int processes = state.range(index) > 0 ? static_cast<int>(state.range(index)) : 0;
  return processes > 0 ? std::make_unique<BusyLoad>(processes) : nullptr;
}

// Times a child process per iteration (as elapsed time: use UseRealTime) and
// reports its mean processor seconds and its largest peak memory.
template <typename Run>
void TimeChildProcesses(benchmark::State& state, Run&& run) {
  ChildCost cost;
  double cpu = 0, peak = 0;
  for (auto _ : state) {
    cost = run();
    cpu += cost.cpuSeconds;
    peak = std::max(peak, cost.peakMiB);
  }
  if (cost.exitCode != 0) state.SkipWithError("the process failed");
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  if (peak > 0) state.counters["peak_rss_MiB"] = peak;
}

// The process's peak resident memory so far, KiB.
inline long PeakResidentKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs the registered benchmarks headless under an application object of
// type App (QApplication for benchmarks of windows) and closes the cached
// connections.
template <typename App = QCoreApplication>
int RunGenealogyBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  SetMessageResponder([](const MessageRequest& r) { return DefaultAnswer(r); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CQXDataBase::CloseAll();
  return 0;
}
