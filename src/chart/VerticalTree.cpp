/*
 * Keeps the chart's items, their layout records and the state that decides the layout. Insertions
 * add an item to the tree and a record under its pointer, and deletions remove records before the
 * tree frees the items. Changes to items, expansion or settings mark the layout stale through
 * Invalidate instead of laying out at once. Clicks are answered from the boxes of the last paint,
 * not from the records, so a click goes by what is on screen.
 */
#include "chart/VerticalTree.h"

#include <QStringList>
#include <set>
#include <vector>

#include "print/PrintRX.h"
#include "store/GenealogyData.h"

CVerticalTree::CVerticalTree() = default;
// Defaulted here and not in the header, because the unique_ptr needs the complete CPrintRX to
// destroy it and the header only declares the class.
CVerticalTree::~CVerticalTree() = default;

CPrintRX& CVerticalTree::PrintSurface() {
  if (!printSurface_) printSurface_ = std::make_unique<CPrintRX>();
  return *printSurface_;
}

TreeItem* CVerticalTree::InsertItem(const QString& text, TreeItem* parent) {
  TreeItem* item = tree_.InsertItem(text, kImageMale, kImageSelected, parent);
  // A handle already known keeps its record.
  records_.try_emplace(item, ItemViewport{item});
  Invalidate();
  return item;
}

TreeItem* CVerticalTree::InsertItem(const ItemInsert& in) {
  using M = ItemInsert::Mask;
  // A field whose mask bit is clear is ignored, whatever it holds, and the default takes its
  // place. Parent, place and after have no bit and always count.
  const QString text = in.mask & M::kText ? in.text : QString();
  const int image = in.mask & M::kImage ? in.image : kImageMale;
  const int selectedImage = in.mask & M::kSelectedImage ? in.selectedImage : kImageSelected;
  TreeItem* item = tree_.InsertItemAt(text, image, selectedImage, in.parent, in.place, in.after);
  if (in.mask & M::kParam) item->memberId = in.param;
  if (in.mask & M::kState) item->expanded = in.expanded;
  records_.try_emplace(item, ItemViewport{item});
  Invalidate();
  return item;
}

TreeItem* CVerticalTree::InsertItem(unsigned mask, const QString& text, int image, int selectedImage, bool expanded,
                                    int param, TreeItem* parent, TreeModel::Place place, TreeItem* after) {
  return InsertItem(ItemInsert{mask, text, image, selectedImage, expanded, param, parent, place, after});
}

TreeItem* CVerticalTree::InsertItem(const QString& text, TreeItem* parent, TreeModel::Place place, TreeItem* after) {
  // Only the text bit is set, so the images, state and id given here merely fill the record.
  return InsertItem(ItemInsert{ItemInsert::kText, text, kImageMale, kImageSelected, false, 0, parent, place, after});
}

TreeItem* CVerticalTree::InsertItem(const QString& text, int image, int selectedImage, TreeItem* parent,
                                    TreeModel::Place place, TreeItem* after) {
  using M = ItemInsert::Mask;
  return InsertItem(
      ItemInsert{M::kText | M::kImage | M::kSelectedImage, text, image, selectedImage, false, 0, parent, place, after});
}

namespace {

// One sample item and the items below it, in the order they were made.
struct SampleItem {
  QString text;
  std::vector<SampleItem> below;
};

// Each level makes four items, so depth 0 gives 4 and depth 1 gives 4 + 16 = 20. The recursion
// ends at depth 0, and a negative depth acts like it. random() is called once per item, a parent
// before the items below it.
std::vector<SampleItem> MakeSampleItems(int depth, const std::function<int()>& random) {
  std::vector<SampleItem> made;
  for (int i = 0; i < 4; ++i) {
    SampleItem item;
    item.text = random() < 8191
                    ? QStringLiteral("Child some longer name ...%1.%2").arg(4 - depth).arg(i)
                    : QStringLiteral("Child %1.%2").arg(4 - depth).arg(i);
    if (depth > 0) item.below = MakeSampleItems(depth - 1, random);
    made.push_back(std::move(item));
  }
  return made;
}

}  // namespace

