/*
 * Walks the heads' descendants depth first and spreads their blocks over pages. PrintBlock resets
 * the cursors, opens a page and hands the heads that have children to PlaceMember, which draws a
 * member and then his children. A page turns at once before a member whose measured texts would
 * pass the foot; after one who ends a line low on the page, the turn stays pending until another
 * member comes. Both turns note in continuing_ who goes on in each column, which decides the
 * connectors drawn to the old page's foot and the ancestors repeated on the new page.
 */
#include "styles/gua/GuaPlacement.h"

#include <algorithm>

#include "print/GlyphWalk.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/gua/GuaLayoutValues.h"
#include "styles/gua/GuaNameLines.h"

namespace {

// Gives -1 for a member the genealogy does not hold, and 0 where the stored generation is not a
// number.
int GenerationOfItem(const GenealogyData& tree, const TreeItem* item) {
  const struInfo* member = tree.FindMember(tree.GetItemMemberName(item->text));
  return member ? member->gene.trimmed().toInt() : -1;
}

bool PlainKind(GuaBlockKind kind) { return kind == GuaBlockKind::Normal || kind == GuaBlockKind::SimpleFrame; }

}  // namespace

// The deepest column, counted from the head's column 0, so a block spans one generation more than
// this. The cursor arrays have six entries, which makes 5 the largest depth they can take.
int GuaPlacement::Depth() const { return c_.kind == GuaBlockKind::FiveGeneration ? 5 : 4; }

int GuaPlacement::TopRow() const {
  const GuaLayoutValues& v = c_.values;
  switch (c_.kind) {
    case GuaBlockKind::Normal: return v.geometry.topMargin - 50;
    case GuaBlockKind::SimpleFrame: return v.geometry.topMargin - 37;
    case GuaBlockKind::NameOnly: return int(v.geometry.topMargin - 1.5 * v.bodyFontSize);
    case GuaBlockKind::FiveGeneration: return v.geometry.topMargin - 15;
  }
  return v.geometry.topMargin;
}

int GuaPlacement::RowsTop() const {
  // Names start 2 points under the headings' foot at the highest.
  constexpr int kUnderHeadings = 2;
  const int spacing = c_.values.memberSpacing;
  // Names stand a member spacing below this row, hence the subtraction. With a normal block's top
  // margin 100, headings down to 60 and spacing 10, the larger of 50 and 52 puts the first name at
  // 62.
  return headingsFoot > 0 ? std::max(TopRow(), headingsFoot + kUnderHeadings - spacing) : TopRow();
}

// Held against the row cursor after a member is drawn, to decide whether the page is full. Foot is
// the other limit: it bounds the measured texts of a member not yet drawn.
int GuaPlacement::BottomLimit() const {
  const GuaLayoutValues& v = c_.values;
  switch (c_.kind) {
    case GuaBlockKind::NameOnly: return v.geometry.frameBottom - 50;
    case GuaBlockKind::SimpleFrame: return v.geometry.frameBottom - v.bottomSpacing - v.memberSpacing + 20;
    default: return v.geometry.frameBottom - v.bottomSpacing - v.memberSpacing;
  }
}

int GuaPlacement::Foot() const {
  // The plain blocks' texts stay clear of the frame's inner foot rule.
  if (PlainKind(c_.kind)) return GuaBlockColumns(c_, cur_.front).footRule - kGuaRuleClear;
  const bool lowFoot = c_.kind == GuaBlockKind::FiveGeneration;
  return c_.values.geometry.frameBottom + (lowFoot ? 20 : 0);
}

// Measures the member at the present cursors without drawing him, and tells whether a new page
// would help.
bool GuaPlacement::TurnGivesRoom(const TreeItem* item, int g, const QString& name) const {
  int top = 0;
  const int foot = GuaMemberBlockFoot(c_, cur_, g, name, item, &top);
  if (foot <= Foot()) return false;
  if (!PlainKind(c_.kind)) return true;
  // After the turn the plain blocks set him in the next page's first row, a
  // member spacing under where its rows begin: where that is no higher than
  // he stands now (a first child beside his father in the first row), a
  // frame too short for him gains nothing from another page.
  return RowsTop() + c_.values.memberSpacing < top;
}

