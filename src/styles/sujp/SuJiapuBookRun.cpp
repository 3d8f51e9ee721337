#include "styles/sujp/SuJiapuBookRun.h"

#include "styles/sujp/SuJiapuPresets.h"

#include <algorithm>

#include "booktext/FormGenerations.h"
#include "flows/MemberFlowServices.h"
#include "booktext/BlockWalkers.h"
#include "booktext/PageMaps.h"
#include "pages/BookRun.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "pages/LayoutRefusal.h"
#include "pages/SpreadFrame.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "styles/sujp/HouseFrames.h"
#include "print/PageFrame.h"
#include "store/GenealogyData.h"
#include "booktext/BookText.h"
#include "vertical/SuColumnFlows.h"
#include "vertical/SuColumns.h"
#include "styles/sujp/HouseFramePageHook.h"
#include "styles/sujp/HouseFrameSettings.h"
#include "styles/sujp/SuJiapuBookFrames.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuOutputSettings.h"
#include "styles/sujp/SuJiapuPlacement.h"
#include "styles/sujp/SuJiapuSheet.h"

namespace {

const char16_t kSjSelectMember[] = u"请在左边窗口树选择族人！";

bool SjIsBranch(SuJiapuRunKind kind) {
  return kind == SuJiapuRunKind::PrintBranch || kind == SuJiapuRunKind::LayoutBranch;
}
bool SjIsLayoutPass(SuJiapuRunKind kind) {
  return kind == SuJiapuRunKind::LayoutBranch || kind == SuJiapuRunKind::LayoutContinuous;
}
bool SjIsGenealogyItem(const GenealogyData& tree, const TreeItem* item) {
  return item == tree.Tree().GetRootItem() || item->text == tree.GenealogyName();
}
// The generation of the member an item stands for; nullopt for a member
// the genealogy no longer holds (a stale item).
std::optional<int> SjGenerationOf(const GenealogyData& tree, const TreeItem* item) {
  const struInfo* member = tree.FindMember(tree.GetItemMemberName(item->text));
  if (!member) return std::nullopt;
  return member->gene.trimmed().toInt();
}

}  // namespace

SuJiapuRunKind SuJiapuRunKindOf(int command) {
  switch (command) {
    case kSjPrintBranch: return SuJiapuRunKind::PrintBranch;
    case kSjLayoutBranch: return SuJiapuRunKind::LayoutBranch;
    case kSjLayoutContinuous: return SuJiapuRunKind::LayoutContinuous;
    default: return SuJiapuRunKind::PrintContinuous;
  }
}

SuJiapuRunState::SuJiapuRunState(const SuLayoutSettings& settings, const SuJiapuLayoutValues& values)
    : SuRunState(settings) {
  page.folded = SuJiapuPageModel(values).folded;
  // Book pages by sheet, or by half where the halves carry their own numbers.
  page.spread = SpreadSheet{true, SuJiapuHalvesNumbered(values, settings.geometry.printPdf),
                            page.folded.FoldCentre() - 22};
}

SuBlock SuJiapuDirectLineRange(int generation, int count, int lowestGeneration) {
  return {std::max(GenerationPlus(generation, 1LL - count), lowestGeneration), generation};
}

std::vector<int> SuJiapuDirectLineCalls(const SuBlock& range) {
  std::vector<int> calls;
  int b = range.first;
  for (; b + 4 < range.last; b += 5) calls.push_back(b);
  calls.push_back(b);
  return calls;
}

int CSuJiapuBookRun::SurfaceDpi() const {
  if (rx_.dpi > 0 && (rx_.outputMode == 1) == (tree_.Config().m_nPrintPdf != 0)) return rx_.dpi;
  return tree_.Config().m_nPrintPdf != 0 ? CPrintRX::kPdfResolution : 600;
}

