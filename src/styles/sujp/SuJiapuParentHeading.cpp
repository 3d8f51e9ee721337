#include "styles/sujp/SuJiapuParentHeading.h"

#include "booktext/BookText.h"
#include "store/GenealogyData.h"

QString SuJiapuParentHeading(const GenealogyData& tree, const PrintConfig& config, const QString& name,
                             bool startsSheet) {
  const struInfo* member = tree.FindMember(name);
  if (!member) return {};
  const QString up = member->up.trimmed();
  const QString father = member->father.trimmed();
  if (startsSheet && father == tree.GenealogyName()) return {};
  const CBookText words(tree, config);
  const QString heir = tree.GetHeirName(name);
  const QString rank = heir.isEmpty() ? words.GetRankTitle(words.GetSiblingOrder(name), name) : heir;
  const int width = 3 * config.m_nTitleCount;
  const QString parent = GenealogyData::InsertColumnBreak(tree.GetPrintName(up), width);
  if (up == father) {
    const QString rankPart = GenealogyData::InsertColumnBreak(rank.trimmed(), width);
    return parent + (tree.GetMemberStatistic(up) == u"1" ? QStringLiteral("公T") : QStringLiteral("T")) + rankPart;
  }
  const bool mother = tree.GetMemberSex(up) == u"女";
  if (mother) return parent + u'T' + rank;
  if (father.isEmpty()) return {};
  return GenealogyData::InsertColumnBreak(tree.GetPrintName(father), width);
}
