#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "vertical/SuColumns.h"
#include "vertical/SuLayoutContext.h"

class CSuPageFull;

// What tells one layout's recursive member placement from another's: how the
// member's text is made and marked, which column drawer sets it, how its
// page is recorded and where its connectors stand. The skeleton
// (CSuPlacement) is the same for every layout.
// The half width of the circle round a connector's foot (without 短线).
constexpr int kSuJunctionCircleHalfWidth = 5;

struct SuPlacementPolicy {
  using Drawer = void (CSuColumns::*)(const SuColumnInput&, SuColumnState&);
  enum class Fill { ByChildren, BySex };

  // The member's column text, marks and page records included; nothing for
  // a member the genealogy does not hold. Gets the member's generation.
  std::function<std::optional<QString>(const QString& name, int blockStart, int& generation)> text;
  Drawer draw = &CSuColumns::DrawMemberColumn;
  // Connector lines to the father and between siblings stand this far left
  // of the column x.
  int connectorOffset = 0;
  // Circle half-width with 短线, and the circle's top and bottom below the
  // band top.
  int shortCircleHalfWidth = 10;
  int shortCircleTop = -10;
  int shortCircleBottom = 10;
  // Points the band geometry is raised by (the brief lineage's 48).
  int raise = 0;
  // Points the junction circles alone stand higher, round the end of the
  // connector instead of below it (clear of a name that starts at once).
  int circleRaise = 0;
  Fill fill = Fill::ByChildren;
  // Connectors in red on PDF pages.
  bool redLinesInPdf = false;

  // ---- What the layouts other than the main ones change.
  // Draws the member instead of `draw` when set (the horizontal rows).
  std::function<void(const SuColumnInput&, SuColumnState&)> drawRow;
  // The default of a band's page start when the member's column x is 0.
  enum class BandStart { ByLineage, Half, Left };
  BandStart bandStart = BandStart::ByLineage;
  // Connector lines to the father and between siblings.
  bool connectors = true;
  // How a full page is told: the main family's glyph-width limit, the fixed
  // spacing limit of the data-branch family (also judging the member's own
  // column), or the right-hand limit of rows growing to the right.
  enum class FullTest { Main, Spacing, Rows };
  FullTest fullTest = FullTest::Main;
  // The stop member is looked for, and stops the children loops.
  bool stopTest = true;
  bool stopEndsChildren = true;
  // Where a further child starts: left of the columns of his band and the
  // bands below (as 取消世系 says, or always from the plain origin), or
  // right of the rows of his band and the bands below.
  enum class NextChild { Column, Plain, Row };
  NextChild nextChild = NextChild::Column;
  bool countsSiblings = true;
  // Points a further child's column stands left of where the band's next
  // column would start, for side texts of his own right of it.
  std::function<int(const TreeItem* child, int blockStart)> roomBeside;
  // Drawn beside every junction circle at x of the band whose top is
  // `bandTop` (the lineage style's 衍 mark).
  std::function<void(int x, int bandTop)> junctionMark;

  // ---- A layout whose sheet is its own (the folded sheet of the printing
  // house): each hook, when set, takes the place of the skeleton's step.
  // The band start position of the member's band, before his column.
  std::function<void(int generation, SuBlockState& block)> setBandStart;
  // What comes between the band start and the column: marks that change
  // the text, page records.
  std::function<void(const QString& name, int generation, SuBlockState& block, QString& text)> mark;
  // The lead after the column that ended at `x`.
  std::function<void(const QString& name, int generation, int x, SuBlockState& block)> lead;
  // Told of each member's column once drawn, with the text it was given
  // (what did not fit is in the state's carry).
  std::function<void(const QString& name, const QString& text, const SuColumnState& column)> drawn;
  // The connectors to the father, called for every member (the member
  // placed last is still the block's lastGeneration).
  std::function<void(const TreeItem* item, const QString& name, int generation, SuBlockState& block)> connectToFather;
  // The page-full test and the break it calls for, after the connectors.
  std::function<void(CSuPageFull& pageFull, const TreeItem* item, const QString& name, int generation,
                     SuBlockState& block, SuBands<QString>& carried, int x, const SuColumnState& column)>
      pageFullStep;
  // The members placed after him, in order: his children unless set (a
  // line of descent takes one member a generation).
  std::function<const TreeItem*(const TreeItem* item, int generation)> firstNext;
  std::function<const TreeItem*(const TreeItem* previous, int generation)> nextAfter;
  // The x of a further child's column, and the line from his elder brother's.
  std::function<int(int generation, SuBlockState& block)> nextColumnX;
  std::function<void(const TreeItem* brother, int generation, SuBlockState& block)> connectBrother;
  // Set where a member's name column goes ahead of his texts: a member whose
  // name would stand alone in the page's last column, all his texts going
  // on the next page, or be cut by its turn, starts that page instead.
  // Composes his column text as `text` does, recording nothing.
  std::function<std::optional<QString>(const QString& name, int blockStart, int& generation)> plainText;
  // Set on a spread: a brother whose column would start at or past the
  // half's limit (after a break left his band's columns against the fold,
  // say) starts the next half instead, before the line to him is drawn,
  // so that no column begins in the fold strip or off the sheet.
  bool brotherTurnsWhenPast = false;
};

