#include "styles/ou/OuBookRun.h"

#include <set>

#include "booktext/PageMaps.h"
#include "pages/BookRun.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuClassicDriver.h"
#include "oucolumns/OuColumnContext.h"
#include "styles/ou/OuColumnDriver.h"
#include "styles/ou/OuFamilyDriver.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuLayoutFromForm.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuTableFrames.h"
#include "styles/ou/OuTreeLayouts.h"
#include "styles/ou/OuTableDriver.h"
#include "pages/GenerationBlocks.h"

namespace {

// The classic page's drivers: 客户家谱's branch print has its own, the
// picture frames are chosen by the caller (no menu command does).
bool PrintClassicLayout(OuClassicDriver& driver, const OuOutputSettings& s, bool pictureFrames,
                        const PrintRecordMap& map, int first) {
  const int last = s.layout.endGeneration;
  if (pictureFrames) return driver.PrintPictureFrame(map, first, last);
  if (s.branchMode == 1 && s.style == 8) return driver.PrintCustomer(map, first, last);
  return driver.PrintClassic(map, first, last);
}

}  // namespace

bool OuBookRun::PlacesAnyone(const OuOutputSettings& s, bool branch) const {
  // The values as the form holds them now: the run takes them from it once
  // the surface is open.
  const OuLayoutValues v = OuLayoutFromForm(s.form, s.SurfaceDpi());
  // The tree layouts, the plain tables and 家族版式 walk the member tree
  // from the selection and say themselves when they placed nobody.
  const bool registerStyle = s.style >= 11 && s.style <= 13;
  if (v.modernLayout || v.familyLayout) return true;
  if (OuPrintsTables(s) ? !registerStyle : v.lineageLayout) return true;
  const SuRunScope scope =
      branch ? SuBranchScope(tree_, v.currentNode) : SuContinuousScope(tree_, v.startGeneration, false);
  return SuGenerationsPlaceAnyone(tree_, scope, scope.startGeneration, v.endGeneration);
}

bool OuBookRun::OpenSurface(const OuOutputSettings& s, bool branch) {
  // Who is printed is known before a printer is asked for.
  if (!PlacesAnyone(s, branch)) return RefuseEmptyBookRun(), false;
  return BookRun(rx_, tree_, printerOpen).OpenSurface();
}

OuRunResult OuBookRun::Run(OuOutputSettings& s, bool branch) {
  return BookRun(rx_, tree_, printerOpen)
      .Run<OuRunResult>(
          [&](const auto& openSurface) {
            return s.PrepareRun(branch, [&] { return PlacesAnyone(s, branch) ? openSurface() : (RefuseEmptyBookRun(), false); });
          },
          [&] { return RunPrepared(s); });
}

OuRunResult OuBookRun::RunPrepared(OuOutputSettings& s) {
  OuRunResult result;
  const bool branch = s.branchMode == 1;
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  // The style's page-number switch holds for this run only.
  PrintConfig config = tree_.Config();
  OuApplyStylePageSwitch(s.style, config);
  const OuLayoutValues& v = s.layout;
  ConfigureBookSurface(rx_, config, v.fontFace, v.memberSpacing, v.nameFontSize);

  // A run records its own pages; only the styles that print from the pages
  // of the run before them (10 after 9, 12 after 11) keep those.
  if (s.style != 10 && s.style != 12) pageRecords = BookPageRecords{};
  // The classic styles number no pages of their own: the page table and
  // the index numbering start afresh.
  CPageMaps maps(pageRecords, tree_);
  // The run's generation pages go on to the open genealogy's (the page
  // index's) after it; those of the run before are there already.
  maps.ClearGenerationPages();
  maps.DeletePageTable();
  maps.ResetIndexNumber();
  // Style 9 records each member's first page afresh for the register after it.
  if (s.style == 9 || s.style == 11) maps.ClearFirstPages();

  OuPageRun run(rx_, tree_, v, config);
  run.pageStarted = pageStarted;
  run.style = s.style;
  // The framed table pages of the horizontal register styles get the
  // register frame.
  run.decorations.tableFrame = OuTableFrameOfStyle(s.style);
  run.StartRun();
  OuColumnContext columns(rx_, run.values, tree_, run.config, run.columnState);
  columns.style = s.style;
  columns.minGeneration = s.lowestGeneration;
  columns.genealogyName = s.genealogyName;
  columns.pages = &pageRecords;
  SuRunScope scope = branch ? SuBranchScope(tree_, v.currentNode) : SuContinuousScope(tree_, v.startGeneration, false);
  OuBiographies biographies(tree_, run.config, run.values, s.style, &pageRecords);
  // A register pass (9, 11) sets the children's page links its register
  // will print before it knows their pages, so that both lay out alike.
  std::set<QString> placedByPass;
  if ((s.style == 9 || s.style == 11) && scope.below) {
    SuGenerationMap all;
    all.Build(tree_, scope);
    for (const auto& [generation, records] : all.Map().Generations())
      if (generation >= scope.startGeneration && generation <= v.endGeneration)
        for (const auto& record : records) placedByPass.insert(record->name);
    biographies.SetLinkStandIns(&placedByPass);
  }

  // The modern and lineage layouts walk the member tree from the selected item.
  const std::optional<bool> walked = PrintOuTreeLayout(run, biographies, pageRecords, result.places);

  SuGenerationMap map;
  if (scope.below && !v.familyLayout && !walked) map.Build(tree_, scope);
  OuClassicDriver driver(run, columns, biographies, pageRecords, result.places);
  // 现代版式 and 世系版式 walk the member tree; the table styles (表格版式,
  // 表格配偶 and the register tables) set rows; 家族版式 walks the tree from
  // the member selected in it; 配偶打印 and 并列配偶 lay their members out in
  // continuous columns.
  OuColumnDriver columnDriver(run, columns, biographies, pageRecords, result.places);
  bool opened = false;
  if (walked)
    opened = *walked;
  else if (OuPrintsTables(s))
    opened = PrintOuTables(run, biographies, pageRecords, s, scope, map, result.places);
  else if (v.familyLayout)
    opened = OuFamilyDriver(run, columns, biographies, pageRecords, result.places)
                 .PrintFamily(tree_.Tree().GetSelectedItem());
  else if (OuColumnDriver::Serves(v) && !pictureFrames)
    opened = scope.below && columnDriver.Print(map.Map(), scope.startGeneration, v.endGeneration);
  else
    opened = scope.below && PrintClassicLayout(driver, s, pictureFrames, map.Map(), scope.startGeneration);
  BookRunEnding ending;
  ending.pdf = pdf;
  ending.showStatus = showStatus;
  ending.closeDocument = [&] {
    run.CloseLastPage();
    return !pdf || rx_.EndPdfDocument() >= 0;
  };
  ending.handOnPages = [&] {
    result.pageRecords = earlier_.WithRunPages(pageRecords, QStringLiteral("ou%1").arg(s.style), tree_);
  };
  BookRun(rx_, tree_, printerOpen).Finish(opened, run.sequence, ending, result);
  if (!opened) return result;
  result.frames = run.frameLog;
  result.ranges = run.rangeLog;
  return result;
}
