#include "tools/MemberStatistics.h"

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/PackedRecords.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

void Warn(const char* text) { ShowMessage(QString::fromUtf8(text), QStringLiteral("提示"), MessageIcon::Warning); }

bool Deceased(const QString& first, const QString& second) { return !first.isEmpty() || !second.isEmpty(); }

// What a branch count needs of a member, read without building his record.
struct CountedMember {
  int gene = 0;
  bool male = false;
  bool flagged = false;
  bool married = false;
  int spouses = 0;
};

int CountSpouseNamesUtf8(std::string_view wife) {
  return wife.empty() ? 0 : static_cast<int>(std::count(wife.begin(), wife.end(), ',')) + 1;
}

CountedMember ReadCounted(const MemberMap& members, MemberMap::const_iterator member) {
  std::string_view f[5];
  if (ReadPackedMemberUtf8(members, member,
                           {&struInfo::gene, &struInfo::sex, &struInfo::wife, &struInfo::statistic,
                            &struInfo::marry},
                           f))
    return {WToIUtf8(f[0]), f[1] == "男", f[3] == "1", f[4] == "已婚", CountSpouseNamesUtf8(f[2])};
  const struInfo& r = member->second;
  return {WToI(r.gene), r.sex == QStringLiteral("男"), r.statistic == QStringLiteral("1"),
          r.marry == QStringLiteral("已婚"), CountSpouseNames(r.wife)};
}

// The member name of an item's text, as GetItemMemberName gives it, without
// a copy.
QStringView ItemMemberName(const CTreeListData& tree, const QString& text) {
  if (!tree.ShowsDetails()) return text;
  const qsizetype bracket = text.indexOf(u'[');
  return bracket < 0 ? QStringView(text) : QStringView(text).left(bracket);
}

std::optional<CountedMember> FindCountedByName(const MemberMap& members, QStringView name) {
  const auto found = members.find(name.toString());
  if (found == members.end()) return std::nullopt;
  return ReadCounted(members, found);
}

// Every member's counted fields, read in one pass over the map and found by
// the member id of a tree item: a walk of the whole tree then costs no name
// lookup. The id only leads the way; the member found must bear the item's
// name, else (ids shared or out of range) he is looked up by name.
class CountedMembers {
 public:
  explicit CountedMembers(const MemberMap& members) : members_(members) {
    entries_.reserve(members.size());
    std::vector<int> ids;
    ids.reserve(members.size());
    const int limit = 4 * static_cast<int>(members.size()) + 1024;
    int largest = -1;
    for (auto it = members.begin(); it != members.end(); ++it) {
      entries_.push_back({&it.Key(), ReadCounted(members, it)});
      bool hasId = false;
      const int id = PackedMemberId(members, it, &hasId);
      ids.push_back(hasId && id >= 0 && id < limit ? id : -1);
      largest = std::max(largest, ids.back());
    }
    byId_.assign(static_cast<std::size_t>(largest + 1), -1);
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (ids[i] >= 0 && byId_[static_cast<std::size_t>(ids[i])] < 0)
        byId_[static_cast<std::size_t>(ids[i])] = static_cast<int>(i);
  }

  // The lowest generation among the members (0 when there are none).
  int LowestGeneration() const {
    int lowest = 0;
    bool any = false;
    for (const Entry& entry : entries_) {
      if (!any || entry.counted.gene < lowest) lowest = entry.counted.gene;
      any = true;
    }
    return lowest;
  }

  std::optional<CountedMember> Find(const CTreeListData& tree, const TreeItem* item) const {
    const QStringView name = ItemMemberName(tree, item->text);
    if (item->memberId >= 0 && static_cast<std::size_t>(item->memberId) < byId_.size()) {
      const int at = byId_[static_cast<std::size_t>(item->memberId)];
      if (at >= 0 && *entries_[static_cast<std::size_t>(at)].name == name)
        return entries_[static_cast<std::size_t>(at)].counted;
    }
    return FindCountedByName(members_, name);
  }

 private:
  struct Entry {
    const QString* name;
    CountedMember counted;
  };
  const MemberMap& members_;
  std::vector<Entry> entries_;  // in map order
  std::vector<int> byId_;       // member id -> entry, -1 for none
};

