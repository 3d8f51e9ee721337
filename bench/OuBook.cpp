// The classic (普通欧式) and modern (现代版式) Ou-style books printed into a
// PDF from the synthetic genealogy, beside the Su tree book's main layout of
// the same genealogy.
// Run with 1k, 10k and 30k members: the time should grow with the members,
// stay under 5 s for 10k and within 1.5x of the Su book, and peak memory far
// below 1 GB.
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuOutputSettings.h"

namespace {

// The book of `style` (0 普通欧式, 2 现代版式 ...) from the form as the
// dialog of that style opens it.
void RunOuBookPdf(benchmark::State& state, int style) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  data.Config().m_nPrintPdf = 1;
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/ou-book.pdf");
  for (auto _ : state) {
    OuOutputSettings settings;
    settings.tree = &data;
    settings.genealogyName = data.GenealogyName();
    settings.lowestGeneration = data.GetMinGene().toInt();
    settings.highestGeneration = data.GetMaxGene().toInt();
    settings.style = style;
    settings.LoadForm();
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    OuBookRun runs(rx, data);
    const OuRunResult r = runs.PrintBook(settings);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

void BM_OuBookClassicPdf(benchmark::State& state) { RunOuBookPdf(state, 0); }
// Every member below the genealogy's root as a horizontal block.
void BM_OuBookModernPdf(benchmark::State& state) { RunOuBookPdf(state, 2); }

BENCHMARK(BM_OuBookClassicPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OuBookModernPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SuBookMainLayoutPdfPages)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunGenealogyBenchmarks(argc, argv); }
