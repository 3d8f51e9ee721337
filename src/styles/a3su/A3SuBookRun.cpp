#include "styles/a3su/A3SuBookRun.h"

#include "booktext/PageMaps.h"
#include "flows/MemberFlowServices.h"
#include "pages/BookRun.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "pages/LayoutRefusal.h"
#include "pages/PageNumber.h"
#include "pages/SpreadFrame.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "print/TrialDrawing.h"
#include "store/GenealogyData.h"
#include "styles/a3su/A3SuBiographyFrame.h"
#include "styles/a3su/A3SuCommands.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuLineageFrame.h"
#include "styles/a3su/A3SuLineageRun.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "styles/a3su/A3SuPolicies.h"
#include "styles/a3su/A3SuRunSettings.h"
#include "vertical/SuColumns.h"
#include "pages/GenerationBlocks.h"
#include "vertical/SuLayoutDriver.h"

namespace {

// The most layouts 小五代's typeset tries before its real pass: each settles
// the pages its marks name, and a mark grows by a digit only where a page
// number passes a power of ten.
constexpr int kMostMarkRounds = 4;

A3SuTextChoices TextChoicesOf(const PrintSettingsForm& form) {
  return {form.Checked(kA3SuHideMothers), form.Checked(kA3SuHideSpouses), form.Checked(kA3SuHideRank),
          form.Checked(kA3SuHideGenerationNames)};
}

}  // namespace

bool A3SuBookRun::OpenSurface(const A3SuOutputSettings& settings, int command) {
  // Who is printed is known before a printer is asked for.
  if (!PlacesAnyone(command, settings)) return RefuseEmptyBookRun(), false;
  // Every page is one sheet in landscape: A3, or A2 for the lineage style,
  // whose sheet the print dialog also opens on.
  rx_.paperIndex = A3SuLineageRun::Chosen(settings) ? 2 : 1;
  return BookRun(rx_, tree_, printerOpen).OpenSurface();
}

int A3SuBookRun::SurfaceDpi() const {
  if (rx_.dpi > 0 && (rx_.outputMode == 1) == (tree_.Config().m_nPrintPdf != 0)) return rx_.dpi;
  return tree_.Config().m_nPrintPdf != 0 ? CPrintRX::kPdfResolution : 600;
}

QString A3SuBookRun::TypesetLayoutOf(const A3SuOutputSettings& settings) {
  if (A3SuLineageRun::Chosen(settings)) return QStringLiteral("lineage");
  return settings.form.Checked(kA3SuSmallFiveStyle) ? QStringLiteral("five") : QStringLiteral("biography");
}

bool A3SuBookRun::PagesRecorded(const A3SuOutputSettings& settings) const {
  // The references of another layout's pages would point at pages this
  // print never makes. A typeset that found nothing to refer to (a book of
  // one block) has still been made.
  return earlier_.typeset.layout == TypesetLayoutOf(settings);
}

A3SuRunResult A3SuBookRun::RunCommand(int command, A3SuOutputSettings& settings) {
  rx_.paperIndex = A3SuLineageRun::Chosen(settings) ? 2 : 1;
  return BookRun(rx_, tree_, printerOpen)
      .Run<A3SuRunResult>(
          [&](const auto& openSurface) {
            return settings.PrepareCommand(command, PagesRecorded(settings), SurfaceDpi(), [&] {
              if (!PlacesAnyone(command, settings)) return RefuseEmptyBookRun(), false;
              rx_.paperIndex = A3SuLineageRun::Chosen(settings) ? 2 : 1;
              return openSurface();
            });
          },
          [&] { return RunPrepared(command, settings); });
}

bool A3SuBookRun::PlacesAnyone(int command, const A3SuOutputSettings& settings) const {
  // The values as the form holds them now: the run takes them from it once
  // the surface is open.
  A3SuLayoutValues values = A3SuLayoutFromForm(settings.form, SurfaceDpi());
  const SuRunScope scope = A3SuStepsOf(command).branch
                               ? SuBranchScope(tree_, settings.form.Checked(kA3SuCurrentNode))
                               : SuContinuousScope(tree_, values.startGeneration, false);
  if (scope.below) values.startGeneration = scope.startGeneration;
  return SuBlocksPlaceAnyone(tree_, scope, A3SuBlocks(values));
}

