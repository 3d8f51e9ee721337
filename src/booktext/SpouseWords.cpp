// The words put before a spouse: titles of wives (原配, 继配 or the words of
// the genealogy's spouse-order list), marriage words before a daughter's
// husband (嫁, 再嫁 ...) and the stored appellation of one spouse. The list's
// words are data of the genealogy and print as they were typed.
#include "booktext/BookText.h"
#include "platform/MarkupData.h"
#include "store/GenealogyData.h"

QString CBookText::GetSpouseTitle(int count, int code) const {
  if (count == 1)
    return EscapeMarkupData(code == tree_.m_nSpouseBaseCode ? tree_.m_strSingleWifeWord
                                                            : tree_.m_strWifeWord);
  const auto it = tree_.m_spouseOrderWords.find(code);
  return EscapeMarkupData(it == tree_.m_spouseOrderWords.end() ? tree_.m_strWifeWord : it->second);
}

QString CBookText::GetMarriageWord(int count, int order) const {
  const int base = tree_.m_nSpouseBaseCode;
  if (count == 1)
    return EscapeMarkupData(order == base ? tree_.m_strSingleHusbandWord : tree_.m_strHusbandWord);
  static const char* const kWords[] = {"嫁", "再嫁", "三嫁", "四嫁", "五嫁", "六嫁", "七嫁", "八嫁"};
  for (int i = 0; i < 8; ++i)
    if (order == i + 1 || order == base + i) return QString::fromUtf8(kWords[i]);
  return EscapeMarkupData(tree_.m_strHusbandWord);
}

namespace {

// 配 alone for a single spouse; else 原配, 继配, 三配 ... 九十九配 by order.
QString OrderWord(int count, int order, const QString& word) {
  if (count == 1) return word;
  if (order == 1) return QStringLiteral("原") + word;
  if (order == 2) return QStringLiteral("继") + word;
  const QString numeral = CBookText::OrdinaryNumeral(order);
  return order >= 3 && !numeral.isEmpty() ? numeral + word : QString();
}

}  // namespace

QString CBookText::GetSpouseOrderWord(int count, int order) {
  return OrderWord(count, order, QStringLiteral("配"));
}

QString CBookText::GetSpouseOrderWordMarried(int count, int order) {
  return OrderWord(count, order, QStringLiteral("婚配"));
}

QString CBookText::GetSpouseAppellation(const QString& member, const QString& spouse) const {
  const auto spouses = tree_.theSpouseMap.find(member);
  if (spouses == tree_.theSpouseMap.end()) return {};
  for (const struInfo& s : spouses->second)
    if (s.name == spouse) return EscapeMarkupData(s.name1);
  return {};
}
