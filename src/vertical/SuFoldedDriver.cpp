// The driver's folded-sheet form (the printing-house book): the block's
// first-row members go on on the sheet the previous block left open,
// behind header columns of their own, or each start a sheet whose first
// column follows its frame; a column that would fall into the fold band
// goes left of it. Placement and page-full handling are the skeleton's.
#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "vertical/SuLayoutDriver.h"
#include "vertical/SuPlacement.h"

namespace {

// The side the columns at x go on: the left half of a folded sheet is the
// placement's back side.
void SuFoldedSideOf(const SuFoldedSheet& f, SuBlockState& block, SuRunState& run) {
  run.leftHalf = block.columnX != 0 && block.columnX < f.FoldLeft();
  block.front = !run.leftHalf;
}

}  // namespace

void CSuLayoutDriver::DrawFoldedHeader(const PrintRecord& record, SuBlockState& block, SuFoldedFrame frame, int x) {
  const bool underRoot = record.up == c_.tree.GenealogyName();
  SuPageHead head{true, block.blockStart, underRoot ? record.father : record.up, record.listnum, record.name, false};
  head.foldedFrame = frame;
  head.headerX = x;
  c_.run.headerX = x;
  c_.RenderPage(head);
}

void CSuLayoutDriver::OpenFoldedSheet(const PrintRecord& record, SuBlockState& block, SuFoldedFrame frame) {
  SuRunState& run = c_.run;
  c_.StartNextPage();
  block.columnX = block.leftmostX = block.columnCount = 0;
  block.cursors.fill(0);
  block.bandItems.fill(nullptr);
  block.carried = {};
  run.pageFull = false;
  run.pageOpenedByFlush = false;
  block.front = true;
  const bool full = frame == SuFoldedFrame::FirstPage || frame == SuFoldedFrame::Generation ||
                    frame == SuFoldedFrame::Plain || frame == SuFoldedFrame::PlainLater;
  const bool underRoot = record.up == c_.tree.GenealogyName();
  block.parentName = underRoot ? record.father : record.up;
  block.birthOrder = record.listnum;
  block.rootName = record.name;
  SuPageHead head{true, block.blockStart, block.parentName, record.listnum, record.name, full};
  head.foldedFrame = frame;
  head.firstOfRun = frame == SuFoldedFrame::FirstPage || frame == SuFoldedFrame::Plain;
  c_.RenderPage(head);
}

