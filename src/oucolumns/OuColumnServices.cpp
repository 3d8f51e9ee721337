/*
 * Answers the layout questions of the Ou columns from the tree, the print configuration and the
 * layout values. The page-limit functions build on the portrait test and the spouse list, where a
 * spouse's portrait is looked up under the member's name directly followed by hers. The title
 * functions choose between the wife or husband word and the word of an order. Nothing is kept
 * between calls.
 */
#include "oucolumns/OuColumnServices.h"

#include <QStringList>

#include "booktext/BookText.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuColumnContext.h"
#include "oucolumns/OuLayoutValues.h"
#include "flows/MemberHelpers.h"

namespace {

QStringList SplitSpouses(const QString& list) {
  // Splitting an empty string would give one empty name; joined to the member it would be the
  // member's own key, and his portrait would be counted twice.
  return list.isEmpty() ? QStringList() : list.split(u',');
}

// The order word of a spouse-order code; the wife word when it has none.
QString OrderWordOr(const GenealogyData& tree, int order) {
  const auto found = tree.m_spouseOrderWords.find(order);
  return found == tree.m_spouseOrderWords.end() ? tree.m_strWifeWord : found->second;
}

}  // namespace

int OuGlyphWidth(const OuColumnContext& c) { return c.GlyphWidthPoints(c.values.bodyFontSize); }

int OuPortraitAllowance(const PrintConfig& config) { return WToI(config.m_strLeftDifferPic); }

bool OuHasPortrait(const GenealogyData& tree, const QString& name) { return SuMemberHasPortrait(tree, name); }

QString OuSpouseList(const GenealogyData& tree, const PrintRecord& record) {
  return record.wifeList.isEmpty() ? tree.GetSpouseNames(record.name) : record.wifeList;
}

int OuPortraitPageLimit(const OuColumnContext& c, const QString& member, const QString& spouseList, bool front) {
  int allowance = 0;
  if (OuHasPortrait(c.tree, member)) {
    // With an allowance of 30, a member with a portrait and two spouses, one of them with a
    // portrait, raises the limit by 60.
    const int each = OuPortraitAllowance(c.config);
    allowance = each;
    for (const QString& spouse : SplitSpouses(spouseList))
      if (OuHasPortrait(c.tree, member + spouse)) allowance += each;
  }
  return c.PageFullThreshold(front) + allowance;
}

int OuMeasuredPageLimit(const OuColumnContext& c, const PrintRecordMap::Records& records, size_t index,
                        const QString& spouseText, bool front) {
  const OuLayoutValues& v = c.values;
  // For a record M with the list "A,B" and portraits printed, an empty spouse text looks at the
  // next record, "A,B" looks at MA, and "B" looks at MB. Past the last record there is no next
  // name and no extra room.
  bool nextHasPortrait = false;
  if (index < records.size() && v.printPortraits) {
    const PrintRecord& record = *records[index];
    const QString list = OuSpouseList(c.tree, record);
    QString next;
    if (spouseText.isEmpty())
      next = index + 1 < records.size() ? records[index + 1]->name : QString();
    else if (spouseText == list)
      next = record.name + list.section(u',', 0, 0);
    else
      next = record.name + spouseText;
    nextHasPortrait = !next.isEmpty() && OuHasPortrait(c.tree, next);
  }
  return OuNextColumnRoom(c.rx, v.fontFace, v.bodyFontSize, nextHasPortrait) +
         (front ? v.geometry.frontMargin + 35 : v.geometry.backMargin + 5);
}

int OuNextColumnRoom(CPrintRX& rx, const QString& face, int bodySize, bool nextHasPortrait) {
  // The measuring font asks for a weight past the platform's range: the
  // device takes its heaviest.
  const int measured = SuMeasureGlyphWidth(rx, face, int(bodySize * 1.5), int(bodySize * 2.25), 3000);
  return measured + (nextHasPortrait ? 60 : 0);
}

QString OuNextSpouse(const QString& spouseList, const QString& spouse) {
  // Whole names only: a name that is part of another's finds nothing.
  const QStringList names = SplitSpouses(spouseList);
  // In "A,B,C", B gives C and C gives nothing. A name that stands twice is found at its first
  // place.
  const qsizetype at = names.indexOf(spouse);
  return at < 0 || at + 1 >= names.size() ? QString() : names.at(at + 1);
}

QString OuWifeTitle(const GenealogyData& tree, int order, int count) {
  // With a single spouse the recorded order is ignored.
  return EscapeMarkupData(count == 1 ? tree.m_strWifeWord : OrderWordOr(tree, order));
}

QString OuHusbandTitle(const GenealogyData& tree, int order) {
  return EscapeMarkupData(order == 0 || order == 1 ? tree.m_strHusbandWord : OrderWordOr(tree, order));
}

QString OuRecordedSpouseTitle(const GenealogyData& tree, const PrintConfig& config, const QString& member,
                              const QString& spouse) {
  const auto spouses = tree.theSpouseMap.find(member);
  if (spouses == tree.theSpouseMap.end()) return {};
  // The count covers all of the member's spouse records, not just those of this name, because the
  // title depends on how many there are.
  const int count = static_cast<int>(spouses->second.size());
  for (const struInfo& record : spouses->second) {
    if (record.name != spouse) continue;
    const CBookText words(tree, config);
    const int code = WToI(record.marrylist);
    // Any recorded sex other than 男, an empty one included, takes the marriage word.
    return tree.GetMemberSex(member) == u"男" ? words.GetSpouseTitle(count, code) : words.GetMarriageWord(count, code);
  }
  return {};
}
