// The on-screen layout: every member a box of vertical text in the row of its
// generation, every open parent centred over its children and joined to each
// by an elbow connector, each generation labelled at its first box.
#include <set>
#include <unordered_map>

#include "chart/VerticalTree.h"
#include "platform/NumberParse.h"
#include "store/ScriptConvert.h"
#include "store/GenealogyData.h"

namespace {

// The glyph cell of the chart's base font (10 by 10): a full-width glyph is
// twice the font's width wide and one em high.
constexpr int kCellWidth = 20;
constexpr int kCellHeight = 10;
// The least room between the painted columns of two neighbouring boxes.
constexpr int kPaintedGap = 4;

}  // namespace

class ChartLayoutBuilder {
 public:
  ChartLayoutBuilder(const CVerticalTree& chart, const QSize& view, int depthLimit)
      : chart_(chart), s_(chart.settings_), view_(view), limit_(depthLimit) {}

  ChartLayout Build() {
    // Without a member tree nothing but the ground is drawn.
    if (!chart_.memberTree_) return std::move(layout_);
    layout_.rootText = chart_.tree_.GetItemText(chart_.tree_.GetRootItem());
    layout_.boxes.reserve(std::size_t(chart_.tree_.GetCount()));
    boxIndex_.reserve(std::size_t(chart_.tree_.GetCount()));
    int x = s_.rightToLeft == 1 ? s_.canvasWidth : 230;
    for (TreeItem* item = chart_.tree_.GetRootItem(); item; item = item->nextSibling) x = Place(item, x, 0);
    return std::move(layout_);
  }

 private:
  int RowTop(int depth) const { return depth * s_.ySpacing + 100; }

  void Label(const QString& memberName, int depth) {
    const QString gene = chart_.GetMemberGeneration(memberName);
    if (gene.isEmpty()) return;
    const int n = WToI(gene);
    // Every generation from 0 up is labelled once, by its first member.
    if (n < 0 || !labelled_.insert(n).second) return;
    const GenealogyData& tree = *chart_.memberTree_;
    QString text = s_.chinese == 1 ? chart_.GenerationNumeralText(gene) : gene + tree.Config().m_strGenerationWord;
    if (text.isEmpty()) return;
    const auto name = tree.theGenerationNameMap.find(n);
    if (name != tree.theGenerationNameMap.end()) text = QStringLiteral("%1（%2）").arg(text, name->second);
    if (tree.Config().m_nFan == 1) text = ToDisplayText(text.toStdString());
    if (tree.m_nHideGeneration == 1) return;
    ChartLabel label;
    label.generation = n;
    label.text = text;
    label.y = depth * s_.ySpacing + 70;
    label.fixedX = s_.escapement == 2700;
    label.x = label.fixedX ? s_.canvasWidth - 200 : 50 + s_.generationMargin;
    layout_.labels.push_back(label);
  }

  // Places the box of an item (unless it is the undrawn root) and records it.
  void Box(TreeItem* item, const QString& label, const QString& memberName, bool female, int x, int y,
           int width) {
    if (label == layout_.rootText) return;
    ChartBox box;
    box.item = item;
    box.label = label;
    box.memberName = memberName;
    box.female = female;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = kCellHeight;
    // The texts hang below the box in columns of up to ten glyphs, the rank
    // and portraits stand above it.
    const int fs = std::max(s_.fontSize, s_.spouseFontSize);
    const int columns = width / kCellWidth + 1;
    box.ink = QRect(x - fs - 60, y - 4 * fs - 80, columns * 2 * fs + width + 2 * fs + 200,
                    22 * fs + kCellHeight + 160);
    boxIndex_.emplace(item, layout_.boxes.size());
    layout_.boxes.push_back(box);
    layout_.maxX = std::max(layout_.maxX, x + width);
    layout_.maxY = std::max(layout_.maxY, y + kCellHeight);
  }

