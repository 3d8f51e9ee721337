// The tree document (树形排列格式) of a whole generated genealogy written as
// a .docx, beside the biography composer's own run over the same members:
// the document's cost over the texts it is made of.
#include <QGuiApplication>

#include "BenchSupport.h"
#include "booktext/BiographyComposer.h"
#include "store/PrintConfig.h"
#include "word/ClanBookDataDocuments.h"
#include "word/DocxDocument.h"
#include "word/DocxWriter.h"

namespace {

// The generated genealogy opened whole, nothing selected.
void OpenGenerated(CTreeListData& data, int members) {
  const QString folder = SyntheticGenealogyFolder(members);
  CQXDataBase::CloseAll();
  SetWorkingFolder(folder);
  data.m_strGenealogy = QStringLiteral("大族");
  data.OpenGenealogy();
  data.Tree().SelectItem(nullptr);
}

void BM_TreeDocumentOfTheWholeTree(benchmark::State& state) {
  CTreeListData data;
  OpenGenerated(data, static_cast<int>(state.range(0)));
  ClanBookDataDocuments documents(data, QStringLiteral("大族"));
  const QString path = WorkingFolder() + QStringLiteral("/file/bench.docx");
  for (auto _ : state) {
    DocxDocument document;
    DocxWriter writer(document);
    documents.FillByTree(writer, {});
    benchmark::DoNotOptimize(document.Save(path));
  }
  state.counters["peakKiB"] = static_cast<double>(PeakResidentKiB());
  state.SetComplexityN(state.range(0));
}

// The reference: every member's biography, in tree order, as the document
// composes them, and nothing else.
void BM_BiographyComposerOverTheSameMembers(benchmark::State& state) {
  CTreeListData data;
  OpenGenerated(data, static_cast<int>(state.range(0)));
  PrintConfig config = data.Config();
  config.m_nPrintName = 0;
  const TreeItem* top = data.Tree().GetRootItem();
  BiographyOptions options{false, false, false, false};
  for (auto _ : state) {
    qsizetype characters = 0;
    for (const TreeItem* item = top; item; item = TreeModel::NextBelow(item, top))
      characters += ComposeMemberBiographyText(data, config, data.GetItemMemberName(item->text), options).size();
    benchmark::DoNotOptimize(characters);
  }
}

BENCHMARK(BM_BiographyComposerOverTheSameMembers)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TreeDocumentOfTheWholeTree)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunGenealogyBenchmarks<QGuiApplication>(argc, argv); }
