/*
 * Carries a block over to the next free half sheet once its columns run out. Each step ends the
 * open brothers' lines, draws the carried texts row by row, moves the block's cursors and
 * bandPageStart to the new start, and returns the step due next, or None. Block, carried texts and
 * placement state are shared with the placement, so whatever a step leaves in them is where the
 * next member goes on.
 */
#include "styles/sujp/SuJiapuPageFull.h"

#include <algorithm>

#include "booktext/BlockWalkers.h"
#include "store/GenealogyData.h"
#include "styles/sujp/SuJiapuPlacement.h"
#include "styles/sujp/SuJiapuPlacementWork.h"

namespace {

using Step = SuPageFullPolicy::Step;

class SjPageFull {
 public:
  SjPageFull(std::shared_ptr<SuJiapuPlacementSetup> setup, bool directLine) : w_(std::move(setup)), directLine_(directLine) {}

  // Whatever is not Page runs as Half, so the caller must not pass None.
  Step Run(Step step, SuBlockState& block, SuBands<QString>& carried, const QString& name, int g, int& x) {
    return step == Step::Page ? Page(block, carried, name, g, x) : Half(block, carried, name, g, x);
  }

 private:
  // The brothers' lines of rows 2 to 5 whose last member has a brother
  // still to come run on to `end`; they go on after the break.
  void CloseLines(const SuBlockState& block, int end, int freshStart) {
    if (directLine_ || w_.LineageStyle()) return;
    for (size_t k = 1; k < 5; ++k) {
      const TreeItem* item = block.bandItems[k];
      if (!item || !item->nextSibling) continue;
      const int y = w_.RowTop(block.blockStart + int(k), block.blockStart) - 31;
      // bandPageStart still holds what the step before filled in. If it equals freshStart, the
      // row's line has not moved since that step and starts 12 left of it instead of at the
      // connector.
      const int xs = w_.c.run.page.bandPageStart[k];
      w_.Line(xs == freshStart ? xs - 12 : w_.ConnectorX(xs), y, end, y, true);
    }
  }

  // Draws every carried text from `start` in its row; true when one ended
  // where the next step is due anyway (`ended` tells where).
  template <class Ended>
  bool DrawCarriedTexts(SuBlockState& block, SuBands<QString>& carried, int start, int empty, Ended ended) {
    // Each row begins again at `start`. A text that does not fit leaves its rest in `carried` for
    // the next step, and only one drawn to its end can make that step due by where it stopped.
    bool due = false;
    const int b = block.blockStart;
    int endX = start;
    for (size_t k = 0; k < 5; ++k) {
      if (carried[k].isEmpty()) {
        block.cursors[k] = empty;
      } else {
        QString rest;
        w_.DrawCarried(QStringLiteral("[]") + carried[k], b + int(k), b, endX, rest);
        carried[k] = rest;
        if (rest.isEmpty() && ended(endX)) due = true;
        block.leftmostX = k == 0 ? endX : std::min(block.leftmostX, endX);
        block.cursors[k] = endX;
      }
      endX = start;
    }
    return due;
  }

  static bool AnyLeft(const SuBands<QString>& carried) {
    return std::any_of(carried.begin(), carried.end(), [](const QString& t) { return !t.isEmpty(); });
  }

