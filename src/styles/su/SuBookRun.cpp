#include "styles/su/SuBookRun.h"

#include "booktext/PageMaps.h"
#include "pages/BookRun.h"
#include "pages/BookRunSurface.h"
#include "pages/BookSurface.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuColumns.h"
#include "pages/GenerationBlocks.h"
#include "pages/LayoutRefusal.h"
#include "vertical/SuLayoutDriver.h"
#include "vertical/SuLayoutPolicies.h"
#include "styles/su/SuOuData.h"

#include <map>
#include <utility>

namespace {

bool IsBranch(SuRunKind kind) { return kind == SuRunKind::Branch || kind == SuRunKind::LayoutBranch; }
bool IsLayoutPass(SuRunKind kind) { return kind == SuRunKind::LayoutContinuous || kind == SuRunKind::LayoutBranch; }

// Which walk a command takes: blocks sharing their first generation with the
// block before (the small-five layout and most layout passes), or disjoint ones.
bool FiveGenerationWalk(SuRunKind kind, const SuLayoutSettings& s) {
  const bool pages78 = s.printMode == 7 || s.printMode == 8;
  switch (kind) {
    case SuRunKind::Continuous:
    case SuRunKind::Branch: return s.layoutChoice == 3;
    case SuRunKind::LayoutContinuous: return !pages78;
    case SuRunKind::LayoutBranch: return !(s.layoutChoice == 6 || pages78);
  }
  return false;
}

// The 欧式资料 data stage draws itself unless the caller brought its own.
SuRunHooks WithOuDataStage(SuRunHooks hooks, const SuLayoutSettings& s) {
  if (!hooks.walkOuData)
    hooks.walkOuData = [](SuLayoutContext& c, SuBlockState& block, const TreeItem* lead) {
      block.lastGeneration = 0;
      CSuOuDataStage(c).Walk(lead, block.ouDataX, block.lastGeneration, block.blockStart);
    };
  if (!hooks.drawOuDataRules)
    hooks.drawOuDataRules = [&s](CPrintRX& rx, bool front, int x) { SuDrawOuDataRules(rx, s, front, x); };
  return hooks;
}

// The generation pages of one run, recorded apart from the index's other
// books: while the run records, the map holds this book's entries of its
// last print (none for a pass that starts them afresh), which the page
// marks look up; at its end the index's entries come back with the run's
// handed on as this book's (unchanged when it laid nothing out).
class SuRunGenerationPages {
 public:
  SuRunGenerationPages(BookPageRecords& records, const QString& book, bool afresh)
      : records_(records), book_(book), earlier_(std::exchange(records.m_pageMap, {})) {
    if (afresh) return;
    for (const auto& [generation, entries] : earlier_)
      for (const auto& [key, entry] : entries)
        if (entry.book == book_) records_.m_pageMap[generation].emplace(key, entry);
  }
  ~SuRunGenerationPages() {
    if (!handed_) records_.m_pageMap = std::move(earlier_);
  }
  SuRunGenerationPages(const SuRunGenerationPages&) = delete;
  SuRunGenerationPages& operator=(const SuRunGenerationPages&) = delete;

  void HandOn(const GenealogyData& tree) {
    BookPageRecords run;
    for (const auto& [generation, entries] : std::exchange(records_.m_pageMap, std::move(earlier_)))
      for (const auto& [key, entry] : entries)
        if (entry.book.isEmpty()) run.m_pageMap[generation].emplace(key, entry);  // recorded by this run
    handed_ = true;
    CPageMaps(records_, tree).TakeRunPages(run, book_);
  }

 private:
  BookPageRecords& records_;
  QString book_;
  std::map<int, std::map<QString, struPage>> earlier_;
  bool handed_ = false;
};

}  // namespace

CSuBookRun::CSuBookRun(CPrintRX& rx, const GenealogyData& tree, const BookRunsKept& earlier)
    : rx_(rx), tree_(tree), earlier_(earlier) {
  // The pages of a layout pass run by a form closed since serve this one.
  memberPages.Assign(earlier.suTypeset.pages);
  typesetMade = !earlier.suTypeset.layout.isEmpty();
}

