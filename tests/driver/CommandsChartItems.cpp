// The lineage chart's items built by each form of its insertion, from the
// command line.
#include <functional>

#include "DriverCommand.h"
#include "chart/VerticalTree.h"

namespace {

TreeItem* FindByText(TreeItem* item, const QString& text) {
  for (; item; item = item->nextSibling) {
    if (item->text == text) return item;
    if (TreeItem* below = FindByText(item->firstChild, text)) return below;
  }
  return nullptr;
}

// chart-items [FORM TEXT PARENT PLACE [IMAGE SELECTED]]...
// FORM: record (the whole record: text, the running number as member id,
// expanded), fields (a mask of text and images: 1 and 2), text, images (the
// two IMAGE SELECTED follow). PARENT: "-" for the top level or an item's
// text. PLACE: first, last, sort or after:TEXT. Prints every item in tree
// order, "item=DEPTH|TEXT|image=I|selected=S|expanded=E|id=N", then
// "records=N".
int ChartItems(DriverContext& context) {
  const QStringList& a = context.args;
  CVerticalTree chart;
  int number = 0;
  for (qsizetype i = 0; i < a.size();) {
    if (i + 4 > a.size()) return UsageError(context);
    const QString form = a.at(i), text = a.at(i + 1), parentText = a.at(i + 2), placeText = a.at(i + 3);
    i += 4;
    TreeItem* parent = parentText == u"-" ? nullptr : FindByText(chart.RootItem(), parentText);
    if (parentText != u"-" && !parent) return UsageError(context);
    TreeModel::Place place = TreeModel::Place::Last;
    TreeItem* after = nullptr;
    if (placeText == u"first") {
      place = TreeModel::Place::First;
    } else if (placeText == u"sort") {
      place = TreeModel::Place::Sorted;
    } else if (placeText.startsWith(u"after:")) {
      place = TreeModel::Place::After;
      after = FindByText(chart.RootItem(), placeText.mid(6));
      if (!after) return UsageError(context);
    } else if (placeText != u"last") {
      return UsageError(context);
    }
    ++number;
    using M = CVerticalTree::ItemInsert::Mask;
    if (form == u"record") {
      chart.InsertItem(CVerticalTree::ItemInsert{M::kText | M::kParam | M::kState, text, 0, 0, true, number, parent,
                                                 place, after});
    } else if (form == u"fields") {
      chart.InsertItem(M::kText | M::kImage | M::kSelectedImage, text, 1, 2, false, 0, parent, place, after);
    } else if (form == u"text") {
      chart.InsertItem(text, parent, place, after);
    } else if (form == u"images") {
      int image = 0, selected = 0;
      if (i + 2 > a.size() || !ParseIntArgument(a.at(i), image) || !ParseIntArgument(a.at(i + 1), selected))
        return UsageError(context);
      i += 2;
      chart.InsertItem(text, image, selected, parent, place, after);
    } else {
      return UsageError(context);
    }
  }
  const std::function<void(const TreeItem*, int)> print = [&](const TreeItem* item, int depth) {
    for (; item; item = item->nextSibling) {
      PrintLine(QStringLiteral("item=%1|%2|image=%3|selected=%4|expanded=%5|id=%6")
                    .arg(depth)
                    .arg(item->text)
                    .arg(item->image)
                    .arg(item->selectedImage)
                    .arg(item->expanded ? 1 : 0)
                    .arg(item->memberId));
      print(item->firstChild, depth + 1);
    }
  };
  print(chart.RootItem(), 0);
  PrintLine(QStringLiteral("records=%1").arg(chart.RecordCount()));
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("chart-items", "chart-items [record|fields|text|images TEXT PARENT PLACE [IMAGE SELECTED]]...",
                                ChartItems);

}  // namespace
