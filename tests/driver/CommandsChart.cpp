// The lineage chart from the command line: each command opens the chart as
// 打开世系图 does, expands it as 展开世系图 does after its settings form's OK
// (KEY=VALUE options are typed into the form first) and paints it once,
// unscrolled.
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <memory>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "chart/ChartCommands.h"
#include "chart/ChartImage.h"
#include "chart/VerticalTree.h"
#include "platform/WorkingFolder.h"
#include "settings/ChartFormLayouts.h"
#include "store/TreeListData.h"

namespace {

// An open genealogy with its chart, painted once.
struct ChartRun {
  // The tree data is declared before the chart, so the chart is destroyed first, while the data it
  // was opened from still exists.
  CTreeListData data;
  CVerticalTree chart;
  // Set once, after the expansion; each paint and layout query of the run uses this same size, so
  // printed positions match the painted picture.
  QSize view;
};

// Null when the lookup finds nobody, and then the selection is left as it was.
TreeItem* SelectChartMember(CTreeListData& data, const QString& name) {
  TreeItem* item = FindNamedMember(data, name);
  if (item) data.Tree().SelectItem(item);
  return item;
}

// Opens, loads and expands the chart from GENEALOGY and the options after
// it (the first `fixed` arguments after the genealogy are the command's own).
std::unique_ptr<ChartRun> OpenChart(const DriverContext& context, int fixed) {
  // Kept on the heap so that the data and the chart stay at one address when the run is handed to
  // the command. The commands check their argument count first, since the genealogy is read from
  // args without a test here.
  auto run = std::make_unique<ChartRun>();
  if (!OpenNamedGenealogy(run->data, context.args.at(0))) return nullptr;
  OpenChartOptions options;
  bool fromInfo = false;
  QStringList keys;
  const QStringList& args = context.args;
  // For example, chart-click with two points passes fixed = 2, so the options start at index 3.
  for (qsizetype i = 1 + fixed; i < args.size(); ++i) {
    const QString& arg = args.at(i);
    // The member is looked up at once, which is why the genealogy is opened before the options are
    // read. A trailing --branch without a member falls through to the usage error.
    if (arg == u"--branch" && i + 1 < args.size()) {
      if (!SelectChartMember(run->data, args.at(++i))) return nullptr;
      options.browseBranch = 1;
    } else if (arg == u"--right-to-left") {
      options.rightToLeft = 1;
    } else if (arg == u"--hide-women") {
      options.hideWomen = 1;
    } else if (arg == u"--from-info") {
      fromInfo = true;
    } else if (const qsizetype eq = arg.indexOf(u'='); eq > 0) {
      // Split at the first equals sign: A=B=C enters B=C into A, and A= enters an empty text. An
      // argument that begins with the sign is a usage error. Names and values alternate in the one
      // list.
      keys.append(arg.left(eq));
      keys.append(arg.mid(eq + 1));
    } else {
      UsageError(context);
      return nullptr;
    }
  }
  bool loaded = false;
  if (fromInfo) {
    // The tree's rows as stored now: a member added since the genealogy
    // was read has his id.
    CTreeListData& data = run->data;
    loaded = data.LoadTreeRowMap() && data.LoadRankNameMap();
    const ChartTreeRows rows{
        [&data](const QString& name) { return data.GetTreeRowField(name, QStringLiteral("id")); },
        [&data](const QString& name) { return data.GetTreeRowField(name, QStringLiteral("upid")); },
        [&data](const QString& code) { return data.GetRankNameField(code, QStringLiteral("listnum")); }};
    // The call stands left of && so that the chart is opened even when one of the row maps failed
    // to load; the failure still shows in the result.
    loaded = OpenLineageChartFromInfo(run->chart, data, rows, options) && loaded;
  } else {
    loaded = OpenLineageChart(run->chart, run->data, options);
  }
  // Only reported: the form and the expansion still run, and the command can end with success.
  if (!loaded) PrintLine(QStringLiteral("chart not loaded"));
  // The settings dialog: the stored values, the typed ones on top, then OK.
  ChartForm form(ChartScreenFormLayout(), &run->data);
  form.Open();
  for (qsizetype i = 0; i + 1 < keys.size(); i += 2) {
    const FormField* control = form.Find(keys.at(i));
    if (!control) {
      PrintLine(QStringLiteral("unknown setting: ") + keys.at(i));
      return nullptr;
    }
    form.Enter(*control, keys.at(i + 1));
  }
  // A form that does not accept its values ends the run before anything is expanded.
  if (!form.Ok()) return nullptr;
  const ChartSettings settings = ScreenSettingsOf(form);
  ExpandLineageChart(run->chart, settings);
  run->view = run->chart.ViewSize(QSize(settings.canvasWidth, settings.canvasHeight));
  return run;
}

// One paint as the window makes it; the bitmap is written only when asked.
QImage PaintOnce(ChartRun& run, bool exportBitmap) {
  const QImage image = RenderChart(run.chart, run.view);
  const ChartLayout& layout = run.chart.Layout(run.view);
  // The scroll state takes its extents from the layout just painted, so the offsets
  // ChartClickCommand reads belong to the latest paint.
  run.chart.Scroll().Update(layout.maxX, layout.maxY, run.view);
  // TakeExport comes first so that it is called on every paint, whether or not a file is wanted;
  // with the operands swapped, the commands that pass false would skip it.
  if (run.chart.TakeExport() && exportBitmap) ExportChartBitmap(run.chart);
  return image;
}

void PrintLayout(ChartRun& run) {
  const ChartLayout& layout = run.chart.Layout(run.view);
  PrintLine(QStringLiteral("extent=%1,%2").arg(layout.maxX).arg(layout.maxY));
  // Boxes are found by tree item, so that the lines below can follow tree order instead of the
  // layout's order.
  std::map<const TreeItem*, const ChartBox*> boxes;
  for (const ChartBox& box : layout.boxes) boxes[box.item] = &box;
  TreeItem* root = run.chart.RootItem();
  // The outer loop takes the root's siblings too, and the inner one walks the subtree of each. An
  // item without a box is still listed, with a dash.
  for (TreeItem* top = root; top; top = top->nextSibling)
    for (TreeItem* item = top; item; item = TreeModel::NextBelow(item, top)) {
      const auto found = boxes.find(item);
      if (found == boxes.end()) {
        PrintLine(QStringLiteral("item=%1|-").arg(item->text));
        continue;
      }
      const ChartBox& b = *found->second;
      PrintLine(QStringLiteral("item=%1|%2|%3|%4|%5").arg(item->text).arg(b.x).arg(b.y).arg(b.width).arg(b.height));
    }
  for (const ChartLabel& label : layout.labels)
    PrintLine(QStringLiteral("label=%1|%2|%3").arg(label.text).arg(label.x).arg(label.y));
  QStringList unplaced;
  // A member is unplaced when the chart does not know the name, when no node has the member's id,
  // or when that node got no box. The end test must come before the box lookup, which dereferences
  // the iterator.
  for (const auto& [name, record] : run.data.theMemberMap) {
    const auto node = run.chart.theChartMemberMap.count(name)
                          ? run.chart.theChartNodeMap.find(record.id.toInt())
                          : run.chart.theChartNodeMap.end();
    if (node == run.chart.theChartNodeMap.end() || !boxes.count(node->second)) unplaced.append(name);
  }
  PrintLine(QStringLiteral("unplaced=") + unplaced.join(u'|'));
}

int ChartLayoutCommand(DriverContext& context) {
  if (context.args.isEmpty()) return UsageError(context);
  auto run = OpenChart(context, 0);
  if (!run) return kDriverFailed;
  PaintOnce(*run, false);
  PrintLayout(*run);
  return kDriverOk;
}

int ChartClickCommand(DriverContext& context) {
  // The clicks follow the genealogy, each X,Y in chart coordinates.
  static const QRegularExpression kPoint(QStringLiteral("^-?\\d+,-?\\d+$"));
  QStringList points;
  // Stops at the first argument that is not a point, so points must come before the options; a
  // point after an option reaches OpenChart and is a usage error there.
  for (qsizetype i = 1; i < context.args.size() && kPoint.match(context.args.at(i)).hasMatch(); ++i)
    points.append(context.args.at(i));
  if (points.isEmpty()) return UsageError(context);
  auto run = OpenChart(context, int(points.size()));
  if (!run) return kDriverFailed;
  // Needed before the first click, because painting is what updates the scroll offsets added
  // below.
  PaintOnce(*run, false);
  for (const QString& point : points) {
    const QStringList xy = point.split(u',');
    const QPoint at(xy.at(0).toInt(), xy.at(1).toInt());
    const ChartScroll& scroll = run->chart.Scroll();
    const TreeItem* item =
        run->chart.Click(at + QPoint(scroll.HorizontalOffset(), scroll.VerticalOffset()));
    if (item)
      PrintLine(QStringLiteral("click=%1|%2|expanded=%3").arg(point, item->text).arg(item->expanded ? 1 : 0));
    else
      PrintLine(QStringLiteral("click=%1|none").arg(point));
    // Repaints so that the next click meets the chart as this one left it, with fresh offsets; the
    // same point given twice is two successive clicks.
    PaintOnce(*run, false);
  }
  PrintLayout(*run);
  return kDriverOk;
}

int ChartBmpCommand(DriverContext& context) {
  if (context.args.isEmpty()) return UsageError(context);
  auto run = OpenChart(context, 0);
  if (!run) return kDriverFailed;
  PaintOnce(*run, true);
  return kDriverOk;
}

int ChartPngCommand(DriverContext& context) {
  if (context.args.size() < 2) return UsageError(context);
  auto run = OpenChart(context, 1);
  if (!run) return kDriverFailed;
  const QImage image = PaintOnce(*run, false);
  // The format is named outright, so the file's extension does not decide it. The size line
  // appears only once the file is saved.
  if (image.isNull() || !image.save(context.args.at(1), "PNG")) return kDriverFailed;
  PrintLine(QStringLiteral("size=%1x%2").arg(image.width()).arg(image.height()));
  return kDriverOk;
}

// GENEALOGY MEMBER: the genealogy opened with the member selected.
bool OpenWithSelection(const DriverContext& context, CTreeListData& data) {
  // The order matters: the member can be looked up only in a genealogy that has been opened.
  return OpenNamedGenealogy(data, context.args.at(0)) && SelectChartMember(data, context.args.at(1));
}

int ChartStripCommand(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenWithSelection(context, data)) return kDriverFailed;
  for (const PhotoStripBox& box : PhotoStripMembers(data))
    PrintLine(QStringLiteral("strip=%1|%2").arg(box.box).arg(box.member));
  return kDriverOk;
}

int BranchChartTextCommand(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenWithSelection(context, data)) return kDriverFailed;
  const QString path = ExportBranchChartText(data, [&data] { return data.WriteBranchTextFile(); });
  if (path.isEmpty()) return kDriverFailed;
  // Printed relative to the working folder, so the line does not depend on where that folder lies.
  PrintLine(QStringLiteral("file=") + QDir(WorkingFolder()).relativeFilePath(path));
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("chart-layout",
               "chart-layout GENEALOGY [--branch MEMBER] [--right-to-left] [--hide-women] [--from-info] [KEY=VALUE...]",
               ChartLayoutCommand);
DRIVER_COMMAND("chart-click", "chart-click GENEALOGY X,Y... [OPTIONS]", ChartClickCommand);
DRIVER_COMMAND("chart-bmp", "chart-bmp GENEALOGY [OPTIONS]", ChartBmpCommand);
DRIVER_COMMAND("chart-png", "chart-png GENEALOGY OUT.png [OPTIONS]", ChartPngCommand);
DRIVER_COMMAND("chart-strip", "chart-strip GENEALOGY MEMBER", ChartStripCommand);
DRIVER_COMMAND("branch-chart-text", "branch-chart-text GENEALOGY MEMBER", BranchChartTextCommand);
