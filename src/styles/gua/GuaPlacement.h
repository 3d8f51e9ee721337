#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "pages/BookPageSequence.h"
#include "styles/gua/GuaMemberBlock.h"

// The Gua-style book's pages for one print: each block of generations from
// a page of its own, its first-column members' lines of descent placed row
// under row through the member blocks, a page broken after a line that ends
// below the bottom limit, the continuing sibling connectors drawn on to the
// page's foot and the continuing branch's ancestors repeated at the top of
// the next page. The four layouts (normal, simple frame, names only, five
// generations) differ in their rows, limits, line ends and continuations.
//
// A page is begun only when something is placed on it: a break after the
// last line of a block (or of the book) begins no page, a block none of
// whose first-column members has children begins none either, and the next
// block's page carries its own frame and the next number. A member whose
// texts would pass the frame's foot is not cut there: the page breaks before
// him, and he heads the next page under his repeated ancestors.
class GuaPlacement {
 public:
  GuaPlacement(const GuaBlockContext& context, BookPageSequence& sequence, bool singleDocument)
      : c_(context), sequence_(sequence), single_(singleDocument) {}

  // The frame of the page just begun: front or back, the block's first
  // generation.
  std::function<void(bool front, int g0)> frame;
  // Each member placed by the normal and simple-frame placements, with the
  // number of his page (族人页码's index entries); the name-only and
  // five-generation layouts make none.
  std::function<void(const QString& member, int page)> indexEntry;
  // The progress window: told of every page begun, cancels by answering false.
  std::function<bool(int printedPage)> pageStarted;
  // Each name or spouse text set, the repeated ancestors' included.
  std::function<void(const GuaPlacedText& text)> textPlaced;
  // The generation the book starts at and the last one placed.
  int startGeneration = 0;
  int lastGeneration = 0;
  // The lowest y (points) the frame's generation headings reach over the
  // member columns; the first row of the normal and simple-frame layouts
  // starts below it whatever the member spacing (0: no headings).
  int headingsFoot = 0;

  // One block: begins its page (when one of its first-column members has
  // children) and places each first-column member that has children; the
  // page stays open for the next block or the end of the print.
  void PrintBlock(const std::vector<const TreeItem*>& heads, int g0);
  // A page of this print is begun and not yet ended.
  bool PageOpen() const { return pageOpen_; }

 private:
  void BeginPage();
  void PlaceMember(const TreeItem* item);
  // The rows of a new page and of each first-column member, by layout.
  void StartRows();
  void HeadRow();
  int TopRow() const;
  // Where the plain layouts' rows begin on a page: their first row stands a
  // member spacing below it, and below the generation headings.
  int RowsTop() const;
  int BottomLimit() const;
  int Foot() const;  // no text of a member passes it
  // Whether the member's texts would pass the foot where he stands now, and
  // a page turn would set them higher.
  bool TurnGivesRoom(const TreeItem* item, int generation, const QString& name) const;
  bool LineEnds(int generation, const TreeItem* item) const;
  bool GoesDeeper(int generation) const;
  int Depth() const;  // the columns of a block less one

  // The breaks: the continuing connectors to the page's foot now, the page
  // itself when the next member comes (after a line) or at once (before a
  // member that would pass the foot).
  void BreakAfter();
  void BreakBefore(const TreeItem* item, int generation);
  void DrawContinuingConnectors(int deepestColumn);
  void ResetRowsAfterBreak();
  void BeginPendingPage();
  void RepeatAncestors();
  void DrawContinuedAncestor(const TreeItem* ancestor, int column);
  void DrawContinuedParentName(const TreeItem* parent, int column);
  void DrawContinuedAncestorFiveGen(const TreeItem* ancestor, int column);
  void Line(const GuaColumnGeometry& geo, int x1, int y1, int x2, int y2, const QColor& colour);
  QColor BlockPen() const;
  QString AncestorName(const TreeItem* ancestor) const;
  void Placed(const QString& member, int x, int y, const QString& text);

  GuaBlockContext c_;
  BookPageSequence& sequence_;
  const bool single_;
  GuaCursors cur_;
  bool pageOpen_ = false;      // a page of this print is begun and not ended
  bool breakPending_ = false;  // the page is full: the next member begins another
  bool placedOnPage_ = false;  // a member stands on the page being filled
  // Per column, the member that goes on on the next page; his ancestors are
  // repeated at its top.
  std::array<const TreeItem*, 6> continuing_{};
};
