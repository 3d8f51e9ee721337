// Numbers written in Chinese for printed texts.
#include "booktext/BookText.h"
#include "booktext/PageDigits.h"
#include "store/GenealogyData.h"

namespace {

// The position of each character equals the digit it stands for, so a digit value indexes the
// string directly.
const QString kNumeralDigits = QStringLiteral("〇一二三四五六七八九");
// The numeral tables run from 1 to this number.
constexpr int kLastTableNumeral = 216;

// Characters other than 0 to 9 are skipped, which is how a minus sign disappears: "-105" gives
// 一〇五.
QString DigitByDigit(const QString& digits) {
  QString out;
  for (QChar c : digits)
    if (c >= u'0' && c <= u'9') out += kNumeralDigits.at(c.unicode() - u'0');
  return out;
}

// Every decimal digit of n (the sign dropped) as its Chinese digit, whatever
// the page digit style.
QString ChineseDigits(int n) { return DigitByDigit(QString::number(n)); }

// The compact numeral of 1 to 216 with 廿 and 卅 for 21 to 39 (and 卌 for 41
// to 49 when `below` is 50), and 一百 for 100.
QString NianNumeral(int n, int below) {
  if (n == 100) return QStringLiteral("一百");
  // Round tens fail this test and fall through to the table lookup below, as do numbers from
  // `below` up. With `below` 50, 34 gives 卅 and 四; with `below` 40, 45 goes to the lookup.
  if (n > 20 && n < below && n % 10 != 0) {
    // Indexed by the tens digit, so the first two places are blanks that n > 20 never reaches.
    // `below` must not exceed 50, or n / 10 would run past 卌.
    static const QString kTens[] = {QString(), QString(), QStringLiteral("廿"), QStringLiteral("卅"),
                                    QStringLiteral("卌")};
    return kTens[n / 10] + kNumeralDigits.at(n % 10);
  }
  return GenealogyData::GenerationToNumeral(QString::number(n));
}

}  // namespace

QString CBookText::OrdinaryNumeral(int n) {
  // Zero, negative numbers and anything of three digits give an empty text.
  if (n < 1 || n > 99) return {};
  if (n < 10) return kNumeralDigits.at(n);
  const int tens = n / 10;
  const int units = n % 10;
  // Ten to nineteen start with 十 and no 一 before it: 15 gives 十五, while 45 gives 四十五 and 40 stops
  // at 四十.
  QString out = tens == 1 ? QString() : QString(kNumeralDigits.at(tens));
  out += u'十';
  if (units) out += kNumeralDigits.at(units);
  return out;
}

QString CBookText::FullNumeral(int n) {
  if (n < 1 || n > kLastTableNumeral) return {};
  // From 100 on the digits are written one by one, so 99 is 九十九 but 105 is 一〇五.
  return n < 100 ? OrdinaryNumeral(n) : ChineseDigits(n);
}

QString CBookText::FormatCountNumeral(int n) {
  return GenealogyData::GenerationToNumeral(QString::number(n));
}

// The decimal form keeps a minus sign; the Chinese form loses it in DigitByDigit.
QString CBookText::FormatNumber(int n) const {
  const QString text = QString::number(n);
  if (PageDigitsOf(config_.m_strPageNumerals) == PageDigits::Decimal) return text;
  return DigitByDigit(text);
}

QString CBookText::FormatNumeralCompact(int n) const {
  if (config_.m_nGeneLuoma == 1) return FormatNumeralNianTable(n);
  return GenealogyData::GenerationToNumeral(QString::number(n));
}

QString CBookText::FormatNumeralNianTable(int n) const {
  // Outside the table the page digit setting decides, so this can give decimal digits where
  // FormatNumeralNian gives Chinese ones.
  if (n < 1 || n > kLastTableNumeral) return FormatNumber(n);
  return NianNumeral(n, 50);
}

QString CBookText::FormatNumeralNian(int n) const {
  if (n < 1 || n > kLastTableNumeral) return ChineseDigits(n);
  // The bound of 40 keeps 卌 out: 41 to 49 come from the genealogy's numeral table instead.
  return NianNumeral(n, 40);
}

// The zero table writes every number digit by digit, and so does its
// fallback outside the table.
QString CBookText::FormatNumeralZero(int n) const { return ChineseDigits(n); }

QString CBookText::DigitByDigitChinese(int n) { return ChineseDigits(n); }

QString CBookText::FormatGenerationLabel(int n) const {
  if (config_.m_nGeneLuoma == 1) return FormatNianLabelPadded(n);
  return GenerationLabel(n, GenealogyData::GenerationToNumeral(QString::number(n)));
}

QString CBookText::FormatNianLabelPadded(int n) const {
  return GenerationLabel(n, FormatNumeralNianTable(n));
}

QString CBookText::GenerationLabel(int n, const QString& numeral) const {
  const QString word = config_.m_strGenerationWord.isEmpty() ? QStringLiteral("世") : config_.m_strGenerationWord;
  // Two- and one-digit labels are padded so they take the width of three.
  if (n < 100) return u' ' + numeral + word + u' ';
  return numeral + word;
}

// Rewrites one run of digits in place. Three or more digits go one by one, leading zeros included
// ("007" gives 〇〇七), so toInt below sees two digits at most and cannot overflow.
void CBookText::DigitRunToChinese(QString& run) const {
  if (run.size() >= 3) {
    run = DigitByDigit(run);
    return;
  }
  const int v = run.toInt();
  const bool nian = config_.m_nGeneLuoma == 1;
  // Only values up to 31 are read as numbers: "12" gives 十二 and "05" gives 五. From 32 on, and for
  // zero, the digits stand one by one, so "45" gives 四五.
  if ((v >= 1 && v <= 20) || v == 30) run = OrdinaryNumeral(v);
  else if (v >= 21 && v <= 29) run = (nian ? QStringLiteral("廿") : QStringLiteral("二十")) + kNumeralDigits.at(v - 20);
  else if (v == 31) run = nian ? QStringLiteral("卅一") : QStringLiteral("三十一");
  else run = DigitByDigit(run);
}

// Gathers neighbouring digits into a run and converts it when another character ends it, since the
// form depends on the whole run: "第12世" becomes 第十二世.
void CBookText::DigitsToChinese(QString& text) const {
  QString result;
  QString run;
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') {
      run += c;
      continue;
    }
    if (!run.isEmpty()) {
      DigitRunToChinese(run);
      result += run;
      run.clear();
    }
    result += c;
  }
  // A text that ends in digits has no character after them to close the run.
  if (!run.isEmpty()) {
    DigitRunToChinese(run);
    result += run;
  }
  text = result;
}

void CBookText::TrimBrotherSeparator(QString& text) const {
  const QString& s = config_.m_strBrotherSeparator;
  if (s.isEmpty()) return;
  const qsizetype k = s.size();
  // Both ends are tested before either is cut, so a text that is the separator alone matches
  // twice. The chop is then limited to what is left: with separator "aa", "aaa" loses two
  // characters in front and the remaining one behind.
  const bool leading = text.left(k) == s;
  const bool trailing = text.size() >= k && text.right(k) == s;
  if (leading) text.remove(0, k);
  if (trailing) text.chop(qMin(k, text.size()));
}

QString CBookText::GetSonFieldFlag() const {
  // The first print field row named son decides; later ones are not looked at.
  for (const struPrint& row : tree_.m_printFields)
    if (row.name == u"son") return row.tab;
  return QStringLiteral("0");
}
