// The block print of the five-generation manager: a whole block at a press.
#include <algorithm>

#include "flows/MemberFlowServices.h"
#include "pageindex/FiveGenerationPages.h"
#include "print/PrintRX.h"

namespace {

constexpr int kBlockPrintLeft = 35;
constexpr int kBlockPrintMaxColumns = 12;
// The fold column's heading: below the fold lines (75 + 421), ending 2
// points above the inner foot rule (750 - 5).
constexpr int kBlockHeadingTop = 515;
constexpr int kBlockHeadingFoot = 743;
// The leftmost x a member column may start at: right of the fold column's
// rule at 65.
constexpr int kBlockFoldEdge = 67;

int BlockPrintBandY(int band) {
  const int base = 75 + 50;
  return base + (band - 1) * ((750 - base) / 5) + 10;
}

FiveGenerationMember& FiveGenBandMember(FiveGenerationBlock& block, int band, int index) {
  return block.bands[static_cast<size_t>(band - 1)][static_cast<size_t>(index)];
}

}  // namespace

int FiveGenerationManager::PrintNextBlock(CPrintRX& rx) {
  // After the last block that holds members nothing is left: the walk
  // stays there instead of stepping on through empty blocks.
  bool left = true;
  if (!blockStarted_)
    blockFirst_ = startGene_;
  else if (loader_.HasBlockAfter(BlockAt(blockFirst_)))
    blockFirst_ += 5;
  else
    left = false;
  blockStarted_ = true;
  if (!printerOpen_) {
    if (rx.OpenPrinter(QString(), 1) < 0) return -1;
    printerOpen_ = true;
  }
  if (!left || blockFirst_ > endGene_) return 0;
  FiveGenerationBlock& block = BlockAt(blockFirst_);
  // The deepest band that holds members: a generation stored far below the
  // last one holds no descendant of this block's members.
  int deepest =
      static_cast<int>(std::min<long long>(static_cast<long long>(blockFirst_) + 4, endGene_) - blockFirst_ + 1);
  while (deepest > 1 && block.bands[static_cast<size_t>(deepest - 1)].empty()) --deepest;
  // The lineage pages of the deepest band show every ancestor above it;
  // the band pages then bring in the ancestors' brothers and sisters.
  PrintLineagePages(rx, block, deepest);
  for (int k = deepest - 1; k >= 1; --k) PrintBandPages(rx, block, k);
  return 1;
}

int FiveGenerationManager::BlockText(CPrintRX& rx, int x, int y, const QString& text) {
  printedTexts_.push_back({static_cast<int>(printedPages_.size()), x, y, text});
  const int glyph = FiveGenerationBodyGlyph(headings.bodySize);
  return FiveGenerationMemberText(rx, x, y, text, glyph, FiveGenerationMemberRoom(BlockPrintBandY(2) - BlockPrintBandY(1), 1));
}

// A text set at x keeps its last column right of the fold column's rule;
// where it would not, the member begins the next page.
bool FiveGenerationManager::BlockTextFits(int x, const FiveGenerationMember& m, const FiveGenerationMember* parent) const {
  const int glyph = FiveGenerationBodyGlyph(headings.bodySize);
  const int room = FiveGenerationMemberRoom(BlockPrintBandY(2) - BlockPrintBandY(1), 1);
  auto fits = [&](const FiveGenerationMember& who) {
    return FiveGenerationMemberTextLastColumn(x, FiveGenerationPrintedText(who, true), glyph, room) >= kBlockFoldEdge;
  };
  return fits(m) && (!parent || fits(*parent));
}

int FiveGenerationManager::BeginBlockPage(CPrintRX& rx, FiveGenerationBlock& block, int k, int index) {
  rx.StartDoc();
  rx.StartPage();
  printedPages_.push_back({static_cast<int>(printedPages_.size()) + 1, false, k});
  DrawPageFrame(rx, FiveGenerationLineageFrame(block.first, headings), MemberFlowServices());
  const CPen pen(1, QColor(255, 0, 0));
  const int x = kBlockPrintLeft + 480;
  FiveGenerationMember* member = &FiveGenBandMember(block, k, index);
  member->printed = true;
  const int next = BlockText(rx, x - 40, BlockPrintBandY(k) - 35, FiveGenerationPrintedText(*member, true));
  for (int c = k; c > 1 && member->parent >= 0; --c) {
    FiveGenerationMember& parent = FiveGenBandMember(block, c - 1, member->parent);
    const int yc = BlockPrintBandY(c), yp = BlockPrintBandY(c - 1);
    rx.DrawEllipse(RECT{x - 36, yc - 45, x - 30, yc - 39}, &pen, 0);
    BlockText(rx, x - 40, yp - 35, FiveGenerationPrintedText(parent, true));
    // The circle under the father's name stands below its foot, the line
    // to his son from there.
    const int top = std::max(yp + 25, FiveGenerationNameFoot(yp - 35, parent.name, FiveGenerationBodyGlyph(headings.bodySize)) + 1);
    rx.DrawEllipse(RECT{x - 36, top, x - 30, top + 6}, &pen, 0);
    if (top + 6 < yc - 45) rx.DrawLine(x - 33, top + 6, x - 33, yc - 45, &pen);
    parent.printed = true;
    member = &parent;
  }
  // The heading stands in the fold column under its three lines, as the
  // genealogy name does above them: right of the first column it would
  // fall outside the frame, and the band labels hold the frame's right edge.
  // Its glyphs keep to the fold column and above the inner foot rule.
  const QString heading = QStringLiteral("%1世系").arg(member->up);
  const int glyph = FiveGenerationFittedSize(static_cast<int>(heading.toUcs4().size()), headings.bodySize + 50,
                                             kBlockHeadingFoot - kBlockHeadingTop, kFiveGenerationFoldTextRoom);
  rx.DrawVerticalText(kFiveGenerationFoldTextX, kBlockHeadingTop, 65, 100, heading, FiveGenerationGlyphWidth(glyph),
                      glyph);
  return next;
}

