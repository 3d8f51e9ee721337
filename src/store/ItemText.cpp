// Item texts of the member tree and the small text rules around them: the
// generation numerals and the column break of printed texts.
#include <array>

#include "platform/NumberParse.h"
#include "store/ItemTextFormat.h"
#include "store/TreeListData.h"

namespace {

// The highest generation that has a numeral; the table and both lookups share this bound.
constexpr int kLastNumeral = 216;

QString Numeral(int n) {
  static const QString kDigits[] = {QStringLiteral("〇"), QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                                    QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};
  static const QString kTen = QStringLiteral("十");
  if (n <= 0 || n > kLastNumeral) return {};
  if (n < 10) return kDigits[n];
  if (n == 10) return kTen;
  if (n < 20) return kTen + kDigits[n - 10];
  // Whole tens keep the ten sign, other numbers are just two digits: 30 gives 三十, 35 gives 三五.
  if (n < 100) return kDigits[n / 10] + (n % 10 == 0 ? kTen : kDigits[n % 10]);
  // From 100 on each digit is written out, zeros included: 105 gives 一〇五.
  return kDigits[n / 100] + kDigits[n / 10 % 10] + kDigits[n % 10];
}

const std::array<QString, kLastNumeral + 1>& Numerals() {
  // Filled once on first use; entry 0 stays empty, so a generation indexes the table directly.
  static const std::array<QString, kLastNumeral + 1> table = [] {
    std::array<QString, kLastNumeral + 1> t;
    for (int n = 0; n <= kLastNumeral; ++n) t[n] = Numeral(n);
    return t;
  }();
  return table;
}

}  // namespace

QString GenealogyData::GenerationToNumeral(const QString& gene) {
  // The number is checked before it is used as an index; outside 1 to 216 the result is empty.
  const int n = WToI(gene);
  if (n <= 0 || n > kLastNumeral) return {};
  return Numerals()[n];
}

std::string_view GenerationNumeralsUtf8::Of(long long generation) {
  if (generation <= 0 || generation > kLastNumeral) return {};
  // Sized in one step and not resized afterwards, so views handed out earlier stay valid while
  // this object lives.
  if (made_.empty()) made_.resize(kLastNumeral + 1);
  std::string& numeral = made_[static_cast<std::size_t>(generation)];
  if (numeral.empty()) numeral = Numerals()[static_cast<std::size_t>(generation)].toStdString();
  return numeral;
}

// Puts a T after the first width / 3 characters: width 9 turns ABCDE into ABCTDE. A text with no
// more characters than that comes back unchanged.
QString GenealogyData::InsertColumnBreak(const QString& text, int width) {
  // n characters, a rare character outside the BMP (two UTF-16 units)
  // counting one: the break never falls inside it.
  const qsizetype n = std::max(width / 3, 0);
  qsizetype at = 0;
  for (qsizetype taken = 0; taken < n; ++taken) {
    if (at >= text.size()) return text;
    at += text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
  }
  if (at >= text.size()) return text;
  return text.left(at) + u'T' + text.mid(at);
}

QString CTreeListData::FormatItemText(const QString& name, const QString& wife,
                                      const QString& gene, const QString& rankName,
                                      const QString& bdate, const QString& date2) const {
  if (!m_bShowDetails) return name;
  // With m_nHideGeneration at 1 only the numeral is left out; its brackets and 世 are still
  // written.
  const QString numeral = m_nHideGeneration == 1 ? QString() : GenerationToNumeral(gene);
  QString text;
  // The fixed marks take ten units, so the 12 extra cover them and the appends need not
  // reallocate.
  text.reserve(name.size() + wife.size() + numeral.size() + rankName.size() + bdate.size() +
               date2.size() + 12);
  AppendItemText(text, name, wife, numeral, rankName, bdate, date2);
  return text;
}
