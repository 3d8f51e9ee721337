// The Gua-style book printed into a PDF from the top member of the
// synthetic genealogy, beside the Su tree book's main layout of the same
// genealogy in the same run. Run with 1k, 10k and 30k members: the time
// should grow with the members, stay under 5 s for 10k and within 1.5x of
// the Su book, and peak memory far below 1 GB.
//
//   build/bench/clanbook-bench --benchmark_filter='GuaBook|SuBookMainLayoutPdfPages'
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/gua/GuaBookRun.h"
#include "styles/gua/GuaOutputSettings.h"
#include "styles/gua/GuaPresets.h"

namespace {

// 打印家谱 with the genealogy's own item selected (the book starts at its
// first top-level member) and the built-in 普通设置.
void BM_GuaBookPdf(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  data.Config().m_nPrintPdf = 1;
  data.Tree().SelectItem(data.Tree().GetRootItem());
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/gua-book.pdf");
  for (auto _ : state) {
    GuaOutputSettings settings;
    settings.tree = &data;
    settings.genealogyName = data.GenealogyName();
    settings.lowestGeneration = data.GetMinGene().toInt();
    settings.highestGeneration = data.GetMaxGene().toInt();
    settings.LoadForm();
    ApplyBuiltInGuaPreset(settings);
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    GuaBookRun runs(rx, data);
    const GuaRunResult r = runs.PrintBook(settings);
    state.counters["pages"] = static_cast<double>(r.pages.size());
    state.counters["members"] = static_cast<double>(r.texts.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

BENCHMARK(BM_GuaBookPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

