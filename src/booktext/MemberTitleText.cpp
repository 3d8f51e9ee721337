#include "booktext/MemberTitleText.h"

#include "booktext/BookText.h"
#include "store/GenealogyData.h"

QString MemberRankWord(const CBookText& words, const QString& name) {
  const QString heir = words.GetHeirName(name);
  return heir.isEmpty() ? words.GetRankTitle(words.GetSiblingOrder(name), name) : heir;
}

QString ParentRankTitle(const QString& parentPrintName, const QString& rank) {
  // Characters, not UTF-16 units: a rare character outside the BMP is one.
  if (parentPrintName.toUcs4().size() > 4)
    return GenealogyData::InsertColumnBreak((parentPrintName + rank).trimmed(), 12);
  return parentPrintName + u'T' + rank;
}

bool NamesNoFather(const GenealogyData& tree, const QString& parent) {
  const QString name = parent.trimmed();
  return name.isEmpty() || name == tree.GenealogyName();
}
