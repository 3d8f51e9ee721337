// Sibling order and rank titles (长子, 次女, 三子, 幼子), heir and name texts.
#include "booktext/BookText.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"

// The tree is keyed by number, so the stored id text is converted before the lookup. A null result
// means the tree has no item for that id, and the counting methods below treat it as a missing
// parent.
const TreeItem* CBookText::ItemOfId(const QString& id) const {
  const auto it = tree_.theMemberNodeMap.find(WToI(id));
  return it == tree_.theMemberNodeMap.end() ? nullptr : it->second;
}

// Walks the children under the parent's tree item and counts those of the member's sex, himself
// included. With two sons and a daughter, a son gets 2 and the daughter 1. A parent missing from
// the tree also gives 1, which the order methods read as an only child.
int CBookText::CountSameSexSiblings(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  const QString sex = member ? member->sex : QString();
  // Tested before the parent is looked up, so such a member gets -1 even without one, and callers
  // that compare with 1 do not take him for an only child.
  if (member && CutAtDuplicateMark(member->son2) == u"1") return -1;
  const TreeItem* parent = ItemOfId(member ? member->upid : QString());
  if (!parent) return 1;
  int count = 0;
  for (const TreeItem* child = parent->firstChild; child; child = child->nextSibling) {
    const struInfo* sibling = tree_.FindMember(tree_.GetItemMemberName(child->text));
    if (sibling && sibling->sex == sex) ++count;
  }
  return count;
}

int CBookText::GetMemberListnum(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  return member ? member->listnum : -1;
}

// 100 is the code for the only child of a sex, which RankTitle writes without a numeral. A member
// whose son2 is "1" passes the first test, because his count is -1, and gets his own -1 from the
// second.
int CBookText::GetSiblingOrder(const QString& name) const {
  if (CountSameSexSiblings(name) == 1) return 100;
  const struInfo* member = tree_.FindMember(name);
  if (member && CutAtDuplicateMark(member->son2) == u"1") return -1;
  return GetSiblingOrderCounted(name, member ? member->sex : QString(), member ? member->upid : QString());
}

// Combines the stored order with a count along the tree. For a daughter followed by sons A and B,
// the walk for B ends with same = 2 and other = 1, so he gets 2. Were the first child a son too,
// other would stay 0 and B's stored listnum would be returned.
int CBookText::GetSiblingOrderCounted(const QString& name, const QString& sex, const QString& upid) const {
  const TreeItem* parent = ItemOfId(upid);
  if (!parent || !parent->firstChild) return 1;
  const TreeItem* first = parent->firstChild;
  if (tree_.GetItemMemberName(first->text) == name) return GetMemberListnum(name);
  // These starting values stand when the first child has no record: he then counts as one of the
  // same sex.
  int same = 1;
  int other = 0;
  if (const struInfo* r = tree_.FindMember(tree_.GetItemMemberName(first->text))) {
    same = r->sex == sex ? 1 : 0;
    other = 1 - same;
  }
  for (const TreeItem* child = first->nextSibling; child; child = child->nextSibling) {
    const QString childName = tree_.GetItemMemberName(child->text);
    const struInfo* r = tree_.FindMember(childName);
    if (!r) continue;
    ++(r->sex == sex ? same : other);
    // Leaving after the increment puts the member himself into the count and keeps later siblings
    // out of it.
    if (childName == name) break;
  }
  // The stored code stands unless a child of the other sex came first.
  return other == 0 ? GetMemberListnum(name) : same;
}

// Gives the place among same-sex siblings from the tree alone and never reads the stored listnum.
// A second son stored with 101 gets 2 here, where GetSiblingOrderCounted would return 101.
int CBookText::GetSiblingOrderByParent(const QString& name, const QString& sex,
                                       const QString& upid) const {
  if (CountSameSexSiblings(name) == 1) return 100;
  const TreeItem* parent = ItemOfId(upid);
  if (!parent) return 1;
  const TreeItem* first = parent->firstChild;
  if (!first) return 1;
  if (tree_.GetItemMemberName(first->text) == name) return 1;
  int same = 1;
  if (const struInfo* r = tree_.FindMember(tree_.GetItemMemberName(first->text)))
    same = r->sex == sex ? 1 : 0;
  for (const TreeItem* child = first->nextSibling; child; child = child->nextSibling) {
    const QString childName = tree_.GetItemMemberName(child->text);
    const struInfo* r = tree_.FindMember(childName);
    // Tree items without a member record take no place in the order.
    if (!r) continue;
    if (r->sex == sex) ++same;
    if (childName == name) break;
  }
  return same;
}

