#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "booktext/LayoutVisits.h"
#include "pages/BookPageMark.h"
#include "pages/BookPageSequence.h"
#include "print/PrintTypes.h"
#include "vertical/SuLayoutSettings.h"
#include "vertical/SuPageModel.h"
#include "vertical/SuPageRefs.h"

class CPrintRX;

class CSuColumns;
class GenealogyData;
struct BookPageRecords;
struct PrintConfig;
struct TreeItem;

// What the furniture of a page just started is drawn with: the page's side,
// the block, the names and birth-order code of the page head, and whether
// the block's generation labels are wanted too (the first page a driver opens).
struct SuPageHead {
  bool front = true;
  int blockStart = 0;
  QString parentName;
  int birthOrder = 0;
  QString rootName;
  bool full = false;
  int printedPage = 0;
  bool openedByFlush = false;  // the opening column's top text is left to the page
  // Filled by RenderPage from the run: which layout choice's frames draw the
  // page, and how its first column stands (choices 2 and 6 read it).
  int layoutChoice = 1;
  int pageStartKind = 0;
  bool firstOfRun = false;  // choices 2, 6 and 8 draw the run's first page apart
  bool frameOnly = false;   // the furniture alone: 欧式资料 data running on
  // A folded sheet (the printing-house book): which frame it gets, and
  // where the header columns of a block going on on it end.
  SuFoldedFrame foldedFrame = SuFoldedFrame::None;
  int headerX = 0;
  // The number printed on the page where the head (parentName) was first
  // placed, for the caption's page reference (顶部页码); 0 when unknown.
  int topPageRef = 0;
};

using SuPageLog = BookPageLog;

// The state of one run (print run or layout pass), shared by the block
// walk, the drivers, the placers and the page-full handling.
struct SuRunState {
  explicit SuRunState(const SuLayoutSettings& settings)
      : sequence(settings.startPageNumber, settings.frontSideFirst), page(settings) {}

  // The page counter and side, printed numbers, page log and abort.
  BookPageSequence sequence;
  SuPageModel page;
  bool stopWalk = false;           // the stop member has been placed
  bool pageFull = false;           // a placer found the page full
  bool pageFullNoCarry = false;    // ... with nothing carried over
  bool pageOpenedByFlush = false;  // the page-full handling opened the current page
  int pageStartKind = 0;           // 1: first column at the right start, 2: one spacing left
  bool firstColumnPlaced = false;
  // The 欧式资料 data stage filled the current page: its next entry starts
  // the next page, and a stage that ends here leaves none empty behind.
  bool ouDataPageFull = false;
  // The horizontal layout's rows on the current page start right of the
  // frame's label columns, when it has them (choice 7 only).
  int rowAreaLeft = 0;
  bool labelColumns = false;
  // Member -> the number printed on the page where he was first placed (顶部页码).
  std::map<QString, int> pageRefMap;
  // The pages a layout pass records for the small-five cross-references.
  SuMemberPageLists memberPages;
  // The marks naming a page the run's member texts set (not a layout
  // pass's, whose pages are not known yet).
  std::vector<BookPageMark> marks;
  // The members the run's generation map visited, in print order: what the
  // block walkers scan.
  LayoutVisits visits;
  // A spread book (the A3 books): the columns have reached the left half
  // of the current sheet.
  bool leftHalf = false;
  // The left edge (points) of the caption written last over a first-band
  // column of the current page, or of the spread's current half; 0: none.
  double topCaptionLeft = 0;
  // ---- A folded sheet (the printing-house book): what one block hands on
  // to the next within a run.
  int currentX = 0;            // x of the last column the previous block placed; 0 before the first
  bool endedAtFold = false;    // ... where the page-full handling moved it to the fold
  bool lastPageEnded = false;  // the driver ended the last sheet itself
  // What the current sheet's frame took for its header columns; the frames
  // write it. Header columns drawn at a running x write where the block
  // goes on into headerX.
  int headerWidth = 0;
  int headerX = 0;
};

