#include "styles/a3ou/A3OuBookRun.h"

#include "booktext/PageMaps.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuDrivers.h"
#include "styles/a3ou/A3OuOutputSettings.h"

namespace {

const char16_t kA3OuNothingToPrint[] = u"没有可打印的族人！";
// The A3 sheet: a spread of two book pages, 1190 x 842 points.
constexpr int kA3OuPaper = 1;

A3OuDriverPolicy PolicyOf(const A3OuOutputSettings& s) {
  if (s.branchMode == 1 && s.layout.columnStyle) return A3OuColumnPolicy();
  switch (s.style) {
    case 1: return A3OuFamilyPolicy();
    case 2: return A3OuGenerationPolicy();
    default: return A3OuNormalPolicy();
  }
}

}  // namespace

bool A3OuBookRun::OpenSurface() {
  refusal_.clear();
  rx_.paperIndex = kA3OuPaper;
  return OpenBookPrintSurface(rx_, tree_, printerOpen, &refusal_);
}

A3OuRunResult A3OuBookRun::Run(A3OuOutputSettings& settings, bool branch) {
  refusal_.clear();
  if (!settings.PrepareRun(branch, [this] { return OpenSurface(); })) {
    A3OuRunResult refused;
    refused.message = refusal_;
    return refused;
  }
  return RunPrepared(settings);
}

A3OuRunResult A3OuBookRun::RunPrepared(A3OuOutputSettings& s) {
  A3OuRunResult result;
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  const PrintConfig config = tree_.Config();
  const A3OuLayoutValues& v = s.layout;
  rx_.paperIndex = kA3OuPaper;
  // The surface's face, spacing and name size are set before any block.
  ConfigureBookSurface(rx_, config, v.fontFace, v.memberSpacing, v.nameTextSize);

  const bool columnStyle = s.branchMode == 1 && v.columnStyle;
  CPageMaps maps(pageRecords, tree_);
  maps.ClearGenerationPages();  // the run hands the index its own pages at its end
  // The column style of a branch print keeps the page maps it adds to.
  if (!columnStyle) {
    pageRecords = BookPageRecords{};
    maps.DeletePageTable();
    maps.ResetIndexNumber();
  }

  // A PDF file is one document; a printer gets one or a job a side.
  A3OuPageRun run(rx_, tree_, s, config, pdf || BookSingleDocument(config));
  run.pageStarted = pageStarted;
  run.recordPage = [&maps](const QString& member, int page) { maps.RecordMemberPage(member, page); };
  const A3OuDriverPolicy policy = PolicyOf(s);
  if (policy.collects) CollectA3OuMembers(run, columnStyle);
  const bool opened = RunA3OuDriver(run, policy);
  if (!opened) {
    // Nothing to print: no empty file, no empty job, no success.
    rx_.DiscardOutput();
    printerOpen = false;
    result.message = QString::fromUtf16(kA3OuNothingToPrint);
    ShowMessage(result.message, AppTitle());
    return result;
  }
  // Whatever ended the run, the document is closed whole.
  run.Close();
  CPageMaps(tree_.thePageRecords, tree_)
      .TakeRunPages(pageRecords, columnStyle ? QStringLiteral("a3ou-columns") : QStringLiteral("a3ou%1").arg(s.style));
  const bool written = !pdf || rx_.EndPdfDocument() >= 0;
  result.pages = run.sequence.pages;
  result.frames = run.frameLog;
  result.printed = written && !run.sequence.aborted;
  result.message = ShowBookRunEnd(run.sequence.abortMessage, result.printed && pdf, showStatus);
  return result;
}