// Closes the page before, if one is open, and leaves the new one open. The page is counted before
// its counter and side are copied to the context and the cursors, and the frame comes last because
// it is given that side.
void GuaPlacement::BeginPage() {
  CPrintRX& rx = c_.rx;
  if (pageOpen_) rx.EndPage();
  // Unless the run is a single document, each page becomes a document of its own.
  if (!single_) {
    if (pageOpen_) rx.EndDoc();
    rx.StartDoc();
  }
  rx.StartPage();
  pageOpen_ = true;
  placedOnPage_ = false;
  sequence_.CountPage(pageStarted);
  c_.pageCounter = sequence_.pageCounter;
  cur_.front = sequence_.FrontPage();
  if (frame) frame(cur_.front, cur_.g0);
}

void GuaPlacement::StartRows() {
  const int D = c_.values.memberSpacing;
  cur_.rowY = TopRow();
  if (PlainKind(c_.kind)) {
    cur_.bottomY = RowsTop();
    // One spacing above the rows' top, while HeadRow reckons from bottomY and so sets the first
    // head one spacing below it.
    cur_.rowY = cur_.bottomY - D;
  }
}

// Sets the row a head starts in. Plain blocks go below the lowest point reached so far; the other
// kinds go on from the row cursor the last member left, unless a page has just turned.
void GuaPlacement::HeadRow() {
  const GuaLayoutValues& v = c_.values;
  switch (c_.kind) {
    case GuaBlockKind::Normal:
    case GuaBlockKind::SimpleFrame:
      if (cur_.pageBroken) cur_.rowY = cur_.bottomY = RowsTop();
      else cur_.rowY = cur_.bottomY + v.memberSpacing;
      cur_.front = sequence_.FrontPage();
      break;
    case GuaBlockKind::NameOnly:
      if (cur_.pageBroken) cur_.rowY = TopRow();
      cur_.bottomY = cur_.rowY;
      break;
    case GuaBlockKind::FiveGeneration:
      if (cur_.pageBroken) cur_.rowY = v.geometry.topMargin + 15;
      cur_.bottomY = cur_.rowY;
      break;
  }
  // A head follows no deeper member, whatever generation the line before him ended in.
  cur_.prevGen = cur_.g0;
}

void GuaPlacement::PrintBlock(const std::vector<const TreeItem*>& heads, int g0) {
  if (sequence_.aborted) return;
  // A break the last block left pending begins no page of its own, and a
  // block with nothing to place begins none either.
  breakPending_ = false;
  const bool placesSome =
      std::any_of(heads.begin(), heads.end(), [](const TreeItem* head) { return head && head->firstChild; });
  if (!placesSome) return;
  // Column items and bottoms of the block before must not reach this one, or its first members
  // would be joined to them.
  cur_ = GuaCursors{};
  cur_.g0 = g0;
  BeginPage();
  StartRows();
  for (const TreeItem* head : heads) {
    if (sequence_.aborted) return;
    if (!head || !head->firstChild) continue;
    // The page has to be begun before HeadRow, which takes the side from the page sequence.
    if (breakPending_) BeginPendingPage();
    HeadRow();
    PlaceMember(head);
  }
}

// True when nobody will be placed under the member: he stands in the last column, has no child or
// belongs to the last generation printed.
bool GuaPlacement::LineEnds(int g, const TreeItem* item) const {
  return g - cur_.g0 == Depth() || !item->firstChild || g == lastGeneration;
}

// 结束世代 is the last generation placed in every layout.
bool GuaPlacement::GoesDeeper(int g) const { return g + 1 - cur_.g0 <= Depth() && g + 1 <= lastGeneration; }

