#pragma once
#include <functional>

#include "booktext/PrintRecord.h"
#include "pages/GenerationBlocks.h"
#include "vertical/SuLayoutContext.h"
#include "vertical/SuLayoutPolicies.h"

class CSuPageFull;
class CSuPlacement;

// What tells one layout choice's driver from another's: when a member of the
// block's first generation joins the page and when he opens one, what is
// written over a further first-band column, how a new page's bands and first
// column are set and which page head it gets. The skeleton (CSuLayoutDriver)
// is the same for every layout choice.
struct SuDriverPolicy {
  // The x a further first-band column must stay right of: the glyph-width
  // limit of the main family, a limit of member spacings (portraits and a
  // first-born add to it), or, for rows growing to the right, a right-hand one.
  enum class Limit { Glyph, Spacing, Rows };
  // The parent and rank over a further first-band column: the main layouts'
  // forms, the joined form whenever the member has a father, or none.
  enum class TopText { Main, Joined, None };
  // How the page start kind the frames read is kept: by the main rule (取消世系
  // pages only), on every page the driver opens, or not at all.
  enum class StartKind { Main, Always, None };
  // Where the first column of a page the driver opens stands.
  enum class FirstColumn { Main, Branch, SimpleFrame, None };

  Limit limit = Limit::Glyph;
  TopText topText = TopText::Main;
  // The header strip's rule the caption stays above: this far above the
  // frame's top margin (the A3 sheets rule their strip lower).
  int headerRuleAbove = 15;
  StartKind startKind = StartKind::Main;
  FirstColumn firstColumn = FirstColumn::Main;
  bool stopTest = true;          // the stop member ends the walk of the block
  bool childrenOnly = false;     // members without children are passed over after the run's first block (small-five)
  bool firstBornRoom = false;    // a first-born (行一) needs 100 points more
  bool keepsBandOneStart = true; // a new page leaves band 1's page start as it was
  bool runFirstPages = false;    // the run's first generation gets its first-page frames
  bool rows = false;             // the horizontal rows
  bool ouData = false;           // each member on pages of his own, then his 欧式资料 data
  // A spread (the A3 books): a member with no room left on the sheet's
  // right half goes on at its left half before a new sheet is opened.
  bool foldRule = false;
  // A folded sheet (the printing-house book): blocks go on on the sheet
  // the previous one left, behind header columns of their own; the first
  // column of a sheet follows the frame table. Block: 苏式带资料 / 苏式带世系;
  // Compact: 世代紧凑; Total: 世代紧凑 with 打印总世代; Plain: 苏式普通.
  enum class Folded { None, Block, Compact, Total, Plain };
  Folded folded = Folded::None;
  bool compactFamilies = false;  // 紧凑排列: no empty column between families
  bool totalGeneration = false;  // 打印总世代: header columns twice as wide
  // The heading over a first-row member's column on a folded sheet (the
  // parent and rank), drawn at the column's x; `startsSheet`: the member
  // starts the sheet.
  std::function<void(const PrintRecord&, int columnX, bool startsSheet)> drawHeading;
  // The placement and page-full policies; unset, the layout choice's.
  std::function<SuLayoutPolicies(SuLayoutContext&)> layoutPolicies;
  // A style that decides itself where a member of the block's first
  // generation goes (instead of the limit tests): on the current page, at
  // the spread's left half, or on a page of his own; or is passed over.
  enum class Join { Open, Here, LeftHalf, Skip };
  std::function<Join(const PrintRecord&, const TreeItem*, SuBlockState&)> whereToJoin;
  // What such a style does once the page is chosen and before the member is
  // placed (his first column, the texts over it); `opened`: on a new page.
  std::function<void(const PrintRecord&, const TreeItem*, SuBlockState&, bool opened)> beforePlace;

