#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "booktext/BookPageRecords.h"
#include "booktext/PrintRecord.h"
#include "pages/BookRunRecord.h"
#include "pages/BookRunsKept.h"
#include "pages/GenerationBlocks.h"
#include "vertical/SuLayoutContext.h"
#include "vertical/SuPageModel.h"
#include "styles/sujp/HouseOuLayout.h"
#include "styles/sujp/SuJiapuCrossRefs.h"

class CPrintRX;
struct SuJiapuPlacementState;
class GenealogyData;
class SuJiapuOutputSettings;
struct PrintConfig;
struct SuJiapuLayoutValues;

// The four commands of the printing-house book form.
enum class SuJiapuRunKind {
  PrintBranch,       // 世系分支打印's 打印输出, from the selected member
  PrintContinuous,   // 连续打印's 打印输出
  LayoutBranch,      // 世系分支打印's 打印排版 (mode 1)
  LayoutContinuous,  // 连续打印's 打印排版 (mode 1)
};
// The kind of a form button's command; PrintContinuous for an unknown id.
SuJiapuRunKind SuJiapuRunKindOf(int command);

// The state of one run: the Su run state (the sheet counter and page log,
// the folded sheet, what one block hands on to the next, the stop member)
// and the command's kind.
struct SuJiapuRunState : SuRunState {
  SuJiapuRunState(const SuLayoutSettings& settings, const SuJiapuLayoutValues& values);

  bool layoutPass = false;
  bool branchPrint = false;
  // What the placement shares across the run's blocks (made at its first block).
  std::shared_ptr<SuJiapuPlacementState> placement;
};

// What one driver call gets: the members of the block's first generation
// in collection order, and the block. A direct-line call's block is its
// first generation and the run's last.
struct SuJiapuBlockCall {
  const PrintRecordMap::Records& members;
  SuBlock block;
};

// Everything a driver works with in one run.
struct SuJiapuRunContext {
  CPrintRX& rx;
  const GenealogyData& tree;
  const PrintConfig& config;  // the run's own copy of the genealogy's print settings
  const SuJiapuLayoutValues& values;
  int mode = 0;
  SuJiapuRunState& run;
  BookPageRecords& pages;
  bool singleDocument = true;
  // The Su layout pieces' view of the run (placement, page-full handling,
  // member columns, the frames' page hook).
  SuLayoutContext* layout = nullptr;
  // Told of every member column placed, with its x.
  std::function<void(const QString& name, int x)> columnPlaced;
  HouseTextChoices text;  // what the form says about the member texts
};

// The block drivers a run hands its blocks to, by style: 苏式带资料 and
// 苏式带世系, 苏式普通, and the direct line of mode 2. A style without a
// driver lays nothing out.
struct SuJiapuDrivers {
  using Driver = std::function<void(SuJiapuRunContext&, const SuJiapuBlockCall&)>;
  Driver block;
  Driver plain;
  Driver directLine;
  bool olderPlain = false;  // 苏式普通 by its older driver: the older plain frames
};

// The run's record; each frame by sheet (1 the first).
struct SuJiapuRunResult : BookRunRecord {
  std::vector<SuBlock> blocks;  // each driver call's block, in order
  std::vector<HouseOuPlacement> ouPlacements;  // the Ou-column styles: each member's first column
  // Each member column placed.
  struct Column {
    int sheet = 0;
    QString name;
    int x = 0;
  };
  std::vector<Column> columns;
  std::vector<SuJiapuCrossRef> crossRefs;  // each 承 / 提 mark set
};

// The print commands of the printing-house book without a window: the
// checks before anything is opened or written (a branch command needs a
// member the genealogy holds selected, the form must be able to be laid
// out), the print surface (the printer chosen once while the form is open,
// a PDF file started anew by every command), the settings step at the
// surface's resolution, then one walk over the generation blocks of the
// command's mode, and the document closed whole whichever way the walk
// ended. One object lives as long as the form.
class CSuJiapuBookRun {
 public:
  // `earlier` is what the book runs before left (kept by the caller); the
  // run's record leaves the page index's records with its pages handed on.
  CSuJiapuBookRun(CPrintRX& rx, const GenealogyData& tree, const BookRunsKept& earlier = BookRunsKept::None())
      : rx_(rx), tree_(tree), earlier_(earlier) {}

  SuJiapuRunResult Run(SuJiapuRunKind kind, SuJiapuOutputSettings& settings, const SuJiapuDrivers& drivers);

  // The progress window: told of every sheet begun, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;
  // The main window's status bar: the hint shown after a PDF run.
  std::function<void(const QString& text)> showStatus;

  bool printerOpen = false;
  // The page maps the placements record; the record hands them on to the
  // page index's.
  BookPageRecords pageRecords;
  // The pages the last layout pass recorded, which the prints after it mark 承 / 提 with.
  SuMemberPageLists::Lists layoutPages;

  // The resolution the sizes are converted for: the open surface's, else
  // the PDF surface's when the genealogy prints to PDF, else a printer's.
  int SurfaceDpi() const;

 private:
  // The refusal that stops the command, or nothing when the run may go
  // on: surface open, settings read.
  std::optional<QString> Prepare(SuJiapuRunKind kind, SuJiapuOutputSettings& settings, SuRunScope& scope);
  void ConfigureSurface(const SuJiapuLayoutValues& values, const PrintConfig& config);
  void Walk(SuJiapuRunContext& context, const SuRunScope& scope, const SuJiapuDrivers& drivers,
            std::vector<SuBlock>& log);
  void WalkDirectLine(SuJiapuRunContext& context, const SuJiapuDrivers& drivers, std::vector<SuBlock>& log,
                      const SuBlock& range);

  CPrintRX& rx_;
  const GenealogyData& tree_;  // only read: a run prints with its own copy of the print settings
  const BookRunsKept& earlier_;
  bool refusalShown_ = false;  // the step that refused has said why
};

// The generations a direct-line print covers from a member of generation
// `generation`: `count` generations up to him, not above the genealogy's
// lowest.
SuBlock SuJiapuDirectLineRange(int generation, int count, int lowestGeneration);
// The first generations of the direct-line driver's calls over `range`:
// every fifth from its first while five more remain, then the last such.
std::vector<int> SuJiapuDirectLineCalls(const SuBlock& range);
