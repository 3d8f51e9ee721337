// The A3 Ou-style book printed into a PDF in 普通欧式 and 世代版式 from the
// whole synthetic genealogy, beside the Su tree book's main layout of the
// same genealogy in the same run. Run with 1k, 10k and 30k members: the time
// should grow with the members, stay under 5 s for 10k and within 1.5x of
// the Su book, and peak memory far below 1 GB.
//
//   build/bench/clanbook-bench --benchmark_filter='A3OuBook|SuBookMainLayoutPdfPages'
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/a3ou/A3OuBookRun.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPresets.h"

namespace {

// 打印输出 of 连续打印 with nothing selected and the built-in 普通设置, the
// generation range the whole genealogy's.
void PrintA3OuBook(benchmark::State& state, int style) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  data.Config().m_nPrintPdf = 1;
  data.Tree().SelectItem(nullptr);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/a3ou-book.pdf");
  for (auto _ : state) {
    A3OuOutputSettings settings;
    settings.tree = &data;
    settings.genealogyName = data.GenealogyName();
    settings.style = style;
    settings.lowestGeneration = data.GetMinGene().toInt();
    settings.highestGeneration = data.GetMaxGene().toInt();
    settings.LoadForm();
    ApplyBuiltInA3OuPreset(settings);
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    A3OuBookRun runs(rx, data);
    const BookRunRecord r = runs.PrintBook(settings);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

void BM_A3OuBookNormalPdf(benchmark::State& state) { PrintA3OuBook(state, 0); }
void BM_A3OuBookGenerationPdf(benchmark::State& state) { PrintA3OuBook(state, 2); }

BENCHMARK(BM_A3OuBookNormalPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_A3OuBookGenerationPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