std::optional<QString> CSuJiapuBookRun::Prepare(SuJiapuRunKind kind, SuJiapuOutputSettings& s, SuRunScope& scope) {
  const TreeItem* selected = tree_.Tree().GetSelectedItem();
  const bool directLine = kind == SuJiapuRunKind::PrintBranch && s.mode == 2;
  if (SjIsBranch(kind)) {
    if (!selected) return QString::fromUtf16(kSjSelectMember);
    if (directLine) {
      if (SjIsGenealogyItem(tree_, selected)) return QStringLiteral("请在左边树上选择族人！");
      if (!SjGenerationOf(tree_, selected)) return QString::fromUtf16(kSjSelectMember);
      scope = {selected, nullptr, 0};
    } else {
      // A member the genealogy no longer holds has no generation to start from.
      scope = SuBranchScope(tree_, s.form.Checked(kSjCurrentNode));
      if (!scope.below) return QString::fromUtf16(kSjSelectMember);
    }
  } else {
    scope = SuContinuousScope(tree_, 0, false);
  }
  const int dpi = SurfaceDpi();
  // A key.ini that could not be read gave the form no values to run on
  // (its refusal has been said).
  if (IniFile::Refused(SuJiapuKeyIni())) {
    refusalShown_ = true;
    return QString();
  }
  if (const QString refusal = s.Refusal(dpi); !refusal.isEmpty()) return refusal;
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  const SuJiapuLayoutValues sheetValues = SuJiapuLayoutFromForm(s.form, s.styleChoice, dpi);
  // A PDF page is one A3 sheet across: a frame that leaves it (as the
  // form's old defaults, made for a printing house's large sheets, do)
  // would print blank or cut pages.
  if (pdf)
    if (const QString refusal = SuJiapuSheetRefusal(sheetValues, 1190, 842); !refusal.isEmpty()) return refusal;
  // From here on every refusal has been shown by the step that made it.
  refusalShown_ = true;
  // Who is printed is known before a printer is asked for (a direct line
  // holds the selected member himself).
  if (!directLine) {
    const int start = SjIsBranch(kind) ? scope.startGeneration : std::max(sheetValues.startGene, scope.startGeneration);
    const std::vector<SuBlock> blocks =
        s.mode == 0 ? SuDisjointBlocks(start, sheetValues.endGene) : SuFiveGenerationBlocks(start, sheetValues.endGene);
    if (!SuBlocksPlaceAnyone(tree_, scope, blocks)) return RefuseEmptyBookRun();
  }
  QString failure;
  // Every PDF page is one whole sheet, both halves: A3 in landscape.
  rx_.paperIndex = 1;
  if (!OpenBookPrintSurface(rx_, tree_, printerOpen, &failure)) return failure;
  // A printer job is a PDF of the chosen paper as well: a frame that leaves
  // that sheet would print glyphs over each other and the frame off the
  // sheet. It is refused as on the PDF face, nothing sent.
  if (!pdf && rx_.dpi > 0)
    if (const QString refusal =
            SuJiapuSheetRefusal(sheetValues, rx_.deviceWidth * 72 / rx_.dpi, rx_.deviceHeight * 72 / rx_.dpi,
                                tree_.Config().m_strPageNumerals == QStringLiteral("0") &&
                                    tree_.Config().m_nPrintDeletePage != 1);
        !refusal.isEmpty()) {
      rx_.DiscardOutput();
      printerOpen = false;
      refusalShown_ = false;
      return refusal;
    }
  if (!s.ReadLayoutSettings(dpi)) {
    // Nothing was written: the file or job just begun is dropped.
    rx_.DiscardOutput();
    printerOpen = false;
    return QString();
  }
  if (!directLine && SjIsBranch(kind)) s.layout.startGene = scope.startGeneration;
  // A continuous print of a selected member's line starts its blocks at his
  // generation when the form's 起始世代 lies before it: the blocks hand on
  // the members of their first generation, so blocks counted from an
  // earlier one would pass over him and all his line but those who stand
  // at a block's start.
  if (!SjIsBranch(kind)) s.layout.startGene = std::max(s.layout.startGene, scope.startGeneration);
  return std::nullopt;
}

void CSuJiapuBookRun::ConfigureSurface(const SuJiapuLayoutValues& v, const PrintConfig& config) {
  ConfigureBookSurface(rx_, config, v.fontFace, v.columnSpacing, v.nameFontSize);
  rx_.SetSecondFontName(config.m_strNameFont);
  rx_.SetNameFontName(config.m_strNameFont);
  rx_.SetPrintNameWord(config.m_nPrintNameWord);
}