  // ---- A driver whose sheets are its own (the folded sheet of the
  // printing house): each hook, when set, takes the place of the skeleton's
  // step. After the block state is cleared: where the block starts.
  std::function<void(SuBlockState& block)> beginBlock;
  // Whether the member goes on the current sheet; then `join` readies his
  // column (header columns, heading), else `open` starts a sheet for him.
  std::function<bool(const PrintRecord& record, SuBlockState& block)> joins;
  std::function<void(const PrintRecord& record, SuBlockState& block)> join;
  std::function<void(const PrintRecord& record, SuBlockState& block)> open;
  // After the last member: what is handed on to the next block, and
  // whether the sheet is ended.
  std::function<void(SuBlockState& block)> endBlock;
};

// The driver policy of a layout choice.
SuDriverPolicy SuDriverPolicyFor(int layoutChoice);

// The driver of a Su layout choice: lays one generation block out from the
// members of its first generation, deciding for each whether he joins the
// page or opens a new one, drawing the top text over further first-band
// columns and handing every member to the recursive placement. The first
// member of every block opens a page; the last page of the block is ended
// here.
class CSuLayoutDriver {
 public:
  explicit CSuLayoutDriver(SuLayoutContext& context)
      : c_(context), p_(SuDriverPolicyFor(context.settings.layoutChoice)) {}
  CSuLayoutDriver(SuLayoutContext& context, SuDriverPolicy policy) : c_(context), p_(std::move(policy)) {}

  void LayOutBlock(const PrintRecordMap::Records& members, const SuBlock& block);

  // 欧式资料: after the member's tree stage, where his data starts: on a page
  // of the frame alone when the tree stage left less than 300 points, else on
  // the same page left of it, under the data area's header rules.
  void StartOuDataStage(SuBlockState& block);

 private:
  int JoinLimit(const PrintRecord& record, bool front) const;
  bool JoinsPage(SuBlockState& block, bool front, int limit) const;
  void JoinPage(SuBlockState& block, int gene);
  // The member's page by the style's own decision (`join`).
  void PlaceByStyle(const PrintRecord& record, const TreeItem* item, SuBlockState& block, int gene,
                    CSuPageFull& pageFull);
  void OpenPage(const PrintRecord& record, SuBlockState& block, int gene);
  // The x of the first column on the run's first page of 资料分支, 世代 and
  // 简单外框, left of the address column.
  int RunFirstColumnX(bool front) const;
  void LayOutOuDataMember(const PrintRecord& record, const TreeItem* item, SuBlockState& block, int gene);
  // The parent and rank written over a further first-band column standing
  // at memberX: its texts, whether it is written, the column x it is set
  // from (moved right so that its last column stays clear of the frame),
  // the x of its first column, whether that stands right of its place over
  // the column, and how far its glyph cells reach (points).
  struct TopCaption {
    QString first;
    QString second;  // the rank, set apart in a column of its own
    bool separate = false;
    bool drawn = false;
    // The glyph sizes, fitted to the header strip.
    int size = 0;
    int secondSize = 0;
    int columnX = 0;
    int x = 0;
    bool moved = false;
    double left = 0;
    double right = 0;
  };
  TopCaption TopCaptionAt(const PrintRecord& record, int memberX, int leftmostX, int limit, bool front) const;
  void DrawTopText(const PrintRecord& record, const SuBlockState& block, int limit);
  // Whether the caption of a member joining the page keeps off the caption
  // written last right of him: one moved right to stay clear of the frame
  // may not reach it.
  bool CaptionStandsClear(const PrintRecord& record, SuBlockState& block, bool front, int limit) const;
  // The member joins the page when its limit leaves him room and his
  // caption stands clear.
  bool Joins(const PrintRecord& record, SuBlockState& block, bool front, int limit) const;
  void EndPage();
  // The folded-sheet driver of the printing-house book.
  void LayOutFoldedBlock(const PrintRecordMap::Records& members, const SuBlock& range, CSuPlacement& placement);
  void OpenFoldedSheet(const PrintRecord& record, SuBlockState& block, SuFoldedFrame frame);
  void DrawFoldedHeader(const PrintRecord& record, SuBlockState& block, SuFoldedFrame frame, int x);

  SuLayoutContext& c_;
  SuDriverPolicy p_;
  CSuPlacement* placement_ = nullptr;  // the block's, while LayOutBlock runs
};
