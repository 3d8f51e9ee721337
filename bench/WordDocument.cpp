// The tree document (树形排列格式) of a whole generated genealogy written as
// a .docx, beside the biography composer's own run over the same members:
// the document's cost over the texts it is made of. Beside them the plain
// member list, the five-generation tables and the branch biographies (in
// sentences) of the same genealogy.
#include <QBuffer>
#include <QDir>
#include <QImage>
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
#include "store/SqlValue.h"
#include "word/PrintInfoForm.h"
#include "word/PrintOutputForm.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "platform/NumberParse.h"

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
    QFile file(QStringLiteral(CLANBOOK_TEMPLATE_SOURCES "/") + templateName + QStringLiteral(".xml"));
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

// Every output as its dialog's button writes it, with the dialog's
// default settings, from the shipped templates: the user's path, the
// document read from its template and saved. Run each in a process of its
// own (--benchmark_filter) for its peak: the counter is the process's.
// The generated portraits are filler bytes that no reader takes for a
// picture, and the outputs leave such bytes out: here they become real
// pictures (a small JPEG, as a scanned portrait is small), so the documents
// embed them.
void StoreRealPortraits() {
  QImage image(96, 128, QImage::Format_RGB32);
  image.fill(QColor(120, 90, 60));
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  CQXDataBase db;
  if (db.Connection())
    db.ExecSQL("update listinfo set fzip=? where bname=? and filename='default.jpg'",
               {SqlValue::FromBlob(jpeg), QStringLiteral("大族")});
}

// False when no template could be made.
bool PrepareWordFolder() {
  StoreRealPortraits();
  QDir().mkpath(WorkingFolder() + QStringLiteral("/res"));
  QDir().mkpath(WorkingFolder() + QStringLiteral("/file"));
  WriteNewFolderPrintKeys();
  const QDir sources(QStringLiteral(CLANBOOK_TEMPLATE_SOURCES));
  int made = 0;
  for (const QString& name : sources.entryList({QStringLiteral("temp*.xml")}, QDir::Files)) {
    QFile file(sources.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (const std::optional<DocxDocument> document = DocxDocument::FromBodyXml(file.readAll()))
      made += document->Save(WorkingFolder() + QStringLiteral("/res/") + QFileInfo(name).completeBaseName() +
                             QStringLiteral(".docx"));
  }
  return made > 0;
}

// mode: a mode of 统谱家谱打印输出 (1 plain, 2 rar, 3 wife, 4 su3, 5 su5, 7
// gene, 8 rel), or -1 / -2 for 家谱资料打印's tree and generations.
void WordOutputOfTheWholeTree(benchmark::State& state, int mode) {
  CTreeListData data;
  OpenGenerated(data, static_cast<int>(state.range(0)));
  if (!PrepareWordFolder()) {
    state.SkipWithError("no Word template could be made from " CLANBOOK_TEMPLATE_SOURCES);
    return;
  }
  qint64 bytes = 0;
  for (auto _ : state) {
    QString written;
    if (mode > 0) {
      PrintOutputForm form(data, mode, QString());
      form.Load();
      written = form.Output();
    } else {
      PrintInfoForm form(data, data.GenealogyName(), mode == -1 ? 2 : 1, WToI(data.GetMinGene()),
                         WToI(data.GetMaxGene()));
      form.Load();
      written = form.Output();
    }
    if (written.isEmpty()) {
      state.SkipWithError("nothing written");
      return;
    }
    bytes = QFileInfo(written).size();
  }
  state.counters["peakKiB"] = static_cast<double>(PeakResidentKiB());
  state.counters["fileKiB"] = static_cast<double>(bytes) / 1024.0;
  state.counters["members"] = static_cast<double>(state.range(0));
}

BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, plain, 1)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, rar, 2)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, wife, 3)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, su3, 4)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, su5, 5)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, gene, 7)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, rel, 8)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, tree, -1)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(WordOutputOfTheWholeTree, generations, -2)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK(BM_PlainMemberListOfTheWholeTree)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FiveGenerationTablesOfTheWholeTree)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BranchBiographiesOfTheWholeTree)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BiographyComposerOverTheSameMembers)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TreeDocumentOfTheWholeTree)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

