#include "chart/ChartLoaders.h"

#include "chart/VerticalTree.h"

#include <functional>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/TextPool.h"
#include "store/GenealogyData.h"

namespace {

QString SpouseLines(QString wife) {
  return wife.replace(u',', u'T').replace(QStringLiteral("，"), QStringLiteral("T"));
}

// Places members in the chart by their parent's id.
class ChartPlacer {
 public:
  ChartPlacer(CVerticalTree& chart, const GenealogyData& tree) : chart_(chart), tree_(tree) {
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
    auto& nodes = chart_.theChartNodeMap;
    if (r.id == u"-1") {
      nodes.emplace(-1, chart_.InsertItem(text, chart_.RootItem()));
      chart_.theChartMemberMap.emplace(r.name, ChartMember(r));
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
    chart_.theChartMemberMap.emplace(r.name, ChartMember(r));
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
  const GenealogyData& tree_;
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

namespace {

// Where a lineage load reads its rows: the member view with its ids, or the
// member records, whose ids and rank words come from the member tree's rows.
struct LineageSource {
  const char* columns;
  const char* from;
  // The id, parent id and rank word of a row of the member records.
  std::function<void(struInfo&, const QString& listnum)> treeFields;
};

bool LoadLineageRows(CVerticalTree& chart, const GenealogyData& tree, int hideWomen, bool descending,
                     const LineageSource& source) {
  ChartPlacer placer(chart, tree);
  const QString genealogy = tree.GenealogyName();
  CQXDataBase db;
  if (!db.Connection()) return false;
  const QString sql = QStringLiteral("select %1 from %2 where bname=? ").arg(QLatin1String(source.columns),
                                                                          QLatin1String(source.from)) +
                      (hideWomen != 0 ? QStringLiteral("and sex = ? ") : QString()) +
                      QStringLiteral("order by gene, listnum %1%2 ")
                          .arg(descending ? QStringLiteral("desc") : QString(),
                               source.treeFields ? QString() : QStringLiteral(",id"));
  SqlArgs args{genealogy};
  if (hideWomen != 0) args.emplace_back(QStringLiteral("男"));
  if (!db.Open(sql, args)) return false;
  // Columns are looked up once and read by position; values that repeat
  // from member to member (sex, generation, parent sex) share one text.
  TextPool common;
  const auto at = [&](const char* column) { return db.ColumnIndex(column); };
  const int name = at("name"), sex = at("sex"), statistic = at("statistic"), up = at("up"), upsex = at("upsex"),
            gene = at("gene"), wife = at("wife"), son2 = at("son2");
  const int id = source.treeFields ? -1 : at("id"), upid = source.treeFields ? -1 : at("upid");
  const int listnum = source.treeFields ? at("listnum") : -1;
  const auto shared = [&](int index) { return common.Get(db.TextAt(index)); };
  bool anyRow = false;
  for (; !db.Eof(); db.MoveNext()) {
    anyRow = true;
    struInfo r;
    r.name = db.StringAt(name);
    r.sex = shared(sex);
    if (tree.m_nHideWomen == 1 && r.sex == u"女") continue;
    r.up = db.StringAt(up);
    if (tree.m_nHideCounted == 1 &&
        (shared(statistic) == u"1" || (r.up != genealogy && !chart.theChartMemberMap.count(r.up))))
      continue;
    r.upsex = shared(upsex);
    if (source.treeFields) {
      source.treeFields(r, db.StringAt(listnum));
    } else {
      r.id = db.StringAt(id);
      r.upid = db.StringAt(upid);
    }
    r.gene = shared(gene);
    r.wife = db.StringAt(wife);
    r.son2 = shared(son2);
    placer.Complete(r);
    const QString text = placer.ItemText(r, descending);
    placer.Add(r, text);
  }
  const bool whole = !db.ReadFailed();
  db.Close();
  if (!anyRow) chart.InsertItem(genealogy, nullptr);
  return whole;
}

}  // namespace

bool LoadLineage(CVerticalTree& chart, const GenealogyData& tree, int hideWomen, bool descending) {
  // Only the columns the chart keeps or places by are read.
  return LoadLineageRows(chart, tree, hideWomen, descending,
                         {"name,sex,up,upsex,id,upid,gene,wife,son2,statistic", "vtre", nullptr});
}

namespace {

bool LoadLineageFromInfoRows(CVerticalTree& chart, const GenealogyData& tree, const ChartTreeRows& rows,
                             int hideWomen, bool descending) {
  const auto treeFields = [&rows](struInfo& r, const QString& listnum) {
    r.id = rows.id ? rows.id(r.name) : QString();
    r.upid = rows.upid ? rows.upid(r.name) : QString();
    r.listnum_name = rows.rankWord ? rows.rankWord(listnum) : QString();
  };
  return LoadLineageRows(chart, tree, hideWomen, descending,
                         {"name,sex,up,upsex,gene,wife,listnum,son2,statistic", "info", treeFields});
}

}  // namespace

bool LoadLineageFromInfo(CVerticalTree& chart, const GenealogyData& tree, const ChartTreeRows& rows, int hideWomen) {
  return LoadLineageFromInfoRows(chart, tree, rows, hideWomen, false);
}

bool LoadLineageFromInfoDescending(CVerticalTree& chart, const GenealogyData& tree, const ChartTreeRows& rows,
                                   int hideWomen) {
  return LoadLineageFromInfoRows(chart, tree, rows, hideWomen, true);
}

bool LoadLineageFromBranch(CVerticalTree& chart, const GenealogyData& tree, int hideWomen) {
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
    const QString text = placer.ItemText(r, false);
    placer.Add(r, text);
  }
  return true;
}
