#include "chart/ChartLoaders.h"

#include "chart/VerticalTree.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/InfoDetailColumns.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

QString SpouseLines(QString wife) {
  return wife.replace(u',', u'T').replace(QStringLiteral("，"), QStringLiteral("T"));
}

// Places members in the chart by their parent's id.
class ChartPlacer {
 public:
  ChartPlacer(CVerticalTree& chart, const CTreeListData& tree) : chart_(chart), tree_(tree) {
    chart.DeleteAllItems();
    chart.theChartNodeMap.clear();
    chart.theChartMemberMap.clear();
  }

  // The record gets its defaults: a parent id looked up by the parent's
  // name, a male parent, generation 1.
  void Complete(struInfo& r) const {
    if (r.upid.isEmpty()) r.upid = tree_.QueryMemberId(r.up);
    if (r.upsex.isEmpty()) r.upsex = QStringLiteral("男");
    if (r.gene.isEmpty()) r.gene = QStringLiteral("1");
  }

  QString ItemText(const struInfo& r, bool reverseSpouses) const {
    if (r.id == u"-1" || !tree_.ShowsDetails()) return r.name;
    QString spouses = SpouseLines(r.wife);
    if (reverseSpouses && spouses.contains(u'T')) spouses = ReverseItemLines(spouses);
    return r.name + u'T' + spouses;
  }

  void Add(const struInfo& r, const QString& text) {
    chart_.theChartMemberMap.emplace(r.name, r);
    auto& nodes = chart_.theChartNodeMap;
    if (r.id == u"-1") {
      nodes.emplace(-1, chart_.InsertItem(text, chart_.RootItem()));
      return;
    }
    TreeItem* parent = nullptr;
    if (const auto found = nodes.find(WToI(r.upid)); !r.upid.isEmpty() && found != nodes.end()) {
      parent = found->second;
    } else if (!r.upid.isEmpty()) {
      parent = chart_.InsertItem(StubText(r), chart_.RootItem());
      nodes.emplace(WToI(r.upid), parent);
    } else {
      // A member whose parent cannot be found joins the chart's first item.
      parent = chart_.RootItem();
    }
    nodes.emplace(WToI(r.id), chart_.InsertItem(text, parent));
  }

 private:
  // The item of a parent that is not in the chart: its name, and while the
  // tree shows details its spouses from the chart's record of it.
  QString StubText(const struInfo& r) const {
    if (r.upid == u"-1" || !tree_.ShowsDetails()) return r.up;
    const auto parent = chart_.theChartMemberMap.find(r.up);
    QString wife = parent == chart_.theChartMemberMap.end() ? QString() : parent->second.wife;
    return r.up + u' ' + wife.replace(u',', u'T');
  }

  CVerticalTree& chart_;
  const CTreeListData& tree_;
};

}  // namespace

QString ReverseItemLines(const QString& text) {
  QString rest = text;
  QString result;
  for (qsizetype t = rest.indexOf(u'T'); t >= 0; t = rest.indexOf(u'T')) {
    result = u'T' + rest.left(t) + result;
    rest = rest.mid(t + 1);
  }
  return rest + result;
}

bool LoadLineage(CVerticalTree& chart, const CTreeListData& tree, int hideWomen, bool descending) {
  ChartPlacer placer(chart, tree);
  const QString genealogy = tree.GenealogyName();
  CQXDataBase db;
  if (!db.Connection()) return false;
  const QString sql = QStringLiteral(
                          "select name,sex,up,upsex,id,upid,gene,wife,listnum,listnum_name,bdate, date2,") +
                      InfoDetailColumnList() + QStringLiteral(", son2, statistic from vtre where bname=? ") +
                      (hideWomen != 0 ? QStringLiteral("and sex = ? ") : QString()) +
                      QStringLiteral("order by gene, listnum %1,id ").arg(descending ? QStringLiteral("desc") : QString());
  SqlArgs args{genealogy};
  if (hideWomen != 0) args.emplace_back(QStringLiteral("男"));
  if (!db.Open(sql, args)) return false;
  bool anyRow = false;
  for (; !db.Eof(); db.MoveNext()) {
    anyRow = true;
    struInfo r;
    r.name = db.GetString("name");
    r.sex = db.GetString("sex");
    if (tree.m_nHideWomen == 1 && r.sex == u"女") continue;
    const QString statistic = db.GetString("statistic");
    r.up = db.GetString("up");
    if (tree.m_nHideCounted == 1 &&
        (statistic == u"1" || (r.up != genealogy && !chart.theChartMemberMap.count(r.up))))
      continue;
    r.upsex = db.GetString("upsex");
    r.id = db.GetString("id");
    r.upid = db.GetString("upid");
    r.gene = db.GetString("gene");
    r.wife = db.GetString("wife");
    r.listnum_name = db.GetString("listnum_name");
    r.listnum = WToI(db.GetString("listnum"));
    r.bdate = db.GetString("bdate");
    r.date2 = db.GetString("date2");
    for (const InfoDetailColumn& column : InfoDetailColumns()) r.*column.field = db.GetString(column.name);
    r.son2 = db.GetString("son2");
    placer.Complete(r);
    placer.Add(r, placer.ItemText(r, descending));
  }
  const bool whole = !db.ReadFailed();
  db.Close();
  if (!anyRow) chart.InsertItem(genealogy, nullptr);
  return whole;
}

bool LoadLineageFromBranch(CVerticalTree& chart, const CTreeListData& tree, int hideWomen) {
  if (!tree.IsGenealogyOpen()) {
    ShowMessage(QStringLiteral("请先打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return false;
  }
  const TreeModel& members = tree.Tree();
  TreeItem* start = members.GetSelectedItem() ? members.GetSelectedItem() : members.GetRootItem();
  ChartPlacer placer(chart, tree);
  for (TreeItem* item = start; item; item = TreeModel::NextBelow(item, start)) {
    const QString name = tree.GetItemMemberName(item->text);
    const struInfo* found = tree.FindMember(name);
    if (!found) {
      // The tree's own root: the genealogy's name, in no map.
      chart.InsertItem(tree.GenealogyName(), chart.RootItem());
      continue;
    }
    if (hideWomen == 1 && found->sex == u"女") continue;
    struInfo r = *found;
    r.name = name;
    placer.Complete(r);
    placer.Add(r, placer.ItemText(r, false));
  }
  return true;
}
