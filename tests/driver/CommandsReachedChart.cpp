// The chart's member-order look-up and its subtree removal from the command
// line, on the chart loaded as 打开世系图 loads it.
#include <QFileInfo>
#include <QImage>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "chart/ChartCommands.h"
#include "chart/ChartImage.h"
#include "chart/VerticalTree.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

namespace {

// The chart's items in tree order, their names only.
QStringList ChartNames(const CVerticalTree& chart) {
  QStringList names;
  std::vector<const TreeItem*> pending;
  for (const TreeItem* i = chart.Tree().GetRootItem(); i; i = i->nextSibling) pending.insert(pending.begin(), i);
  while (!pending.empty()) {
    const TreeItem* item = pending.back();
    pending.pop_back();
    names << CVerticalTree::CutAtLineBreak(item->text);
    std::vector<const TreeItem*> children;
    for (const TreeItem* c = item->firstChild; c; c = c->nextSibling) children.insert(children.begin(), c);
    pending.insert(pending.end(), children.begin(), children.end());
  }
  return names;
}

// The named genealogy opened with its whole lineage chart; false, said,
// when either cannot be had.
bool OpenGenealogyChart(CTreeListData& data, CVerticalTree& chart, const QString& genealogy) {
  if (!OpenNamedGenealogy(data, genealogy)) return false;
  if (OpenLineageChart(chart, data, OpenChartOptions{})) return true;
  PrintLine(QStringLiteral("chart not loaded"));
  return false;
}

// chart-subtree GENEALOGY MEMBER: the member's birth order as the chart
// counts it, then the chart's items after the member's subtree is deleted.
int ChartSubtree(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  CVerticalTree chart;
  if (!OpenGenealogyChart(data, chart, context.args.at(0))) return kDriverFailed;
  const QString& member = context.args.at(1);
  PrintLine(QStringLiteral("sibling-order=%1").arg(chart.GetMemberSiblingOrder(member)));
  TreeItem* item = data.FindChartItemByName(chart.Tree(), chart.Tree().GetRootItem(), member);
  if (!item) {
    PrintLine(QStringLiteral("unknown member: ") + member);
    return kDriverFailed;
  }
  PrintLine(QStringLiteral("before=") + ChartNames(chart).join(u'|'));
  chart.DeleteSubtree(item);
  PrintLine(QStringLiteral("after=") + ChartNames(chart).join(u'|'));
  return kDriverOk;
}

// chart-image GENEALOGY: the loaded chart's top-left corner saved as the
// lineage page's image export saves it; each file's size in pixels.
int ChartImage(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  CVerticalTree chart;
  if (!OpenGenealogyChart(data, chart, context.args.at(0))) return kDriverFailed;
  const bool saved = SaveChartImage(chart);
  for (const char* name : {"file/1.bmp", "file/1.jpg"}) {
    const QImage image(ResolvePath(QString::fromUtf8(name)));
    PrintLine(QString::fromUtf8(name) + u'=' +
              (image.isNull() ? QStringLiteral("none") : QStringLiteral("%1x%2").arg(image.width()).arg(image.height())));
  }
  return saved ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("chart-image", "chart-image GENEALOGY", ChartImage);
DRIVER_COMMAND("chart-subtree", "chart-subtree GENEALOGY MEMBER", ChartSubtree);

}  // namespace
