// The Chinese-numeral date rewrite of the date dialog and its converters
// from the command line.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/ChineseDates.h"
#include "store/TreeListData.h"

namespace {

// chinese-date-forms TEXT [SEPARATOR]: TEXT through each converter (the
// separated form with SEPARATOR, "-" without one) and, when it is a whole
// number, in numerals with unit words.
int ChineseDateForms(DriverContext& context) {
  if (context.args.isEmpty() || context.args.size() > 2) return UsageError(context);
  const QString& text = context.args.first();
  const QString separator = context.args.value(1, QStringLiteral("-"));
  PrintLine(QStringLiteral("separated=") + CChineseDates::ConvertSeparatedDate(separator, text));
  PrintLine(QStringLiteral("marked=") + CChineseDates::ConvertMarkedDate(text));
  QString year = text, month = text, day = text;
  CChineseDates::YearDigitsToChinese(year);
  CChineseDates::MonthToChinese(month);
  CChineseDates::DayToChinese(day);
  PrintLine(QStringLiteral("year=") + year);
  PrintLine(QStringLiteral("month=") + month);
  PrintLine(QStringLiteral("day=") + day);
  bool number = false;
  const long long n = text.toLongLong(&number);
  if (number) PrintLine(QStringLiteral("integer=") + IntegerToChineseNumerals(n));
  return kDriverOk;
}

// update-dates GENEALOGY separated SEPARATOR | GENEALOGY marked: rewrites
// every member's and spouse's dates of the genealogy, then prints the
// stored dates of those that have any, read again.
int UpdateDates(DriverContext& context) {
  const QStringList& a = context.args;
  const bool separated = a.size() == 3 && a.at(1) == QStringLiteral("separated");
  const bool marked = a.size() == 2 && a.at(1) == QStringLiteral("marked");
  if (!separated && !marked) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  const QString separator = separated ? a.at(2) : QString();
  const CChineseDates::Converter convert =
      separated ? CChineseDates::Converter([separator](const QString& date) {
        return CChineseDates::ConvertSeparatedDate(separator, date);
      })
                : CChineseDates::Converter(&CChineseDates::ConvertMarkedDate);
  const bool updated = CChineseDates::UpdateGenealogyDatesAndTell(data, convert);
  CTreeListData reread;
  if (!OpenNamedGenealogy(reread, a.at(0))) return kDriverFailed;
  for (const auto& [key, r] : reread.theMemberMap)
    if (!r.bdate.isEmpty() || !r.date2.isEmpty()) PrintLine(QStringLiteral("member.") + r.name + u'=' + r.bdate + u'|' + r.date2);
  for (const auto& [husband, spouses] : reread.theSpouseMap)
    for (const struInfo& s : spouses)
      if (!s.bdate.isEmpty() || !s.date2.isEmpty())
        PrintLine(QStringLiteral("spouse.") + husband + u'.' + s.name + u'=' + s.bdate + u'|' + s.date2);
  return updated ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND_WITHOUT_DATABASE("chinese-date-forms", "chinese-date-forms TEXT [SEPARATOR]", ChineseDateForms);
DRIVER_COMMAND("update-dates", "update-dates GENEALOGY separated SEPARATOR|marked", UpdateDates);

}  // namespace