// Counts the branch below an item; `find` gives the member an item stands
// for (none: the item and its branch are not counted).
template <typename Find>
struct BranchWalk {
  Find find;
  int first;
  int count;
  bool flagged;
  BranchCounts& counts;

  void Count(const TreeItem* item) {
    const std::optional<CountedMember> member = find(item);
    if (!member) return;
    if (member->flagged == flagged) {
      if (member->male) {
        ++counts.men;
        counts.spouses += member->spouses;
      } else if (item->firstChild) {
        ++counts.uxorilocalDaughters;
      } else if (member->married) {
        ++counts.marriedDaughters;
      } else {
        ++counts.unmarriedDaughters;
      }
    }
    if (member->gene - first + 1 >= count) return;
    for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) Count(child);
  }
};

}  // namespace

int CountSpouseNames(const QString& wife) {
  return wife.isEmpty() ? 0 : static_cast<int>(wife.count(u',')) + 1;
}

bool CountByGeneration(const CTreeListData& tree, const QString& first, const QString& last,
                       GenerationCounts* counts) {
  const int from = WToI(first);
  const int to = WToI(last);
  if (from == 0) {
    ShowMessage(QStringLiteral("起始世系请填写数字"), AppTitle());
    return false;
  }
  if (to == 0) {
    ShowMessage(QStringLiteral("结束世系请填写数字"), AppTitle());
    return false;
  }
  *counts = {};
  for (const auto& [name, record] : tree.theMemberMap) {
    const int gene = WToI(record.gene);
    if (gene < from || gene > to) continue;
    const bool deceased = Deceased(record.ad2, record.date2);
    if (record.sex == QStringLiteral("男")) {
      ++counts->men;
      if (deceased) ++counts->deceasedMen;
    } else {
      ++counts->women;
      if (deceased) ++counts->deceasedWomen;
    }
    if (record.statistic == QStringLiteral("1")) ++counts->flagged;
    counts->spouses += CountSpouseNames(record.wife);
  }
  for (const auto& [husband, spouses] : tree.theSpouseMap) {
    const int gene = tree.GetMemberGene(husband);
    if (gene < from || gene > to) continue;
    for (const struInfo& spouse : spouses)
      if (Deceased(spouse.date2, spouse.happy)) ++counts->deceasedSpouses;
  }
  return true;
}

BranchCounts CountWholeTree(const CTreeListData& tree, bool flagged) {
  BranchCounts counts;
  const TreeItem* root = tree.Tree().GetRootItem();
  if (!root) return counts;
  const CountedMembers all(tree.theMemberMap);
  // The lowest generation of the records loaded, read from memory rather
  // than by a scan of the table.
  const auto find = [&](const TreeItem* item) { return all.Find(tree, item); };
  BranchWalk<decltype(find)> walk{find, all.LowestGeneration(), 250, flagged, counts};
  for (const TreeItem* top = root->firstChild; top; top = top->nextSibling) walk.Count(top);
  return counts;
}

bool CountByMember(const CTreeListData& tree, const QString& name, const QString& generations,
                   bool flagged, BranchCounts* counts) {
  const struInfo* record = tree.FindMember(name);
  const int id = record ? WToI(record->id) : -1;
  const auto node = tree.theMemberNodeMap.find(id);
  if (!record || id == -1 || node == tree.theMemberNodeMap.end() || !node->second) {
    Warn("该族人不存在 !");
    return false;
  }
  if (generations.isEmpty() || generations == QStringLiteral("-1")) {
    Warn("世代代数错误  !");
    return false;
  }
  *counts = {};
  const auto find = [&](const TreeItem* item) {
    return FindCountedByName(tree.theMemberMap, ItemMemberName(tree, item->text));
  };
  BranchWalk<decltype(find)> walk{find, WToI(record->gene), WToI(generations), flagged, *counts};
  walk.Count(node->second);
  return true;
}

void ShowCountDone() { Warn("统计完成   !"); }

int CountQueryRecords(const QString& sql, const SqlArgs& args) {
  if (!sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)) return 0;
  int count = 0;
  if (!ForEachRow(sql, args, [&](CQXDataBase&) { ++count; })) return 0;
  return count;
}