QString CSuBookRun::Prepare(SuRunKind kind, SuLayoutSettings& s, BookRunRecord& result) {
  refusalShown_ = false;
  if (IsBranch(kind) && !tree_.Tree().GetSelectedItem()) return QStringLiteral("请在左边窗口树选择族人！");
  // Who is printed is known before a printer is asked for, and before a
  // layout pass lets go of the pages laid out before it.
  if (const SuRunScope scope = ScopeOf(kind, s); !SuBlocksPlaceAnyone(tree_, scope, BlocksOf(kind, s, scope))) {
    refusalShown_ = true;
    return RefuseEmptyBookRun();
  }
  if (IsLayoutPass(kind)) ShowMessage(QStringLiteral(" 排版比较慢，请等待！ "), AppTitle());
  CPageMaps maps(pageRecords, tree_);
  if (IsLayoutPass(kind)) {
    memberPages.Clear();
    typesetMade = false;
    result.suTypeset = BookTypesetPages{};
    // From now on the page index frames its pages as a brief lineage's.
    const bool keepsChoice = kind == SuRunKind::LayoutBranch && s.layoutChoice == 6;
    if ((s.printMode == 7 || s.printMode == 8) && !keepsChoice) result.briefLineageLayout = true;
    maps.ResetIndexNumber();
    if (!keepsChoice && s.printMode != 7 && s.printMode != 8) s.layoutChoice = 3;
  } else if (s.layoutChoice == 3) {
    if (kind == SuRunKind::Continuous && !typesetMade) return QStringLiteral("请排版再打印！");
  }
  if (!(kind != SuRunKind::LayoutContinuous && kind != SuRunKind::LayoutBranch && s.layoutChoice == 3))
    maps.DeletePageTable();
  rx_.outputMode = s.geometry.printPdf ? 1 : 0;
  if (!printerOpen || s.geometry.printPdf) {
    if (rx_.OpenPrinter(QString(), 1) < 0) {
      refusalShown_ = !rx_.paperRefusal.isEmpty();
      return refusalShown_ ? rx_.paperRefusal : QStringLiteral(" 打印机打开失败！ ");
    }
    printerOpen = true;
  }
  if (const QString refusal = SuGeometryRefusal(s.geometry); !refusal.isEmpty()) return refusal;
  return {};
}

SuRunScope CSuBookRun::ScopeOf(SuRunKind kind, const SuLayoutSettings& s) const {
  return IsBranch(kind) ? SuBranchScope(tree_, s.currentNode)
                        : SuContinuousScope(tree_, s.runStartGeneration, FiveGenerationWalk(kind, s));
}

std::vector<SuBlock> CSuBookRun::BlocksOf(SuRunKind kind, const SuLayoutSettings& s, const SuRunScope& scope) {
  const int start = scope.below ? scope.startGeneration : s.runStartGeneration;
  return FiveGenerationWalk(kind, s) ? SuFiveGenerationBlocks(start, s.runEndGeneration)
                                     : SuDisjointBlocks(start, s.runEndGeneration);
}

void CSuBookRun::ConfigureSurface(const SuLayoutSettings& s, const PrintConfig& config) {
  ConfigureBookSurface(rx_, config, s.fontFace, s.MemberSpacing(), s.geometry.textWidth2);
  rx_.SetSecondFontName(config.m_strNameFont);
  rx_.SetNameFontName(config.m_strNameFont);
  rx_.SetPrintNameWord(config.m_nPrintNameWord);
}

bool CSuBookRun::Walk(SuLayoutContext& c, PrintConfig& config, const SuRunScope& scope, bool fiveGeneration) {
  const SuLayoutSettings& s = c.settings;
  SuGenerationMap map;
  map.Build(tree_, scope, &c.run.visits);
  const std::vector<SuBlock> blocks = fiveGeneration ? SuFiveGenerationBlocks(s.runStartGeneration, s.runEndGeneration)
                                                     : SuDisjointBlocks(s.runStartGeneration, s.runEndGeneration);
  // The rows have no room for the spouses' own columns.
  if (s.layoutChoice == 7) config.m_strWifeList = QStringLiteral("0");
  CSuLayoutDriver driver(c);
  bool laidOut = false;
  for (const SuBlock& block : blocks) {
    if (c.run.sequence.aborted || c.run.stopWalk) break;
    const auto& members = map.Generation(block.first);
    if (members.empty()) continue;
    driver.LayOutBlock(members, block);
    laidOut = true;
  }
  // A walk the stop member or the user ended leaves the rest out by design.
  if (laidOut && !c.run.sequence.aborted && !c.run.stopWalk)
    c.run.sequence.AbortForMembersLeftOut(map.Members(s.runStartGeneration, s.runEndGeneration));
  return laidOut;
}

