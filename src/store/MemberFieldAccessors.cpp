// Member fields the print styles read from the member map, and the blank
// marks of stored settings.
#include "store/TreeListData.h"

QString GenealogyData::GetMemberStatistic(const QString& name) const {
  const struInfo* member = FindMember(name);
  return member ? member->statistic : QString();
}

void GenealogyData::ExpandSpaceMarks(QString& text) { text.replace(u'q', u' '); }

void GenealogyData::CompressSpaceMarks(QString& text) { text.replace(u' ', u'q'); }
