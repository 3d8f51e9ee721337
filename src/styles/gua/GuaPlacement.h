#pragma once
#include <QString>
#include <functional>

#include <vector>

#include "pages/BookPageSequence.h"
#include "styles/gua/GuaMemberBlock.h"

// The Gua-style book's pages for one print: each block of generations from
// a page of its own, its first-column members' lines of descent placed row
// under row through the member blocks, a page broken after a line that ends
// below the bottom limit, the continuing sibling connectors drawn on to the
// page's foot and the continuing branch's ancestors repeated at the top of
// the next page.
//
// A page is begun only when something is placed on it: a break after the
// last line of a block (or of the book) begins no page, and the next block's
// page carries its own frame and the next number.
class GuaPlacement {
 public:
  GuaPlacement(const GuaBlockContext& context, BookPageSequence& sequence, bool singleDocument)
      : c_(context), sequence_(sequence), single_(singleDocument) {}

  // The frame of the page just begun: front or back, the block's first
  // generation.
  std::function<void(bool front, int g0)> frame;
  // Each member placed by the normal placement, with the number of its page
  // (族人页码's index entries); the name-only and five-generation layouts
  // make none.
  std::function<void(const QString& member, int page)> indexEntry;
  // The progress window: told of every page begun, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;
  // The generation the book starts at and the last one placed.
  int startGeneration = 0;
  int lastGeneration = 0;

  // One block: begins its page and places each first-column member that
  // has children; the page is ended at the block's end.
  void PrintBlock(const std::vector<const TreeItem*>& heads, int g0);

 private:
  void BeginPage();
  void PlaceMember(const TreeItem* item);
  // The break: the continuing connectors to the page's foot now, the page
  // itself when the next member comes.
  void BreakAfter();
  void BeginPendingPage();
  void DrawContinuedAncestor(const TreeItem* ancestor, int column);
  int TopRow() const;
  bool LineEnds(int generation, const TreeItem* item) const;
  int Depth() const;  // the columns of a block less one
  void Line(int x1, int y1, int x2, int y2, const QColor& colour);

  GuaBlockContext c_;
  BookPageSequence& sequence_;
  const bool single_;
  GuaCursors cur_;
  bool pageOpen_ = false;     // a page of this print is begun and not ended
  bool breakPending_ = false; // the page is full: the next member begins another
  // The continuing branch's ancestors to repeat on the next page: the
  // deepest continuing column.
  int continuingColumn_ = 0;
  const TreeItem* continuingItem_ = nullptr;
};
