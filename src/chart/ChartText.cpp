// The small text routines of the chart's labels: generation texts, the female
// test, the 'T' line breaks of item texts and the composed box label.
#include <QStringList>

#include "chart/VerticalTree.h"
#include "print/TextColumnBreaks.h"
#include "store/GenealogyData.h"

// Looks up members by name and takes apart item texts in which 'T' parts the name from the spouses
// and the spouses from each other. ComposeLabel brings this together: it cuts the name at the
// first 'T', asks IsFemaleMember about it and joins the print name with the spouse part. Lookups
// that find nothing give an empty text or 0, so callers need no check of their own. The member
// tree may be absent, and the routines that use it test for that.
QString CVerticalTree::GetMemberGeneration(const QString& name) const {
  const auto found = theChartMemberMap.find(name);
  return found == theChartMemberMap.end() ? QString() : found->second.gene;
}

int CVerticalTree::IsFemaleMember(const QString& name) const {
  const auto found = theChartMemberMap.find(name);
  if (found == theChartMemberMap.end() || !memberTree_) return 0;
  return found->second.sex == memberTree_->m_strFemale ? 1 : 0;
}

QString CVerticalTree::GenerationNumeralText(const QString& gene) const {
  const QString word = memberTree_ ? memberTree_->Config().m_strGenerationWord : QString();
  return GenealogyData::GenerationToNumeral(gene) + word;
}

int CVerticalTree::CountLineBreaks(const QString& text) {
  // Only the ASCII letter counts; a 'T' is never part of a wider character.
  return int(text.trimmed().count(u'T'));
}

// Counts the non-empty parts before the last 'T'; what follows it goes to rest uncounted. "甲T乙T丙"
// gives 2 and rest "丙", while a text without 'T' gives 0 and is itself the rest.
int CVerticalTree::SplitSpouseSegments(const QString& text, QString* rest) {
  const QStringList parts = text.split(u'T');
  int count = 0;
  for (qsizetype i = 0; i + 1 < parts.size(); ++i)
    if (!parts.at(i).isEmpty()) ++count;
  if (rest) *rest = parts.size() > 1 ? parts.constLast() : text;
  return count;
}

int CVerticalTree::CountSpouseSegments(const QString& text) { return SplitSpouseSegments(text, nullptr); }

QString CVerticalTree::GetSpouseOrderWord(int position, int spouseCount) const {
  if (!memberTree_) return {};
  // A sole spouse gets the single word whatever its position, and a position without a word of its
  // own falls back to it too.
  if (spouseCount == 1) return memberTree_->m_strSingleWifeWord;
  const auto found = memberTree_->m_spouseOrderWords.find(position);
  return found == memberTree_->m_spouseOrderWords.end() ? memberTree_->m_strSingleWifeWord : found->second;
}

QString CVerticalTree::ComposeSpousePrefixText(const QString& member, const QString& spouses) const {
  const QStringList names = spouses.split(u'T', Qt::SkipEmptyParts);
  // The count leaves out the part after the last 'T', so one is added: "甲T乙" gives 1 + 1 = 2.
  const int count = CountSpouseSegments(spouses) + 1;
  QString result;
  for (qsizetype i = 0; i < names.size(); ++i) {
    QString word;
    if (memberTree_) {
      const auto found = memberTree_->theSpouseMap.find(member);
      if (found != memberTree_->theSpouseMap.end())
        for (const struInfo& spouse : found->second)
          if (spouse.name == names.at(i)) word = spouse.name1;
    }
    // A word stored with the spouse wins; the order word fills in only when none was found.
    // Positions start at 1, hence the added one.
    if (word.isEmpty()) word = GetSpouseOrderWord(int(i) + 1, count);
    result += word + names.at(i);
    if (i + 1 < names.size()) result += u'T';
  }
  return result;
}

QString CVerticalTree::CutAtLineBreak(const QString& text) {
  const qsizetype t = text.indexOf(u'T');
  return t < 0 ? text : text.left(t);
}

QString CVerticalTree::BreakEveryFourGlyphs(const QString& text) { return BreakIntoFourGlyphColumns(text); }

QString CVerticalTree::GetChartItemName(const TreeItem* item) const {
  const QString text = tree_.GetItemText(item);
  const qsizetype t = text.indexOf(u'T');
  // Unlike CutAtLineBreak, which returns a text without 'T' whole, this gives an empty name, so
  // such nodes name no member.
  return t < 0 ? QString() : text.left(t);
}

QString CVerticalTree::ComposeLabel(const QString& text, QString* memberName, bool* female) const {
  // Both results are reset first, so they stay empty and false when the text is returned as it is.
  memberName->clear();
  *female = false;
  const qsizetype t = text.indexOf(u'T');
  // A text without 'T' (the genealogy's node, a parent stub) shows as it is.
  if (t < 0 || !memberTree_) return text;
  *memberName = text.left(t);
  *female = IsFemaleMember(*memberName) != 0;
  const QString printName = memberTree_->GetPrintName(*memberName);
  // With ranks printed the rank text carries the daughter's word.
  const bool mark = *female && settings_.printRank == 0;
  QString name = u'[' + printName + u']';
  if (mark) name += QStringLiteral("{女}");
  if (settings_.printSpouses == 0) return name;
  // The part taken starts with its 'T', which already separates it from the name when it is
  // appended.
  const QString rest = memberTree_->StripChartDuplicateMarks(text.mid(t));
  if (settings_.spouseLeft == 0) return name + rest;
  // With the spouses in front, that leading 'T' would open an empty column, so it is dropped: "T甲"
  // and "[乙]" give "甲T[乙]". With no spouse part, the same cut leaves just the name.
  return (rest + u'T' + name).mid(1);
}
