// Rank titles, spouse words and the children sentence of one marriage.
#include "booktext/BookText.h"
#include "platform/NumberParse.h"
#include "store/TreeListData.h"

const TreeItem* CBookText::ItemOfId(const QString& id) const {
  const auto it = tree_.theMemberNodeMap.find(WToI(id));
  return it == tree_.theMemberNodeMap.end() ? nullptr : it->second;
}

int CBookText::CountSameSexSiblings(const QString& name) const {
  const struInfo* member = tree_.FindMember(name);
  const QString sex = member ? member->sex : QString();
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
    if (!r) continue;
    if (r->sex == sex) ++same;
    if (childName == name) break;
  }
  return same;
}

QString CBookText::GetRankTitle(int order, const QString& nameOrFemale) const {
  QString sex;
  if (nameOrFemale == tree_.m_strFemale) {
    sex = tree_.m_strFemale;
  } else if (const struInfo* member = tree_.FindMember(nameOrFemale)) {
    sex = member->sex;
    order = GetSiblingOrderByParent(nameOrFemale, member->sex, member->upid);
  }
  const QString suffix = sex == tree_.m_strFemale ? QStringLiteral("女") : QStringLiteral("子");
  if (order == 1) return (tree_.m_nListnumFan == 1 ? QStringLiteral("長") : QStringLiteral("长")) + suffix;
  if (order == 2) return QStringLiteral("次") + suffix;
  if (order >= 3 && order <= 99) return OrdinaryNumeral(order) + suffix;
  if (order == 100) return (tree_.m_nListnumSonPre == 1 ? QStringLiteral("之") : QString()) + suffix;
  if (order == 101) return QStringLiteral("幼子");
  return {};
}

QString CBookText::GetSpouseTitle(int count, int code) const {
  if (count == 1)
    return code == tree_.m_nSpouseBaseCode ? tree_.m_strSingleWifeWord : tree_.m_strWifeWord;
  const auto it = tree_.m_spouseOrderWords.find(code);
  return it == tree_.m_spouseOrderWords.end() ? tree_.m_strWifeWord : it->second;
}

QString CBookText::GetMarriageWord(int count, int order) const {
  const int base = tree_.m_nSpouseBaseCode;
  if (count == 1) return order == base ? tree_.m_strSingleHusbandWord : tree_.m_strHusbandWord;
  static const char* const kWords[] = {"嫁", "再嫁", "三嫁", "四嫁", "五嫁", "六嫁", "七嫁", "八嫁"};
  for (int i = 0; i < 8; ++i)
    if (order == i + 1 || order == base + i) return QString::fromUtf8(kWords[i]);
  return tree_.m_strHusbandWord;
}

QString CBookText::ComposeChildrenText(const QString& member, const QString& spouse) const {
  const struInfo* record = tree_.FindMember(member);
  if (!record) return {};
  const TreeItem* item = ItemOfId(record->id);
  if (!item) return {};
  const bool man = record->sex == tree_.m_strMale;
  const QString& separator = tree_.m_strBrotherSeparator;
  int sons = 0;
  int daughters = 0;
  QString sonList;
  QString daughterList;
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    const QString childName = tree_.GetItemMemberName(child->text);
    const struInfo* c = tree_.FindMember(childName);
    if (!c) continue;
    if ((man ? c->mother : c->father) != spouse) continue;
    QString printName = childName;
    while (!printName.isEmpty() && printName.back().isSpace()) printName.chop(1);
    printName = tree_.GetPrintName(printName);
    while (!printName.isEmpty() && printName.back().isSpace()) printName.chop(1);
    if (c->sex == tree_.m_strMale) {
      ++sons;
      sonList += printName + separator;
    } else {
      ++daughters;
      daughterList += printName + separator;
    }
  }
  TrimBrotherSeparator(sonList);
  TrimBrotherSeparator(daughterList);
  QString text;
  if (sons > 0)
    text += tree_.m_strSonsBeforeMark + tree_.m_strSonsCountPart1 + FormatNumeralCompact(sons) +
            tree_.m_strSonsCountPart2 + tree_.m_strSonsAfterMark + sonList +
            tree_.m_strBrothersAfterMark;
  if (daughters > 0)
    text += tree_.m_strSonsBeforeMark + tree_.m_strSonsCountPart3 + FormatNumeralCompact(daughters) +
            tree_.m_strSonsCountPart4 + tree_.m_strSonsAfterMark + daughterList +
            tree_.m_strBrothersAfterMark;
  return text;
}
