// The Su book as a user prints it from the main window: 普通苏式 from the
// menu, the form's print button, the print dialog answered with a file. Beside
// it the reference, a cairo-only replay: the same book's drawing calls,
// recorded once per size (untimed) by the same form run without the window,
// drawn again into a PDF file through the same PDF device (surface, document
// info, text handling), the cost of drawing the pages alone. The pages of
// the window's file are counted after the timed print, as pdfinfo reads
// them. The pair is best run interleaved, so that a loaded machine weighs
// on both alike, each size in a process of its own; the window's peak
// memory is its own when it runs alone (the recorded calls are kept):
//
//   CLANBOOK_BENCH_DATA=/tmp/bench-data build/bench/clanbook-bench
//       --benchmark_filter='SuBook(CairoReplay|WindowPrint)/10000/load:0'
//       --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
//
// The whole-process pairs run the program's own binaries on the same folder:
// the driver's window-print (the window's print path, window and all)
// beside clanbook-replay drawing the window book's stored calls, and the
// driver's su-book, with and without --layout; their counters are the
// child's processor seconds and peak memory. A child's peak starts from this
// process's own at the spawn: run the whole-process pairs by themselves
// (--benchmark_filter=Process), after the data folders exist, so that it is
// the child's.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <sys/resource.h>
#include <unistd.h>

#include <utility>

#include "BenchSupport.h"
#include "PdfFacts.h"
#include "ReplayCalls.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "print/CallLogFile.h"
#include "print/MirrorDevice.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "print/PrintSpooler.h"
#include "print/RecordingDevice.h"
#include "print/dialog/PrintDialogChooser.h"
#include "store/TreeListData.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "styles/su/SuFormRun.h"
#include "styles/su/SuOutputSettings.h"
#include "tree/TreeList.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");
const QString kCommand = QStringLiteral("普通苏式");

// A working folder as the program makes a new one (its print keys written,
// as a user's folder has them) holding the synthetic genealogy of `members`;
// made once, beside the generated genealogy's folder when that is kept.
QString WindowFolder(int members) {
  static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
  const QString source = SyntheticGenealogyFolder(members);
  QString folder;
  if (qEnvironmentVariableIsEmpty("CLANBOOK_BENCH_DATA")) {
    auto& dir = folders[members];
    if (!dir) dir = std::make_unique<QTemporaryDir>();
    folder = dir->path();
  } else {
    folder = source + QStringLiteral("-window");
  }
  if (!QFileInfo::exists(folder + QStringLiteral("/systeminfo.db"))) {
    QDir().mkpath(folder);
    QFile::copy(source + QStringLiteral("/systeminfo.db"), folder + QStringLiteral("/systeminfo.db"));
    CQXDataBase::CloseAll();
    SetWorkingFolder(folder);
    QFile key(folder + QStringLiteral("/key.ini"));
    if (key.open(QIODevice::WriteOnly)) key.close();
    WriteNewFolderPrintKeys();
  }
  return folder;
}

// The genealogy of the window's book in its working folder.
void OpenWindowGenealogy(CTreeListData& data, int members) {
  CQXDataBase::CloseAll();
  SetWorkingFolder(WindowFolder(members));
  data.m_strGenealogy = kGenealogy;
  data.OpenGenealogy();
}

// The main window on the synthetic genealogy of `members`, the print dialog
// answered by the window-print helper; made once per size.
struct Window {
  CappApp app;
  CMainFrame* frame = nullptr;
  QSizeF paper;  // the paper the print dialog chose, once a print ran
};

using Windows = std::map<int, std::unique_ptr<Window>>;

// The windows live while the application does: they are closed as it
// ends, never after it in the process's own exit, where a main window
// would outlive the widgets' application.
Windows*& OpenWindows() {
  static Windows* windows = nullptr;
  return windows;
}

Window& OpenWindow(int members) {
  Windows*& windows = OpenWindows();
  if (!windows) {
    windows = new Windows;
    qAddPostRoutine([] { delete std::exchange(OpenWindows(), nullptr); });
  }
  auto& window = (*windows)[members];
  if (!window) {
    const QString folder = WindowFolder(members);
    CQXDataBase::CloseAll();
    SetWorkingFolder(folder);
    window = std::make_unique<Window>();
    window->app.InitInstance(new CTreeList);
    window->frame = window->app.MainFrame();
    InstallPrintDialogChooser(window->frame);
    CTreeListData& data = window->frame->TreePane()->TreeData();
    if (data.GenealogyName() != kGenealogy) data.OpenGenealogy(kGenealogy, data.OpenOptions());
  }
  return *window;
}