void CSuJiapuBookRun::Walk(SuJiapuRunContext& c, const SuRunScope& scope, const SuJiapuDrivers& drivers,
                           std::vector<SuBlock>& log) {
  SuGenerationMap map;
  map.Build(tree_, scope, &c.run.visits);
  const int start = c.values.startGene;
  const std::vector<SuBlock> blocks =
      c.mode == 0 ? SuDisjointBlocks(start, c.values.endGene) : SuFiveGenerationBlocks(start, c.values.endGene);
  const int style = c.values.styleChoice;
  const SuJiapuDrivers::Driver* driver = style == kSjStyleData || style == kSjStyleLineage ? &drivers.block
                                         : style == kSjStylePlain                        ? &drivers.plain
                                                                                         : nullptr;
  if (!driver || !*driver) return;
  const auto walked = [&map, start](const SuBlock& block) {
    return !map.Generation(block.first).empty() && block.first >= start;
  };
  if (!c.run.placement) c.run.placement = std::make_shared<SuJiapuPlacementState>();
  for (auto b = blocks.begin(); b != blocks.end(); ++b) {
    if (c.run.sequence.aborted) break;
    if (c.config.m_nPrintName == 1 && c.run.stopWalk) break;
    if (!walked(*b)) continue;
    log.push_back(*b);
    // The placement turns no sheet after the last block's last member.
    c.run.placement->lastBlock = std::none_of(std::next(b), blocks.end(), walked);
    (*driver)(c, {map.Generation(b->first), *b});
  }
  // A walk the stop member or the user ended leaves the rest out by design.
  if (!log.empty() && !c.run.sequence.aborted && !c.run.stopWalk)
    c.run.sequence.AbortForMembersLeftOut(map.Members(start, c.values.endGene));
}

void CSuJiapuBookRun::WalkDirectLine(SuJiapuRunContext& c, const SuJiapuDrivers& drivers,
                                     std::vector<SuBlock>& log, const SuBlock& range) {
  // The selected member and his ancestors, one a generation.
  PrintRecordMap map;
  c.run.visits.Clear();
  const TreeItem* item = tree_.Tree().GetSelectedItem();
  for (int g = range.last; g >= range.first && item && !SjIsGenealogyItem(tree_, item); --g, item = item->parent)
    if (const PrintRecord* record = map.AddMemberOfItem(tree_, item)) c.run.visits.Record(tree_, record->name);
  if (!drivers.directLine) return;
  for (const int b : SuJiapuDirectLineCalls(range)) {
    if (c.run.sequence.aborted) break;
    const PrintRecordMap::Records& members = map.Generation(b);
    if (members.empty()) continue;
    log.push_back({b, range.last});
    drivers.directLine(c, {members, {b, range.last}});
  }
}

