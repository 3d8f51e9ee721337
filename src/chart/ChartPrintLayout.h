#pragma once
#include <QRectF>
#include <QString>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "chart/ChartPageGeometry.h"
#include "chart/ChartPrintOptions.h"
#include "chart/ChartPrintTree.h"
#include "chart/ChartPrintTypesetters.h"
#include "pages/BookPageSequence.h"
#include "pages/BookRunRecord.h"
#include "print/PrintTypes.h"

class CDC;
class GenealogyData;
class CVerticalTree;

// What a print run drew, page by page, in the order it was drawn.
struct ChartPrintLog {
  struct Box {
    int page = 0;
    QString name;
    int x = 0, y = 0, columns = 0;
  };
  struct Label {
    int page = 0;
    QString text;
    int x = 0, y = 0;
  };
  std::vector<Box> boxes;
  std::vector<Label> labels;
  std::vector<BookFrameLogEntry> frames;  // by the painter that drew each and its page number
  int pages = 0;
  int jobs = 0;
  // A one-page chart too large for its page is drawn smaller: a unit of
  // its boxes and labels is `scale` of a printer dot (1 when it fitted).
  double scale = 1;
};

// The page a layout draws on: which side it is, the numbering of the framed
// pages and the geometry read for it.
struct ChartPageState {
  int page = 1;           // the output page being drawn, from 1
  int frontSide = 1;      // the current side (toggled per framed page)
  // The pages (A3: sheets) the frames have numbered, from the side the run
  // started with; turned pages are not numbered and leave it alone.
  BookPageSequence numbering;
  int sheetHalf = 0;      // A3: 1 when the next page is a new sheet
  long long startGeneration = 0;  // the start member's generation
  ChartPageGeometry su;
  ChartSheetGeometry sheet;
};

// The print layouts of the chart: one recursive skeleton over the branch
// copy with a policy per family member. Each places an item with everything
// below it down to the depth limit, draws its box and connectors and returns
// the next free x along the row.
class ChartPrintLayout {
 public:
  enum class Policy { Default, RightToLeft, Compact, CompactRightToLeft, Paged, Limited, Unprinted };

  // The x from which the generation-band pages take no more childless boxes.
  static constexpr int kBandLimit = 4300;

  // Where a box was last drawn, in device units; `right` is the right edge
  // of its glyphs, further columns included.
  struct BoxRecord {
    int x = 0, y = 0, width = 0, height = 0, columns = 0, right = 0;
  };

  ChartPrintLayout(const CVerticalTree& chart, const GenealogyData& tree, const ChartPrintOptions& options,
                   CDC& dc, ChartPrintTree& branch, ChartPageState& page, ChartPrintLog& log);

  void SetStartGeneration(int generation) { startGeneration_ = generation; }

  // The layout for the start member of a page (depth 0); the right-to-left
  // twins take over in the spouse-left horizontal mode.
  int LayoutPrintItem(int node, int x, int depth);
  int LayoutCompactItem(int node, int x, int depth);
  int LayoutPagedItem(int node, int x, int depth);

  // The generation-band layouts: as LayoutPrintItem down to `depthLimit`
  // generations, passing over members an earlier pass printed. The limited
  // one stops at the first childless member at kBandLimit or beyond, which
  // it keeps as an overflow item, and enters every member it draws as printed.
  int LayoutLimitedItem(int node, int x, int depth, int depthLimit);
  int LayoutUnprintedItem(int node, int x, int depth, int depthLimit);
  // A new band pass on a new page: every generation labelled again, no box placed yet.
  void StartBandPass();
  // A new band member: nothing printed, no overflow.
  void ClearBandState();
  // Puts the ancestors of the overflow items, up to `stop`, back into play
  // so that the next pass draws their line again, then forgets the overflow.
  void UnmarkOverflowAncestors(int stop);
  bool printed(int node) const { return printed_[std::size_t(node)]; }
  const std::set<int>& overflow() const { return overflow_; }
  // The x after the last member a band layout placed.
  int runningX() const { return runningX_; }

  // One paged pass: clears the pass state, lays out `node` and takes what
  // it printed out of the branch. Returns the layout's x.
  int PagedPass(int node, int x);
  bool pageFull() const { return pageFull_; }
  // How many members the last pass took out of the branch.
  int removedInPass() const { return removedInPass_; }
  // How many childless boxes the last pass drew (the one that filled the page included).
  int childlessInPass() const { return childlessInPass_; }

  // The labels of the compact layout, one per generation from the start
  // member's, at the page edge (turned at the page width with 文字方向).
  void SetGenerationLabels(int node, int count, bool turned);