void CSuLayoutDriver::LayOutFoldedBlock(const PrintRecordMap::Records& members, const SuBlock& range,
                                        CSuPlacement& placement) {
  using F = SuDriverPolicy::Folded;
  using Frame = SuFoldedFrame;
  SuRunState& run = c_.run;
  const SuFoldedSheet& f = run.page.folded;
  const SuLayoutSettings& s = c_.settings;
  const CBlockWalkers walkers(c_.tree, c_.config, c_.run.visits);
  const bool plain = p_.folded == F::Plain;
  const bool compact = p_.folded == F::Compact || p_.folded == F::Total;
  const bool total = p_.folded == F::Total;
  const int step = f.columnSpacing;
  const int glyph = compact ? c_.GlyphWidth() : 0;
  const int offset = compact ? f.ColumnOffset(glyph) : 0;

  SuBlockState block;
  block.blockStart = range.first;
  block.lastGeneration = range.first;
  bool sheetStarted = false;
  // Whether the block goes on on the sheet the previous one left open, and
  // where its header columns end there. 苏式普通 starts every block afresh.
  bool goesOn = false;
  int headerEnd = 0;
  if (compact) {
    const SuFoldedSheet::CompactStart start = f.CompactCarry(run.currentX, run.endedAtFold, total, offset);
    goesOn = start.carry != SuFoldedSheet::Carry::NewSheet;
    headerEnd = start.x;
  } else if (!plain) {
    goesOn = run.currentX >= f.FoldRight() || run.endedAtFold;
  }
  if (goesOn) {
    run.currentX = 0;
    run.endedAtFold = false;
  }

  for (const auto& record : members) {
    // The stop member ends the run: the run ends the sheet and the document.
    if (run.stopWalk || run.sequence.aborted) break;
    const QString& name = record->name;
    // The small five generations pass over a member without children
    // heading a later block: he stood, text and all, in the fifth band of
    // the block before. Those of the run's first block, and those of blocks
    // that do not overlap, stand nowhere else, so they are placed.
    const bool passedOver = p_.childrenOnly && range.first != s.runStartGeneration;
    if (passedOver && !walkers.HasTreeChildren(name)) continue;
    const struInfo* member = c_.tree.FindMember(name);
    if (!member) continue;
    const auto node = c_.tree.theMemberNodeMap.find(member->id.toInt());
    if (node == c_.tree.theMemberNodeMap.end() || !node->second) continue;
    const TreeItem* item = node->second;
    const int gene = member->gene.trimmed().toInt();

    const bool pictures = !plain && s.geometry.printPictures;
    const int portraits = pictures ? walkers.MeasureSpouseColumnsJiapu(name) : 0;
    const int leftLimit =
        plain ? f.geometry.frontMargin + 4 * step + 8
              : f.geometry.frontMargin + 2 * step + 8 + (pictures ? portraits + s.geometry.leftDiffer : 0);
    const int x0 = block.columnX;
    block.columnX = f.ClampToBand(0, block.cursors);
    // A line of descent that has not left the sheet's right edge leaves no
    // room for a further family.
    const int edgeLead = plain ? f.RightLimit() + 29 : f.RightLimit() + 2 * step + 29;
    const bool fits = (x0 != 0 && block.columnX > leftLimit && block.leftmostX != edgeLead && !run.pageFull) || goesOn;

    if (fits) {
      if (goesOn) {
        DrawFoldedHeader(*record, block, compact ? Frame::CompactHeader : Frame::LeftHalf, headerEnd);
        headerEnd = run.headerX;
      }
      block.bandItems.fill(nullptr);
      block.carried = {};
      ++block.columnCount;
      block.lastGeneration = gene;
      block.columnX = plain ? f.PlainFamilyColumn(block.columnX)
                            : f.PlaceFamilyColumn(block.columnX, portraits, p_.compactFamilies);
      if (block.leftmostX <= f.RightLimit() + 10 - run.headerWidth) block.leftmostX = block.columnX;
      if (goesOn) {
        goesOn = false;
        sheetStarted = true;
        if (!compact) {
          block.columnX = f.FirstColumnX(SuFoldedSheet::Start::LeftHalf, run.headerWidth, p_.totalGeneration);
        } else if (const std::optional<int> x = f.CompactFirstColumn(headerEnd, total, offset)) {
          block.columnX = *x;
        } else {
          // The header columns left no room: the member starts a sheet of
          // the compact frame.
          OpenFoldedSheet(*record, block, Frame::Compact);
          block.columnX = block.leftmostX = f.FirstColumnX(SuFoldedSheet::Start::Continuation, run.headerWidth);
          block.lastGeneration = gene;
        }
      }
      SuFoldedSideOf(f, block, run);
      if (p_.drawHeading) p_.drawHeading(*record, block.columnX, false);
      block.parentName = record->up;
      placement.Place(item, block, block.carried);
      continue;
    }

    const Frame frame = plain ? (sheetStarted ? Frame::PlainContinuation
                                              : gene == s.runStartGeneration ? Frame::Plain : Frame::PlainLater)
                              : (sheetStarted ? Frame::Continuation
                                              : gene == s.runStartGeneration ? Frame::FirstPage : Frame::Generation);
    OpenFoldedSheet(*record, block, frame);
    block.lastGeneration = gene;
    block.columnX = compact ? f.CompactSheetColumnXOf(frame, run.headerWidth, offset, glyph)
                            : f.SheetColumnXOf(frame, run.headerWidth);
    block.leftmostX = block.columnX;
    sheetStarted = true;
    SuFoldedSideOf(f, block, run);
    if (p_.drawHeading) p_.drawHeading(*record, block.columnX, true);
    block.pageStarted = true;
    placement.Place(item, block, block.carried);
  }

  if (plain) {
    EndPage();
    run.lastPageEnded = true;
    return;
  }
  const int fold = f.FoldEnd();
  run.currentX = compact ? *std::min_element(block.cursors.begin(), block.cursors.end()) : block.columnX;
  run.endedAtFold = block.columnX == fold && block.leftmostX == fold &&
                    std::all_of(block.cursors.begin(), block.cursors.end(), [fold](int x) { return x == fold; });
  const bool keep = compact ? f.CompactKeepsSheet(run.currentX, total) : run.currentX >= f.FoldRight() || run.endedAtFold;
  run.lastPageEnded = !keep;
  if (!keep) EndPage();
}
