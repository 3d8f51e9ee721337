// The tree document (树形排列格式) of a whole generated genealogy written as
// a .docx, beside the biography composer's own run over the same members:
// the document's cost over the texts it is made of. Beside them the plain
// member list, the five-generation tables and the branch biographies (in
// sentences) of the same genealogy.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "BenchSupport.h"
#include "booktext/BiographyComposer.h"
#include "store/PrintConfig.h"
#include "word/ClanBookDataDocuments.h"
#include "word/DocxDocument.h"
#include "word/DocxWriter.h"
#include "word/BranchBiographies.h"
#include "word/FiveGenerationTables.h"
#include "word/PlainMemberList.h"
#include "word/WordOutputRun.h"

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

// A document filled from its shipped template and saved, as the dialog's
// button writes it.
template <class Document>
void FillTemplateDocument(benchmark::State& state, const QString& templateName) {
  CTreeListData data;
  OpenGenerated(data, static_cast<int>(state.range(0)));
  const QString path = WorkingFolder() + QStringLiteral("/file/bench.docx");
  // The template from the source of its body, as the build makes it.
  QByteArray body;
  if (!templateName.isEmpty()) {
    QFile file(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../res/templates/") + templateName +
                                                                  QStringLiteral(".xml")));
    if (file.open(QIODevice::ReadOnly)) body = file.readAll();
  }
  for (auto _ : state) {
    std::optional<DocxDocument> document =
        templateName.isEmpty() ? DocxDocument() : DocxDocument::FromBodyXml(body);
    if (!document) {
      state.SkipWithError("the built template is missing");
      return;
    }
    DocxWriter writer(*document);
    Document(WordDocumentSource{data, QStringLiteral("大族")}).Fill(writer);
    benchmark::DoNotOptimize(document->Save(path));
  }
  state.counters["peakKiB"] = static_cast<double>(PeakResidentKiB());
}

void BM_PlainMemberListOfTheWholeTree(benchmark::State& state) { FillTemplateDocument<PlainMemberList>(state, {}); }
void BM_FiveGenerationTablesOfTheWholeTree(benchmark::State& state) {
  FillTemplateDocument<FiveGenerationTables>(state, QStringLiteral("temp_su_5"));
}

void BM_BranchBiographiesOfTheWholeTree(benchmark::State& state) {
  FillTemplateDocument<BranchBiographies>(state, QStringLiteral("temp_rel"));
}

BENCHMARK(BM_PlainMemberListOfTheWholeTree)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FiveGenerationTablesOfTheWholeTree)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BranchBiographiesOfTheWholeTree)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BiographyComposerOverTheSameMembers)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TreeDocumentOfTheWholeTree)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunGenealogyBenchmarks<QGuiApplication>(argc, argv); }