A3SuRunResult A3SuBookRun::RunPrepared(int command, A3SuOutputSettings& settings) {
  A3SuRunResult result;
  const A3SuCommandSteps steps = A3SuStepsOf(command);
  if (!steps.known) return result;
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  // The lineage style always prints the portraits.
  const bool lineage = A3SuLineageRun::Chosen(settings);
  if (lineage) settings.form.SetChecked(kA3SuPrintPortraits, true);
  SuLayoutSettings s = A3SuRunSettingsOf(settings);
  s.geometry.layoutPass = steps.typesetPass;
  s.geometry.printPdf = pdf;
  if (lineage) A3SuLineageRun::ShapeBands(s.geometry);
  const bool biography = settings.layout.biographyStyle;

  // Which members: the branch of the selected member, or the selection (the
  // whole genealogy without one); collected anew by every command.
  const SuRunScope scope = steps.branch ? SuBranchScope(tree_, s.currentNode) : SuContinuousScope(tree_, s.runStartGeneration, false);
  if (!scope.below) {
    rx_.DiscardOutput();
    printerOpen = false;
    result.message = QStringLiteral("请在左边窗口树选择族人！");
    ShowMessage(result.message, AppTitle());
    return result;
  }
  // Bands too low for the frame's generation label boxes set the boxes on
  // each other and on the foot: refused before anything is drawn or the
  // page records are touched.
  const SuFrameValues frameSu = A3SuFrameValuesOf(settings, tree_).su;
  if (lineage ? A3SuLineageLabelBoxesOverrunBands(frameSu, pdf) : A3SuBiographyLabelBoxesOverrunBands(frameSu, pdf)) {
    rx_.DiscardOutput();
    printerOpen = false;
    result.message = LayoutRefusalOf(A3SuFormTable().FindId(kA3SuPageHeight)->Name());
    ShowMessage(result.message, AppTitle());
    return result;
  }
  s.runStartGeneration = scope.startGeneration;
  A3SuLayoutValues blocksOf = settings.layout;
  blocksOf.startGeneration = s.runStartGeneration;

  // The page records: a typeset pass starts them afresh.
  CPageMaps maps(pageRecords, tree_);
  maps.ClearGenerationPages();  // the run hands the index its own pages at its end
  if (steps.typesetPass) result.typeset = BookTypesetPages{};
  if (steps.deletesPageTableAlways || (steps.deletesPageTableInBiography && biography)) maps.DeletePageTable();
  if (steps.resetsIndexNumber) maps.ResetIndexNumber();

  const PrintConfig config = tree_.Config();
  ConfigureBookSurface(rx_, config, s.fontFace, s.MemberSpacing(), s.geometry.textWidth2);
  rx_.SetSecondFontName(config.m_strNameFont);
  rx_.SetNameFontName(config.m_strNameFont);
  rx_.SetPrintNameWord(config.m_nPrintNameWord);

  const A3SuFrameValues frameValues = A3SuFrameValuesOf(settings, tree_);
  // The lineage sheets carry one number each on their fold, whatever 页码正反面显示
  // says: its marks and index entries count sheets too.
  const SpreadSheet spread{true, settings.layout.pagesBothSides && !lineage, settings.layout.LeftHalfBelow()};

  // 小五代's typeset: a bottom-band mark names the page its member heads his
  // next block on, which the pass reaches only later, and a number of more
  // digits makes the text longer than the stand-in the pass sets. The typeset
  // first lays the book out without drawing until the pages its marks name
  // are the pages it records, and then lays it out for real with those, so
  // that the print sets the texts the typeset counted.
  SuMemberPageLists::Lists earlierRound;
  if (steps.typesetPass && !lineage && !biography) {
    const QStringList cut = rx_.cutTexts;
    const BookPageRecords records = pageRecords;
    TrialDrawing trial(rx_);
    for (int round = 0; round < kMostMarkRounds && trial.Ready(); ++round) {
      SuRunState laid(s);
      laid.page.spread = spread;
      laid.sequence.StartRun();
      laid.memberPages.SetEarlierRound(earlierRound);
      CSuColumns trialColumns(rx_, tree_, config, s.geometry, SuColumnFlows::Standard(), &pageRecords);
      SuRunHooks trialHooks;
      trialHooks.renderPage = [&](CPrintRX& rx, const SuPageHead& head) {
        DrawPageFrame(rx, A3SuBiographyFrame(frameValues, SuFramePageOf(tree_, frameValues.su, head), laid.sequence.PageIndex()),
                      MemberFlowServices());
      };
      SuLayoutContext trialContext{rx_, tree_, config, pageRecords, s, laid, trialColumns, trialHooks};
      A3SuWalkLog quiet;
      SuGenerationMap trialMap;
      trialMap.Build(tree_, scope, &laid.visits);
      CSuLayoutDriver trialDriver(trialContext, A3SuDriverPolicy(false, TextChoicesOf(settings.form), quiet));
      for (const SuBlock& block : A3SuBlocks(blocksOf)) {
        if (laid.sequence.aborted || laid.stopWalk) break;
        const auto& members = trialMap.Generation(block.first);
        if (!members.empty()) trialDriver.LayOutBlock(members, block);
      }
      const bool settled = round > 0 && laid.memberPages.All() == earlierRound;
      earlierRound = laid.memberPages.All();
      pageRecords = records;
      if (settled || laid.sequence.aborted) break;
    }
    rx_.cutTexts = cut;
  }

  SuRunState run(s);
  run.page.spread = spread;
  run.sequence.StartRun(rx_);
  SuMemberPageLists typeset;
  if (!steps.typesetPass) typeset.Assign(earlier_.typeset.pages);
  run.memberPages = typeset;
  run.memberPages.SetEarlierRound(earlierRound);

  CSuColumns columns(rx_, tree_, config, s.geometry, SuColumnFlows::Standard(), &pageRecords);
  SuRunHooks hooks;
  hooks.pageStarted = pageStarted;
  hooks.renderPage = [&](CPrintRX& rx, const SuPageHead& head) {
    const SuFramePage page = SuFramePageOf(tree_, frameValues.su, head);
    const int sheet = run.sequence.PageIndex();
    const PageFrame frame = A3SuBiographyFrame(frameValues, page, sheet);
    DrawPageFrame(rx, frame, MemberFlowServices());
    // A PDF sheet shows the number of its right half in the status bar as it is written.
    const QString right = A3SuSheetNumbersOf(frameValues, sheet).right;
    if (frameValues.pdf && showStatus && !right.isEmpty()) showStatus(PdfPageProgressText(right));
    const QString routine = frameValues.pdf ? QStringLiteral("DrawBiographyFramePdf") : QStringLiteral("DrawBiographyFrame");
    result.frames.push_back(
        BookFrameLogEntry::OfBlock(sheet, routine, head.blockStart, page.nothingCarried ? QString() : page.caption));
    result.frames.back().pageText = spread_frame::ShownPageNumbers(frame);
  };
  A3SuLineageRun lineageRun(tree_, settings, pdf, steps.typesetPass);
  lineageRun.Begin();
  if (lineage) lineageRun.InstallFrames(rx_, hooks, run, result.frames);
  SuLayoutContext context{rx_, tree_, config, pageRecords, s, run, columns, hooks};
  A3SuWalkLog log;
  log.columnAt = [&](const QString& name, int x, int y) { result.columns.push_back({run.sequence.PageIndex(), name, x, y}); };
  log.recorded = [&](const QString& name, int page) { result.records.push_back({name, page}); };

  const bool single = pdf || context.SingleDocument();
  if (single) rx_.StartDoc();
  SuGenerationMap map;
  map.Build(tree_, scope, &run.visits);
  CSuLayoutDriver driver(context, lineage ? A3SuLineageDriverPolicy(context, lineageRun.state, TextChoicesOf(settings.form), log)
                                         : A3SuDriverPolicy(biography, TextChoicesOf(settings.form), log));
  bool laidOut = false;
  for (const SuBlock& block : A3SuBlocks(blocksOf)) {
    if (run.sequence.aborted || run.stopWalk) break;
    const auto& members = map.Generation(block.first);
    if (members.empty()) continue;
    lineageRun.StartBlock();
    driver.LayOutBlock(members, block);
    laidOut = true;
  }
  // A walk the stop member or the user ended leaves the rest out by design.
  if (laidOut && !run.sequence.aborted && !run.stopWalk)
    run.sequence.AbortForMembersLeftOut(map.Members(s.runStartGeneration, s.runEndGeneration));
  BookRunEnding ending;
  ending.pdf = pdf;
  // What the fold cannot hold is said after the print; a typeset pass prints
  // nothing to say it of.
  ending.reportCutTexts = !steps.typesetPass;
  // A typeset pass leaves the status bar alone and says it is done last.
  if (steps.showsStatusHint) ending.showStatus = showStatus;
  ending.handOnPages = [&] {
    if (lineage) lineageRun.RecordPages(pageRecords);
    result.pageRecords = earlier_.WithRunPages(pageRecords,
                                               lineage     ? QStringLiteral("a3su-lineage")
                                               : biography ? QStringLiteral("a3su-biography")
                                                           : QStringLiteral("a3su-five"),
                                               tree_);
    if (steps.typesetPass && !run.sequence.aborted) result.typeset = BookTypesetPages{TypesetLayoutOf(settings), run.memberPages.All()};
  };
  BookRun(rx_, tree_, printerOpen).Finish(laidOut || run.sequence.aborted, run.sequence, ending, result);
  result.marks = run.marks;
  if (result.printed && !steps.doneMessage.isEmpty()) {
    ShowMessage(steps.doneMessage, AppTitle());
    result.message = steps.doneMessage;
  }
  return result;
}
