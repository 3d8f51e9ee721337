// 打印页码 of the page-number output into a PDF: every member of the
// synthetic genealogy entered in the page map at its place in the tree (as
// after a book's layout), the index laid out in rows and written with its
// frames, beside the Su tree book's main layout of the same genealogy in
// the same run. For 10k members the index should stay under 3 s.
//
//   build/bench/clanbook-bench --benchmark_filter='PageIndex|SuBookMainLayoutPdfPages'
#include <functional>

#include "BenchSupport.h"
#include "SuBookBench.h"
#include "booktext/PageMaps.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/PageIndexRun.h"
#include "pageindex/PageIndexSettings.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"

namespace {

void NumberTheTree(CTreeListData& data, BookPageRecords& records) {
  CPageMaps maps(records, data);
  int place = 0;
  std::function<void(const TreeItem*)> walk = [&](const TreeItem* item) {
    for (; item; item = item->nextSibling) {
      if (item->memberId >= 0) maps.RecordMemberPage(data.GetItemMemberName(item->text), ++place);
      walk(item->firstChild);
    }
  };
  walk(data.Tree().GetRootItem());
}

void BM_PageIndexPdf(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  data.Config().m_nPrintPdf = 1;
  BookPageRecords records;
  NumberTheTree(data, records);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/page-index.pdf");
  for (auto _ : state) {
    PageIndexSettings settings;
    settings.tree = &data;
    settings.genealogyName = data.GenealogyName();
    settings.LoadForm();
    settings.SetPaper(0);
    ApplyBuiltInPageIndexPreset(settings);
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    // The map is printed, not emptied: every iteration prints the same.
    BookPageRecords kept = records;
    PageIndexRun run(rx, data, kept);
    const PageIndexRunResult r = run.PrintNumbers(settings);
    state.counters["pages"] = static_cast<double>(r.frames.size());
    state.counters["entries"] = static_cast<double>(r.rows.entries.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

BENCHMARK(BM_PageIndexPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

