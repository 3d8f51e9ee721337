#pragma once
#include <QSizeF>
#include <QString>

// Where a book page's frame stands, points, y down, as every style's form
// gives it once converted: the one set of page measures the layout values
// hold and the frames read. A spread sheet (the A3 books, the printing
// house's folded sheet) has one frame across both halves: its front and
// back margins are the sheet's left edge.
struct BookGeometry {
  int topMargin = 0;    // 页面顶边距: the frame's reference top; its outer rule stands above it
  int frontMargin = 0;  // 正面页边距: the frame's left edge on a front page
  int backMargin = 0;   // 反面页边距: the frame's left edge on a back page
  int frameWidth = 0;   // the frame's width as drawn: its right edge stands at the margin + frameWidth + 20
  int frameBottom = 0;  // the y of the frame's foot, its bottom outer rule

  // The frame's left edge on a page of that side.
  int Margin(bool front) const { return front ? frontMargin : backMargin; }
};

// The lowest y, points, a body column's glyph cell or hanging pause mark may
// reach in a frame whose foot stands at `frameBottom`: two points above the
// frame's inner foot rule (8 above its foot), so that a mark hanging below a
// full column never stands on it; the glyph goes on with its mark to the
// next column instead.
inline constexpr int BodyFloorOverFoot(int frameBottom) {
  constexpr int kInnerFootRule = 8;
  constexpr int kRuleClear = 2;
  return frameBottom - kInnerFootRule - kRuleClear;
}

// How far the frame's outer top rule stands above 页面顶边距, points.
inline constexpr int kFrameRuleAboveTop = 71;
// How tall a page number's digits' cells stand under a frame's foot, points
// (14.88 in 黑体 on the printer's face).
inline constexpr int kFootPageNumberCell = 15;
// How far the frame's ink reaches below its foot (frameBottom), points: the
// page number set 10 points under the foot rule, its digits' cells
// kFootPageNumberCell tall (a frame's outer foot rule 20 points under it).
inline constexpr int kFrameInkBelowFoot = 10 + kFootPageNumberCell;
// How far a book frame's outer rules run past its fold strip's side: left
// of a front page's 正面页边距, right of a back page's right edge, points.
inline constexpr int kFoldStripPastFrame = 25;
// Where the address column beside the frame begins: 5 points right of a
// front frame's right edge, left of a back frame's left edge.
inline constexpr int kAddressBesideFrame = 5;

// The sides of a frame larger than its sheet that a check lets through,
// leaving them to the run's own check of its pages. A run lets none
// through: such a frame prints its rules, page numbers and members off the
// paper. A form's Save lets through a side that still holds the form's
// value from before any preset (750 by 480 mm, 790 by 1070 mm: frames for
// a printing house's large sheets, which a fresh folder holds and saves).
struct OversizeLetThrough {
  bool width = false;
  bool height = false;
};

// The label of the field that takes a bound page's frame off its paper
// (points, as the page lies): its top rule above the sheet (页面顶边距), the
// page number under its foot below the sheet (页面高度), its left or right
// edge or the address column beside it (`addressWidth` points wide, 0 for
// no address) past the sheet on a front or a back page (正面页边距,
// 反面页边距), or 页面宽度 where the frame is wider than the sheet or no
// margin leaves room for the address; empty when the frame lies on the
// paper, or is larger than it on a side `let` lets through. A frame rule
// may stand on the edge, where its width centres on it, not past it. The
// frame's rules reach `foldReach` points past its fold strip's side
// (kFoldStripPastFrame for the book frame's rules; 0 for a frame that stops
// at its margins); its ink reaches `aboveTop` points above 页面顶边距.
QString BookFrameOffPaperField(const BookGeometry& geometry, const QSizeF& paper, int addressWidth = 0,
                               OversizeLetThrough let = {}, int foldReach = 0, int aboveTop = kFrameRuleAboveTop);
