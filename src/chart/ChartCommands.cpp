/*
 * Carries out the lineage chart commands once their choices are made, and gathers the names and
 * label texts shown around the member selected in the tree. Opening a chart runs in two steps: a
 * loader picked by the options fills it, then the shared display options are set on it. The photo
 * strip and label helpers only read the member tree, starting at its selected item, and give empty
 * names or lists where a relative is absent.
 */
#include "chart/ChartCommands.h"

#include <QFileInfo>

#include "chart/ChartLoaders.h"
#include "chart/VerticalTree.h"
#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "store/GenealogyData.h"

bool CheckChartGenealogyOpen(const GenealogyData& tree) {
  if (tree.IsGenealogyOpen()) return true;
  ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
  return false;
}

namespace {

void SetChartOptions(CVerticalTree& chart, const GenealogyData& tree, const OpenChartOptions& options) {
  chart.SetRightToLeft(options.rightToLeft);
  chart.SetMemberTree(&tree);
  chart.SetCharsetByName(tree.Config().m_strCharset);
}

}  // namespace

bool OpenLineageChartFromInfo(CVerticalTree& chart, const GenealogyData& tree, const ChartTreeRows& rows,
                              const OpenChartOptions& options) {
  // Only the exact value 1 selects the descending loader.
  const bool loaded = options.rightToLeft == 1 ? LoadLineageFromInfoDescending(chart, tree, rows, options.hideWomen)
                                               : LoadLineageFromInfo(chart, tree, rows, options.hideWomen);
  // The options are set even when loading failed; the caller learns of the failure from the return
  // value alone.
  SetChartOptions(chart, tree, options);
  return loaded;
}

bool OpenLineageChart(CVerticalTree& chart, const GenealogyData& tree, const OpenChartOptions& options) {
  bool loaded = false;
  // Browsing a branch takes precedence: rightToLeft then has no part in the loading, but still
  // reaches the chart through SetChartOptions.
  if (options.browseBranch == 1) loaded = LoadLineageFromBranch(chart, tree, options.hideWomen);
  else loaded = LoadLineage(chart, tree, options.hideWomen, options.rightToLeft == 1);
  SetChartOptions(chart, tree, options);
  return loaded;
}

void ExpandLineageChart(CVerticalTree& chart, const std::optional<ChartSettings>& confirmed) {
  // Without a selection the expansion starts at the root item.
  TreeItem* from = chart.SelectedItem() ? chart.SelectedItem() : chart.RootItem();
  chart.ApplyExpandSettings(confirmed);
  chart.ExpandAll(from);
}

QString ExportBranchChartText(const GenealogyData& tree, const std::function<QString()>& writeBranchText) {
  if (!CheckChartGenealogyOpen(tree)) return {};
  const QString path = writeBranchText();
  // An empty path means nothing was written, so the completion message is held back.
  if (!path.isEmpty()) ShowMessage(QStringLiteral("支系图填写完毕!"), QStringLiteral("提示"), MessageIcon::Warning);
  return path;
}

QString MergedTextFilePath(const GenealogyData& tree) {
  const QString text = tree.Tree().GetItemText(tree.Tree().GetSelectedItem());
  return JoinInside(ResolvePath(tree.m_strFolderPrefix), text + QStringLiteral("_合并.txt"));
}

std::vector<PhotoStripBox> PhotoStripMembers(const GenealogyData& tree) {
  const TreeModel& members = tree.Tree();
  const TreeItem* selected = members.GetSelectedItem();
  const auto nameOf = [&](const TreeItem* item) {
    return item ? tree.GetItemMemberName(item->text) : QString();
  };
  // The list runs from the nearest ancestor outwards and stops after four.
  std::vector<const TreeItem*> up;  // parent, grandparent, ...
  for (const TreeItem* at = selected ? selected->parent : nullptr; at && up.size() < 4; at = at->parent)
    up.push_back(at);
  // Padding with null keeps up[0] to up[3] valid near the top of the tree. With just a parent and
  // a grandparent, boxes 1122 and 1120 get their names while 1118 and 1117 stay empty.
  up.resize(4, nullptr);
  return {{1117, nameOf(up[3])}, {1118, nameOf(up[2])}, {1120, nameOf(up[1])},
          {1122, nameOf(up[0])}, {1124, nameOf(selected)}, {1126, nameOf(selected ? selected->firstChild : nullptr)}};
}

namespace {

// A null parent gives an empty list, and a null leftOut keeps every child, so callers need no
// checks of their own.
QStringList ChildTexts(const TreeItem* parent, const TreeItem* leftOut) {
  QStringList texts;
  for (const TreeItem* child = parent ? parent->firstChild : nullptr; child; child = child->nextSibling)
    if (child != leftOut) texts << child->text;
  return texts;
}

}  // namespace

QStringList SiblingLabelTexts(const GenealogyData& tree) {
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  return selected ? ChildTexts(selected->parent, selected) : QStringList();
}

QStringList GrandchildLabelTexts(const GenealogyData& tree) {
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  // Only the first child's children are listed; those of its siblings are not.
  return selected ? ChildTexts(selected->firstChild, nullptr) : QStringList();
}
