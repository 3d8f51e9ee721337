#pragma once
// The Su tree book's main layout as the book benchmarks run it: the
// synthetic genealogy opened, an A4 form, and the run with every page's PDF
// body drawn (the reference the other books' benchmarks run beside).
#include "BenchSupport.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "store/SyntheticGenealogy.h"
#include "styles/su/SuBookRun.h"
#include "styles/su/SuPdfFrames.h"

inline void OpenBenchGenealogy(CTreeListData& data, int members) {
  CQXDataBase::CloseAll();
  SetWorkingFolder(SyntheticGenealogyFolder(members));
  data.m_strGenealogy = QStringLiteral("大族");
  data.OpenGenealogy();
}

inline SuLayoutSettings BookSettings(const CTreeListData& data) {
  SuLayoutSettings s;
  SuColumnGeometry& g = s.geometry;
  g.page.topMargin = 100, g.page.frameBottom = 790, g.page.frontMargin = 40, g.page.backMargin = 50,
  g.page.frameWidth = 480;
  g.brotherDiffer = 40, g.textDiffer = 13, g.textCount = 11, g.textHight = 12, g.nameDiffer = 20;
  g.textWidth = 50, g.textWidth2 = 60, g.textPos = 3, g.printPdf = true;
  s.layoutChoice = 0;
  s.topTextFontSize = 45;
  s.runStartGeneration = data.GetMinGene().toInt();
  s.runEndGeneration = data.GetMaxGene().toInt();
  return s;
}

// The furniture of an A4 page of that book.
inline SuFrameValues PageValues(const SuLayoutSettings& s) {
  SuFrameValues v;
  const SuColumnGeometry& g = s.geometry;
  v.geometry = g.page;
  v.fishTailY = 260, v.hallNameY = 600, v.addressY = 110, v.bookNameOffset = 10;
  v.charsPerColumn = g.textCount, v.columnStep = g.textDiffer, v.topTextGlyph = s.topTextFontSize;
  v.addressGlyph = 50, v.geneWidth = 2, v.geneFontWidth = 45, v.bookNameGlyph = 90;
  v.volumeGlyph = 50, v.dateGlyph = 50, v.hallGlyph = 70, v.doubleFish = true, v.pdf = true;
  v.bookTitle = QStringLiteral("大族宗谱"), v.volume = QStringLiteral("卷一"), v.hallName = QStringLiteral("颍川堂");
  v.address = QStringLiteral("福建莆田"), v.frontDate = v.backDate = QStringLiteral("甲子年续修");
  v.firstGeneration = s.runStartGeneration;
  return v;
}

// The Su book's continuous print of the synthetic genealogy into `file` in
// its folder, every page's PDF body drawn; with `layoutPass` its layout pass
// (连续打印排版) runs first, as a print after typesetting does.
inline void RunSuBookPdf(benchmark::State& state, const QString& file, bool layoutPass) {
  const int members = static_cast<int>(state.range(0));
  CTreeListData data;
  OpenBenchGenealogy(data, members);
  const QString pdf = SyntheticGenealogyFolder(members) + u'/' + file;
  for (auto _ : state) {
    SuLayoutSettings s = BookSettings(data);
    CPrintRX rx;
    rx.SetOutputFactory([pdf](CPrintRX::OutputKind, const PrinterChoice&) { return std::make_unique<PdfDevice>(pdf); });
    CSuBookRun runs(rx, data);
    SuRunHooks hooks;
    hooks.renderPage = SuPdfPageRenderer(PageValues(s), data);
    if (layoutPass) runs.Run(SuRunKind::LayoutContinuous, s, hooks);
    const BookRunRecord r = runs.Run(SuRunKind::Continuous, s, hooks);
    state.counters["pages"] = static_cast<double>(r.pages.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// The reference of the book benchmarks: the continuous print alone.
inline void BM_SuBookMainLayoutPdfPages(benchmark::State& state) {
  RunSuBookPdf(state, QStringLiteral("book-pages.pdf"), false);
}