  // Framed pages whose boxes run towards an end the box that fills the
  // page would reach past with its further columns: right to left the rule
  // beside the fold strip (front) or the inner left rule (back), left to
  // right the generation labels set upright inside the inner right rule.
  bool RunsTowardsFramedEnd() const {
    return o_.a3 != 1 && o_.printFrame == 1 && (o_.rightToLeft == 1 || UprightFramedLabelChoices());
  }
  // How much short of that end a box already fills the page, device units;
  // the run widens it until what a pass draws, the box that fills the page
  // with its spouse columns, a parent set over it and their connectors,
  // keeps clear of the end.
  void SetEndRoom(int units) { endRoom_ = units; }
  // Whether what this layout's pass drew (`drawn`: all of it, device
  // units) keeps two points clear of the end its boxes run towards.
  bool ClearOfFramedEnd(const QRectF& drawn) const;

  // A new page: every generation is labelled again.
  // The field to change where the generation labels of the pages printed
  // unframed (打印多页 without 打印边框) would stand left of the paper's edge:
  // 左边距, or 世代边距 where the left margin alone leaves them room; empty
  // where they stand on the paper.
  QString PagedLabelsOffPaperField() const;
  // Framed pages read from the left, their generation labels in Chinese
  // numerals set upright inside the inner right rule: the field to change
  // (字体大小, or 横向间距 where the columns alone would fit) where a page
  // side whose boxes start at `startX` cannot hold its first column and the
  // one a column step on left of the labels, with their connectors
  // (名称横向间距 where the connectors alone, moved right of the columns,
  // reach the labels); empty where it can, or for another page form.
  QString FramedColumnsOverLabelsField(int startX, bool front) const;

  // The field to change (字体大小, or 配偶字体大小 where the spouse column
  // alone is too long; 名称底部间距 or 名字竖向间距 where they moved the line's
  // ends together) where a parent's box text reaches so far down that the
  // line to its children, starting below it, has no room to come down
  // before their boxes (3 x 竖向间距 under it); empty where every parent the
  // run draws over its children leaves that room.
  QString BoxesOverChildrenField() const;
  // Whether a box whose last column stands at `x` fills the page side being
  // drawn: the pass that places it ends the page there.
  bool PageFullAt(int x);

  void NewPage() {
    labelled_.clear();
    framedLabelsLeft_ = -1;
  }

  // One box's text set with the box typesetters; returns the further-column count.
  int DrawPrintBox(int node, const QString& name, const QString& spouse, int x, int y, int female);

  const std::unordered_map<int, BoxRecord>& records() const { return records_; }
  // The right edge of the boxes drawn, and of the lines through them.
  int maxX() const { return maxX_; }
  int maxY() const { return maxY_; }

