// The sentence about the children of one marriage (生二子：甲、乙；生一女：丙；),
// plain or with each child's page of the last layout pass.
#include "booktext/BookText.h"

#include <algorithm>
#include "booktext/TextPieces.h"
#include "store/BookPageRecords.h"
#include "platform/MarkupData.h"
#include "store/GenealogyData.h"

// Walks the member's direct children in tree order and, in one step, counts each kept child and
// appends its written name, so that a count and its list stay in agreement. A member who has a
// tree item but no matching child gives zero counts, not nullopt; the composers turn both into an
// empty text.
std::optional<CBookText::MarriageChildren> CBookText::GatherMarriageChildren(
    const QString& member, const QString& spouse, ChildrenLinks links, bool soleMarriage,
    GatherForm form) const {
  const struInfo* record = tree_.FindMember(member);
  if (!record) return std::nullopt;
  const TreeItem* item = ItemOfId(record->id);
  if (!item) return std::nullopt;
  const bool man = record->sex == tree_.m_strMale;
  const bool counted = form != GatherForm::Book;
  const QString separator = counted ? QString() : config_.m_strBrotherSeparator;
  MarriageChildren children;
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    const QString childName = tree_.GetItemMemberName(child->text);
    const struInfo* c = tree_.FindMember(childName);
    if (!c) continue;
    // A child is matched to the marriage by its other parent: the mother's name when the member is
    // a man, the father's otherwise.
    const QString& otherParent = man ? c->mother : c->father;
    // A child added under a woman in the tree has her as mother and no
    // father: it is a child of her only marriage.
    const bool unknownFather = !man && soleMarriage && TrimmedRight(otherParent).isEmpty();
    // This form does not look at `spouse` at all, so ComposeChildrenCounted can pass an empty one
    // with it.
    if (form == GatherForm::CountedAll) {
      // One who carries on another line is told there, not here.
      const QString heir = CutAtDuplicateMark(c->son2);
      // The mark is cut before the comparison: a child with heir text "1*甲" is compared as "1" and
      // stays, one with "乙*甲" is compared as 乙 and is left out.
      if (!heir.isEmpty() && heir != u"0" && heir != u"1") continue;
    } else if (otherParent != spouse && !unknownFather) {
      continue;
    }
    // The name is escaped before the link is appended, as the link's own "<" and ">" must stay
    // markup.
    QString written = EscapeMarkupData(counted ? childName
                                                  : TrimmedRight(tree_.GetPrintName(TrimmedRight(childName))));
    if (links != ChildrenLinks::None) {
      int page = GetMemberPage(QString(), childName);
      const bool recordedOnly = links == ChildrenLinks::RecordedPage || links == ChildrenLinks::RecordedPaddedPage;
      // A child the pass will place later stands in with the page it has
      // reached: his own comes after it and has, but at a power of ten, as
      // many digits.
      const bool standIn = page == 0 && standIns_ && standIns_->count(childName);
      if (standIn) page = LastRecordedPage();
      if (page != 0 || !recordedOnly || standIn) written += QStringLiteral("<※") + FormatPageLink(page, links) + u'>';
    }
    if (c->sex == tree_.m_strMale) {
      ++children.sons;
      children.sonList += written + separator;
    } else {
      // Any sex text other than the male word counts as a daughter, an empty one included.
      ++children.daughters;
      children.daughterList += written + separator;
    }
  }
  // Each name was appended with the separator behind it, so with 、 two sons stand here as 甲、乙、 and
  // the last mark has to go. The counted forms add no separator and are left as they are.
  if (!counted) {
    TrimBrotherSeparator(children.sonList);
    TrimBrotherSeparator(children.daughterList);
  }
  return children;
}

int CBookText::LastRecordedPage() const {
  int last = 1;
  if (pages_)
    for (const auto& [generation, members] : pages_->m_pageByName)
      for (const auto& [member, page] : members) last = std::max(last, page);
  return last;
}

