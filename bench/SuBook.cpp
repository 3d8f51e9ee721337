// The Su tree book's main layout typeset into a PDF, beside the tree loading
// of the same genealogy. Run with 1k, 10k and 30k members: the time and the
// pages should grow with the members, and peak memory stay far below 1 GB.
#include <map>

#include "BenchSupport.h"
#include "SuBookBench.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/su/SuBookRun.h"
#include "styles/su/SuPdfFrames.h"

namespace {

void BM_SuBookMainLayoutPdf(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/book.pdf");
  for (auto _ : state) {
    SuLayoutSettings s = BookSettings(data);
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    CSuBookRun runs(rx, data);
    const BookRunRecord r = runs.Run(SuRunKind::Continuous, s);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// The reference: loading the same genealogy's tree.
void BM_SuBookTreeLoading(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  SyntheticGenealogyFolder(members);
  for (auto _ : state) {
    CTreeListData data;
    OpenBenchGenealogy(data, members);
    benchmark::DoNotOptimize(data.theMemberMap.size());
  }
  state.SetComplexityN(members);
}

BENCHMARK(BM_SuBookTreeLoading)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SuBookMainLayoutPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SuBookMainLayoutPdfPages)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