void CVerticalTree::FillSampleItems(TreeItem* parent, int depth, const std::function<int()>& random) {
  // Each item was made its parent's first child, so the last made comes first.
  const std::function<void(TreeItem*, const std::vector<SampleItem>&)> insert =
      [&](TreeItem* under, const std::vector<SampleItem>& items) {
        // Walked backwards, so of four items number 3 is inserted first and 0 last. The texts were
        // all made beforehand, so this order does not affect which random number each item got.
        for (auto it = items.rbegin(); it != items.rend(); ++it) insert(InsertItem(it->text, under), it->below);
      };
  insert(parent, MakeSampleItems(depth, random));
}

// Must run while the items still exist, since it walks the tree to find the descendants. The
// pointers are gathered first and then removed from the records, the painted boxes and the id map,
// as a pointer left behind would refer to a freed item.
void CVerticalTree::DropRecords(TreeItem* item) {
  std::set<const TreeItem*> gone;
  gone.insert(item);
  for (TreeItem* below = TreeModel::NextBelow(item, item); below; below = TreeModel::NextBelow(below, item))
    gone.insert(below);
  for (const TreeItem* dead : gone) records_.erase(dead);
  std::erase_if(painted_, [&](const auto& box) { return gone.count(box.first) != 0; });
  std::erase_if(theChartNodeMap, [&](const auto& entry) { return gone.count(entry.second) != 0; });
}

void CVerticalTree::DeleteItem(TreeItem* item) {
  // Null is ignored here, whereas DeleteSubtree takes null to mean the whole chart.
  if (!item) return;
  // The descendants go with the item, so their records go too: a deleted
  // item never answers a click or a lookup again.
  DropRecords(item);
  tree_.DeleteItem(item);
  Invalidate();
}

void CVerticalTree::DeleteAllItems() {
  records_.clear();
  painted_.clear();
  tree_.DeleteAllItems();
  Invalidate();
}

void CVerticalTree::DeleteSubtree(TreeItem* item) {
  // Deleting an item takes its descendants with it; no item stands for all.
  if (!item) {
    DeleteAllItems();
    return;
  }
  DeleteItem(item);
}

const CVerticalTree::ItemViewport* CVerticalTree::FindItemViewport(const TreeItem* item) const {
  const auto found = records_.find(item);
  // The pointer leads into the map. Later insertions do not move the record, but it ends when the
  // item is deleted.
  return found == records_.end() ? nullptr : &found->second;
}

void CVerticalTree::Expand(TreeItem* item, bool expand) {
  // Returning early when nothing changes keeps the current layout valid and spares a new one.
  if (!item || item->expanded == expand) return;
  tree_.Expand(item, expand);
  Invalidate();
}

void CVerticalTree::ExpandAll(TreeItem* item) {
  if (!item) return;
  // A list of pending items replaces recursion, so a deep lineage cannot exhaust the call stack.
  // Items without children are passed over and stay closed.
  std::vector<TreeItem*> pending{item};
  while (!pending.empty()) {
    TreeItem* at = pending.back();
    pending.pop_back();
    if (!at->firstChild) continue;
    Expand(at, true);
    for (TreeItem* child = at->firstChild; child; child = child->nextSibling) pending.push_back(child);
  }
}

void CVerticalTree::SetMemberTree(const GenealogyData* tree) {
  // Only the pointer is kept, so the caller must keep the data alive for as long as the chart uses
  // it.
  memberTree_ = tree;
  Invalidate();
}

void CVerticalTree::SetSettings(const ChartSettings& settings) {
  settings_ = settings;
  Invalidate();
}

void CVerticalTree::SetRightToLeft(int rightToLeft) {
  settings_.rightToLeft = rightToLeft;
  Invalidate();
}