// How far a page's frame reaches past its geometry on either side, points:
// `left` left of its margin, `right` right of its right edge (margin +
// frameWidth + 20).
struct FrameSideReach {
  int left = 0;
  int right = 0;
};
// What reaches furthest on either side of `a` and `b`, standing beside the
// same frame: a margin must leave room for both at once.
FrameSideReach WidestReach(FrameSideReach a, FrameSideReach b);
// The label of the field that takes a frame reaching `front` past a front
// page's geometry and `back` past a back page's off its paper's sides:
// 页面宽度 where no margin leaves it room, else 正面页边距 or 反面页边距;
// empty when both sides lie on the paper (a rule may stand a point past
// the edge).
QString FrameSidesOffPaperField(const BookGeometry& geometry, const QSizeF& paper, FrameSideReach front,
                                FrameSideReach back);
// How far a bound page's frame reaches past its geometry, points, where it
// is not the book frame's: `foldReach` past its fold strip's side, as
// above; `leftOfMargin` left of the margin on a front and a back page alike
// (a frame of plain rules round the page, with no fold strip); `belowFoot`
// below frameBottom (the page number under the foot rule); `aboveTop` above
// 页面顶边距.
struct BookFrameReach {
  int foldReach = 0;
  int leftOfMargin = 0;
  int belowFoot = kFrameInkBelowFoot;
  int aboveTop = kFrameRuleAboveTop;
  // How far left of a back page's frame its address column ends, points,
  // and how far left of it the column begins at the least (a column set at
  // a fixed place further out than its glyphs ask).
  int backAddressBeside = kAddressBesideFrame;
  int backAddressOuterEdge = 0;
  // What else stands beside a front and a back page's frame (outer rules,
  // a table's border, rules or columns past its edge, an address set
  // otherwise): taken with the rest, so that a frame no margin leaves room
  // for beside all of them is refused by its width, not by a margin that
  // would only trade one side for the other.
  FrameSideReach frontBeside{};
  FrameSideReach backBeside{};
};
// The field that takes a frame reaching `reach` off its paper, as above.
QString BookFrameOffPaperField(const BookGeometry& geometry, const QSizeF& paper, int addressWidth,
                               OversizeLetThrough let, BookFrameReach reach);

// How far an A3 sheet's spread frame reaches past its geometry, points: its
// outer top rule above 页面顶边距, its outer sides outside the margin and the
// right edge (margin + frameWidth + 20; negative: inside them). The page
// numbers under the foot reach kFrameInkBelowFoot below it.
struct SpreadFrameReach {
  int aboveTop;
  int besideSides;
};
// The sheet's frame of rules, and the printer's heavier lineage frame.
inline constexpr SpreadFrameReach kSheetFrameReach{68, -3};
inline constexpr SpreadFrameReach kLineageFrameReach{79, 8};
// The sheet's frame on either face: the PDF face draws its outer border as
// a polyline at the margin, 71 points above the top.
inline constexpr SpreadFrameReach kSheetBothFacesReach{kFrameRuleAboveTop, 0};

// The label of the field that takes an A3 sheet's spread frame, reaching
// `reach` past its geometry, off its paper: its top rule above the sheet
// (页面顶边距), its foot's page numbers below it (页面高度), a frame wider
// than the sheet (页面宽度), a side past it (页面左边距); empty when the frame
// lies on the paper, or is larger than it on a side `let` lets through.
QString SpreadFrameOffPaperField(const BookGeometry& geometry, const QSizeF& paper, SpreadFrameReach reach,
                                 OversizeLetThrough let = {});

// The width of the address column beside a frame: the typed size of its
// glyphs (points), none when there is no address.
int AddressColumnWidth(const QString& address, const QString& typedSize);
// How far past a frame's side the address column beside it reaches, as
// FrameSidesOffPaperField takes a side's reach, its outer side standing
// `outerSide` points past the frame's (0: no address). Its glyphs, unlike
// a rule, may not stand past the sheet's edge at all.
int AddressSideReach(int outerSide);
