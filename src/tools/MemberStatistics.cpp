#include "tools/MemberStatistics.h"

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/PackedRecords.h"
#include "store/TreeListData.h"

#include <QHash>
#include <optional>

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

CountedMember ReadCounted(const MemberMap& members, MemberMap::const_iterator member) {
  static thread_local struInfo scratch;
  ReadMemberFields(members, member,
                   {&struInfo::gene, &struInfo::sex, &struInfo::wife, &struInfo::statistic, &struInfo::marry},
                   &scratch);
  return {WToI(scratch.gene), scratch.sex == QStringLiteral("男"), scratch.statistic == QStringLiteral("1"),
          scratch.marry == QStringLiteral("已婚"), CountSpouseNames(scratch.wife)};
}

// Every member's counted fields by name, read in one pass over the map.
using CountedMembers = QHash<QString, CountedMember>;

CountedMembers ReadAllCounted(const MemberMap& members) {
  CountedMembers all;
  all.reserve(static_cast<qsizetype>(members.size()));
  for (auto it = members.begin(); it != members.end(); ++it) all.insert(it.Key(), ReadCounted(members, it));
  return all;
}

struct BranchWalk {
  const CTreeListData& tree;
  // Every member read beforehand (the whole tree), else null: each member
  // is looked up as the walk reaches him.
  const CountedMembers* all;
  int first;
  int count;
  bool flagged;
  BranchCounts& counts;

  std::optional<CountedMember> Find(const QString& name) const {
    if (all) {
      const auto found = all->constFind(name);
      if (found == all->constEnd()) return std::nullopt;
      return *found;
    }
    const auto found = tree.theMemberMap.find(name);
    if (found == tree.theMemberMap.end()) return std::nullopt;
    return ReadCounted(tree.theMemberMap, found);
  }

  void Count(const TreeItem* item) {
    const std::optional<CountedMember> member = Find(tree.GetItemMemberName(item->text));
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
  // The lowest generation of the records loaded, read from memory rather
  // than by a scan of the table.
  const CountedMembers all = ReadAllCounted(tree.theMemberMap);
  int lowest = 0;
  bool any = false;
  for (const CountedMember& member : all) {
    if (!any || member.gene < lowest) lowest = member.gene;
    any = true;
  }
  BranchWalk walk{tree, &all, lowest, 250, flagged, counts};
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
  BranchWalk walk{tree, nullptr, WToI(record->gene), WToI(generations), flagged, *counts};
  walk.Count(node->second);
  return true;
}

void ShowCountDone() { Warn("统计完成   !"); }
