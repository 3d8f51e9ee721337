#include "styles/ou/OuBookRun.h"

#include <set>

#include "booktext/PageMaps.h"
#include "pages/BookRun.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "print/TrialDrawing.h"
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
  // from the selection: nobody when it reaches no member.
  const bool registerStyle = s.style >= 11 && s.style <= 13;
  if (v.modernLayout || v.familyLayout || (OuPrintsTables(s) ? !registerStyle : v.lineageLayout))
    return TreeWalkReachesMember(tree_);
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

namespace {

// Whether two runs put every member on the same first page.
bool SameFirstPages(const BookPageRecords& a, const BookPageRecords& b) { return a.m_pageByName == b.m_pageByName; }

// The most layouts a register pass tries before it prints: each settles the
// pages its children's links name, and a link grows by a digit only where
// a page number passes a power of ten.
constexpr int kMostLinkRounds = 4;

}  // namespace

OuPageRun& OuBookRun::StartPageRun(std::optional<OuPageRun>& run, const OuOutputSettings& s,
                                   const PrintConfig& config) const {
  run.emplace(rx_, tree_, s.layout, config);
  run->style = s.style;
  // The framed table pages of the horizontal register styles get the
  // register frame.
  run->decorations.tableFrame = OuTableFrameOfStyle(s.style);
  run->StartRun();
  return *run;
}

bool OuBookRun::LayOut(const OuOutputSettings& s, OuPageRun& run, BookPageRecords& records,
                       const BookPageRecords& linkPages, const std::set<QString>* standIns,
                       std::vector<OuMemberPlace>& places) const {
  const OuLayoutValues& v = s.layout;
  const bool branch = s.branchMode == 1;
  run.columnState.pageCounter = &run.sequence.pageCounter;
  OuColumnContext columns(rx_, run.values, tree_, run.config, run.columnState);
  columns.style = s.style;
  columns.minGeneration = s.lowestGeneration;
  columns.genealogyName = s.genealogyName;
  columns.pages = &records;
  SuRunScope scope = branch ? SuBranchScope(tree_, v.currentNode) : SuContinuousScope(tree_, v.startGeneration, false);
  OuBiographies biographies(tree_, run.config, run.values, s.style, &linkPages);
  biographies.SetLinkStandIns(standIns);

  // The modern and lineage layouts walk the member tree from the selected item.
  const std::optional<bool> walked = PrintOuTreeLayout(run, biographies, records, places);
  if (walked) return *walked;

  SuGenerationMap map;
  if (scope.below && !v.familyLayout) map.Build(tree_, scope);
  // The table styles (表格版式, 表格配偶 and the register tables) set rows;
  // 家族版式 walks the tree from the member selected in it; 配偶打印 and
  // 并列配偶 lay their members out in continuous columns.
  if (OuPrintsTables(s)) return PrintOuTables(run, biographies, records, s, scope, map, places);
  if (v.familyLayout)
    return OuFamilyDriver(run, columns, biographies, records, places).PrintFamily(tree_.Tree().GetSelectedItem());
  if (OuColumnDriver::Serves(v) && !pictureFrames)
    return scope.below &&
           OuColumnDriver(run, columns, biographies, records, places).Print(map.Map(), scope.startGeneration, v.endGeneration);
  OuClassicDriver driver(run, columns, biographies, records, places);
  return scope.below && PrintClassicLayout(driver, s, pictureFrames, map.Map(), scope.startGeneration);
}

BookPageRecords OuBookRun::SettleLinkPages(const OuOutputSettings& s, const PrintConfig& config,
                                           const std::set<QString>& standIns) const {
  // Laid out without drawing: no page, no message, no frame text reported.
  const QStringList cut = rx_.cutTexts;
  TrialDrawing trial(rx_);
  BookPageRecords links;
  for (int round = 0; round < kMostLinkRounds; ++round) {
    BookPageRecords laid = pageRecords;
    std::optional<OuPageRun> run;
    std::vector<OuMemberPlace> places;
    // The first round links each child to the page the pass has reached
    // when it names him; every later one to the page the round before put
    // him on.
    const bool first = round == 0;
    LayOut(s, StartPageRun(run, s, config), laid, first ? laid : links, first ? &standIns : nullptr, places);
    run->CloseLastPage();
    const bool settled = !first && SameFirstPages(laid, links);
    links = std::move(laid);
    if (settled || run->sequence.aborted) break;
  }
  rx_.cutTexts = cut;
  return links;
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

  // A register pass (9, 11) sets the children's page links its register
  // will print before it knows their pages, so that both lay out alike.
  const SuRunScope scope = branch ? SuBranchScope(tree_, v.currentNode) : SuContinuousScope(tree_, v.startGeneration, false);
  std::set<QString> placedByPass;
  if ((s.style == 9 || s.style == 11) && scope.below) {
    SuGenerationMap all;
    all.Build(tree_, scope);
    for (const auto& [generation, records] : all.Map().Generations())
      if (generation >= scope.startGeneration && generation <= v.endGeneration)
        for (const auto& record : records) placedByPass.insert(record->name);
  }
  // A link names the page of the child's entry, which the pass cannot know
  // before it has laid the child out (and 齿录 writes the page as it is, so
  // a link is as long as its number). The pass first lays the book out
  // without drawing until the pages its links name are the pages it puts
  // the children on, and prints with those, so that its links are right
  // and the register lays each page out as the pass did. 横排齿录 pads
  // every page to four digits: its rounds settle at the second.
  std::optional<BookPageRecords> settled;
  if ((s.style == 9 || s.style == 11) && !placedByPass.empty()) settled = SettleLinkPages(s, config, placedByPass);

  std::optional<OuPageRun> started;
  OuPageRun& run = StartPageRun(started, s, config);
  run.pageStarted = pageStarted;
  const bool standIns = !settled && !placedByPass.empty();
  const bool opened = LayOut(s, run, pageRecords, settled ? *settled : pageRecords,
                             standIns ? &placedByPass : nullptr, result.places);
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
