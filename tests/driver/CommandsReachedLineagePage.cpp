// The lineage page's photo strip, gallery, name labels, scroll position,
// name list and sample filler, on the page built offscreen for a member of
// a genealogy.
#include <QLabel>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "chart/ChartScroll.h"
#include "chart/dialog/DialogPic.h"
#include "store/TreeListData.h"

namespace {

QString ShownColour(const QLabel* box) {
  if (!box || box->pixmap().isNull()) return QStringLiteral("none");
  const QImage image = box->pixmap().toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2).name();
}

int CountItems(const TreeItem* item) {
  int count = 0;
  for (; item; item = item->nextSibling) count += 1 + CountItems(item->firstChild);
  return count;
}

// lineage-page GENEALOGY MEMBER: each photo box's member and the colour it
// shows, the gallery, the two label rows (id|text|x,y), the label counter
// once cleared, the scroll steps and the chart's items before and after a
// sample fill of depth 1 below its first item.
int LineagePage(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(0)) || !SelectNamedMember(data, context.args.at(1)))
    return kDriverFailed;
  CDialogPic page;
  page.resize(800, 600);
  if (!page.OpenChart(data, OpenChartOptions{})) PrintLine(QStringLiteral("chart not loaded"));
  page.SetMemberTree(&data);

  page.DrawAncestorPhotos();
  const std::vector<PhotoStripBox> strip = PhotoStripMembers(data);
  for (const PhotoStripBox& box : strip)
    PrintLine(QStringLiteral("box.%1=").arg(box.box) + box.member + u'|' + ShownColour(page.Box(box.box)));
  page.DrawMemberPictures();
  int galleries = 0;
  for (int id : CDialogPic::kGalleryBoxes) galleries += page.Box(id) ? 1 : 0;
  PrintLine(QStringLiteral("gallery-boxes=%1").arg(galleries));

  page.AddSiblingLabels(0);
  page.AddGrandchildLabels(40);
  for (const QLabel* label : page.NameLabels())
    PrintLine(QStringLiteral("label=") + label->objectName() + u'|' + label->text() +
              QStringLiteral("|%1,%2").arg(label->x()).arg(label->y()));
  PrintLine(QStringLiteral("label-font=%1 %2").arg(page.LabelFont().pixelSize()).arg(page.LabelFont().weight()));
  page.ClearNameLabels();
  PrintLine(QStringLiteral("cleared=%1|%2").arg(page.NameLabels().size()).arg(page.LabelIdCounter()));

  page.SetNameList({QStringLiteral("甲"), QStringLiteral("乙")});
  PrintLine(QStringLiteral("names=") + page.NameList().join(u'|'));
  QStringList positions;
  for (const auto& [code, position] : {std::pair{kPageDown, 0}, {kLineDown, 0}, {kLineUp, 0}, {kThumbTrack, 37}})
    page.OnVScroll(code, position), positions << QString::number(page.VerticalScrollPosition());
  PrintLine(QStringLiteral("scroll=") + positions.join(u'|'));

  TreeItem* first = page.Chart().Tree().GetRootItem();
  const int before = CountItems(first);
  if (first) page.FillSampleItems(first, 1);
  PrintLine(QStringLiteral("sample=%1|%2").arg(before).arg(CountItems(page.Chart().Tree().GetRootItem())));
  return kDriverOk;
}

DRIVER_COMMAND("lineage-page", "lineage-page GENEALOGY MEMBER", LineagePage);

}  // namespace
