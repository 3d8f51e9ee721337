// The Su tree book's main layout typeset into a PDF, beside the tree loading
// of the same genealogy. Run with 1k, 10k and 30k members: the time and the
// pages should grow with the members, and peak memory stay far below 1 GB.
#include <map>

#include "BenchSupport.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/su/SuBookRun.h"
#include "styles/su/SuPdfFrames.h"

namespace {

void Open(CTreeListData& data, int members) {
  CQXDataBase::CloseAll();
  SetWorkingFolder(SyntheticGenealogyFolder(members));
  data.m_strGenealogy = QStringLiteral("大族");
  data.OpenGenealogy();
}

SuLayoutSettings BookSettings(const CTreeListData& data) {
  SuLayoutSettings s;
  SuColumnGeometry& g = s.geometry;
  g.top = 100, g.hight = 790, g.left = 40, g.right = 50, g.width = 480;
  g.brotherDiffer = 40, g.textDiffer = 13, g.textCount = 11, g.textHight = 12, g.nameDiffer = 20;
  g.textWidth = 50, g.textWidth2 = 60, g.textPos = 3, g.printPdf = true;
  s.layoutChoice = 0;
  s.topTextFontSize = 45;
  s.runStartGeneration = data.GetMinGene().toInt();
  s.runEndGeneration = data.GetMaxGene().toInt();
  return s;
}

void BM_SuBookMainLayoutPdf(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  Open(data, members);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/book.pdf");
  for (auto _ : state) {
    SuLayoutSettings s = BookSettings(data);
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    CSuBookRun runs(rx, data);
    const SuRunResult r = runs.Run(SuRunKind::Continuous, s);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// The furniture of an A4 page of that book.
SuFrameValues PageValues(const SuLayoutSettings& s) {
  SuFrameValues v;
  const SuColumnGeometry& g = s.geometry;
  v.left = g.left, v.right = g.right, v.top = g.top, v.hight = g.hight, v.width = g.width;
  v.fishTailY = 260, v.hallNameY = 600, v.addressY = 110, v.bookNameOffset = 10;
  v.charsPerColumn = g.textCount, v.columnStep = g.textDiffer, v.topTextGlyph = s.topTextFontSize;
  v.addressGlyph = 50, v.geneWidth = 2, v.geneFontWidth = 45, v.bookNameGlyph = 90;
  v.volumeGlyph = 50, v.dateGlyph = 50, v.hallGlyph = 70, v.doubleFish = true, v.pdf = true;
  v.bookTitle = QStringLiteral("大族宗谱"), v.volume = QStringLiteral("卷一"), v.hallName = QStringLiteral("颍川堂");
  v.address = QStringLiteral("福建莆田"), v.frontDate = v.backDate = QStringLiteral("甲子年续修");
  v.firstGeneration = s.runStartGeneration;
  return v;
}

// The same run with every page's PDF body drawn.
void BM_SuBookMainLayoutPdfPages(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  Open(data, members);
  const QString pdf = SyntheticGenealogyFolder(members) + QStringLiteral("/book-pages.pdf");
  for (auto _ : state) {
    SuLayoutSettings s = BookSettings(data);
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    CSuBookRun runs(rx, data);
    SuRunHooks hooks;
    hooks.renderPage = SuPdfPageRenderer(PageValues(s), data);
    const SuRunResult r = runs.Run(SuRunKind::Continuous, s, hooks);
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
    Open(data, members);
    benchmark::DoNotOptimize(data.theMemberMap.size());
  }
  state.SetComplexityN(members);
}

BENCHMARK(BM_SuBookTreeLoading)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SuBookMainLayoutPdf)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SuBookMainLayoutPdfPages)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunGenealogyBenchmarks(argc, argv); }