  Step Page(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g, int& x) {
    const SuJiapuLayoutValues& v = w_.v;
    const int b = block.blockStart;
    block.columnCount = 0;
    // Must come before StartNextPage, since these lines belong to the sheet being left.
    CloseLines(block, v.geometry.frontMargin + 8, w_.LeftHalfStart());
    w_.c.StartNextPage();
    block.columnX = v.rightLimit + 29;
    // Keeps setBandStart from clearing overflowState as it does on a sheet a driver started.
    w_.c.run.pageOpenedByFlush = true;
    w_.Frame(SuJiapuFrame::Continuation,
             SuPageHead{true, b, block.parentName, block.birthOrder, block.rootName, false});
    block.leftmostX = v.rightLimit;
    x = 0;
    const int lastFree = v.rightLimit + w_.Step() + 35 - (!directLine_ && w_.Compact() ? w_.ColumnOffset() : 0);
    const int fr = w_.sheet.FoldRight(), fl = w_.sheet.FoldLeft(), ld = w_.LeftDiffer();
    // An end inside the fold calls for the left half: with fl 300, fr 330 and ld 5, an endX of 335
    // or 301 counts, 300 and 336 do not.
    const bool foldEnded =
        DrawCarriedTexts(block, carried, 0, lastFree, [fl, fr, ld](int endX) { return fl < endX && endX <= fr + ld; });
    w_.c.run.page.bandPageStart.fill(w_.NewSheetStart());
    w_.st.overflowState = 0;
    if (directLine_) return AnyLeft(carried) || foldEnded ? Step::Half : Step::None;
    const std::optional<int> cg = w_.ContinuationGene(name, b, g);
    const std::optional<int> cx = w_.ContinuationX(cg, b, block);
    const int e = CBlockWalkers(w_.c.tree, w_.c.config, w_.c.run.visits).MeasureBlockContinuationJiapu(name, b, g);
    // True when the continuing member's column would reach the fold while the drawn texts are
    // still right of it, so he has to go to the left half.
    const bool room = cx && *cx <= w_.FoldRight(e) && block.leftmostX > fl;
    if (AnyLeft(carried) || foldEnded) return room || !cg ? Step::Half : Step::None;
    return room ? Step::Half : Step::None;
  }

  Step Half(SuBlockState& block, SuBands<QString>& carried, const QString& name, int g, int& x) {
    const SuJiapuLayoutValues& v = w_.v;
    const int b = block.blockStart;
    const bool compact = !directLine_ && w_.Compact();
    // Read and cleared by SjBreak at the next member, which then checks whether the left half
    // still has room for him.
    if (!directLine_) w_.st.halfPageStarted = true;
    block.columnCount = 0;
    CloseLines(block, w_.sheet.FoldRight(), w_.NewSheetStart());
    const int start = w_.LeftHalfColumn();
    block.leftmostX = block.columnX = x = start;
    const int empty = compact ? start + w_.Step() - w_.ColumnOffset() - w_.GlyphWidth() : start;
    const int edge = v.geometry.frontMargin + 8;
    const bool edgeReached = DrawCarriedTexts(block, carried, start, empty, [edge](int endX) { return endX <= edge; });
    w_.st.overflowState = 0;
    // Filled only after CloseLines has read the old starts; a following Page compares against this
    // value.
    w_.c.run.page.bandPageStart.fill(w_.LeftHalfStart());
    if (directLine_) return AnyLeft(carried) || edgeReached ? Step::Page : Step::None;
    const std::optional<int> cg = w_.ContinuationGene(name, b, g);
    const std::optional<int> cx = w_.ContinuationX(cg, b, block);
    const int e = CBlockWalkers(w_.c.tree, w_.c.config, w_.c.run.visits).MeasureBlockContinuationJiapu(name, b, g);
    const bool noRoom = cx && *cx < w_.LeftLimit(e);
    // With nothing carried, a member continuing in the block's first row does not turn the sheet
    // here: for b = 6, cg = 6 gives None, while cg = 7 without room gives Page.
    if (!AnyLeft(carried) && !edgeReached) return noRoom && cg && *cg >= b + 1 ? Step::Page : Step::None;
    return noRoom || !cg ? Step::Page : Step::None;
  }

  SuJiapuPlacementWork w_;
  bool directLine_;
};

SuPageFullPolicy SjPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup, bool directLine) {
  SuPageFullPolicy p;
  // The lambda shares ownership, so the flush object lives as long as any copy of the policy.
  const auto flush = std::make_shared<SjPageFull>(setup, directLine);
  p.step = [flush](Step step, SuBlockState& block, SuBands<QString>& carried, const QString& name, int g,
                          int& x) { return flush->Run(step, block, carried, name, g, x); };
  return p;
}

}  // namespace

SuPageFullPolicy MakeSuJiapuPageFullPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup) {
  return SjPolicy(setup, false);
}

SuPageFullPolicy MakeSuJiapuDirectLinePageFullPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup) {
  return SjPolicy(setup, true);
}