QString OutputPdf(int members, const char* name) {
  return WindowFolder(members) + u'/' + QLatin1String(name);
}

WindowPrintRequest BookRequest(int members) {
  WindowPrintRequest request;
  request.command = kCommand;
  request.genealogy = kGenealogy;
  request.file = OutputPdf(members, "window.pdf");
  request.countPages = false;
  return request;
}

// One print from the window, the paper its print dialog chose kept.
WindowPrintResult PrintFromWindow(Window& window, const WindowPrintRequest& request) {
  PrintSpooler watching;
  const auto choose = CurrentPrintSpooler().choose;
  watching.choose = [choose, &window](const QSizeF& page) {
    const std::optional<PrinterChoice> chosen = choose(page);
    if (chosen) window.paper = chosen->paper;
    return chosen;
  };
  const PrintSpooler previous = SetPrintSpooler(watching);
  const WindowPrintResult r = RunWindowPrint(*window.frame, request);
  SetPrintSpooler(previous);
  return r;
}

void BM_SuBookWindowPrint(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  Window& window = OpenWindow(members);
  const WindowPrintRequest request = BookRequest(members);
  WindowPrintResult r;
  const auto load = LoadOfRun(state, 1);
  for (auto _ : state) r = PrintFromWindow(window, request);
  if (r.jobs != 1) state.SkipWithError("the window printed no job");
  state.counters["pages"] = PdfPageCount(request.file);
  state.counters["file_MiB"] = static_cast<double>(QFileInfo(request.file).size()) / (1 << 20);
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// The calls of the window's book: the form opened on the genealogy as the
// window opens it (its print mode, its saved values), run onto a PDF printer
// of the same paper, each call logged beside the output that measured it.
CallLog RecordWindowBook(int members, const QSizeF& paper) {
  CTreeListData data;
  OpenWindowGenealogy(data, members);
  SuOutputSettings settings;
  settings.tree = &data;
  settings.genealogyName = data.GenealogyName();
  settings.lowestGeneration = data.GetMinGene().toInt();
  settings.highestGeneration = data.GetMaxGene().toInt();
  settings.printMode = 0;  // 普通苏式
  settings.LoadForm();
  settings.ApplyPrintMode();
  CallLog log;
  if (!settings.ReadLayoutSettings()) return log;
  auto shared = std::make_shared<CallLog>();
  const QString recorded = OutputPdf(members, "recorded.pdf");
  PrintSpooler spooler;
  spooler.choose = [paper](const QSizeF&) { return std::optional<PrinterChoice>(PrinterChoice{QStringLiteral("pdf"), 1, paper}); };
  spooler.paperOf = [paper](const QString&) { return std::optional<QSizeF>(paper); };
  spooler.submit = [](const PrintJob&) { return true; };
  const PrintSpooler previous = SetPrintSpooler(spooler);
  {
    CPrintRX rx;
    rx.SetOutputFactory([shared, recorded](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::make_unique<MirrorDevice>(std::make_unique<PdfDevice>(recorded),
                                            std::make_unique<RecordingDevice>(shared));
    });
    CSuBookRun runs(rx, data);
    RunSuForm(runs, settings, SuRunKind::Continuous);
  }
  SetPrintSpooler(previous);
  log = std::move(*shared);
  return log;
}

// The window book's calls, recorded once per size; the paper comes from a
// print of the window.
const CallLog& WindowBookCalls(int members) {
  static std::map<int, CallLog> logs;
  const auto found = logs.find(members);
  if (found != logs.end()) return found->second;
  Window& window = OpenWindow(members);
  if (window.paper.isEmpty()) PrintFromWindow(window, BookRequest(members));
  return logs.emplace(members, RecordWindowBook(members, window.paper)).first->second;
}

void BM_SuBookCairoReplay(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const CallLog& log = WindowBookCalls(members);
  const QString pdf = OutputPdf(members, "replay.pdf");
  int pages = 0;
  for (const RecordedCall& call : log) pages += call.op == u"begin-page";
  if (pages == 0) state.SkipWithError("nothing was recorded");
  const auto load = LoadOfRun(state, 1);
  for (auto _ : state) {
    PdfDevice device(pdf);
    ReplayCalls(log, device);
  }
  state.counters["pages"] = pages;
  state.counters["calls"] = static_cast<double>(log.size());
  state.counters["file_MiB"] = static_cast<double>(QFileInfo(pdf).size()) / (1 << 20);
  state.SetComplexityN(members);
}

// ---- Whole processes.

// The window book's calls stored in the size's folder for the replay
// program, written once per benchmark process (a stored log of an earlier
// build could describe other pages).
QString WindowBookCallsFile(int members) {
  static std::map<int, QString> files;
  const auto found = files.find(members);
  if (found != files.end()) return found->second;
  const QString file = OutputPdf(members, "window-book.calls");
  if (!WriteCallLog(WindowBookCalls(members), file)) return QString();
  return files.emplace(members, file).first->second;
}

// Runs the driver on the size's folder and waits for it.
ChildCost RunDriverProcess(int members, const QStringList& args) {
  return RunChildProcess(BenchDriverProgram(), QStringList{QStringLiteral("--dir"), WindowFolder(members)} + args);
}

void RunProcessBenchmark(benchmark::State& state, const QStringList& args) {
  const int members = static_cast<int>(state.range(0));
  WindowFolder(members);
  CQXDataBase::CloseAll();
  const auto load = LoadOfRun(state, 1);
  TimeChildProcesses(state, [&] { return RunDriverProcess(members, args); });
  state.SetComplexityN(members);
}

// The book as a user waits for it: the window started on the folder, the
// genealogy opened, 普通苏式 from the menu, its 连续打印 button, the print
// dialog answered with the file, the pages laid out and checked as the run
// checks them, written on the writer thread, and the process's exit.
void BM_ProcessWindowPrint(benchmark::State& state) {
  const QString out = OutputPdf(static_cast<int>(state.range(0)), "process-window.pdf");
  RunProcessBenchmark(state, {QStringLiteral("window-print"), kCommand, kGenealogy, QStringLiteral("--file"), out,
                              QStringLiteral("--button"), QStringLiteral("连续打印")});
}

// Its reference as a whole process: the replay program started, the same
// book's calls read from the file they were stored in and drawn into a PDF
// file through the same PDF device on one thread, and its exit.
void BM_ProcessCairoReplay(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const QString calls = WindowBookCallsFile(members);
  if (calls.isEmpty()) {
    state.SkipWithError("the book's calls could not be stored");
    return;
  }
  const QString out = OutputPdf(members, "process-replay.pdf");
  CQXDataBase::CloseAll();
  const auto load = LoadOfRun(state, 1);
  TimeChildProcesses(state, [&] { return RunChildProcess(QStringLiteral(CLANBOOK_REPLAY), {calls, out}); });
  state.counters["pages"] = PdfPageCount(out);
  state.SetComplexityN(members);
}

// The driver's Su book on the window's paper face (--printer), its layout
// not recorded; with --layout, recorded and written beside the file.
void BM_ProcessDriverSuBook(benchmark::State& state) {
  const QString out = OutputPdf(static_cast<int>(state.range(0)), "process-driver.pdf");
  RunProcessBenchmark(state, {QStringLiteral("su-book"), kGenealogy, out, QStringLiteral("--mode"),
                              QStringLiteral("0"), QStringLiteral("--printer")});
}

void BM_ProcessDriverSuBookLayout(benchmark::State& state) {
  const QString out = OutputPdf(static_cast<int>(state.range(0)), "process-driver-layout.pdf");
  RunProcessBenchmark(state, {QStringLiteral("--layout"), QStringLiteral("su-book"), kGenealogy, out,
                              QStringLiteral("--mode"), QStringLiteral("0"), QStringLiteral("--printer")});
}

// Each pair runs idle (load:0) and with half the cores kept busy by other
// processes (load:N), the same for both sides.
// The print writes its pages on a thread beside the layout: the processor
// time is the whole process's, the time the elapsed one.
BENCHMARK(BM_SuBookCairoReplay)->ArgsProduct({{1000, 10000, 30000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SuBookWindowPrint)->ArgsProduct({{1000, 10000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ProcessWindowPrint)->ArgsProduct({{10000, 30000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessCairoReplay)->ArgsProduct({{10000, 30000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessDriverSuBook)->ArgsProduct({{10000, 30000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ProcessDriverSuBookLayout)->ArgsProduct({{10000, 30000}, IdleAndLoaded()})->ArgNames({"", "load"})
    ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

