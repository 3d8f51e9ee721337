// Start-up as whole processes: what the program and the driver pay before
// they read a genealogy (the libraries' loading, the application object and
// its platform, the fonts, the database check, the window). Elapsed time,
// with the child's processor time and peak memory as counters; each should
// stay well under 0.2 s.
#include "BenchSupport.h"

namespace {

// The window program of this build, and the module that ends it once its
// first window is up.
QString WindowProgram() { return QStringLiteral(CLANBOOK_BINARY_DIR "/src/program/clanbook"); }
QString QuitAtShowModule() { return QStringLiteral(CLANBOOK_QUIT_AT_SHOW); }

// The window program started in the working folder of the generated
// genealogy of state.range(0) members, until its main window is shown and
// painted.
void BM_ProcessWindowStartup(benchmark::State& state) {
  // Without the module the program would wait for its user forever.
  if (!QFileInfo::exists(QuitAtShowModule())) {
    state.SkipWithError("the module that ends the program at its first window is not built");
    return;
  }
  const QString folder = SyntheticGenealogyFolder(static_cast<int>(state.range(0)));
  CQXDataBase::CloseAll();
  const QStringList environment = {QStringLiteral("LD_PRELOAD=") + QuitAtShowModule(),
                                   QStringLiteral("QT_QPA_PLATFORM=offscreen")};
  // Milliseconds count here: no peak reporter in between.
  TimeChildProcesses(state, [&] { return RunChildProcess(WindowProgram(), {}, folder, environment, false); });
}

// The driver's set-up, the fonts and the database check of the working
// folder's file, then a list of the genealogies, which reads no member.
void BM_ProcessDriverStartup(benchmark::State& state) {
  const QString folder = SyntheticGenealogyFolder(static_cast<int>(state.range(0)));
  CQXDataBase::CloseAll();
  TimeChildProcesses(state, [&] {
    return RunChildProcess(BenchDriverProgram(), {QStringLiteral("--dir"), folder, QStringLiteral("list")}, {}, {},
                           false);
  });
}

// The driver's least: its libraries and its list of commands, no database.
void BM_ProcessDriverHelp(benchmark::State& state) {
  TimeChildProcesses(state, [&] {
    return RunChildProcess(BenchDriverProgram(), {QStringLiteral("help")}, {}, {}, false);
  });
}

}  // namespace

BENCHMARK(BM_ProcessWindowStartup)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_ProcessDriverStartup)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10)
    ->UseRealTime();
BENCHMARK(BM_ProcessDriverHelp)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