void CVerticalTree::SetCharsetByName(const QString& name) {
  static const std::pair<const char*, int> kCharsets[] = {
      {"ANSI_CHARSET", 0},   {"DEFAULT_CHARSET", 1}, {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136},
      {"OEM_CHARSET", 255},  {"HANGEUL_CHARSET", 129}, {"HANGUL_CHARSET", 129}};
  // Set before the search, so an unknown name gives 134 and not the previous charset.
  charset_ = 134;
  for (const auto& [charsetName, value] : kCharsets)
    if (name == QLatin1String(charsetName)) {
      charset_ = value;
      break;
    }
}

QString CVerticalTree::SwapFontName(const QString& name) {
  QString previous = settings_.fontFace;
  settings_.fontFace = name;
  Invalidate();
  return previous;
}

void CVerticalTree::ApplyExpandSettings(const std::optional<ChartSettings>& confirmed) {
  if (confirmed) {
    export_ = true;
    SetSettings(*confirmed);
    return;
  }
  export_ = false;
  // Starts from the current settings, since ApplyCancelValues sets only some fields and the rest
  // must survive a cancel.
  ChartSettings settings = settings_;
  settings.ApplyCancelValues();
  SetSettings(settings);
}

bool CVerticalTree::TakeExport() {
  // Read before clearing, so one confirmation is reported once and a second call gives false.
  const bool pending = export_;
  export_ = false;
  return pending;
}

namespace {

// The four metrics of a face in the member tree's font table
// ("bodyRatio,bodyWeight,nameRatio,nameWeight"), or the chart's defaults.
float FaceMetric(const GenealogyData* tree, const QString& face, int index, float fallback) {
  if (!tree) return fallback;
  const auto found = tree->Config().m_fontMetricTexts.find(face);
  if (found == tree->Config().m_fontMetricTexts.end()) return fallback;
  const QStringList parts = found->second.split(u',');
  bool ok = false;
  // ok stays false when the index is past the last part and becomes false when the part is no
  // number. For "1.5,,2", index 0 gives 1.5, while 1 and 3 give the fallback.
  const float value = index < parts.size() ? parts.at(index).trimmed().toFloat(&ok) : 0;
  return ok ? value : fallback;
}

}  // namespace

float CVerticalTree::GetBodyRatio(const QString& face) const { return FaceMetric(memberTree_, face, 0, 1.5f); }
float CVerticalTree::GetBodyWeight(const QString& face) const { return FaceMetric(memberTree_, face, 1, 400); }
float CVerticalTree::GetNameRatio(const QString& face) const { return FaceMetric(memberTree_, face, 2, 2.25f); }
float CVerticalTree::GetNameWeight(const QString& face) const { return FaceMetric(memberTree_, face, 3, 700); }

QSize CVerticalTree::ViewSize(const QSize& client) const {
  // The width alone decides: when it is not 0, the canvas height is used as it stands.
  return settings_.canvasWidth != 0 ? QSize(settings_.canvasWidth, settings_.canvasHeight) : client;
}

TreeItem* CVerticalTree::HitTest(const QPoint& p) const {
  // Compares with left + width because QRect::right() is one less: a box at 10 of width 20 is hit
  // up to x = 30. Where boxes share an edge, the one painted first wins.
  for (const auto& [item, box] : painted_)
    if (box.left() <= p.x() && p.x() <= box.left() + box.width() && box.top() <= p.y() &&
        p.y() <= box.top() + box.height())
      return item;
  return nullptr;
}

TreeItem* CVerticalTree::Click(const QPoint& windowPoint) {
  // Undoes the offsets that painting added. With the vertical bar at 100 the offset is -130, so
  // window y 50 is chart y 180.
  const QPoint chartPoint(windowPoint.x() - scroll_.HorizontalOffset(),
                          windowPoint.y() - scroll_.VerticalOffset());
  TreeItem* item = HitTest(chartPoint);
  if (!item) return nullptr;
  tree_.SelectItem(item);
  // As in a tree control, an item without children does not open.
  if (item->firstChild) Expand(item, !item->expanded);
  return item;
}
