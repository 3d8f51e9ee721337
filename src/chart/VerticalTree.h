#pragma once
#include <functional>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "chart/ChartLayout.h"
#include "chart/ChartMember.h"
#include "chart/ChartScroll.h"
#include "settings/ChartSettings.h"
#include "print/PrintTypes.h"
#include "store/MemberRecord.h"
#include "store/TreeModel.h"

class CDC;
class CPrintRX;
class GenealogyData;

// The lineage (pagoda) chart: the members of the open genealogy as items of a
// tree, drawn top-down as a family chart. It keeps one layout record per
// item, lays the chart out from (items, expansion, settings, view size) and
// paints that layout through a CDC with its scroll offsets. A print layout
// can be added beside the screen one over the same records.
class CVerticalTree {
 public:
  // The per-item layout record: the box as last laid out, in chart
  // coordinates, and the further text columns of the last print layout.
  struct ItemViewport {
    TreeItem* item = nullptr;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    int columns = 0;
  };

  CVerticalTree();
  ~CVerticalTree();
  CVerticalTree(const CVerticalTree&) = delete;
  CVerticalTree& operator=(const CVerticalTree&) = delete;

  // Items. Every inserted item has exactly one record; deleting an item drops
  // the records of the item and of its descendants.
  TreeItem* InsertItem(const QString& text, TreeItem* parent);
  // The other forms of an insertion, each placing the item among its
  // siblings (first, last, sorted by text, or after one of them):
  // the whole record; a record of fields with a mask saying which count
  // (text, image, selected image, state: expanded, parameter: member id);
  // a text alone; a text with its images.
  struct ItemInsert {
    enum Mask : unsigned { kText = 1, kImage = 2, kParam = 4, kState = 8, kSelectedImage = 0x20 };
    unsigned mask = kText;
    QString text;
    int image = kImageMale;
    int selectedImage = kImageSelected;
    bool expanded = false;  // the state, with its mask
    int param = 0;          // the member id
    TreeItem* parent = nullptr;
    TreeModel::Place place = TreeModel::Place::Last;
    TreeItem* after = nullptr;
  };
  TreeItem* InsertItem(const ItemInsert& insert);
  TreeItem* InsertItem(unsigned mask, const QString& text, int image, int selectedImage, bool expanded, int param,
                       TreeItem* parent, TreeModel::Place place, TreeItem* after = nullptr);
  TreeItem* InsertItem(const QString& text, TreeItem* parent, TreeModel::Place place, TreeItem* after = nullptr);
  TreeItem* InsertItem(const QString& text, int image, int selectedImage, TreeItem* parent, TreeModel::Place place,
                       TreeItem* after = nullptr);
  // A sample chart below parent: four items "Child d.i" (d = 4 - depth, i =
  // 0 to 3) or, when random() gives less than 8191 (of 0 to 32767), "Child
  // some longer name ...d.i", each filled the same way with depth - 1 while
  // depth > 0. Each was made the first of its siblings, so they stand last
  // made first (after any children parent had).
  void FillSampleItems(TreeItem* parent, int depth, const std::function<int()>& random);
  void DeleteItem(TreeItem* item);
  void DeleteAllItems();
  const ItemViewport* FindItemViewport(const TreeItem* item) const;
  std::size_t RecordCount() const { return records_.size(); }
  const TreeModel& Tree() const { return tree_; }
  TreeItem* RootItem() const { return tree_.GetRootItem(); }
  TreeItem* SelectedItem() const { return tree_.GetSelectedItem(); }
  void SelectItem(TreeItem* item) { tree_.SelectItem(item); }
  void Expand(TreeItem* item, bool expand);
  // Opens every item at and below item that has children.
  void ExpandAll(TreeItem* item);

  // The maps of the last load: member name -> record, member id -> item
  // (-1: the genealogy's own node). Entries are never replaced.
  std::map<QString, ChartMember> theChartMemberMap;
  std::map<int, TreeItem*> theChartNodeMap;

  // Links and settings.
  void SetMemberTree(const GenealogyData* tree);
  const GenealogyData* MemberTree() const { return memberTree_; }
  void SetSettings(const ChartSettings& settings);
  const ChartSettings& Settings() const { return settings_; }
  void SetRightToLeft(int rightToLeft);
  void SetPaged(int paged) { paged_ = paged; }
  void SetCharsetByName(const QString& name);
  int Charset() const { return charset_; }
  QString SwapFontName(const QString& name);
  // The expanded-chart command: OK copies the settings and arms the export of
  // the next paint; Cancel disarms it and sets the fixed values.
  void ApplyExpandSettings(const std::optional<ChartSettings>& confirmed);
  bool exportPending() const { return export_; }
  // Clears the export flag and tells whether it was set.
  bool TakeExport();

