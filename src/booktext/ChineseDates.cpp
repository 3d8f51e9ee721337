/*
 * Rewrites Arabic digits as Chinese numerals, in single dates and across a whole genealogy. Two
 * converters split a date, one at a separator and one at 年, 月 and 日, and pass the parts to the
 * same year, month and day helpers. An empty result from them means that the date is not in their
 * form, and the batch update relies on this to keep the stored text. The batch reads the member
 * and spouse maps but writes to the database alone. IntegerToChineseNumerals stands apart and uses
 * just the digit table.
 */
#include "booktext/ChineseDates.h"

#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/Transaction.h"
#include "store/GenealogyData.h"

namespace {

const QString kDigits = QStringLiteral("〇一二三四五六七八九");
// The index is the number itself, so entry 0 is a filler. The table ends at 31, which is the
// highest `last` a caller may pass.
const char* const kSmall[] = {"",     "一",   "二",   "三",     "四",     "五",     "六",     "七",
                              "八",   "九",   "十",   "十一",   "十二",   "十三",   "十四",   "十五",
                              "十六", "十七", "十八", "十九",   "二十",   "二十一", "二十二", "二十三",
                              "二十四", "二十五", "二十六", "二十七", "二十八", "二十九", "三十", "三十一"};

// "1" or "01" up to `last` as its numeral; any other text stays.
void SmallNumberToChinese(QString& text, int last) {
  // The whole text must match: "5" and "05" become 五, while "005" stays, and so does "13" when
  // `last` is 12.
  for (int n = 1; n <= last; ++n) {
    const QString plain = QString::number(n);
    if (text == plain || (n < 10 && text == u'0' + plain)) {
      text = QString::fromUtf8(kSmall[n]);
      return;
    }
  }
}

}  // namespace

void CChineseDates::YearDigitsToChinese(QString& text) {
  for (QChar& c : text)
    if (c >= u'0' && c <= u'9') c = kDigits.at(c.unicode() - u'0');
}

void CChineseDates::MonthToChinese(QString& text) { SmallNumberToChinese(text, 12); }

void CChineseDates::DayToChinese(QString& text) { SmallNumberToChinese(text, 31); }

QString CChineseDates::ConvertSeparatedDate(const QString& separator, const QString& date) {
  if (date.contains(u'年')) return {};
  QString result;
  QString rest = date;
  int parts = 0;
  qsizetype at = 0;
  // An empty separator would be found at position 0 for ever, so it must not enter the loop.
  while (!separator.isEmpty() && (at = rest.indexOf(separator)) >= 0) {
    ++parts;
    QString part = rest.left(at);
    if (parts == 1) {
      YearDigitsToChinese(part);
      result += part + u'年';
    } else if (parts == 2) {
      MonthToChinese(part);
      result += part + u'月';
    }
    // The walk goes on after the first character of the separator found.
    rest = rest.mid(at + 1);
  }
  // `parts` counts the separators passed, and so tells what the remaining text is. For 1990-5-3
  // the loop writes 一九九〇年 and 五月 and leaves "3" as the day; for 1990-5 it leaves "5" as the month.
  if (parts == 0) {
    YearDigitsToChinese(rest);
    result = rest + u'年';
  } else if (parts == 1) {
    MonthToChinese(rest);
    result += rest + u'月';
  } else if (parts == 2) {
    DayToChinese(rest);
    result += rest + u'日';
  }
  return result;
}

// A date already in Chinese numerals comes back unchanged, as the helpers touch only Arabic
// digits. The walk ends at the first mark not found, so 1990年5月 gives 一九九〇年五月.
QString CChineseDates::ConvertMarkedDate(const QString& date) {
  const qsizetype year = date.indexOf(u'年');
  if (year < 0) return {};
  QString part = date.left(year);
  YearDigitsToChinese(part);
  QString result = part + u'年';
  QString rest = date.mid(year + 1);
  const qsizetype month = rest.indexOf(u'月');
  if (month < 0) return result;
  part = rest.left(month);
  MonthToChinese(part);
  result += part + u'月';
  rest = rest.mid(month + 1);
  const qsizetype day = rest.indexOf(u'日');
  if (day < 0) return result;
  part = rest.left(day);
  DayToChinese(part);
  return result + part + u'日';
}

bool CChineseDates::UpdateGenealogyDates(const GenealogyData& tree, const Converter& convert) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  auto converted = [&](const QString& date) { return date.isEmpty() ? QString() : convert(date); };
  const QString& genealogy = tree.GenealogyName();
  CTransaction tx(db);
  auto write = [&] {
    for (const auto& [key, r] : tree.theMemberMap) {
      const QString b = converted(r.bdate);
      const QString d = converted(r.date2);
      if (b.isEmpty() && d.isEmpty()) continue;
      // Both columns are set each time, so the date without a conversion is written back with its
      // stored text.
      if (!tx.Exec("update info set bdate =?, date2= ? where bname=? and name =? ",
                      {b.isEmpty() ? r.bdate : b, d.isEmpty() ? r.date2 : d, genealogy, r.name}))
        return false;
    }
    for (const auto& [husband, spouses] : tree.theSpouseMap) {
      for (const struInfo& s : spouses) {
        const QString b = converted(s.bdate);
        const QString d = converted(s.date2);
        if (b.isEmpty() && d.isEmpty()) continue;
        if (!tx.Exec("update wife set bdate =?, date2= ? where bname=? and husband =? and name= ? ",
                        {b.isEmpty() ? s.bdate : b, d.isEmpty() ? s.date2 : d, genealogy, s.husband,
                         s.name}))
          return false;
      }
    }
    return true;
  };
  // The commit is reached only when every update succeeded; the first failed one ends the walk.
  return write() && tx.Commit();
}

bool CChineseDates::UpdateGenealogyDatesAndTell(const GenealogyData& tree, const Converter& convert) {
  if (!UpdateGenealogyDates(tree, convert)) {
    ShowWriteFailure();
    return false;
  }
  ShowMessage(QStringLiteral("更新信息成功"), AppTitle());
  return true;
}

QString IntegerToChineseNumerals(long long n) {
  if (n < 0) return QStringLiteral("负") + IntegerToChineseNumerals(-n);
  static const char* const kUnits[] = {"", "", "十", "百", "千", "万"};
  const QString digits = QString::number(n).trimmed();
  const qsizetype length = digits.size();
  QString result;
  int zeros = 0;
  for (qsizetype i = 0; i < length; ++i) {
    const int d = digits.at(i).digitValue() > 0 ? digits.at(i).digitValue() : 0;
    if (d == 0) {
      // Zeros are only counted here and written as a single 零 before the next other digit: 1001
      // gives 一千零一, and the closing zeros of 100 leave 一百.
      ++zeros;
      continue;
    }
    if (zeros > 0) result += u'零';
    result += kDigits.at(d);
    zeros = 0;
    // The place counts from the right, starting at 1 for the ones, and is the index into kUnits;
    // the check below keeps it inside the table.
    const qsizetype place = length - i;
    if (place <= 5) result += QString::fromUtf8(kUnits[place]);
  }
  return result;
}