// The recursive placement of a member and his descendants within a block:
// composes and draws his column, keeps the band cursors, draws the
// connectors to his father and between siblings, hands a full page to the
// page-full handling and goes on with his children. The recursion goes one
// level per band, so never deeper than the five generations of a block.
class CSuPlacement {
 public:
  CSuPlacement(SuLayoutContext& context, SuPlacementPolicy policy, CSuPageFull& pageFull)
      : c_(context), p_(std::move(policy)), pageFull_(pageFull) {}

  // Places the member of `item` and his descendants in the block, with the
  // carried texts of the page he is placed on.
  void Place(const TreeItem* item, SuBlockState& block, SuBands<QString>& carried);
  // The x of the connector line down to a member whose column x is
  // `columnX`, and of the circle round its foot; nothing where the layout
  // draws no connectors.
  std::optional<int> ConnectorX(int columnX) const;

 private:
  int FillKind(const TreeItem* item, const QString& name) const;
  int LeftLimit(const QString& name, int blockStart, int generation, bool front) const;
  // The limit of the page-full test: x at or past it does not fit.
  int FullLimit(const QString& name, int blockStart, int generation, bool front) const;
  bool Past(int x, int limit) const;
  int NextX(int generation, SuBlockState& block) const;
  void SetBandPageStart(int generation, SuBlockState& block);
  void Draw(const SuColumnInput& in, SuColumnState& state);
  void ConnectToFather(const TreeItem* item, const QString& name, int generation, SuBlockState& block);
  void ConnectSibling(const TreeItem* sibling, int generation, SuBlockState& block, int previousX);
  void TestPageFull(const TreeItem* item, const QString& name, int generation, SuBlockState& block,
                    SuBands<QString>& carried, int& x, bool overflow, const QString& rest);
  void PlaceMember(const TreeItem* item, SuBlockState& block, SuBands<QString>& carried, bool nameKept);
  // Starts the next page before the member when his name would stand
  // there alone, or be cut by the page's turn (see `plainText`), his column
  // at the new page's first place for his band; true when it did.
  bool KeepNameWithText(const QString& name, SuBlockState& block, SuBands<QString>& carried);
  // Starts the next half (see `brotherTurnsWhenPast`) until the brother's
  // column has room; true when it turned.
  bool TurnForBrother(const QString& name, int generation, SuBlockState& block, SuBands<QString>& carried);
  // Where the next column of the generation's band starts.
  int ColumnX(int generation, SuBlockState& block) const;
  void Circle(int xl, int bandTop, int fillKind);
  void Line(int x1, int y1, int x2, int y2, bool second);

  SuLayoutContext& c_;
  SuPlacementPolicy p_;
  CSuPageFull& pageFull_;
  QString lastPlaced_;  // the member whose column was drawn last, and his generation
  int lastGeneration_ = 0;
};

// The placement policy of the main Su layouts (choices 0, 1 and 3): pages
// without generation labels (取消世系), with them, or the brief lineage of
// print modes 7 and 8.
SuPlacementPolicy SuMainPlacementPolicy(SuLayoutContext& context);
