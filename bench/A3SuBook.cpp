// The A3 Su-style book printed into a PDF in both styles from the whole
// synthetic genealogy, beside the Su tree book's main layout of the same
// genealogy in the same run. Run with 1k, 10k and 30k members: the time
// should grow with the members, stay under 5 s for 10k and within 1.5x of
// the Su book, and peak memory far below 1 GB.
//
//   build/bench/clanbook-bench --benchmark_filter='A3SuBook|SuBookMainLayoutPdfPages'
#include "A3SuBench.h"
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/a3su/A3SuBookRun.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuOutputSettings.h"

namespace {

// 打印输出 (连续) with nothing selected; the small-five style after its
// typeset pass (0) or the biography style (1).
void BM_A3SuBookPdf(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  const bool five = state.range(1) == 0;
  CTreeListData data;
  A3SuOutputSettings settings;
  OpenA3SuBench(data, settings, members);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/a3su-book.pdf");
  settings.form.SetChecked(kA3SuBiographyStyle, !five);
  settings.form.SetChecked(kA3SuSmallFiveStyle, five);
  CPrintRX rx;
  rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
  BookRunsKept kept;
  A3SuBookRun runs(rx, data, kept);
  // The small-five style prints with the pages its typeset pass recorded,
  // a command of its own before the print that is timed.
  if (five) kept.Keep(runs.RunCommand(kA3SuTypesetContinuous, settings));
  for (auto _ : state) {
    const A3SuRunResult r = runs.RunCommand(kA3SuPrintContinuous, settings);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// 连续打印排版 of the small-five style: the typeset pass a user waits for
// before the print, its rounds without drawing included.
void BM_A3SuTypesetPdf(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  A3SuOutputSettings settings;
  OpenA3SuBench(data, settings, members);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/a3su-typeset.pdf");
  settings.form.SetChecked(kA3SuBiographyStyle, false);
  settings.form.SetChecked(kA3SuSmallFiveStyle, true);
  CPrintRX rx;
  rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
  A3SuBookRun runs(rx, data);
  for (auto _ : state) {
    const A3SuRunResult r = runs.RunCommand(kA3SuTypesetContinuous, settings);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.SetComplexityN(members);
}

BENCHMARK(BM_A3SuTypesetPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_A3SuBookPdf)
    ->ArgsProduct({{1000, 10000, 30000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