// Places one member and, by recursion, his whole line before his next sibling. The depth test
// subtracts in long long, so that no stored generation can overflow it.
void GuaPlacement::PlaceMember(const TreeItem* item) {
  if (sequence_.aborted) return;
  const QString name = c_.tree.GetItemMemberName(item->text);
  const int g = GenerationOfItem(c_.tree, item);
  // A child stored generations below his father (an edited database) has
  // no column in the block.
  if (static_cast<long long>(g) - cur_.g0 > Depth()) return;
  // A pending turn already gives him a fresh page, so he is not measured for another. The first
  // member on a page is never moved on, since that would only leave an empty page behind.
  if (breakPending_) BeginPendingPage();
  else if (placedOnPage_ && TurnGivesRoom(item, g, name)) BreakBefore(item, g);
  const bool five = c_.kind == GuaBlockKind::FiveGeneration;
  // The five-generation block still needs the flag while it draws, so there it is cleared after
  // the drawing.
  if (!five) cur_.pageBroken = false;
  // A head is entered only in the run's first generation. With startGeneration 1, a block
  // beginning at generation 5 enters its members from 6 on but not its heads.
  if (PlainKind(c_.kind) && indexEntry && c_.values.memberPages && (g != cur_.g0 || g == startGeneration))
    indexEntry(name, sequence_.PrintedPageNumber());
  sequence_.LogMember(name);
  GuaBlockReport report;
  report.textPlaced = textPlaced;
  DrawGuaMemberBlock(c_, cur_, g, name, item, &report);
  if (five) cur_.pageBroken = false;
  placedOnPage_ = true;
  // A member with children to come does not end the page here, however low he stands; the test
  // waits for the end of his line.
  if (cur_.rowY > BottomLimit() && LineEnds(g, item)) BreakAfter();
  cur_.prevGen = g;
  // GoesDeeper looks only at the next generation number; a child stored further down is turned
  // away by his own call.
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    if (!GoesDeeper(g)) break;
    PlaceMember(child);
  }
}

void GuaPlacement::Line(const GuaColumnGeometry& geo, int x1, int y1, int x2, int y2, const QColor& colour) {
  const CPen pen(GuaConnectorPenDots(c_, geo), colour);
  c_.rx.DrawLine(x1, y1, x2, y2, &pen);
}

