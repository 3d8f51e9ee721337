// Member names inside item texts: the parsers that recover a stored name or a
// print name from an item text, and the "*N" marks that keep stored names
// unique within a genealogy.
#include "store/TreeListData.h"

QString GenealogyData::GetItemMemberName(const QString& text) const {
  if (!m_bShowDetails) return text;
  const qsizetype bracket = text.indexOf(u'[');
  return bracket < 0 ? text : text.left(bracket);
}

QString GenealogyData::DuplicateBaseName(const QString& name) {
  for (qsizetype star = name.indexOf(u'*'); star >= 0; star = name.indexOf(u'*', star + 1)) {
    qsizetype end = star + 1;
    while (end < name.size() && name.at(end) >= u'0' && name.at(end) <= u'9') ++end;
    if (end == star + 1) continue;
    // The mark ends the name, or the name part of an item text.
    const QStringView rest = QStringView(name).mid(end);
    if (rest.trimmed().isEmpty() || rest.startsWith(u'[')) return name.left(star);
  }
  return name;
}

QString GenealogyData::StripDuplicateMark(const QString& text) const {
  if (!m_bShowDetails) return text;
  return DuplicateBaseName(text).trimmed();
}

QString GenealogyData::StripSpouseListMarks(const QString& list) const {
  if (!m_bShowDetails) return list;
  // Each name loses its own mark: cutting the list at its first "*" would
  // drop every spouse after the first marked one.
  QString result;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= list.size(); ++i) {
    if (i < list.size() && list.at(i) != u',' && list.at(i) != u'，') continue;
    const QString name = list.mid(start, i - start);
    QString base = DuplicateBaseName(name);
    // The blanks before a mark go with it.
    if (base.size() != name.size())
      while (!base.isEmpty() && base.back().isSpace()) base.chop(1);
    result += base;
    if (i < list.size()) result += list.at(i);
    start = i + 1;
  }
  return result.trimmed();
}

QString GenealogyData::GetPrintName(const QString& text) const {
  if (!m_bShowDetails) return text;
  QString name = DuplicateBaseName(text);
  if (!m_printConfig.m_strSurname.isEmpty()) {
    if (m_printConfig.m_strCheckNameSecond == u"1") {
      name = m_printConfig.m_strSurname + name.trimmed();
    } else {
      name = name.trimmed();
      // Only a one-character surname can equal the first character.
      if (!name.isEmpty() && QString(name.at(0)) == m_printConfig.m_strSurname) name.remove(0, 1);
    }
  }
  return name.trimmed();
}

QString GenealogyData::StripChartDuplicateMarks(const QString& text) const {
  if (!m_bShowDetails) return text;
  QString result = text;
  for (qsizetype star = result.indexOf(u'*'); star >= 0; star = result.indexOf(u'*')) {
    const qsizetype lineBreak = result.indexOf(u'T', star + 1);
    if (lineBreak < 0) {
      result.truncate(star);
      break;
    }
    result.remove(star, lineBreak - star);
  }
  return result;
}

QString CTreeListData::ReplaceItemSpouseText(const TreeItem* item, const QString& spouses) const {
  const QString text = item ? item->text : QString();
  if (!m_bShowDetails) return text;
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = text.indexOf(u']');
  if (open < 0 || close < 0) return text;
  return text.left(open) + u'[' + spouses + u']' + text.mid(close + 1);
}

namespace {

template <typename Map>
QString FirstFreeMark(const QString& name, const Map& taken, int* number) {
  for (int n = 1;; ++n) {
    QString candidate = name + u'*' + QString::number(n);
    if (taken.find(candidate) == taken.end()) {
      if (number) *number = n;
      return candidate;
    }
  }
}

}  // namespace

QString CTreeListData::MakeUniqueMemberName(const QString& name, int* number) const {
  return FirstFreeMark(name, theMemberMap, number);
}

QString CTreeListData::MakeUniqueMemberNameTwin(const QString& name, int* number) const {
  return FirstFreeMark(name, theMemberMap, number);
}

QString CTreeListData::MakeUniqueImportName(const QString& name, int* number) const {
  return FirstFreeMark(name, m_importNames, number);
}

int CTreeListData::NextDuplicateNumber(const QString& name) const {
  // Built on the stored name: a print surname must never leak into a stored
  // name, and a name that already carries a mark gets a fresh one.
  int number = 0;
  FirstFreeMark(DuplicateBaseName(name), theMemberMap, &number);
  return number;
}