QString CBookText::ComposeChildrenText(const QString& member, const QString& spouse, ChildrenLinks links,
                                       bool soleMarriage) const {
  // Past this line `links` is None, so the names gathered below carry no page link.
  if (links != ChildrenLinks::None) return ComposeChildrenTextLinked(member, spouse, links, soleMarriage);
  const auto children = GatherMarriageChildren(member, spouse, links, soleMarriage);
  if (!children) return {};
  // The binding follows the order in which MarriageChildren declares its fields: two counts, then
  // two lists. Swapping fields of one type there would compile and exchange sons and daughters
  // here.
  const auto& [sonCount, daughterCount, sons, daughters] = *children;
  QString text;
  if (sonCount > 0)
    text += config_.m_strSonsBeforeMark + config_.m_strSonsCountPart1 + FormatNumeralCompact(sonCount) +
            config_.m_strSonsCountPart2 + config_.m_strSonsAfterMark + sons + config_.m_strBrothersAfterMark;
  // Daughters have their own count words (parts 3 and 4) but share the three marks with the sons.
  if (daughterCount > 0)
    text += config_.m_strSonsBeforeMark + config_.m_strSonsCountPart3 + FormatNumeralCompact(daughterCount) +
            config_.m_strSonsCountPart4 + config_.m_strSonsAfterMark + daughters + config_.m_strBrothersAfterMark;
  return text;
}

QString CBookText::ComposeChildrenText2(const QString& member, const QString& spouse,
                                        ChildrenLinks links) const {
  if (links != ChildrenLinks::None) return ComposeChildrenTextLinked2(member, spouse, links);
  // The sole-marriage flag stays false here, so a woman's child without a father is not added to a
  // named husband's children.
  return ComposeChildrenText(member, spouse);
}

namespace {

// 子N… then 女N…, each after `before` and closed as brothers are; nothing for
// a kind the marriage has none of. `Children` is the marriage's gathered
// children.
template <class Children>
QString LinkedChildrenText(const CBookText& book, const PrintConfig& config, const Children& children,
                           const QString& before) {
  // MarriageChildren is private to CBookText, so this free function cannot name it and takes it as
  // a deduced template type.
  const auto& [sonCount, daughterCount, sons, daughters] = children;
  QString text;
  if (sonCount > 0)
    text += before + u'子' + book.FormatNumeralCompact(sonCount) + config.m_strSonsAfterMark + sons +
            config.m_strBrothersAfterMark;
  if (daughterCount > 0)
    text += before + u'女' + book.FormatNumeralCompact(daughterCount) + config.m_strSonsAfterMark + daughters +
            config.m_strBrothersAfterMark;
  return text;
}

}  // namespace

QString CBookText::ComposeChildrenTextLinked(const QString& member, const QString& spouse,
                                             ChildrenLinks links, bool soleMarriage) const {
  const auto children = GatherMarriageChildren(member, spouse, links, soleMarriage);
  return children ? LinkedChildrenText(*this, config_, *children, config_.m_strSonsBeforeMark) : QString();
}

QString CBookText::ComposeChildrenTextLinked2(const QString& member, const QString& spouse,
                                              ChildrenLinks links) const {
  // The empty text passed as `before` is the one difference in wording from
  // ComposeChildrenTextLinked.
  const auto children = GatherMarriageChildren(member, spouse, links);
  return children ? LinkedChildrenText(*this, config_, *children, QString()) : QString();
}

QString CBookText::ComposeChildrenCounted(const QString& member, const std::optional<QString>& spouse) const {
  // No spouse and an empty spouse name are different requests: the first selects CountedAll, the
  // second keeps the children whose other parent is empty.
  const auto children = GatherMarriageChildren(member, spouse.value_or(QString()), ChildrenLinks::None, false,
                                               spouse ? GatherForm::Counted : GatherForm::CountedAll);
  if (!children) return {};
  const auto& [sonCount, daughterCount, sons, daughters] = *children;
  QString text;
  // No mark stands between count words and names or at the end: with 生 and 子 as count words, sons
  // 甲 and 乙 give 生二子甲乙.
  if (sonCount > 0)
    text += config_.m_strSonsCountPart1 + FormatCountNumeral(sonCount) + config_.m_strSonsCountPart2 + sons;
  if (daughterCount > 0)
    text += config_.m_strSonsCountPart3 + FormatCountNumeral(daughterCount) + config_.m_strSonsCountPart4 + daughters;
  return text;
}
