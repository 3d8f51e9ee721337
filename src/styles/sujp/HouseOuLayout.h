#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "booktext/PrintRecord.h"
#include "styles/sujp/HouseMemberText.h"

class BookPageSequence;
class CPrintRX;
class GenealogyData;
struct PrintConfig;
struct SuJiapuLayoutValues;
struct TreeItem;

// The Ou-column styles of the printing-house book: 欧式分栏 (styles 3 and 5)
// sets each member in a fixed grid of twenty columns a sheet under a short
// relation line, 欧式资料 (style 4) as a block of free width between rules
// under a small relation note. Both set the generations one after the
// other, each opened by its label box.

// The column grid of a sheet: ten columns on each half, numbered from 0 at
// the right edge.
struct HouseOuGrid {
  explicit HouseOuGrid(const SuJiapuLayoutValues& values);
  int left = 0;
  int fishWidth = 0;
  int half = 0;  // (pageWidth + 4) / 2
  int step = 0;  // (half - 30) / 10
  // The centre x of column c (0 to 19).
  int Centre(int column) const;
};

// The columns of each half of the grid, whatever 栏数 says.
constexpr int kHouseOuColumnsPerHalf = 10;
// The column count the column frame rules each half with: the grid's, so
// that the members' texts stand between its rules (栏数 as stored, "10"
// converted like a length, would rule 28 narrow columns across them); the
// data layout keeps 栏数.
int HouseOuFrameColumns(int style, int juanTable);

// The frames of the Ou sheets: every sheet of the column layout; the data
// layout's first sheet and its later ones.
enum class HouseOuFrame { Columns, Data, DataLater };
QString HouseOuFrameName(HouseOuFrame frame);

// Where a member's first column went: the sheet, the grid column and its
// centre x; in the data layout no column (-1) and the block's start x.
struct HouseOuPlacement {
  int sheet = 0;
  QString name;
  int column = -1;
  int x = 0;
};

// The print set of the Ou layouts: a tree item's member (its parent's name
// and father kept), and every descendant of an item depth first in tree
// order (its parent's name, the father for a member under the genealogy
// itself, brothers and statistics mark). An item whose member the open
// genealogy no longer holds is skipped.
void HouseCollectMemberOu(const GenealogyData& tree, const TreeItem* item, PrintRecordMap& ouMap);
void HouseCollectDescendantsOu(const GenealogyData& tree, const TreeItem* item, PrintRecordMap& ouMap);

// What the Ou layouts draw with in one run.
struct HouseOuContext {
  HouseOuContext(CPrintRX& rx, const GenealogyData& tree, const PrintConfig& config, const SuJiapuLayoutValues& values,
                 BookPageSequence& sequence, bool singleDocument)
      : rx(rx), tree(tree), config(config), values(values), sequence(sequence), singleDocument(singleDocument) {}
  CPrintRX& rx;
  const GenealogyData& tree;
  const PrintConfig& config;
  const SuJiapuLayoutValues& values;
  BookPageSequence& sequence;  // the sheet counter, its log and the run's abort
  bool singleDocument = true;
  HouseTextChoices text;
  QString branchName;  // 房头: the column set beside the first generation's label
  int minGene = 0;     // the genealogy's lowest generation
  int startGene = 0;   // the run's first generation, as the driver sets it
  // Draws the frame of the sheet just started (the Ou frames); none when unset.
  std::function<void(HouseOuFrame frame, int generation)> frame;
  // Told of every sheet begun; cancels the run by answering false.
  std::function<bool(int printedPage)> pageStarted;
  std::vector<HouseOuPlacement>* placements = nullptr;
  // A sheet the layout has turned to but not yet drawn on: it is started
  // when something is placed, so that a book never ends on an empty sheet.
  struct PendingSheet {
    HouseOuFrame frame = HouseOuFrame::Columns;
    int generation = 0;
  };
  std::optional<PendingSheet> pendingSheet;
};

// What a run hands the Ou layouts: the style (3, 4 or 5), whether it is a
// branch print and the member tree's selected item.
struct HouseOuRequest {
  int style = 3;
  bool branchPrint = false;
  const TreeItem* selected = nullptr;
};

// The first generation of a branch print from the selected item: its
// member's children's, or its member's own with 当前节点 or for the
// genealogy's root (whose first child's member is taken). Nothing for an
// item whose member the genealogy does not hold.
std::optional<int> HouseOuBranchStart(const GenealogyData& tree, const TreeItem* selected, bool currentNode);

// Collects the print set, starts the first sheet and places every
// generation from the start generation to 结束世代 that has members.
// A continuous print of style 5 lays the genealogy out as style 3 does.
// False when a branch print has no start generation (nothing started).
bool HouseOuLayout(HouseOuContext& c, const HouseOuRequest& request);

// The two walkers and the drawers they call, for one generation.
void HouseOuPlaceColumns(HouseOuContext& c, const PrintRecordMap::Records& records, int generation, int& position);
void HouseOuPlaceData(HouseOuContext& c, const PrintRecordMap::Records& records, int generation, int& position);

class SuJiapuOutputSettings;
struct SuJiapuRunContext;

// The Ou-column styles in a printing-house run: the form's text choices
// and 房头, the run's sheets and the member tree's selection. `frame` draws
// each sheet's frame; `placements` (when given) gets each member's first
// column. False when a branch print has no start generation.
bool HouseOuRunLayout(SuJiapuRunContext& run, const SuJiapuOutputSettings& settings,
                      const std::function<bool(int printedPage)>& pageStarted,
                      const std::function<void(HouseOuFrame frame, int generation)>& frame,
                      std::vector<HouseOuPlacement>* placements);
// Whether the style is one of the Ou-column styles (3, 4, 5).
bool HouseOuStyle(int style);
