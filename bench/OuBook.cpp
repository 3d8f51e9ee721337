// The Ou-style books printed into a PDF from the synthetic genealogy, each
// beside the Su tree book's main layout of the same genealogy: the classic
// book (普通欧式), the generation book (世代版式, its generations running on
// from page to page), the family book (家族版式), the modern book (现代版式),
// the table book (表格版式) and the register book (横排齿录排版). Run with
// 1k, 10k and 30k members: the time should grow with the members, stay
// under 5 s for 10k and within 1.5x of the Su book, and peak memory far
// below 1 GB.
//
//   build/bench/clanbook-bench --benchmark_filter='OuBook|SuBookMainLayoutPdfPages'
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuOutputSettings.h"

namespace {

// The book of one style printed from the whole genealogy (nothing
// selected), into a PDF of its own.
void RunOuBookPdf(benchmark::State& state, int style, const QString& fileName) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  data.Config().m_nPrintPdf = 1;
  const QString pdf = SyntheticGenealogyFolder(members) + u'/' + fileName;
  for (auto _ : state) {
    OuOutputSettings settings;
    settings.tree = &data;
    settings.style = style;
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

void BM_OuBookClassicPdf(benchmark::State& state) { RunOuBookPdf(state, 0, QStringLiteral("ou-book.pdf")); }
// 世代版式: the generations run on from page to page.
void BM_OuBookGenerationPdf(benchmark::State& state) {
  RunOuBookPdf(state, 7, QStringLiteral("ou-generation-book.pdf"));
}
// 家族版式: the member tree depth first, a block each.
void BM_OuBookFamilyPdf(benchmark::State& state) { RunOuBookPdf(state, 6, QStringLiteral("ou-family-book.pdf")); }
// 现代版式: every member below the genealogy's root as a horizontal block.
void BM_OuBookModernPdf(benchmark::State& state) { RunOuBookPdf(state, 2, QStringLiteral("ou-modern-book.pdf")); }
// 表格版式: the member tree in order, a table row each.
void BM_OuBookTablePdf(benchmark::State& state) { RunOuBookPdf(state, 3, QStringLiteral("ou-table.pdf")); }
// 横排齿录排版: generation by generation, a row for each member and spouse.
void BM_OuBookRegisterPdf(benchmark::State& state) { RunOuBookPdf(state, 11, QStringLiteral("ou-register.pdf")); }
// 齿录页码排版: laid out without drawing until its children's links name the
// pages they lead to, then printed.
void BM_OuBookLinkPassPdf(benchmark::State& state) { RunOuBookPdf(state, 9, QStringLiteral("ou-link-pass.pdf")); }

BENCHMARK(BM_OuBookClassicPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OuBookGenerationPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OuBookFamilyPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OuBookModernPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OuBookTablePdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OuBookRegisterPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OuBookLinkPassPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