SuJiapuRunResult CSuJiapuBookRun::Run(SuJiapuRunKind kind, SuJiapuOutputSettings& s, const SuJiapuDrivers& drivers) {
  SuJiapuRunResult result;
  SuRunScope scope;
  refusalShown_ = false;
  if (const std::optional<QString> refusal = Prepare(kind, s, scope)) {
    if (!refusalShown_) ShowMessage(*refusal, AppTitle());
    result.message = *refusal;
    return result;
  }
  // The run's own print settings (the form's preset values in a folder that
  // still holds the start values): the genealogy's are only read, and
  // nothing the run does is seen by the window meanwhile. The Su tree
  // book's name-block biographies are off in this book.
  PrintConfig config = HousePresetPrintValues(tree_.Config(), s.styleChoice).Values();
  config.m_nSuPrintName = 0;
  const SuJiapuLayoutValues& v = s.layout;
  // Bands too low for their generation label boxes set the boxes on each
  // other and the labels across the rules: refused before anything is drawn
  // or the page records are touched.
  if (!HouseOuStyle(v.styleChoice)) {
    const CBookText labelWords(tree_, config);
    if (HouseLabelBoxesOverrunBands(HouseFrameValuesOf(s, tree_, labelWords, rx_.dpi > 0 ? rx_.dpi : SurfaceDpi(), config))) {
      rx_.DiscardOutput();
      printerOpen = false;
      result.message = LayoutRefusalOf(SuJiapuFormTable().FindId(kSjPageHeight)->Name());
      ShowMessage(result.message, AppTitle());
      return result;
    }
  }
  const bool pdf = config.m_nPrintPdf != 0;
  ConfigureSurface(v, config);
  SuLayoutSettings layoutSettings = SuJiapuLayoutSettingsOf(v, &config);
  layoutSettings.geometry.layoutPass = SjIsLayoutPass(kind);
  layoutSettings.geometry.printPdf = pdf;
  SuJiapuRunState run(layoutSettings, v);
  run.layoutPass = SjIsLayoutPass(kind);
  run.branchPrint = SjIsBranch(kind);
  run.sequence.StartRun(rx_);
  CPageMaps(pageRecords, tree_).ClearGenerationPages();  // a print hands the index its own pages at its end
  // A layout pass records the pages afresh; a print reads the last pass's.
  if (!run.layoutPass) run.memberPages.Assign(layoutPages);
  SuJiapuRunContext context{rx_, tree_, config, v, s.mode, run, pageRecords, pdf || BookSingleDocument(config), nullptr, {}, {}};
  CSuColumns columns(rx_, tree_, config, layoutSettings.geometry, SuColumnFlows::Standard(), &pageRecords);
  const CBookText words(tree_, config);
  SuRunHooks hooks;
  hooks.pageStarted = pageStarted;
  HouseFrameValues frameValues = HouseFrameValuesOf(s, tree_, words, rx_.dpi > 0 ? rx_.dpi : SurfaceDpi(), config);
  frameValues.olderPlainFrames = drivers.olderPlain;
  hooks.renderPage = SuJiapuRenderPage(run, std::move(frameValues),
                                       [&result](int sheet, const QString& routine, const QString& numbers) {
                                         result.frames.push_back(BookFrameLogEntry::Drawn(sheet, routine, numbers));
                                       });
  SuLayoutContext layout{rx_, tree_, config, pageRecords, layoutSettings, run, columns, hooks};
  context.layout = &layout;
  context.text = HouseTextChoicesOf(s.form, s.styleChoice);
  context.columnPlaced = [&result, &run](const QString& name, int x) {
    result.columns.push_back({run.sequence.PageIndex(), name, x});
  };
  if (run.branchPrint) {
    CPageMaps maps(pageRecords, tree_);
    maps.ResetIndexNumber();
    maps.DeletePageTable();
  }
  if (context.singleDocument) rx_.StartDoc();
  const bool directLine = kind == SuJiapuRunKind::PrintBranch && s.mode == 2;
  if (directLine) {
    const SuBlock range =
        SuJiapuDirectLineRange(*SjGenerationOf(tree_, scope.self), v.directGenerations, s.lowestGeneration);
    s.layout.startGene = range.first;
    s.layout.endGene = range.last;
    layoutSettings.runStartGeneration = range.first;
    layoutSettings.runEndGeneration = range.last;
    WalkDirectLine(context, drivers, result.blocks, range);
  } else if (HouseOuStyle(v.styleChoice)) {
    // Each Ou sheet's frame, with the sheet's count for its page numbers.
    HouseFrameValues ouValues = HouseFrameValuesOf(s, tree_, words, rx_.dpi > 0 ? rx_.dpi : SurfaceDpi(), config);
    ouValues.juanTable = HouseOuFrameColumns(v.styleChoice, ouValues.juanTable);
    // Measured as the other sheets' frames are: the fold texts stand off the
    // fold rule by their glyphs' width.
    MeasureHouseFrameBy(rx_, ouValues);
    const auto ouFrame = [this, &result, &run, ouValues](HouseOuFrame frame, int) mutable {
      ouValues.pageCounter = run.sequence.PageIndex();
      PageFrame f = frame == HouseOuFrame::Columns ? HouseOuColumnsFrame(ouValues)
                    : frame == HouseOuFrame::Data  ? HouseOuDataFrame(ouValues)
                                                   : HouseOuDataFrame2(ouValues);
      FitHouseFoldTexts(f, ouValues);
      DrawPageFrame(rx_, f, MemberFlowServices());
      result.frames.push_back(
          BookFrameLogEntry::Drawn(run.sequence.PageIndex(), HouseOuFrameName(frame), spread_frame::ShownPageNumbers(f)));
    };
    HouseOuRunLayout(context, s, pageStarted, ouFrame, &result.ouPlacements);
  } else {
    Walk(context, scope, drivers, result.blocks);
  }
  BookRunEnding ending;
  ending.pdf = pdf;
  ending.showStatus = showStatus;
  // What the sheets' folds left out is said after the print, not after a
  // layout pass.
  ending.reportCutTexts = !run.layoutPass;
  // The document is closed whole, once: the placement may have ended the last page.
  ending.closeDocument = [&] {
    if (!run.lastPageEnded) rx_.EndPage();
    if (!pdf) rx_.EndDoc();
    return !pdf || rx_.EndPdfDocument() >= 0;
  };
  ending.handOnPages = [&] {
    if (run.layoutPass)
      layoutPages = run.memberPages.All();
    else
      result.pageRecords = earlier_.WithRunPages(pageRecords, QStringLiteral("house%1-%2").arg(s.mode).arg(v.styleChoice), tree_);
  };
  BookRun(rx_, tree_, printerOpen).Finish(!run.sequence.pages.empty(), run.sequence, ending, result);
  if (run.placement && !run.sequence.pages.empty()) result.crossRefs = run.placement->crossRefs;
  return result;
}
