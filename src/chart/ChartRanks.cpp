// A member's birth order among the same-sex children of its parent, and the
// rank title (长子, 次女, 三子 …) drawn above its box.
#include "booktext/BookText.h"
#include "chart/VerticalTree.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"

namespace {

// The counts of one walk over a parent's children up to the member.
struct SiblingCounts {
  // Children of the member's sex, the member itself included once the walk reaches it.
  int same = 0;
  // Children of another sex met before the walk stopped.
  int other = 0;
};

// Walks the children of parent, names taken by itemName and records by
// lookup, up to and including the member; false when the parent is unknown.
template <typename ItemName, typename Lookup>
SiblingCounts CountUpTo(const TreeItem* parent, const QString& name, const QString& sex, ItemName itemName,
                        Lookup lookup) {
  // For the children daughter, son, son with the younger son as the member, the walk ends with
  // same = 2 and other = 1. A name that is never matched leaves the counts of the whole child
  // list.
  SiblingCounts counts;
  bool first = true;
  for (const TreeItem* child = parent->firstChild; child; child = child->nextSibling) {
    const QString childName = itemName(child);
    const auto* record = lookup(childName);
    // The first child always counts: without a record it is taken as one of the member's sex.
    // Later children without a record are passed over.
    if (first) {
      first = false;
      if (record && record->sex != sex) counts.other = 1;
      else counts.same = 1;
    } else if (record) {
      if (record->sex == sex) ++counts.same;
      else ++counts.other;
    } else {
      continue;
    }
    // The test comes after the counting, so the member is part of its own count and same can serve
    // directly as a place starting at 1.
    if (record && childName == name) break;
  }
  return counts;
}

// Either the chart's own map or the genealogy's member map.
template <class MemberRecords>
const typename MemberRecords::mapped_type* Find(const MemberRecords& map, const QString& name) {
  // The result points into the map itself and is null for an unknown name.
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

// The chart's own node map or the member tree's.
template <typename NodeMap>
const TreeItem* FindNode(const NodeMap& map, const QString& id) {
  const auto found = map.find(WToI(id));
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

// Counts over the member tree, the member included. 1 also stands for no member tree or no known
// parent, and -1 for a member whose son2 reads "1", so callers must tell these values from a real
// count.
int CVerticalTree::CountSameSexSiblings(const QString& name) const {
  if (!memberTree_) return 1;
  const struInfo* record = Find(memberTree_->theMemberMap, name);
  const QString sex = record ? record->sex : QString();
  if (record && CBookText::CutAtDuplicateMark(record->son2) == u"1") return -1;
  const TreeItem* parent = FindNode(memberTree_->theMemberNodeMap, record ? record->upid : QString());
  if (!parent) return 1;
  int count = 0;
  for (const TreeItem* child = parent->firstChild; child; child = child->nextSibling) {
    const struInfo* sibling = Find(memberTree_->theMemberMap, memberTree_->GetItemMemberName(child->text));
    if (sibling && sibling->sex == sex) ++count;
  }
  return count;
}

// The listnum kept in the member's record, or -1 without a member tree or record.
int CVerticalTree::GetStoredBirthOrder(const QString& name) const {
  const struInfo* record = memberTree_ ? Find(memberTree_->theMemberMap, name) : nullptr;
  return record ? record->listnum : -1;
}

int CVerticalTree::GetSiblingOrderReversed(const QString& name, const QString& sex, const QString& parentId) const {
  const int total = CountSameSexSiblings(name);
  // 100 is the code for an only son or daughter, which GetRankTitle words without a number. A
  // missing member tree also gives a total of 1, so this return guards the memberTree_ access
  // below.
  if (total == 1) return 100;
  const TreeItem* parent = FindNode(memberTree_->theMemberNodeMap, parentId);
  if (!parent) return 1;
  const SiblingCounts counts = CountUpTo(
      parent, name, sex, [&](const TreeItem* item) { return memberTree_->GetItemMemberName(item->text); },
      [&](const QString& n) { return Find(memberTree_->theMemberMap, n); });
  // Turns the place around: of three sons the first in the list gets 3 - 1 + 1 = 3 and the last 3
  // - 3 + 1 = 1. A total of -1 gives 0 or less, for which there is no title.
  return total - counts.same + 1;
}

int CVerticalTree::GetChartSiblingOrderReversed(const QString& name, const QString& sex,
                                                const QString& parentId) const {
  // The paged print removes printed members from the chart: it counts on
  // the member tree instead.
  if (paged_ == 1) return GetSiblingOrderPaged(name, sex, parentId);
  const int total = CountSameSexSiblings(name);
  if (total == 1) return 100;
  const TreeItem* parent = FindNode(theChartNodeMap, parentId);
  if (!parent) return 1;
  // The place comes from the chart's own items and records, while total comes from the member
  // tree.
  const SiblingCounts counts =
      CountUpTo(parent, name, sex, [](const TreeItem* item) { return CutAtLineBreak(item->text); },
                [&](const QString& n) { return Find(theChartMemberMap, n); });
  return total - counts.same + 1;
}

int CVerticalTree::GetSiblingOrderPaged(const QString& name, const QString& sex, const QString& parentId) const {
  // The total only singles out an only child here; the place is the forward count along the member
  // tree's items, with records from the chart's map.
  const int total = CountSameSexSiblings(name);
  if (total == 1) return 100;
  const TreeItem* parent = FindNode(memberTree_->theMemberNodeMap, parentId);
  if (!parent) return 1;
  return CountUpTo(
             parent, name, sex, [](const TreeItem* item) { return CutAtLineBreak(item->text); },
             [&](const QString& n) { return Find(theChartMemberMap, n); })
      .same;
}

// The member tree's direction flag is asked before the chart's setting; with neither set, the
// order is read forwards.
int CVerticalTree::GetSiblingOrder(const QString& name, const QString& sex, const QString& parentId) const {
  if (!memberTree_) return 1;
  if (memberTree_->m_nRightToLeft == 1) return GetSiblingOrderReversed(name, sex, parentId);
  if (settings_.rightToLeft == 1) return GetChartSiblingOrderReversed(name, sex, parentId);
  return OwnSiblingOrder(name, sex, parentId);
}

int CVerticalTree::OwnSiblingOrder(const QString& name, const QString& sex, const QString& parentId) const {
  const int total = CountSameSexSiblings(name);
  if (total == 1) return 100;
  const TreeItem* parent = FindNode(memberTree_->theMemberNodeMap, parentId);
  if (!parent) return 1;
  const auto itemName = [&](const TreeItem* item) { return memberTree_->GetItemMemberName(item->text); };
  // The first child takes its stored order without a walk, so a first son stored as 3 stays 3.
  if (parent->firstChild && itemName(parent->firstChild) == name) return GetStoredBirthOrder(name);
  const SiblingCounts counts =
      CountUpTo(parent, name, sex, itemName, [&](const QString& n) { return Find(memberTree_->theMemberMap, n); });
  // Only same-sex elder siblings: the member keeps its stored code.
  return counts.other == 0 ? GetStoredBirthOrder(name) : counts.same;
}

// The order passed in counts only when the name is the female text itself or has no chart record.
QString CVerticalTree::GetRankTitle(int order, const QString& name) const {
  const QString femaleText = memberTree_ ? memberTree_->m_strFemale : QStringLiteral("女");
  QString sex;
  if (name == femaleText) {
    sex = femaleText;
  } else if (const ChartMember* record = Find(theChartMemberMap, name)) {
    sex = record->sex;
    // Replaces the caller's order with one worked out from the record.
    order = GetSiblingOrder(name, sex, record->upid);
  }
  const QString word = sex == u"女" ? QStringLiteral("女") : QStringLiteral("子");
  // Indexed by order - 1; the upper bound in the test below must match the table's length. Order 2
  // with a daughter gives 次女.
  static const char16_t* const kFormats[] = {
      u"长", u"次", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十", u"十一",
      u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十", u"二十一", u"二十二"};
  if (order >= 1 && order <= 22) return QString::fromUtf16(kFormats[order - 1]) + word;
  if (order == 100) return (memberTree_ && memberTree_->Config().m_nListnumSonPre == 1 ? QStringLiteral("之") : QString()) + word;
  // Orders without a wording, such as -1, 0 or 23, give no title.
  return {};
}

// Goes straight to OwnSiblingOrder, so neither right-to-left flag affects the result.
int CVerticalTree::GetMemberSiblingOrder(const QString& name) const {
  if (!memberTree_) return 1;
  // Checked first because OwnSiblingOrder only singles out a total of 1 and would go on counting
  // with -1.
  if (CountSameSexSiblings(name) == -1) return -1;
  const struInfo* record = Find(memberTree_->theMemberMap, name);
  return OwnSiblingOrder(name, record ? record->sex : QString(), record ? record->upid : QString());
}

QString CVerticalTree::GetAdoptionText(const QString& name) const {
  const ChartMember* record = Find(theChartMemberMap, name);
  if (!record) return {};
  const QString adoption = CBookText::CutAtDuplicateMark(record->son2);
  // "0" and "1" are codes, not wording, so they yield no text; anything else is returned as it
  // stands.
  return adoption == u"0" || adoption == u"1" ? QString() : adoption;
}

// An adoption text takes the place of the birth-order title; only when it is empty is the order
// worked out.
QString CVerticalTree::RankText(const QString& name) const {
  const QString adoption = GetAdoptionText(name);
  if (!adoption.isEmpty()) return adoption;
  const ChartMember* record = Find(theChartMemberMap, name);
  const QString sex = record ? record->sex : QString();
  const QString upid = record ? record->upid : QString();
  return GetRankTitle(GetSiblingOrder(name, sex, upid), name);
}
