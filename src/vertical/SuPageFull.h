#pragma once
#include <QString>

#include <functional>

#include "vertical/SuColumns.h"
#include "vertical/SuHorizontalRows.h"
#include "vertical/SuLayoutContext.h"

// What tells one layout's page-full handling from another's: where the
// connector lines left open on the full page start, where empty bands and
// the next page begin, how the carried texts are drawn and when the new page
// itself has no room and a further one is needed.
struct SuPageFullPolicy {
  using Drawer = void (CSuColumns::*)(const SuColumnInput&, SuColumnState&);
  enum class Decision {
    Plain,    // 取消世系: again while text is carried or the page filled up again
    Lineage,  // again only when the member continuing the block has no room
    Brief,    // carried text always again; else as Lineage
    Room,     // as Plain, then again when the member continuing the block lacks `room`
    Rows,     // the horizontal rows: as Room, measured to the right
  };
  // The room a member continuing the block needs on the new page (Room).
  enum class Room {
    Glyph,    // left of the glyph-width limit of the main family
    Spacing,  // four member spacings right of the front margin, on either side
  };
  int lineStartOffset = 0;  // the open sibling lines start this far left of the band page start
  int raise = 0;            // band geometry raised by (the brief lineage's 48)
  bool redLinesInPdf = false;
  bool plainOrigins = false;  // empty bands and page starts from the margin (取消世系), else the right start + 10
  Drawer drawCarried = &CSuColumns::DrawCarriedMemberColumn;
  Decision decision = Decision::Plain;
  // ---- What the layouts other than the main ones change.
  bool closeLines = true;          // extend the open sibling lines on the full page
  Room room = Room::Glyph;
  bool roomForPortraits = true;    // with 打印图形 the portraits along the continuation add to the room
  bool againWhenFullAgain = true;  // Room: a page filled up by its carried texts asks for a further one
  // The horizontal rows: carried rows drawn instead of columns, every page a
  // front page, rows growing to the right from 0 (fresh) cursors.
  std::function<void(const SuRowInput&, SuColumnState&)> drawRow;
  // 欧式资料 with generation labels: a page opened with nothing carried
  // whose block goes on in its first band carries the frame alone.
  bool frameOnlyWhenBlockEnds = false;
  // A spread (the A3 books): a full right half goes on at the left half of
  // the same sheet, a full left half on the next sheet.
  bool halfSheets = false;
  // Draws the carried texts instead of `drawCarried` when set (a book whose
  // columns are not the Su book's, or a style that also records what it
  // carries); `bandItem` is the member placed last in the band, whose text
  // it is.
  std::function<void(const SuColumnInput&, SuColumnState&, const TreeItem* bandItem)> drawCarriedBy;
  // Stops the run when two fresh pages (on a spread: halves) in a row place
  // none of the carried text, even where the decision would go on without a
  // further page: a text that never fits would otherwise ride along from
  // page to page, printed nowhere.
  bool stopWhenCarriedTextStalls = false;
  // Decides instead of `decision` whether a further page (on a spread: the
  // next half) is needed once the carried texts are drawn: `atStart` what
  // was carried when the page opened, `carried` what is still left. The
  // band cursors then hold where each band's carried column ended.
  std::function<bool(SuBlockState& block, const QString& name, int generation, const SuBands<QString>& atStart,
                     const SuBands<QString>& carried)>
      runAgain;

  // ---- A sheet whose page-full handling is an exchange of its own steps
  // (the folded sheet: a page break and a jump to the left half that call
  // each other): the step runs one of them and tells which is due next.
  enum class Step { None, Page, Half };
  std::function<Step(Step step, SuBlockState& block, SuBands<QString>& carried, const QString& name, int generation,
                     int& x)>
      step;
};

// The page-full handling: closes the full page (extending the sibling lines
// of bands whose last member has further siblings to the page's edge), opens
// the next, has its furniture drawn, places the carried texts at the top of
// their bands and starts further pages while text is still carried or the
// page has no room. A text that can never fit stops the run with a message
// instead of making pages for ever.
class CSuPageFull {
 public:
  CSuPageFull(SuLayoutContext& context, SuPageFullPolicy policy) : c_(context), p_(policy) {}

  // `x` is the placer's working x: afterwards the x of band 5's carried
  // column, or 0.
  void Flush(SuBlockState& block, SuBands<QString>& carried, const QString& name, int generation, int& x);
  // Starts the next page (on a spread: the next half) before a member whose
  // column will not begin on this one, the carried texts drawn at its top
  // as a full page has them; `overflowCode` tells where his column stopped
  // when laid out on trial (1 at the fold, 2 at the sheet's left edge), for
  // a sheet whose page-full handling is an exchange of its own steps.
  void StartBefore(SuBlockState& block, SuBands<QString>& carried, const QString& name, int generation,
                   int overflowCode);
  // Draws what is still carried once a first-band member's line of descent
  // is placed (`name` the member placed last) at the head of the next page
  // or half, as many as it takes, before the next member comes. A sheet
  // whose page-full handling is an exchange of its own steps keeps to them.
  void FinishCarried(SuBlockState& block, SuBands<QString>& carried, const QString& name, int generation);
  // A spread's right half is done: the sibling lines left open run on to
  // the fold and the columns go on at the left half, every band starting
  // at its first column.
  void TurnToLeftHalf(SuBlockState& block);
  // The policy's exchange of steps from `first` until none is due. Bounded:
  // when two steps in a row shorten no carried text, a further one would
  // not either, and the run stops with "内容无法排入页面，打印已停止！".
  void Exchange(SuPageFullPolicy::Step first, SuBlockState& block, SuBands<QString>& carried, const QString& name,
                int generation, int& x);

 private:
  // One page; true when a further page is needed.
  bool FlushOnce(SuBlockState& block, SuBands<QString>& carried, const QString& name, int generation, int& x);
  void CloseOpenLines(const SuBlockState& block);
  bool RunAgain(SuBlockState& block, const QString& name, int generation, bool carriedLeft, bool fullAgain);
  int EmptyBandX(bool front) const;
  int PageStart(bool front) const;
  int RoomNeeded(const QString& name, int blockStart, int generation, bool front) const;
  bool FrameOnly(const QString& name, int blockStart, int generation) const;
  void DrawCarried(SuBlockState& block, SuBands<QString>& carried, size_t band, int& x,
                   const SuBands<QString>& atPageStart);

  SuLayoutContext& c_;
  SuPageFullPolicy p_;
  int stalledPages_ = 0;  // fresh pages in a row that placed none of the carried text
};

SuPageFullPolicy SuMainPageFullPolicy(const SuLayoutSettings& settings);