 private:
  struct Texts {
    QString name;
    QString spouse;
    int female = 0;
  };
  int Place(int node, int x, int depth);
  Texts Preamble(int node) const;
  void Label(const QString& name, int depth);
  int LabelX() const;
  // The x of upright Chinese-numeral labels on a framed page's side.
  int UprightFramedLabelX(bool front) const;
  // Framed paged pages read from the left that set their generation labels
  // upright in Chinese numerals, and the x past which a box fills such a
  // page, so that the page's boxes all end left of the labels.
  bool UprightFramedLabels() const;
  // The same choices, whatever layout runs: the paged walk asks before
  // its first pass has set the paged one.
  bool UprightFramedLabelChoices() const;
  int UprightFramedLabelsLimit(bool front) const;
  // The largest size of a label set upright at UprightFramedLabelX, read
  // either way: its glyphs end two points inside the frame's inner right
  // rule (a size kept in key.ini from another book's print would set them
  // across the rule, over the fold strip and the last column's names); 0
  // where the labels stand elsewhere.
  int UprightFramedLabelMostSize() const;
  // The x of the generation labels of unframed pages: left of the chart by
  // 世代边距 and 150 units from 左边距.
  int UnframedLabelX() const { return o_.marginLeft - o_.generationMargin - 150; }
  void DrawLabel(const QString& text, int x, int y);
  int RowY(int depth) const { return depth * 3 * o_.ySpacing + 200 + o_.marginTop; }
  // One column of box text is a full-width glyph of the box font: twice
  // the font size across. Neighbouring columns keep 横向间距 between them.
  int ColumnWidth() const { return 2 * o_.fontSize; }
  int Step() const { return ColumnWidth() + o_.xSpacing; }
  // How far right of a box's x its first column and the connector through
  // it reach.
  int ColumnReach() const;
  // The x of the line through a box standing at `boxX`, from its parent
  // and down to its children: the middle of its first column (of its first
  // glyph in the compact rows), 名称横向间距 moving it left.
  int ColumnConnectorX(int boxX) const { return boxX + ColumnWidth() / 2 - o_.nameShift; }
  int ConnectorX(int boxX) { return Compact() ? boxX + GlyphWidthH() / 2 - o_.nameShift : ColumnConnectorX(boxX); }
  // The glyph size of a generation label that stays inside its row: the
  // base size `size`, made smaller when the label, set down the page
  // (`down`) or as one line across, would run into the next row.
  int LabelSize(const QString& text, int size, bool down) const;
  void Connectors(int node, int boxX, int depth);
  bool Leftward() const { return policy_ == Policy::RightToLeft || policy_ == Policy::CompactRightToLeft; }
  bool Compact() const { return policy_ == Policy::Compact || policy_ == Policy::CompactRightToLeft; }
  bool LaysOutChildren(int node, int depth) const {
    return branch_.HasChildren(node) && depth + 1 < depthLimit_;
  }
  bool Banded() const { return policy_ == Policy::Limited || policy_ == Policy::Unprinted; }
  bool SkipsChild(int child) const;
  int PlaceItem(int node, int x, int depth);
  bool JoinsChild(int child) const;
  int ChildlessPaged(int node, int x, int c);
  // On a framed paged page: the label's x kept two points inside the inner
  // right rule, and the x left of which the boxes stay clear of the labels.
  bool FramedLabels() const;
  int FramedLabelX(const QString& text, int x);
  int FramedLabelsLeft();
  void MarkContinuing(int node);
  void DrawRank(int node, const QString& name, int x, int y, int* columns);
  // A box's text as the box typesetters read it, and set from (x, y).
  QString BoxText(const QString& name, const QString& spouse, int female) const;
  static QString TrimmedName(const QString& name);
  TypesetEnd SetBoxText(const QString& text, int x, int y, int* columns) const;
  // How far above and below its point a member's box text reaches (the top
  // of its highest glyph cell, the foot of its lowest), measured without
  // drawing; without the spouse run when `withSpouse` is false.
  struct BoxReach {
    int top = 0, bottom = 0;
  };
  BoxReach BoxExtent(int node, bool withSpouse) const;
  // Where the line from a parent whose box stands at `rowY` down to its
  // children starts, below its text, and where it ends above the text of
  // `child`'s box standing at `childY`.
  int ConnectorTop(int node, int rowY) const;
  // The same below the row for a text whose foot is `foot` under it.
  int ConnectorBelow(int foot) const;
  int ConnectorFoot(int child, int childY) const;
  // The height at which the line from `child`'s parent to its children,
  // whose boxes stand at `childY`, runs across.
  int JoinY(int child, int childY) const;
  // How far below its point the lowest box text of the branch's generation
  // `depth` (below the start member) reaches.
  int RowFoot(int depth, bool withSpouse) const;
  // A rank stands over the right half of its member's box, where the line
  // from the parent comes across at JoinY and turns down into the box. A
  // rank column (top of its point `*top`, glyph size `*size`, a glyph `step`
  // times its size below the one before) that would cross that line or run
  // into the box moves just below the line and, where the room above the
  // box is short, is set smaller to fit it.
  void KeepRankClear(const QString& rank, int node, int boxY, double step, int* top, int* size) const;
  PrintTypesetFonts BoxFonts() const;
  int GlyphWidthH();

  const CVerticalTree& chart_;
  const GenealogyData& tree_;
  const ChartPrintOptions& o_;
  CDC& dc_;
  ChartPrintTree& branch_;
  ChartPageState& page_;
  ChartPrintLog& log_;
  Policy policy_ = Policy::Default;
  int startGeneration_ = 0;
  int depthLimit_ = 0;
  CPen connectorPen_;
  std::set<long long> labelled_;
  int framedLabelsLeft_ = -1;  // measured once per run
  std::unordered_map<int, BoxRecord> records_;
  mutable std::map<std::pair<int, bool>, BoxReach> boxExtents_;
  mutable std::map<std::pair<int, bool>, int> rowFeet_;
  int maxX_ = 0, maxY_ = 0;
  int glyphH_ = -1;
  // Compact state: the last further-column count, the right edge, the last drawn node.
  int lastColumns_ = 0, rightEdge_ = 0, lastDrawn_ = -1;
  // Paged pass state.
  bool pageFull_ = false;
  int endRoom_ = 0;
  std::vector<int> visited_;
  std::vector<bool> placed_;
  std::vector<bool> continuing_;
  int removedInPass_ = 0;
  int childlessInPass_ = 0;
  int passRoot_ = 0;
  // Generation-band state.
  std::vector<bool> printed_;
  std::set<int> overflow_;
  bool stopped_ = false;
  int runningX_ = 0;
};