// The state one driver call owns for one generation block; placers and the
// page-full handling work on it.
struct SuBlockState {
  int blockStart = 0;
  SuBands<int> cursors{};                    // band cursors c1 .. c5
  SuBands<const TreeItem*> bandItems{};      // member placed last per band on this page
  SuBands<int> nameFeet{};                   // where his name ends, when his drawer told
  SuBands<int> carriedFeet{};                // where the text carried to the page's band ends, when told
  int columnX = 0;                           // x of the member column being placed; 0 = page's first
  int leftmostX = 0;
  int columnCount = 0;
  bool front = true;
  int lastGeneration = 0;
  bool pageStarted = false;
  int ouDataX = 0;                           // where the 欧式资料 data stage starts its entries
  SuBands<QString> carried;                  // text carried to the next page, per band
  // The page head of pages the page-full handling opens.
  QString parentName;
  int birthOrder = 0;
  QString rootName;
};

// Hooks of a run: the page furniture (front and back frames are drawn by
// later pieces; the run without them draws none) and the progress window,
// which is told of every page started and may cancel the run.
struct SuLayoutContext;
struct SuRunHooks {
  std::function<void(CPrintRX&, const SuPageHead&)> renderPage;
  std::function<bool(int printedPage)> pageStarted;
  // The two header rules of the 欧式资料 data area on the current page, x
  // being where the member data starts.
  std::function<void(CPrintRX&, bool front, int x)> drawOuDataRules;
  // The 欧式资料 data stage of a block, after its tree stage, from its lead.
  std::function<void(SuLayoutContext&, SuBlockState&, const TreeItem* lead)> walkOuData;
};

// A row start of the horizontal layout that, like 0, starts the row at the
// row origin of its page: where a page filled up with nothing carried.
inline constexpr int kSuRowRestart = 800;

// Everything a layout piece works with in one run.
struct SuLayoutContext {
  CPrintRX& rx;
  const GenealogyData& tree;
  // The print settings of this run: the run's own copy of the genealogy's.
  const PrintConfig& config;
  // The pages this run records, kept by the run's owner for the runs after it.
  BookPageRecords& pages;
  const SuLayoutSettings& settings;
  SuRunState& run;
  CSuColumns& columns;
  SuRunHooks hooks;

  // Ends the current page and starts the next (each page its own printer
  // document unless the run prints one document), advances the counter and
  // tells the progress window. Nothing is rendered. A spread book's new
  // sheet starts on its right half.
  void StartNextPage();
  // The side the next column goes on: the page's side, or on a spread the
  // half of the sheet (true: the right half).
  bool FrontSide() const;
  // The book page a column at x of the current page stands on: the page's
  // printed number, or on a spread the number of the sheet's half.
  int PrintedPageAt(int x) const;
  void RenderPage(SuPageHead head);
  // The band height: the five generation bands between the top margin and
  // the page height, `raise` points higher for the brief lineage.
  int BandHeight(int raise) const;
  // The pen of connector lines and circles.
  CPen LinePen() const;
  // Half the width, points, rounded up, that a connector line takes on the
  // page: the PDF page's fixed line or the pen of LINE_CONTENT.
  int LineHalfWidth() const;
  // How far, whole points rounded up, a connector's cap reaches past the
  // ink of a frame rule (a LINE_INTER pen) its end stands on: 0 where the
  // rule is as wide as the connector.
  int LineCapPastRule() const;
  // The width of the reference glyph of the body font, points.
  int GlyphWidth() const;
  // The horizontal layout: a row end at or right of it leaves no room for
  // a further member on the page.
  int RowRoomLimit() const;
  bool SingleDocument() const;
  // Notes the member as one whose column starts on the current page.
  void LogMember(const QString& name);
  // Ends the run with a message (a text that can never fit).
  void Abort(const QString& message);
};