  // Face table of the member tree, with the chart's own defaults.
  float GetBodyRatio(const QString& face) const;
  float GetBodyWeight(const QString& face) const;
  float GetNameRatio(const QString& face) const;
  float GetNameWeight(const QString& face) const;

  // The layout for a view of the given size, redone only when the items,
  // their expansion, the settings or the size changed since the last one.
  const ChartLayout& Layout(const QSize& view);
  // Lays out the whole chart with a given depth limit (tests and the print
  // layouts build on it).
  ChartLayout LayoutWith(const QSize& view, int depthLimit) const;
  int layoutCount() const { return layoutCount_; }

  // Paints the chart into the view's rectangle (0, 0, size) of dc with the
  // current scroll offsets: the white ground, then whatever of the layout
  // falls into view. The boxes painted answer clicks until the next paint.
  void Paint(CDC& dc, const QSize& view);
  // The view a paint uses: the canvas when one is set, else the client.
  QSize ViewSize(const QSize& client) const;

  // The print surface the chart prints through (printer output, made on first use).
  CPrintRX& PrintSurface();

  ChartScroll& Scroll() { return scroll_; }
  const ChartScroll& Scroll() const { return scroll_; }
  // A click at a window point: the item of the painted box that contains it
  // (edges included) is selected and opened or closed; null when none does,
  // and then nothing changes.
  TreeItem* Click(const QPoint& windowPoint);
  // The item whose box of the last paint contains the chart point.
  TreeItem* HitTest(const QPoint& chartPoint) const;
  int boxesPainted() const { return boxesPainted_; }

  // Text routines of the chart's labels.
  QString GetMemberGeneration(const QString& name) const;
  int IsFemaleMember(const QString& name) const;
  QString GenerationNumeralText(const QString& gene) const;
  static int CountLineBreaks(const QString& text);
  static int CountSpouseSegments(const QString& text);
  static int SplitSpouseSegments(const QString& text, QString* rest);
  QString ComposeSpousePrefixText(const QString& member, const QString& spouses) const;
  QString GetSpouseOrderWord(int position, int spouseCount) const;
  static QString CutAtLineBreak(const QString& text);
  // A "T" (new column) after every four full-width glyphs, a half-width
  // glyph counting half; texts under five glyphs' room come back unchanged.
  static QString BreakEveryFourGlyphs(const QString& text);
  QString GetChartItemName(const TreeItem* item) const;
  // The label an item's box shows, and the member it stands for.
  QString ComposeLabel(const QString& itemText, QString* memberName, bool* female) const;

  // Sibling order and rank titles.
  int GetSiblingOrder(const QString& name, const QString& sex, const QString& parentId) const;
  int GetSiblingOrderReversed(const QString& name, const QString& sex, const QString& parentId) const;
  int GetChartSiblingOrderReversed(const QString& name, const QString& sex,
                                   const QString& parentId) const;
  int GetSiblingOrderPaged(const QString& name, const QString& sex, const QString& parentId) const;
  int CountSameSexSiblings(const QString& name) const;
  int GetStoredBirthOrder(const QString& name) const;
  QString GetRankTitle(int order, const QString& name) const;
  // The rank text above a member's box: an adoption text, else the title.
  QString RankText(const QString& name) const;
  // The member's adoption text (继嗣 cut at the duplicate mark) unless it is
  // empty, "0" or "1".
  QString GetAdoptionText(const QString& name) const;
  // The birth order from the member's own record, counted on the member
  // tree: -1 for an adopted member, its stored code where the walk rules say so.
  int GetMemberSiblingOrder(const QString& name) const;
  // Deletes the item with everything below it; null deletes every item.
  void DeleteSubtree(TreeItem* item);

 private:
  void Invalidate() { layoutValid_ = false; }
  void DropRecords(TreeItem* item);
  // The sibling walk on the member tree from the eldest, with its fallbacks
  // to the stored birth order.
  int OwnSiblingOrder(const QString& name, const QString& sex, const QString& parentId) const;

  TreeModel tree_;
  std::unordered_map<const TreeItem*, ItemViewport> records_;
  const GenealogyData* memberTree_ = nullptr;
  ChartSettings settings_;
  int paged_ = 0;
  // Before the open command sets it from the print configuration, fonts
  // carry the default charset.
  int charset_ = DEFAULT_CHARSET;
  bool export_ = false;
  ChartScroll scroll_;
  std::unique_ptr<CPrintRX> printSurface_;

  ChartLayout layout_;
  bool layoutValid_ = false;
  QSize layoutView_;
  int layoutCount_ = 0;
  // The boxes of the last paint: item and box in chart coordinates.
  std::vector<std::pair<TreeItem*, QRect>> painted_;
  int boxesPainted_ = 0;

  friend class ChartLayoutBuilder;
};