// Turns an order into a title. A member's name supplies the sex and, except in the Numeric style,
// a fresh order that replaces the one passed in. The female word or an unknown name keeps the
// caller's order, and an unknown name takes the suffix 子.
QString CBookText::RankTitle(int order, const QString& nameOrFemale, RankStyle style) const {
  QString sex;
  if (nameOrFemale == tree_.m_strFemale) {
    sex = tree_.m_strFemale;
  } else if (const struInfo* member = tree_.FindMember(nameOrFemale)) {
    sex = member->sex;
    if (style == RankStyle::Counted)
      order = GetSiblingOrderCounted(nameOrFemale, member->sex, member->upid);
    else if (style != RankStyle::Numeric)
      order = GetSiblingOrderByParent(nameOrFemale, member->sex, member->upid);
  }
  const QString suffix = sex == tree_.m_strFemale ? QStringLiteral("女") : QStringLiteral("子");
  if (style == RankStyle::Counted) {
    // The Word documents' table ends at 22 and has no only-child word.
    if (order < 1 || order > 22) return {};
    // Orders 1 and 2 have words of their own and the rest a numeral: 1 gives 长子, 2 gives 次子, and
    // 23 has already returned empty.
    return (order == 1 ? QStringLiteral("长") : order == 2 ? QStringLiteral("次") : OrdinaryNumeral(order)) + suffix;
  }
  const bool withHeir = style == RankStyle::WithHeir;
  // The heir style writes 長 whatever the configuration says; the other styles follow
  // m_nListnumFan.
  const bool traditional = withHeir || config_.m_nListnumFan == 1;
  const bool numeric = style == RankStyle::Numeric || style == RankStyle::NumericRecount;
  if (order == 1) return (traditional ? QStringLiteral("長") : QStringLiteral("长")) + suffix;
  // Only the second place differs between numeric and worded styles: 二子 against 次子. The first is 长
  // or 長 in both.
  if (order == 2) return (numeric ? QStringLiteral("二") : QStringLiteral("次")) + suffix;
  if (order >= 3 && order <= 99) return OrdinaryNumeral(order) + suffix;
  // An only child has no numeral: the result is the bare suffix, or 之子 and 之女 where the prefix
  // applies.
  if (order == 100) {
    const bool prefixed = withHeir || (style == RankStyle::Plain && config_.m_nListnumSonPre == 1);
    return (prefixed ? QStringLiteral("之") : QString()) + suffix;
  }
  if (order == 101 && !withHeir) return QStringLiteral("幼子");
  return {};
}

QString CBookText::GetRankTitle(int order, const QString& nameOrFemale) const {
  return RankTitle(order, nameOrFemale, RankStyle::Plain);
}

// The one wrapper whose style keeps the caller's order even for a known member; only the sex is
// looked up.
QString CBookText::GetRankTitleNumeric(int order, const QString& nameOrFemale) const {
  return RankTitle(order, nameOrFemale, RankStyle::Numeric);
}

QString CBookText::GetRankTitleNumericRecount(int order, const QString& nameOrFemale) const {
  return RankTitle(order, nameOrFemale, RankStyle::NumericRecount);
}

QString CBookText::GetRankTitleCounted(int order, const QString& nameOrFemale) const {
  return RankTitle(order, nameOrFemale, RankStyle::Counted);
}

// The parent's son2 is examined before any order, so a match returns 嗣孙 whatever the order or the
// member's sex.
QString CBookText::GetRankTitleWithHeir(int order, const QString& nameOrFemale) const {
  // A grandson who carries on his father's line and an uncle's as well.
  if (const struInfo* member = tree_.FindMember(nameOrFemale))
    if (const struInfo* parent = tree_.FindMember(member->up))
      if (parent->son2 == u"兼承" || parent->son2 == u"兼嗣") return QStringLiteral("嗣孙");
  return RankTitle(order, nameOrFemale, RankStyle::WithHeir);
}

QString CBookText::GetHeirName(const QString& name) const {
  return EscapeMarkupData(tree_.GetHeirName(name));
}

QString CBookText::GetFatherHeirName(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  // A member directly under the genealogy's own name, or with no parent name, has no father record
  // to read.
  if (!member || member->up.isEmpty() || member->up == tree_.GenealogyName()) return {};
  const struInfo* parent = tree_.FindMember(member->up);
  return parent ? EscapeMarkupData(CutAtDuplicateMark(parent->son2)) : QString();
}

// As in the two readers below, an unknown name gives an empty text, and the stored value is
// escaped because the result goes into print markup.
QString CBookText::GetCourtesyName(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  return member ? EscapeMarkupData(member->name2) : QString();
}

QString CBookText::GetMemberMemo(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  return member ? EscapeMarkupData(member->memo) : QString();
}

QString CBookText::GetMemberBrother(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  return member ? EscapeMarkupData(member->brother) : QString();
}
