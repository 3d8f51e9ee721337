#include "styles/a3ou/A3OuBookRun.h"

#include "booktext/PageMaps.h"
#include "pages/BookRun.h"
#include "pages/BookRunSurface.h"
#include "pages/GenerationBlocks.h"
#include "pages/BookSurface.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/a3ou/A3OuDrivers.h"
#include "styles/a3ou/A3OuOutputSettings.h"

namespace {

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

bool A3OuBookRun::PlacesAnyone(const A3OuOutputSettings& s, bool branch) const {
  // The values as the form holds them now: the run takes them from it once
  // the surface is open.
  const A3OuLayoutValues v = A3OuLayoutFromForm(s.form, s.SurfaceDpi());
  // 家族版式 walks the member tree from the selection; the others walk
  // their members' generations.
  if (s.style == 1 && !(branch && v.columnStyle)) return TreeWalkReachesMember(tree_);
  if (branch) {
    const SuRunScope scope = SuBranchScope(tree_, v.currentNode);
    return SuGenerationsPlaceAnyone(tree_, scope, scope.startGeneration, v.lastGeneration);
  }
  return SuGenerationsPlaceAnyone(tree_, SuContinuousScope(tree_, v.firstGeneration, false), v.firstGeneration,
                                  v.lastGeneration);
}

bool A3OuBookRun::OpenSurface(const A3OuOutputSettings& settings, bool branch) {
  // Who is printed is known before a printer is asked for.
  if (!PlacesAnyone(settings, branch)) return RefuseEmptyBookRun(), false;
  rx_.paperIndex = kA3OuPaper;
  return BookRun(rx_, tree_, printerOpen).OpenSurface();
}

BookRunRecord A3OuBookRun::Run(A3OuOutputSettings& settings, bool branch) {
  return BookRun(rx_, tree_, printerOpen)
      .Run<BookRunRecord>(
          [&](const auto& openSurface) {
            return settings.PrepareRun(branch, [&] {
              if (!PlacesAnyone(settings, branch)) return RefuseEmptyBookRun(), false;
              rx_.paperIndex = kA3OuPaper;
              return openSurface();
            });
          },
          [&] { return RunPrepared(settings); });
}

BookRunRecord A3OuBookRun::RunPrepared(A3OuOutputSettings& s) {
  BookRunRecord result;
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
  BookRunEnding ending;
  ending.pdf = pdf;
  ending.showStatus = showStatus;
  ending.closeDocument = [&] {
    run.Close();
    return !pdf || rx_.EndPdfDocument() >= 0;
  };
  ending.handOnPages = [&] {
    result.pageRecords = earlier_.WithRunPages(
        pageRecords, columnStyle ? QStringLiteral("a3ou-columns") : QStringLiteral("a3ou%1").arg(s.style), tree_);
  };
  BookRun(rx_, tree_, printerOpen).Finish(opened, run.sequence, ending, result);
  if (opened) result.frames = run.frameLog;
  return result;
}
