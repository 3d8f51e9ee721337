#pragma once
#include <QString>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "pages/BookRunRecord.h"
#include "pages/BookRunsKept.h"
#include "pages/GenerationBlocks.h"
#include "vertical/SuLayoutContext.h"
#include "vertical/SuLayoutSettings.h"
#include "vertical/SuPageRefs.h"

class CPrintRX;
class GenealogyData;
struct PrintConfig;

// The four commands that lay the Su tree book out.
enum class SuRunKind {
  Continuous,        // 连续打印
  Branch,            // 世系分支打印, from the selected member
  LayoutContinuous,  // 连续打印排版: learns the pages for the small-five marks
  LayoutBranch,      // 世系分支排版
};

// The print runs and layout passes of the Su tree book, without a window:
// checks the preconditions, opens and configures the print surface, walks
// the generation blocks and finishes the document. One object lives as long
// as the Su form: the printer chosen by the first printer run is kept, and
// the pages a layout pass records serve the print runs after it. The
// generation map is built anew by every run from that run's selection.
// Every run works on its own copy of the genealogy's print settings, so
// what a run sets there (the form's name alignment, the horizontal layout's
// spouse columns) never reaches the genealogy or a later run.
class CSuBookRun {
 public:
  // `earlier` is what the book runs before left (kept by the caller).
  CSuBookRun(CPrintRX& rx, const GenealogyData& tree, const BookRunsKept& earlier = BookRunsKept::None());

  // Messages are shown through the message service; a layout pass may change
  // the layout choice of `settings` (to 3, the small-five layout).
  BookRunRecord Run(SuRunKind kind, SuLayoutSettings& settings, const SuRunHooks& hooks = {});

  bool printerOpen = false;
  SuMemberPageLists memberPages;
  // A layout pass has finished (now or before this object), whether or
  // not it found a page to record: a book of one block refers to none.
  bool typesetMade = false;
  // The page maps of the last run: every run starts from what the runs
  // before left (`earlier`), its page marks read them, and its record
  // leaves them as it left them for the page index and the runs after.
  BookPageRecords pageRecords;

 private:
  // A layout pass of a brief lineage says so in `result`, whatever follows.
  BookRunRecord RunOnRecords(SuRunKind kind, SuLayoutSettings& settings, const SuRunHooks& hooks);
  QString Prepare(SuRunKind kind, SuLayoutSettings& settings, BookRunRecord& result);
  void ConfigureSurface(const SuLayoutSettings& settings, const PrintConfig& config);
  // False when no block had a member to lay out.
  // Which members the run prints and the blocks it walks them in.
  SuRunScope ScopeOf(SuRunKind kind, const SuLayoutSettings& s) const;
  static std::vector<SuBlock> BlocksOf(SuRunKind kind, const SuLayoutSettings& s, const SuRunScope& scope);
  bool Walk(SuLayoutContext& context, PrintConfig& config, const SuRunScope& scope, bool fiveGeneration);

  CPrintRX& rx_;
  const GenealogyData& tree_;
  const BookRunsKept& earlier_;
  // The refusal Prepare returned was shown where it arose (the paper the
  // print dialog refused).
  bool refusalShown_ = false;
};