BookRunRecord CSuBookRun::Run(SuRunKind kind, SuLayoutSettings& s, const SuRunHooks& hooks) {
  pageRecords = earlier_.pageRecords;
  // Whichever way it ends, the run's generation pages have gone back to
  // the index's (or been handed on) when the record takes them.
  BookRunRecord result = RunOnRecords(kind, s, hooks);
  result.pageRecords = pageRecords;
  return result;
}

BookRunRecord CSuBookRun::RunOnRecords(SuRunKind kind, SuLayoutSettings& s, const SuRunHooks& hooks) {
  BookRunRecord result;
  s.geometry.layoutPass = IsLayoutPass(kind);
  const QString refusal = Prepare(kind, s, result);
  if (!refusal.isEmpty()) {
    if (!refusalShown_) ShowMessage(refusal, AppTitle());
    result.message = refusal;
    return result;
  }
  // The run's own print settings: the genealogy's, with the form's name
  // alignment when the form gave one.
  PrintConfig config = tree_.Config();
  if (s.nameAlign) config.m_nNameAlign = *s.nameAlign;
  ConfigureSurface(s, config);
  // Bands too low for a body glyph below where their columns begin leave
  // the flows no floor: refused before anything is drawn.
  // A brief lineage's first and fifth bands too low for a name and the
  // cross-page mark under it, even at the smallest legible size, likewise.
  const CSuColumns bandCheck(rx_, tree_, config, s.geometry, SuColumnFlows::Standard(), &pageRecords);
  if ((SuSetsBandColumns(s) && !bandCheck.BandsHoldABodyGlyph()) ||
      (SuSetsBriefLineageBands(s) && !bandCheck.BriefBandsHoldANameAndItsMark())) {
    rx_.DiscardOutput();
    printerOpen = false;
    result.message = LayoutRefusalOf(QStringLiteral("页面高度"));
    ShowMessage(result.message, AppTitle());
    return result;
  }
  const bool fiveGeneration = FiveGenerationWalk(kind, s);
  const SuRunScope scope = ScopeOf(kind, s);
  if (scope.below) s.runStartGeneration = scope.startGeneration;
  SuRunState run(s);
  run.sequence.StartRun(rx_);
  rx_.cutTexts.clear();
  run.memberPages = memberPages;
  CSuColumns columns(rx_, tree_, config, s.geometry, SuColumnFlows::Standard(), &pageRecords);
  SuLayoutContext context{rx_, tree_, config, pageRecords, s, run, columns, WithOuDataStage(hooks, s)};
  const bool single = context.SingleDocument();
  if (single) rx_.StartDoc();
  CPageMaps maps(pageRecords, tree_);
  if (s.layoutChoice != 3 && s.printMode == 5 && !IsLayoutPass(kind)) maps.ClearIndexPages();
  maps.ResetIndexNumber();
  // A brief lineage's layout pass records its pages afresh.
  SuRunGenerationPages runPages(pageRecords, QStringLiteral("su%1").arg(s.printMode),
                                IsLayoutPass(kind) && (s.printMode == 7 || s.printMode == 8));
  const bool laidOut = scope.below && Walk(context, config, scope, fiveGeneration);
  const bool pdf = s.geometry.printPdf;
  BookRunEnding ending;
  ending.pdf = pdf;
  // A layout pass reports no cut frame texts: its print will.
  ending.reportCutTexts = !IsLayoutPass(kind);
  ending.closeDocument = [&] {
    rx_.EndPage();
    if (single || !pdf) rx_.EndDoc();
    return !pdf || rx_.EndPdfDocument() >= 0;
  };
  ending.handOnPages = [&] {
    runPages.HandOn(tree_);
    if (IsLayoutPass(kind) && !run.sequence.aborted) {
      memberPages = run.memberPages;
      typesetMade = true;
      result.suTypeset = BookTypesetPages{QStringLiteral("five"), memberPages.All()};
    }
  };
  BookRun(rx_, tree_, printerOpen).Finish(laidOut || run.sequence.aborted, run.sequence, ending, result);
  result.marks = run.marks;
  if (result.printed && IsLayoutPass(kind)) {
    const QString done = kind == SuRunKind::LayoutBranch ? QStringLiteral("排版成功 ！") : QStringLiteral("排版成功 ！ ");
    ShowMessage(done, AppTitle());
  }
  return result;
}
