// Printing the lineage chart of a large genealogy: the one-page layout of
// the whole chart onto a device that keeps nothing, beside SQLite reading
// the chart's rows, at 10k, 30k and 100k members (the layout grows with the
// members); and the paged print of 10k members into a PDF file.
#include <QTemporaryDir>
#include <map>

#include "BenchSupport.h"
#include "chart/ChartLoaders.h"
#include "chart/ChartPrint.h"
#include "chart/VerticalTree.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "print/PrintSpooler.h"

namespace {

// Both benchmarks load the chart once, outside the timed loop, so the figures cover the print and
// not the load. Before the loop a spooler is installed that answers the printer choice in code, so
// no run waits for a user. Each iteration then makes a new CPrintRX, whose output factory decides
// where the pages go, and hands it to PrintChart with the same chart, tree and start item. The
// counters are overwritten on each pass, so they show the last print.
const QString kGenealogy = QStringLiteral("大族");

// A printer that draws nothing and keeps nothing.
class NullDevice : public DrawsNothingDevice {
 public:
  bool BeginDocument(const DocumentInfo&) override { return doc_ = true; }
  bool EndDocument() override {
    doc_ = page_ = false;
    return true;
  }
  bool IsDocumentOpen() const override { return doc_; }
  // A page opens only inside an open document; without one this returns false and no page counts
  // as open.
  bool BeginPage(const QSizeF&) override { return page_ = doc_; }
  bool EndPage() override {
    page_ = false;
    return true;
  }
  bool IsPageOpen() const override { return page_; }
  void SetUnits(const DeviceUnits& units) override { units_ = units; }
  DeviceUnits Units() const override { return units_; }
  // Every UTF-16 unit counts as one em wide and a line as one em high, so no font is consulted:
  // three characters at emSize 12 measure 36 by 12.
  QSizeF TextExtent(const FontStyle& font, const QString& text) override {
    return QSizeF(font.emSize * text.size(), font.emSize);
  }

 private:
  bool doc_ = false, page_ = false;
  DeviceUnits units_;
};

struct OpenedChart {
  explicit OpenedChart(int members) {
    // Making the genealogy can itself change the working folder, so the folder is set only
    // afterwards, once the cached connections are closed.
    const QString folder = SyntheticGenealogyFolder(members);
    CQXDataBase::CloseAll();
    SetWorkingFolder(folder);
    tree.m_strGenealogy = kGenealogy;
    tree.Config().m_fWordDiffer2 = 2.25;
    chart.SetMemberTree(&tree);
    LoadLineage(chart, tree, 0, false);
    start = chart.RootItem();
  }
  // Declared before the chart, which is handed its address: members are destroyed in reverse
  // order, so the tree outlives the chart.
  CTreeListData tree;
  CVerticalTree chart;
  TreeItem* start = nullptr;
};

void InstallPrinter() {
  PrintSpooler spooler;
  spooler.choose = [](const QSizeF&) { return std::optional<PrinterChoice>(PrinterChoice{QStringLiteral("bench"), 1, {595, 842}}); };
  spooler.submit = [](const PrintJob&) { return true; };
  SetPrintSpooler(std::move(spooler));
}


void BM_OnePageLayout(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  OpenedChart opened(members);
  InstallPrinter();
  ChartPrintOptions options;
  options.generations = 1000;
  for (auto _ : state) {
    CPrintRX rx;
    rx.SetOutputFactory([](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<NullDevice>(); });
    const ChartPrintResult result = PrintChart(opened.chart, opened.tree, rx, opened.start, options);
    state.counters["boxes"] = static_cast<double>(result.log.boxes.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

void BM_PagedPdf(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  OpenedChart opened(members);
  InstallPrinter();
  ChartPrintOptions options;
  options.generations = 1000;
  options.multiPage = 1;
  // Outlives every CPrintRX of the loop, whose factory holds it by reference; the folder and its
  // PDF are removed after the timing ends.
  QTemporaryDir out;
  for (auto _ : state) {
    CPrintRX rx;
    rx.SetOutputFactory([&out](CPrintRX::OutputKind, const PrinterChoice&) {
      return std::make_unique<PdfDevice>(out.filePath(QStringLiteral("chart.pdf")));
    });
    const ChartPrintResult result = PrintChart(opened.chart, opened.tree, rx, opened.start, options);
    state.counters["pages"] = result.log.pages;
    state.counters["unplaced"] = static_cast<double>(result.unplaced.size());
  }
  // This is the process's high-water mark: after the 100k charts above in the same run, it cannot
  // fall below their peak.
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

BENCHMARK(BM_OnePageLayout)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Complexity(benchmark::oN);
BENCHMARK(BM_PagedPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

