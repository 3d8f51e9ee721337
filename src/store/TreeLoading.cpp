// Loading the open genealogy into the member tree: one whole-genealogy query,
// one record and one item per member, parents found through the id map. The
// work grows with the number of members, never with its square.
#include "platform/NumberParse.h"
#include "store/InfoDetailColumns.h"
#include "store/QXDataBase.h"
#include "store/TextPool.h"
#include "store/TreeListData.h"

namespace {

// What every loader does with a row once it has it: the open options'
// filters, the defaults, the record, the largest id and the item.
class TreeLoad {
 public:
  explicit TreeLoad(CTreeListData& data) : d_(data), tree_(data.Tree()) {
    d_.theMaxMemberId = 0;
    d_.m_hMarkedItem = nullptr;  // the items it pointed into are gone
    d_.theMemberNodeMap.clear();
    d_.theMemberMap.clear();
    d_.m_hiddenWomen.clear();
    d_.m_hiddenHeirs.clear();
  }

  // The hide-women and hide-counted tests, which need only these columns.
  bool Keeps(const QString& name, const QString& sex, const QString& statistic,
             const QString& up) {
    if (d_.m_nHideWomen == 1) {
      if (sex == d_.m_strFemale) {
        d_.m_hiddenWomen.insert(name);
        return false;
      }
      if (!ParentLoaded(up)) return false;
    }
    if (d_.m_nHideCounted == 1) {
      if (statistic == u"1") return false;
      if (!ParentLoaded(up)) return false;
    }
    return true;
  }

  bool KeepsHeir(const QString& name, const QString& son2) {
    if (d_.m_nHideHeirs == 0 || son2.isEmpty() || son2 == u"0" || son2 == u"1") return true;
    d_.m_hiddenHeirs.insert(name);
    return false;
  }

  // The defaults of a row that lacks a parent id, parent sex or generation.
  void FillDefaults(struInfo& row) const {
    if (row.upid.isEmpty()) row.upid = d_.QueryMemberId(row.up);
    if (row.upsex.isEmpty()) row.upsex = d_.m_strMale;
    if (row.gene.isEmpty()) row.gene = QStringLiteral("1");
  }

  // A whole record (its defaults filled) goes into the member map.
  void Add(struInfo&& row) {
    FillDefaults(row);
    const QString key = row.name;
    const auto [entry, inserted] = d_.theMemberMap.try_emplace(key, std::move(row));
    AddItem(inserted ? entry->second : row);
  }

  // The item of a row whose record went into the member map packed; r holds
  // the fields the item needs, its defaults filled.
  void AddItem(const struInfo& r) {
    const int id = WToI(r.id);
    const int upid = WToI(r.upid);
    d_.theMaxMemberId = std::max({d_.theMaxMemberId, id, upid});

    if (r.id == u"-1") {
      TreeItem* item = tree_.InsertItem(r.name, kImageMale, kImageSelected, tree_.GetRootItem());
      item->memberId = -1;
      d_.theMemberNodeMap.emplace(-1, item);
      return;
    }
    const QString text =
        d_.FormatItemText(r.name, r.wife, r.gene, r.listnum_name, r.bdate, r.date2);
    TreeItem* item = tree_.InsertItem(text, ImageOf(r.sex), kImageSelected, ParentItem(r, upid));
    item->memberId = id;
    d_.theMemberNodeMap.emplace(id, item);
  }

  void Finish(bool anyRow) {
    if (!anyRow) {
      TreeItem* item = tree_.InsertItem(d_.m_strGenealogy, kImageMale, kImageSelected, nullptr);
      item->memberId = -1;
      d_.theMemberNodeMap.emplace(-1, item);
    }
    RaiseToLargestStoredId();
  }

 private:
  int ImageOf(const QString& sex) const {
    return sex == d_.m_strMale ? kImageMale : kImageFemale;
  }

  bool ParentLoaded(const QString& up) const {
    return up == d_.m_strGenealogy || d_.theMemberMap.count(up) > 0;
  }

  TreeItem* ParentItem(const struInfo& r, int upid) {
    if (r.upid.isEmpty()) return tree_.GetRootItem();  // a parent nobody can find
    const auto found = d_.theMemberNodeMap.find(upid);
    if (found != d_.theMemberNodeMap.end()) return found->second;
    // The parent has no item yet: a placeholder stands for it, and later
    // children of the same parent id attach to it.
    QString text = r.up;
    if (r.upid != u"-1" && d_.m_bShowDetails) {
      const struInfo* parent = d_.FindMember(r.up);
      text = parent ? d_.FormatItemText(r.up, parent->wife, parent->gene, parent->listnum_name,
                                        parent->bdate, parent->date2)
                    : d_.FormatItemText(r.up, {}, {}, {}, {}, {});
    }
    TreeItem* placeholder =
        tree_.InsertItem(text, ImageOf(r.upsex), kImageSelected, tree_.GetRootItem());
    placeholder->memberId = upid;
    d_.theMemberNodeMap.emplace(upid, placeholder);
    return placeholder;
  }

  // New ids are taken above theMaxMemberId, so it covers every tre row of the
  // genealogy, also members the open options left out.
  void RaiseToLargestStoredId() {
    CQXDataBase db;
    if (!db.Connection()) return;
    if (!db.Open("select max(id) as id, max(upid) as upid from tre where bname=? ",
                 {d_.m_strGenealogy}))
      return;
    if (db.Eof()) return;
    d_.theMaxMemberId = std::max({d_.theMaxMemberId, db.GetIntValue("id"), db.GetIntValue("upid")});
  }