QColor GuaPlacement::BlockPen() const {
  const GuaLayoutValues& v = c_.values;
  if (c_.kind == GuaBlockKind::FiveGeneration)
    return v.colour ? QColor(v.colorRed, v.colorGreen, v.colorBlue) : QColor(0, 0, 0);
  // Only the setting "0" gives red; any other value, an empty one included, gives black.
  return c_.config.m_strDifferColor == u"0" ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

// Runs the sibling connectors that go on overleaf down to the foot. It reads the row positions and
// the side of the page being left, so it must come before ResetRowsAfterBreak changes both.
void GuaPlacement::DrawContinuingConnectors(int deepestColumn) {
  const GuaLayoutValues& v = c_.values;
  const GuaColumnGeometry geo = GuaBlockColumns(c_, cur_.front);
  int foot = v.geometry.frameBottom - 8;
  if (c_.kind == GuaBlockKind::SimpleFrame) foot = v.geometry.frameBottom + 15;
  if (c_.kind == GuaBlockKind::NameOnly) foot = v.geometry.frameBottom - 7;
  if (c_.kind == GuaBlockKind::FiveGeneration) foot = v.geometry.frameBottom + 5;
  for (int k = 1; k <= deepestColumn; ++k) {
    const TreeItem* last = cur_.colItem.at(k);
    // Only a sibling connector goes on: a first child carried over hangs
    // from his repeated parent.
    if (!continuing_.at(k) || !last || last->nextSibling != continuing_.at(k)) continue;
    const int x = geo.SiblingX(geo.X(k));
    Line(geo, x, cur_.colY.at(k), x, foot, BlockPen());
  }
}

void GuaPlacement::ResetRowsAfterBreak() {
  const GuaLayoutValues& v = c_.values;
  int row = TopRow();
  if (c_.kind == GuaBlockKind::NameOnly) row = v.geometry.topMargin + v.memberSpacing;
  if (c_.kind == GuaBlockKind::FiveGeneration) row = v.geometry.topMargin + 15;
  // Plain blocks take this from TopRow, before row is replaced by RowsTop: a normal block with top
  // margin 100 gets 75, wherever the headings push the names.
  cur_.colY.fill(PlainKind(c_.kind) ? row + 25 : row);
  cur_.colBottom.fill(0);
  if (PlainKind(c_.kind)) row = RowsTop();
  cur_.rowY = cur_.bottomY = row;
  // A provisional side; BeginPage sets it again from the page sequence.
  cur_.front = !cur_.front;
  cur_.pageBroken = true;
}

// Each column whose last member has a next sibling goes on with that sibling.
void GuaPlacement::BreakAfter() {
  continuing_.fill(nullptr);
  for (int k = 1; k <= Depth(); ++k) {
    const TreeItem* last = cur_.colItem.at(k);
    if (last && last->nextSibling) continuing_.at(k) = last->nextSibling;
  }
  DrawContinuingConnectors(Depth());
  // The rows of the next page start at its top; the page itself waits for
  // the next member.
  ResetRowsAfterBreak();
  breakPending_ = true;
}

// For a member in column 3, columns 1 and 2 go on with the next siblings of their last members,
// column 3 with the member himself, and deeper columns with nobody. A head has no column to
// continue.
void GuaPlacement::BreakBefore(const TreeItem* item, int g) {
  const int d = g - cur_.g0;
  continuing_.fill(nullptr);
  for (int k = 1; k < d && k <= Depth(); ++k) {
    const TreeItem* last = cur_.colItem.at(k);
    if (last && last->nextSibling) continuing_.at(k) = last->nextSibling;
  }
  if (d >= 1 && d <= Depth()) continuing_.at(d) = item;
  DrawContinuingConnectors(std::min(d, Depth()));
  ResetRowsAfterBreak();
  BeginPendingPage();
  // He starts the new page's first row, under his repeated ancestors.
  if (d == 0) HeadRow();
  // He then counts neither as a step down from the member before nor as a climb back.
  cur_.prevGen = g;
}

void GuaPlacement::BeginPendingPage() {
  breakPending_ = false;
  BeginPage();
  RepeatAncestors();
  if (c_.kind == GuaBlockKind::FiveGeneration) {
    // A two-line name at the turn gives the next member climbing back two
    // member spacings.
    if (cur_.twoLineName) cur_.continuation = true;
    // Cleared only now because a repeated ancestor with a long name may also have set it.
    cur_.twoLineName = false;
  }
}

void GuaPlacement::RepeatAncestors() {
  if (c_.kind == GuaBlockKind::NameOnly) {
    // Each continuing column hangs from its parent.
    for (int k = 1; k <= Depth(); ++k)
      if (const TreeItem* next = continuing_.at(k); next && next->parent) DrawContinuedParentName(next->parent, k);
    return;
  }
  // The deepest continuing member's ancestors in the columns left of his,
  // nearest first.
  int column = Depth();
  while (column >= 1 && !continuing_.at(column)) --column;
  if (column < 1) return;
  const TreeItem* ancestor = continuing_.at(column)->parent;
  // For a member continuing in column 3 this sets his father in column 2, the grandfather in
  // column 1 and the next ancestor in column 0.
  for (; column >= 1 && ancestor; --column, ancestor = ancestor->parent) {
    if (c_.kind == GuaBlockKind::FiveGeneration) DrawContinuedAncestorFiveGen(ancestor, column);
    else DrawContinuedAncestor(ancestor, column);
  }
}

QString GuaPlacement::AncestorName(const TreeItem* ancestor) const {
  return c_.tree.GetItemMemberName(ancestor->text);
}

// Repeated ancestors are reported as placed texts but are neither logged nor entered in the index
// again.
void GuaPlacement::Placed(const QString& member, int x, int y, const QString& text) {
  if (textPlaced) textPlaced({member, x, y, text, false});
}

void GuaPlacement::DrawContinuedAncestor(const TreeItem* ancestor, int column) {
  const GuaLayoutValues& v = c_.values;
  const GuaColumnGeometry geo = GuaBlockColumns(c_, cur_.front);
  const int x = geo.X(column - 1);
  const QString name = AncestorName(ancestor);
  const QString lines = GuaTrimmedRight(SplitNameIntoLines(c_.tree.GetPrintName(name)));
  // The conversion affects only what is drawn; Placed reports the unconverted lines.
  const QString text = c_.config.m_nFan == 1 ? ToDisplayText(WideToUtf8(lines)) : lines;
  // In the first row, with the page's first member.
  const int y = RowsTop() + v.memberSpacing;
  Placed(name, x, y, lines);
  unsigned char overflow = 0;
  QString rest;
  const int s8 = 8 * v.bodyFontSize;
  c_.rx.FlowTextBlock(x, y, s8, s8, text, &overflow, &rest, v.geometry.frameBottom, 20, s8, s8);
  // Toward the next column's name, no nearer it than its connectors come.
  Line(geo, geo.SkipStart(x), y + 5, std::min(x + 82, geo.NameLeftEnd(geo.X(column))), y + 5, QColor(255, 0, 0));
}

void GuaPlacement::DrawContinuedParentName(const TreeItem* parent, int column) {
  const GuaLayoutValues& v = c_.values;
  const GuaColumnGeometry geo = GuaBlockColumns(c_, cur_.front);
  const QString name = AncestorName(parent);
  const QString printed = GuaTrimmedRight(c_.tree.GetPrintName(name));
  const QString text = c_.config.m_nFan == 1 ? ToDisplayText(WideToUtf8(printed)) : printed;
  const int s = v.bodyFontSize;
  const int x = geo.X(column - 1);
  // With top margin 100, spacing 20 and size 10 the name starts at 105, and the stub beside it
  // runs at 120, the row where ResetRowsAfterBreak starts this kind.
  const int y = int(v.geometry.topMargin + v.memberSpacing - 1.5 * s);
  Placed(name, x, y, printed);
  c_.rx.DrawTextLineHeavy(x, y, s, s, text);
  const int row = v.geometry.topMargin + v.memberSpacing;
  Line(geo, geo.X(column) - geo.c / 3, row, geo.X(column) - geo.c / 5, row, BlockPen());
}

void GuaPlacement::DrawContinuedAncestorFiveGen(const TreeItem* ancestor, int column) {
  const GuaLayoutValues& v = c_.values;
  const GuaColumnGeometry geo = GuaBlockColumns(c_, cur_.front);
  const int xk = geo.X(column);
  const QString name = AncestorName(ancestor);
  const QString lines = c_.tree.InsertColumnBreak(c_.tree.GetPrintName(name), 9);
  // BeginPendingPage reads this flag right after the ancestors are drawn.
  if (GlyphCount(lines) > 3) cur_.twoLineName = true;
  const QString trimmed = GuaTrimmedRight(lines);
  const QString text = c_.config.m_nFan == 1 ? ToDisplayText(WideToUtf8(trimmed)) : trimmed;
  Placed(name, xk - geo.c, v.geometry.topMargin + 10, trimmed);
  unsigned char overflow = 0;
  QString rest;
  const int s8 = 8 * v.bodyFontSize;
  c_.rx.FlowTextBlockGua(xk - geo.c, v.geometry.topMargin + 10, s8, s8, text, &overflow, &rest, v.geometry.frameBottom,
                         20, s8, s8);
  Line(geo, xk - geo.c / 3, v.geometry.topMargin + 15, xk - 10, v.geometry.topMargin + 15, BlockPen());
  const CPen pen(GuaConnectorPenDots(c_, geo), BlockPen());
  // A circle six points wide that begins where the line ends, centred on the line's height, 15
  // points under the top margin.
  c_.rx.DrawEllipse(RECT{xk - 10, v.geometry.topMargin + 12, xk - 4, v.geometry.topMargin + 18}, &pen, 0);
}
