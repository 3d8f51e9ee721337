// The lineage style (世系苏式) of the A3 Su-style book: the whole synthetic
// genealogy typeset, then printed into a PDF with the page records on,
// beside the Su tree book's main layout (its layout pass and print) of the
// same genealogy in the same run. The print should stay under 5 s and 1 GB
// for 10k members and within 1.5x of the Su book.
#include "A3SuBench.h"
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "booktext/PrintSetMap.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/a3su/A3SuBookRun.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuOutputSettings.h"

namespace {

// 连续打印排版 then 打印输出 (连续), nothing selected, both timed.
void BM_A3SuLineageTypesetAndPrint(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  A3SuOutputSettings settings;
  OpenA3SuBench(data, settings, members);
  data.Config().m_nPrintPage = 1;
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/a3su-lineage.pdf");
  settings.form.SetChecked(kA3SuBiographyStyle, false);
  settings.form.SetChecked(kA3SuSmallFiveStyle, true);
  settings.form.SetChecked(kA3SuLineageStyle, true);
  CPrintRX rx;
  rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
  BookRunsKept kept;
  A3SuBookRun runs(rx, data, kept);
  for (auto _ : state) {
    kept.Keep(runs.RunCommand(kA3SuTypesetContinuous, settings));
    const A3SuRunResult r = runs.RunCommand(kA3SuPrintContinuous, settings);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  size_t records = 0;
  for (const auto& entry : thePrintSetMap) records += entry.second.size();
  state.counters["records"] = static_cast<double>(records);
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// The reference: the Su book's layout pass (连续打印排版) and then its print,
// every page's PDF body drawn.
void BM_SuBookLayoutPassAndPrint(benchmark::State& state) {
  RunSuBookPdf(state, QStringLiteral("book-pass.pdf"), true);
}

BENCHMARK(BM_SuBookLayoutPassAndPrint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_A3SuLineageTypesetAndPrint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