  int Place(TreeItem* item, int x, int depth) {
    QString memberName;
    bool female = false;
    const QString label = chart_.ComposeLabel(item->text, &memberName, &female);
    if (!memberName.isEmpty()) Label(memberName, depth);
    int breaks = CVerticalTree::CountLineBreaks(label);
    if (s_.printSpouses == 1 && s_.spouseLeft == 1 && breaks == 1) breaks = 2;
    const int width = (breaks + 1) * kCellWidth;
    const int top = RowTop(depth);
    const int portraits = 0;  // portraits do not widen the row on screen
    const bool rtl = s_.rightToLeft == 1;
    const int advance = std::max(width + s_.xSpacing, PaintedWidth(breaks + 1) + kPaintedGap);
    const auto leafNext = [&](int at) { return rtl ? at - advance : at + advance + 52 * portraits; };
    if (!item->firstChild || depth + 1 >= limit_) {
      Box(item, label, memberName, female, x, top, width);
      return leafNext(x);
    }
    const int first = x;
    int last = 0;
    if (item->expanded)
      for (TreeItem* child = item->firstChild; child; child = child->nextSibling) last = x = Place(child, x, depth + 1);
    last = rtl ? last + s_.xSpacing : last - s_.xSpacing;
    if (rtl) {
      x = first - s_.xSpacing;
    } else {
      x = first + (last - first) / 2 - width / 2;
      if (x < first + s_.xSpacing) x = first;
    }
    Box(item, label, memberName, female, x, top, width);
    if (item->expanded && boxIndex_.count(item)) Connect(item, x, top, width);
    if (x + advance - s_.xSpacing < last) return rtl ? last - s_.xSpacing : last + s_.xSpacing + 52 * portraits;
    return leafNext(x);
  }

  // How far the columns of a label of `columns` columns reach from its box's
  // x as the chart paints them: a column every two glyph sizes, the last
  // one a spouse's (his face) when the spouses follow the name. More than
  // the box where a member has several spouses: the next box keeps clear of
  // that, whatever 横向间距 says.
  int PaintedWidth(int columns) const {
    if (s_.horizontalText == 1) return 0;
    const bool spouseLast = s_.printSpouses == 1 && s_.spouseLeft == 0 && columns > 1;
    return (columns - 1) * 2 * s_.fontSize + 2 * (spouseLast ? s_.spouseFontSize : s_.fontSize);
  }

  void Connect(const TreeItem* item, int x, int top, int width) {
    const int sx = x + width / 2 - s_.connectorShift;
    const int sy = top + 9 + kCellHeight + 30 + s_.nameDrop;
    for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
      const ChartBox* box = BoxOf(child);
      if (!box) continue;
      const int ex = box->x + box->width / 2 - s_.connectorShift;
      const int ey = box->y - 40 + s_.nameBottomGap;
      const int my = sy + (ey - sy) / 3;
      layout_.lines.push_back({QPoint(sx, sy), QPoint(sx, my)});
      layout_.lines.push_back({QPoint(sx, my), QPoint(ex, my)});
      layout_.lines.push_back({QPoint(ex, my), QPoint(ex, ey)});
    }
  }

  const ChartBox* BoxOf(const TreeItem* item) const {
    const auto found = boxIndex_.find(item);
    return found == boxIndex_.end() ? nullptr : &layout_.boxes[found->second];
  }

  const CVerticalTree& chart_;
  const ChartSettings& s_;
  QSize view_;
  int limit_;
  ChartLayout layout_;
  std::set<int> labelled_;
  std::unordered_map<const TreeItem*, std::size_t> boxIndex_;
};

ChartLayout CVerticalTree::LayoutWith(const QSize& view, int depthLimit) const {
  return ChartLayoutBuilder(*this, view, depthLimit).Build();
}

const ChartLayout& CVerticalTree::Layout(const QSize& view) {
  if (!layoutValid_ || view != layoutView_) {
    layout_ = LayoutWith(view, settings_.DepthLimit());
    layoutValid_ = true;
    layoutView_ = view;
    ++layoutCount_;
    // The records hold the boxes of the last layout.
    for (const ChartBox& box : layout_.boxes) {
      ItemViewport& record = records_[box.item];
      record.item = box.item;
      record.x = box.x;
      record.y = box.y;
      record.width = box.width;
      record.height = box.height;
    }
  }
  return layout_;
}
