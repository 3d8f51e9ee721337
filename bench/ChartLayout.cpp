// The lineage chart of a large genealogy: loading the chart from the vtre
// rows and laying it out whole, beside SQLite reading the same rows; a scroll
// step (one repaint of the view from the kept layout); and a 2000 x 1000
// bitmap export. Sizes 10k, 30k and 100k members show that load and layout
// grow with the members.
#include <sqlite3.h>

#include <map>

#include "BenchSupport.h"
#include "chart/ChartImage.h"
#include "chart/ChartLoaders.h"
#include "chart/VerticalTree.h"
#include "store/SyntheticGenealogy.h"

namespace {

const QString kGenealogy = QStringLiteral("大族");

void UseFolder(int members) {
  const QString folder = SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
}

// A chart of the genealogy with `members` members, loaded and opened whole.
struct OpenedChart {
  explicit OpenedChart(int members) {
    UseFolder(members);
    tree.m_strGenealogy = kGenealogy;
    chart.SetMemberTree(&tree);
    LoadLineage(chart, tree, 0, false);
    chart.ExpandAll(chart.RootItem());
  }
  CTreeListData tree;
  CVerticalTree chart;
};

// The reference: the sqlite3 shell's work for the loader's rows, every
// column read as text.
void BM_SqliteReadsTheChartRows(benchmark::State& state) {
  SqliteReadsEveryColumn(state, {"select * from vtre where bname='大族' order by gene, listnum, id"});
}

void BM_LoadAndLayOutTheChart(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  UseFolder(members);
  CTreeListData tree;
  tree.m_strGenealogy = kGenealogy;
  for (auto _ : state) {
    CVerticalTree chart;
    chart.SetMemberTree(&tree);
    LoadLineage(chart, tree, 0, false);
    chart.ExpandAll(chart.RootItem());
    const ChartLayout& layout = chart.Layout(QSize(2000, 1000));
    state.counters["boxes"] = static_cast<double>(layout.boxes.size());
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
  state.SetComplexityN(members);
}

// The load alone, to tell its share from the layout's.
void BM_LoadTheChart(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  UseFolder(members);
  CTreeListData tree;
  tree.m_strGenealogy = kGenealogy;
  for (auto _ : state) {
    CVerticalTree chart;
    LoadLineage(chart, tree, 0, false);
    benchmark::DoNotOptimize(chart.RecordCount());
  }
}

// One step of the scroll bar: the view repainted with new offsets.
void BM_ScrollStep(benchmark::State& state) {
  OpenedChart opened(100000);
  CVerticalTree& chart = opened.chart;
  const QSize view(1000, 700);
  const ChartLayout& layout = chart.Layout(chart.ViewSize(view));
  chart.Scroll().Update(layout.maxX, layout.maxY, view);
  int pos = 0;
  for (auto _ : state) {
    chart.Scroll().horizontal.pos = (pos += 40);
    benchmark::DoNotOptimize(RenderChart(chart, view));
  }
  state.counters["layouts"] = chart.layoutCount();
}

void BM_BitmapExport(benchmark::State& state) {
  OpenedChart opened(10000);
  CVerticalTree& chart = opened.chart;
  ChartSettings settings;
  settings.canvasWidth = 2000;
  settings.canvasHeight = 1000;
  for (auto _ : state) {
    chart.ApplyExpandSettings(settings);
    benchmark::DoNotOptimize(ExportChartBitmap(chart));
  }
}

BENCHMARK(BM_SqliteReadsTheChartRows)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadAndLayOutTheChart)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadTheChart)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BitmapExport)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

