#include "styles/gua/GuaPlacement.h"

#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/ScriptConvert.h"
#include "store/TextConvert.h"
#include "styles/gua/GuaLayoutValues.h"
#include "styles/gua/GuaNameLines.h"

namespace {

int GenerationOfItem(const GenealogyData& tree, const TreeItem* item) {
  const struInfo* member = tree.FindMember(tree.GetItemMemberName(item->text));
  return member ? member->gene.trimmed().toInt() : -1;
}

}  // namespace

int GuaPlacement::Depth() const { return c_.kind == GuaBlockKind::FiveGeneration ? 5 : 4; }

int GuaPlacement::TopRow() const { return c_.values.top - (c_.kind == GuaBlockKind::SimpleFrame ? 37 : 50); }

void GuaPlacement::BeginPage() {
  CPrintRX& rx = c_.rx;
  if (pageOpen_) rx.EndPage();
  if (!single_) {
    if (pageOpen_) rx.EndDoc();
    rx.StartDoc();
  }
  rx.StartPage();
  pageOpen_ = true;
  sequence_.CountPage(pageStarted);
  c_.pageCounter = sequence_.pageCounter;
  cur_.front = sequence_.FrontPage();
  if (frame) frame(cur_.front, cur_.g0);
}

void GuaPlacement::PrintBlock(const std::vector<const TreeItem*>& heads, int g0) {
  if (sequence_.aborted) return;
  // A break the last block left pending begins no page of its own.
  breakPending_ = false;
  cur_ = GuaCursors{};
  cur_.g0 = g0;
  BeginPage();
  cur_.bottomY = TopRow();
  cur_.rowY = cur_.bottomY - c_.values.memberSpacing;
  bool pageBroken = false;
  for (const TreeItem* head : heads) {
    if (sequence_.aborted) return;
    if (!head || !head->firstChild) continue;
    if (breakPending_) {
      BeginPendingPage();
      pageBroken = true;
    }
    if (pageBroken) cur_.rowY = cur_.bottomY = TopRow();
    else cur_.rowY = cur_.bottomY + c_.values.memberSpacing;
    pageBroken = false;
    cur_.front = sequence_.FrontPage();
    cur_.prevGen = g0;
    PlaceMember(head);
  }
}

bool GuaPlacement::LineEnds(int g, const TreeItem* item) const {
  return g - cur_.g0 == Depth() || !item->firstChild || g == lastGeneration;
}

void GuaPlacement::PlaceMember(const TreeItem* item) {
  if (sequence_.aborted) return;
  if (breakPending_) BeginPendingPage();
  const QString name = c_.tree.GetItemMemberName(item->text);
  const int g = GenerationOfItem(c_.tree, item);
  if (indexEntry && c_.values.memberPages && (g != cur_.g0 || g == startGeneration))
    indexEntry(name, sequence_.PrintedPageNumber());
  sequence_.LogMember(name);
  DrawGuaMemberBlock(c_, cur_, g, name, item);
  const int limit = c_.values.height - c_.values.bottomSpacing - c_.values.memberSpacing +
                    (c_.kind == GuaBlockKind::SimpleFrame ? 20 : 0);
  if (cur_.rowY > limit && LineEnds(g, item)) BreakAfter();
  cur_.prevGen = g;
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    if (g + 1 - cur_.g0 >= Depth() + 1 || g + 1 > lastGeneration) break;
    PlaceMember(child);
  }
}

void GuaPlacement::Line(int x1, int y1, int x2, int y2, const QColor& colour) {
  const CPen pen(int(c_.config.m_strLineContent.toDouble() * 600 / 72), colour);
  c_.rx.DrawLine(x1, y1, x2, y2, &pen);
}

void GuaPlacement::BreakAfter() {
  const GuaColumnGeometry geo = GuaColumns(c_.kind, c_.values, cur_.front);
  const QColor pen = c_.config.m_strDifferColor == u"0" ? QColor(255, 0, 0) : QColor(0, 0, 0);
  const int foot = c_.kind == GuaBlockKind::SimpleFrame ? c_.values.height + 15 : c_.values.height - 8;
  continuingColumn_ = 0;
  continuingItem_ = nullptr;
  for (int k = 1; k <= 4; ++k) {
    const TreeItem* last = cur_.colItem.at(k);
    if (!last || !last->nextSibling) continue;
    const int x = geo.X(k);
    Line(x - geo.c + 60, cur_.colY.at(k), x - geo.c + 60, foot, pen);
    continuingColumn_ = k;  // the deepest one wins
    continuingItem_ = last->nextSibling;
  }
  // The rows of the next page start at its top; the page itself waits for
  // the next member.
  cur_.front = !cur_.front;
  cur_.rowY = cur_.bottomY = TopRow();
  cur_.colY.fill(cur_.rowY + 25);
  breakPending_ = true;
}

void GuaPlacement::BeginPendingPage() {
  breakPending_ = false;
  BeginPage();
  if (!continuingItem_) return;
  // The continuing member's ancestors in the columns left of his, nearest first.
  const TreeItem* ancestor = continuingItem_->parent;
  for (int column = continuingColumn_; column >= 1 && ancestor; --column, ancestor = ancestor->parent)
    DrawContinuedAncestor(ancestor, column);
}

void GuaPlacement::DrawContinuedAncestor(const TreeItem* ancestor, int column) {
  const GuaLayoutValues& v = c_.values;
  const GuaColumnGeometry geo = GuaColumns(c_.kind, v, cur_.front);
  const int x = geo.X(column - 1);
  QString text = GuaTrimmedRight(SplitNameIntoLines(c_.tree.GetPrintName(c_.tree.GetItemMemberName(ancestor->text))));
  if (c_.config.m_nFan == 1) text = ToDisplayText(WideToUtf8(text));
  const int y = v.top + v.memberSpacing - (c_.kind == GuaBlockKind::SimpleFrame ? 37 : 50);
  unsigned char overflow = 0;
  QString rest;
  const int s8 = 8 * v.bodyFontSize;
  c_.rx.FlowTextBlock(x, y, s8, s8, text, &overflow, &rest, v.height, 20, s8, s8);
  Line(x + 60, y + 5, x + 82, y + 5, QColor(255, 0, 0));
}
