// The printing-house Su-style book printed into a PDF (连续打印's 打印输出,
// 苏式带资料 with 普通设置's sheet, and the Ou-column styles 欧式分栏 and
// 欧式资料) from the whole synthetic genealogy,
// beside the Su tree book's main layout of the same genealogy in the same
// run. Run with 1k, 10k and 30k members: the time should grow with the
// members, stay under 5 s for 10k and within 1.5x of the Su book, and peak
// memory far below 1 GB.
//
//   build/bench/clanbook-bench --benchmark_filter='House|SuBookMainLayoutPdfPages'
#include "BenchSupport.h"
#include "SuBookBench.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/sujp/SuJiapuBookDrivers.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPresets.h"

namespace {

// One continuous print of the whole genealogy in `style`, 世代紧凑 as asked.
void RunHouseBookPdf(benchmark::State& state, int style, bool compactGeneration) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  data.Config().m_nPrintPdf = 1;
  data.Tree().SelectItem(nullptr);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/house-book.pdf");
  SuJiapuOutputSettings settings;
  settings.tree = &data;
  settings.genealogyName = data.GenealogyName();
  settings.lowestGeneration = data.GetMinGene().toInt();
  settings.highestGeneration = data.GetMaxGene().toInt();
  settings.LoadForm();
  // A fresh form's sheet is a printing house's large one, refused for an A3
  // PDF: the book is timed on 普通设置's sheet, as a user prints it.
  settings.styleChoice = style;
  ApplyBuiltInSuJiapuPreset(settings);
  settings.form.SetText(kSjStartGeneration, QString::number(settings.lowestGeneration));
  settings.form.SetText(kSjEndGeneration, QString::number(settings.highestGeneration));
  settings.form.SetChecked(kSjCompactGeneration, compactGeneration);
  CPrintRX rx;
  rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
  CSuJiapuBookRun runs(rx, data);
  const SuJiapuDrivers drivers = SuJiapuBookDrivers();
  for (auto _ : state) {
    const SuJiapuRunResult r = runs.Run(SuJiapuRunKind::PrintContinuous, settings, drivers);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// style 0: 苏式带资料; 1: 世代紧凑; 2: 苏式普通.
void BM_HouseBookPdf(benchmark::State& state) {
  RunHouseBookPdf(state, state.range(1) == 2 ? kSjStylePlain : kSjStyleData, state.range(1) == 1);
}

// The Ou-column styles: 3 欧式分栏, 4 欧式资料.
void BM_HouseOuBookPdf(benchmark::State& state) {
  RunHouseBookPdf(state, state.range(1) == 4 ? kSjStyleOuData : kSjStyleOuColumns, false);
}

BENCHMARK(BM_HouseBookPdf)
    ->ArgsProduct({{1000, 10000, 30000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_HouseOuBookPdf)
    ->ArgsProduct({{1000, 10000, 30000}, {3, 4}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

