/*
 * Runs five checks over a loaded tree and gathers what they find as member list rows. Four are
 * rules tested on one record at a time, and RunRecordCheck applies each of them to the whole
 * member map; the fifth walks the tree items, looking for repeated names. All write into one
 * Findings object, so the order in which CheckMemberData runs them decides the order on the page
 * once the rows are reversed.
 */
#include "tools/MemberChecks.h"

#include <map>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"

namespace {

// The checks build their rows in reading order and the page puts each at
// the top, so the table is built from the bottom up and reversed at the end.
class Findings {
 public:
  void Insert(const QString& name, const QString& finding, const QString& spouses = QString(),
              const QString& parent = QString()) {
    QStringList row(kMemberListColumns);
    row[0] = name;
    row[1] = finding;
    row[2] = spouses;
    row[3] = parent;
    rows_.push_back(row);
  }
  MemberListRows TopToBottom() const { return {rows_.rbegin(), rows_.rend()}; }

 private:
  MemberListRows rows_;
};

using Rule = bool (*)(const CTreeListData& tree, const struInfo& record);

bool InSpouseList(const QString& spouses, const QString& mother) {
  return spouses.split(u',').contains(mother);
}

// With spouses "A,B" a mother "C" is reported, and so is an empty mother. A parent without spouses
// is reported only when a mother is recorded.
bool MotherNotAmongParentSpouses(const CTreeListData& tree, const struInfo& r) {
  const QString spouses = tree.GetMemberWife(r.up);
  return spouses.isEmpty() ? !r.mother.isEmpty() : !InSpouseList(spouses, r.mother);
}

// A non-zero generation tells that the marked name exists: for "A" the names tried are "A*1" and
// "A" with a trailing space.
bool HasMarkedDuplicate(const CTreeListData& tree, const struInfo& r) {
  return tree.GetMemberGene(r.name + QStringLiteral("*1")) != 0 ||
         tree.GetMemberGene(r.name + u' ') != 0;
}

bool AdoptedWithParentsSpouseAsMother(const CTreeListData& tree, const struInfo& r) {
  if (r.son2.isEmpty()) return false;
  const QString spouses = tree.GetMemberWife(r.up);
  return !spouses.isEmpty() && InSpouseList(spouses, r.mother);
}

// Orders are compared as numbers, and the first repeat settles the answer.
bool RepeatedSpouseOrder(const CTreeListData& tree, const struInfo& r) {
  const auto spouses = tree.theSpouseMap.find(r.name);
  if (spouses == tree.theSpouseMap.end()) return false;
  std::set<int> seen;
  for (const struInfo& spouse : spouses->second)
    if (!seen.insert(WToI(spouse.marrylist)).second) return true;
  return false;
}

// The map sorts generations as numbers, so 10 follows 9. It holds pointers into theMemberMap,
// which must not change until the rows are inserted.
void RunRecordCheck(const CTreeListData& tree, Rule rule, const QString& finding, Findings& out) {
  std::map<int, std::vector<const struInfo*>> byGeneration;
  for (const auto& [name, record] : tree.theMemberMap)
    if (rule(tree, record)) byGeneration[WToI(record.gene)].push_back(&record);
  for (const auto& [gene, records] : byGeneration)
    for (const struInfo* r : records) out.Insert(r->name, finding, r->wife, r->up);
}

// The first item of a name passes and each later one is reported, so a name found three times
// gives two rows.
void CheckTreeNames(const CTreeListData& tree, Findings& out) {
  std::set<QString> seen;
  TreeModel::FindInOrder(tree.Tree().GetRootItem(), true, [&](const TreeItem* item) {
    const QString name = tree.GetItemMemberName(item->text);
    if (!seen.insert(name).second)
      out.Insert(name, QStringLiteral(" 数据异常， 族人名称重复， 请联系开发人员 "));
    return false;
  });
}

}  // namespace

std::optional<MemberListRows> CheckMemberData(const CTreeListData& tree) {
  if (tree.m_strGenealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请新建或打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return std::nullopt;
  }
  const struct {
    Rule rule;
    const char* finding;
  } checks[] = {
      {MotherNotAmongParentSpouses, "母亲与父亲配偶不匹配"},
      {HasMarkedDuplicate, "族人重名"},
      {AdoptedWithParentsSpouseAsMother, "过继子女母亲需改名，或者录空格"},
      {RepeatedSpouseOrder, "配偶顺序重复"},
  };
  Findings findings;
  for (const auto& check : checks)
    RunRecordCheck(tree, check.rule, QString::fromUtf8(check.finding), findings);
  CheckTreeNames(tree, findings);
  return findings.TopToBottom();
}
