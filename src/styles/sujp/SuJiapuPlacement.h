#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "booktext/PrintRecord.h"
#include "vertical/SuColumns.h"
#include "vertical/SuLayoutContext.h"
#include "vertical/SuLayoutPolicies.h"
#include "styles/sujp/SuJiapuCrossRefs.h"
#include "styles/sujp/SuJiapuLayoutValues.h"
#include "styles/sujp/SuJiapuSheet.h"

// The placement of the printing-house book on its folded sheets: each
// member's column in the row of his generation, his descendants depth first
// in the rows below, the connectors, the 承 / 提 marks between blocks, and
// the hand-over to the page-full handling when the right half of a sheet or
// the whole sheet is full. They are policies over the Su skeletons
// (CSuPlacement, CSuPageFull, CSuLayoutDriver); the block layout state is
// the skeleton's SuBlockState:
//   columnX -> columnX, leadX -> leftmostX, columnsOnSheet -> columnCount,
//   memberGeneration -> lastGeneration, bandItem -> bandItems,
//   bandLastX -> cursors, bandRest -> carried, bandX1..5 -> the run page
//   model's bandPageStart.

// What the placement, the page-full handling and the direct-line driver of
// one run share beyond the block.
struct SuJiapuPlacementState {
  int overflowState = 0;         // the break due: 0 none, 1 the left half, 2 a new sheet
  bool halfPageStarted = false;  // a jump to the left half happened since the last member
  int flowState = 0;             // the overflow code of the column drawn last
  bool continueHere = false;     // the direct line's block goes on in the sheet left open
  int sheet = 0;                 // the sheet the placement last placed a member on
  bool lastBlock = false;        // the walk has no block after the one being placed
  std::vector<SuJiapuCrossRef> crossRefs;
  std::set<QString> indexed;     // the members the page index has a page of
  QString markRecorded;          // the member whose mark's page a layout pass recorded last
};

// Where the run keeps what its drivers hand from block to block, and the
// width the frame of the current sheet took for its header columns.
struct SuJiapuRunLinks {
  int& currentX;
  bool& endedAtFold;
  bool& lastPageEnded;
  int& headerWidth;
};

// Draws a member column from the state's cursor and answers the flow's
// overflow code (0 all placed, 1 stopped at the fold or the limit, 2 past
// the limit); the state gets the x of the last column and the carry.
using SuJiapuColumnDrawer = std::function<int(const SuColumnInput& in, SuColumnState& state)>;
// The member's column text and generation, with the 承 text after the
// bracketed name when one is given; nothing for a member not held.
using SuJiapuComposer =
    std::function<std::optional<QString>(const QString& name, int blockStart, int& generation, const QString& ref)>;

// Everything the printing-house placement works with in one run. The run
// makes one and hands it to the factories below; the policies hold it.
struct SuJiapuPlacementSetup {
  SuJiapuPlacementSetup(SuLayoutContext& layout, const SuJiapuLayoutValues& layoutValues, SuJiapuRunLinks runLinks)
      : context(layout), values(layoutValues), links(runLinks) {}

  SuLayoutContext& context;  // its run page model has the folded sheet on
  const SuJiapuLayoutValues& values;
  SuJiapuRunLinks links;
  int mode = 0;               // the form's mode: 1 marks 承 / 提
  bool layoutPass = false;    // 打印排版: pages are recorded, marks read 0
  // The older placement of 苏式普通's older driver: no 承 / 提 marks, no
  // page-index records, never 世代紧凑's body.
  bool older = false;
  int lowestGeneration = 1;   // the genealogy's lowest generation
  std::shared_ptr<SuJiapuPlacementState> state = std::make_shared<SuJiapuPlacementState>();
  // The member texts and columns; unset, the run's Su texts and member
  // columns (the context's layout choice and CSuColumns).
  SuJiapuComposer compose;
  SuJiapuColumnDrawer drawMember;
  // The lowest y the columns of a generation offset reach (unset: no
  // floor); the carried texts keep to it like the member columns.
  std::function<int(int offset)> bandFloor;
  // The boxed flow the carried texts (and the stand-in member columns) are
  // set with: (x, y of the column top, text, rest, overflow code) -> the x
  // of the last column; unset, the print surface's.
  std::function<int(int x, int y, const QString& text, QString& rest, int& state)> flow;
  // Draws the frame of a sheet just started and leaves its header width in
  // links.headerWidth; unset, the run's page hook with the stand-in widths.
  std::function<void(SuJiapuFrame frame, const SuPageHead& head)> frame;
  // The direct line's five generation boxes at x on the sheet left open.
  std::function<void(const PrintRecord& record, int blockStart, int x)> headerColumnsDirect;
  // The direct line: the members of the line by generation.
  const PrintRecordMap* line = nullptr;
};

// The placement and page-full policies of the block styles (苏式带资料,
// 苏式带世系, 苏式普通).
SuPlacementPolicy MakeSuJiapuPlacementPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup);
SuPageFullPolicy MakeSuJiapuPageFullPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup);
SuLayoutPolicies MakeSuJiapuLayoutPolicies(const std::shared_ptr<SuJiapuPlacementSetup>& setup);

// The setup of one driver call of a run: over the run's Su layout context,
// with the run's carry-over fields and the placement state the run keeps
// for all its blocks (made at its first call).
struct SuJiapuRunContext;
std::shared_ptr<SuJiapuPlacementSetup> MakeSuJiapuRunSetup(const SuJiapuRunContext& run, bool older = false);
SuLayoutPolicies MakeSuJiapuLayoutPolicies(const SuJiapuRunContext& run, bool older = false);