void FiveGenerationManager::PrintLineagePages(CPrintRX& rx, FiveGenerationBlock& block, int k) {
  std::vector<FiveGenerationMember>& band = block.bands[static_cast<size_t>(k - 1)];
  const CPen pen(1, QColor(255, 0, 0));
  const int y = BlockPrintBandY(k);
  QString parentName, grandName;
  int columns = 0;
  bool newPage = true;
  int x = 0, lineEnd = 0;
  for (int i = 0; i < static_cast<int>(band.size());) {
    FiveGenerationMember& m = band[static_cast<size_t>(i)];
    const FiveGenerationMember* parent = k > 1 && m.parent >= 0 ? &FiveGenBandMember(block, k - 1, m.parent) : nullptr;
    const QString grand = parent ? parent->up : QString();
    ++columns;
    if (newPage) {
      x = BeginBlockPage(rx, block, k, i);
      lineEnd = kBlockPrintLeft + 480 - 40;
      newPage = false;
      parentName = m.up;
      grandName = grand;
    } else if (!BlockTextFits(m.up == parentName ? x : x - 10, m, m.up == parentName ? nullptr : parent)) {
      rx.EndPage();
      rx.EndDoc();
      columns = 0;
      newPage = true;
      continue;  // the member begins the next page
    } else if (m.up == parentName) {
      m.printed = true;
      const int at = x;
      x = BlockText(rx, at, y - 35, FiveGenerationPrintedText(m, true));
      if (k > 1) {
        rx.DrawEllipse(RECT{at, y - 45, at + 6, y - 39}, &pen, 0);
        rx.DrawLine(at + 3, y - 45, at + 3, y - 50, &pen);
        rx.DrawLine(at + 3, y - 50, lineEnd + 6, y - 50, &pen);
      }
      lineEnd = at;
    } else if (grand != grandName || columns + (parent ? parent->children : 0) > kBlockPrintMaxColumns) {
      rx.EndPage();
      rx.EndDoc();
      columns = 0;
      newPage = true;
      continue;  // the same member begins the next page
    } else {
      // A cousin family: its parent above it, the older ancestors not again.
      m.printed = true;
      const int at = x;
      x = BlockText(rx, at - 10, y - 35, FiveGenerationPrintedText(m, true));
      rx.DrawEllipse(RECT{at - 6, y - 45, at, y - 39}, &pen, 0);
      if (parent) {
        const int yp = BlockPrintBandY(k - 1);
        BlockText(rx, at - 10, yp - 35, FiveGenerationPrintedText(*parent, true));
        const int top = std::max(yp + 25, FiveGenerationNameFoot(yp - 35, parent->name, FiveGenerationBodyGlyph(headings.bodySize)) + 1);
        rx.DrawEllipse(RECT{at - 6, top, at, top + 6}, &pen, 0);
        if (top + 6 < y - 45) rx.DrawLine(at - 3, top + 6, at - 3, y - 45, &pen);
      }
      lineEnd = at - 10;
      parentName = m.up;
    }
    ++i;
  }
  if (!newPage) {
    rx.EndPage();
    rx.EndDoc();
  }
}

void FiveGenerationManager::PrintBandPages(CPrintRX& rx, FiveGenerationBlock& block, int k) {
  std::vector<FiveGenerationMember>& band = block.bands[static_cast<size_t>(k - 1)];
  const CPen pen(1, QColor(255, 0, 0));
  const int y = BlockPrintBandY(k);
  QString parentName;
  bool open = false;
  int x = 0, lineEnd = 0;
  for (int i = 0; i < static_cast<int>(band.size()); ++i) {
    FiveGenerationMember& m = band[static_cast<size_t>(i)];
    if ((!open || m.up != parentName) && m.printed) {
      if (open) {
        rx.EndPage();
        rx.EndDoc();
      }
      x = BeginBlockPage(rx, block, k, i);
      lineEnd = kBlockPrintLeft + 480 - 40;
      parentName = m.up;
      open = true;
    } else if (open && m.up == parentName && !BlockTextFits(x, m, nullptr)) {
      rx.EndPage();
      rx.EndDoc();
      x = BeginBlockPage(rx, block, k, i);
      lineEnd = kBlockPrintLeft + 480 - 40;
    } else if (open && m.up == parentName) {
      m.printed = true;
      const int at = x;
      x = BlockText(rx, at, y - 35, FiveGenerationPrintedText(m, true));
      if (k > 1) {
        rx.DrawEllipse(RECT{at, y - 45, at + 6, y - 39}, &pen, 0);
        rx.DrawLine(at + 3, y - 45, at + 3, y - 50, &pen);
        rx.DrawLine(at + 3, y - 50, lineEnd + 6, y - 50, &pen);
      }
      lineEnd = at;
    }
  }
  if (open) {
    rx.EndPage();
    rx.EndDoc();
  }
}

bool FiveGenerationManager::BlockTextsFit() {
  // Every member begins a block page at one place, his ancestors above him.
  for (int first = startGene_; first <= endGene_; first += 5) {
    const FiveGenerationBlock& block = BlockAt(first);
    for (const std::vector<FiveGenerationMember>& band : block.bands)
      for (const FiveGenerationMember& m : band)
        if (!BlockTextFits(kBlockPrintLeft + 480 - 40, m, nullptr)) return false;
    if (!loader_.HasBlockAfter(block)) break;
  }
  return true;
}