  CTreeListData& d_;
  TreeModel& tree_;
};

// The view loaders: the full record, or the reduced one of the simple load.
bool LoadFromView(CTreeListData& d, bool simple) {
  TreeLoad load(d);
  CQXDataBase db;
  if (!db.Connection()) return false;
  static const QString kFull =
      "select name,sex,up,upsex,id,upid,gene,wife,listnum,listnum_name,bdate, date2," +
      InfoDetailColumnList() +
      ", statistic, son2 , flag from vtre where bname=? order by gene, listnum %1,id ";
  static const QString kSimple =
      "select name,sex,up,upsex,id,upid,gene,wife,listnum,listnum_name,bdate, date2,statistic, "
      "son2 , flag from vtre where bname=? order by gene, listnum %1,id ";
  const QString order = d.m_nRightToLeft == 0 ? QString() : QStringLiteral("desc");
  if (!db.Open((simple ? kSimple : kFull).arg(order), {d.m_strGenealogy})) return false;
  // Values that repeat from member to member (sex, generation, rank word,
  // addresses) are read once and shared. Columns are looked up once, then
  // read by position.
  TextPool common;
  const auto at = [&](const char* column) { return db.ColumnIndex(column); };
  const int name = at("name"), sex = at("sex"), statistic = at("statistic"), up = at("up"),
            son2 = at("son2"), id = at("id"), upid = at("upid"), upsex = at("upsex"),
            gene = at("gene"), wife = at("wife"), rankName = at("listnum_name"),
            rank = at("listnum"), bdate = at("bdate"), date2 = at("date2");
  std::vector<int> details;
  if (!simple)
    for (const InfoDetailColumn& column : InfoDetailColumns()) details.push_back(at(column.name));
  auto shared = [&](int index) { return common.Get(db.TextAt(index)); };
  // The record is packed from the row's own bytes; only the fields the item
  // and the filters need are decoded. A field whose default was filled is
  // packed from the default.
  PackedTexts& texts = d.theMemberMap.PackedStore();
  const auto pack = [&](const QString& value, int index) {
    const std::string_view stored = db.TextAt(index);
    if (stored.empty() && !value.isEmpty())
      texts.Append(value);
    else
      texts.Append(stored);
  };
  bool anyRow = false;
  for (; !db.Eof(); db.MoveNext()) {
    anyRow = true;
    struInfo r;
    r.name = db.StringAt(name);
    r.sex = shared(sex);
    r.statistic = shared(statistic);
    r.up = db.StringAt(up);
    if (!load.Keeps(r.name, r.sex, r.statistic, r.up)) continue;
    r.son2 = shared(son2);
    if (!load.KeepsHeir(r.name, r.son2)) continue;
    r.id = db.StringAt(id);
    r.upid = db.StringAt(upid);
    r.upsex = shared(upsex);
    r.gene = shared(gene);
    r.wife = db.StringAt(wife);
    r.listnum_name = shared(rankName);
    r.bdate = db.StringAt(bdate);
    r.date2 = db.StringAt(date2);
    load.FillDefaults(r);

    const PackedMember packed{texts.Size(), db.IntAt(rank), WToI(r.id), !r.id.isEmpty(), false};
    // In the order of PackedMemberFields.
    pack(r.id, id);
    pack(r.upid, upid);
    pack(r.up, up);
    pack(r.gene, gene);
    pack(r.sex, sex);
    pack(r.upsex, upsex);
    for (const int index : {rankName, bdate, date2, wife}) texts.Append(db.TextAt(index));
    if (simple)
      texts.Append(std::string_view());  // statistic: read for the filter only
    else
      texts.Append(db.TextAt(statistic));
    texts.Append(db.TextAt(son2));
    for (const int index : details) texts.Append(db.TextAt(index));
    if (simple)
      for (size_t i = 0; i < InfoDetailColumns().size(); ++i) texts.Append(std::string_view());
    // The first row of a name is kept, as a map insert keeps it.
    d.theMemberMap.EmplacePacked(r.name, packed);
    load.AddItem(r);
  }
  const bool whole = !db.ReadFailed();
  db.Close();
  load.Finish(anyRow);
  return whole;
}

}  // namespace

bool CTreeListData::LoadTree() { return LoadTreeFromView(); }

bool CTreeListData::LoadTreeFromView() {
  if (m_nSimpleLoad == 1) return LoadTreeSimple();
  if (m_nQuickLoad == 1) return LoadTreeQuick();
  return LoadFromView(*this, false);
}

bool CTreeListData::LoadTreeSimple() { return LoadFromView(*this, true); }

bool CTreeListData::LoadTreeQuick() {
  // All three maps are loaded even when one fails, as the loads before did.
  bool whole = LoadTreeRowMap();
  whole = LoadInfoRowMap() && whole;
  whole = LoadRankNameMap() && whole;
  TreeLoad load(*this);
  for (const struInfo& info : m_infoRows) {
    const QString up = GetTreeRowField(info.name, QStringLiteral("up"));
    if (!load.Keeps(info.name, info.sex, info.statistic, up)) continue;
    // A member without a word for its birth order is left out, as the view
    // leaves it out.
    const QString rank = GetRankNameField(info.listnum_name, QStringLiteral("listnum"));
    if (rank.isEmpty()) continue;
    if (!load.KeepsHeir(info.name, info.son2)) continue;
    struInfo r = info;
    r.id = GetTreeRowField(info.name, QStringLiteral("id"));
    r.upid = GetTreeRowField(info.name, QStringLiteral("upid"));
    r.up = up;
    r.upsex = GetTreeRowField(info.name, QStringLiteral("upsex"));
    r.listnum_name = rank;
    load.Add(std::move(r));
  }
  load.Finish(!m_infoRows.empty());
  return whole;
}
