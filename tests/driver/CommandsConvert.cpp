#include "DriverCommand.h"
#include "convert/EraDataFile.h"
#include "convert/EraTable.h"
#include "platform/NumberParse.h"
#include "platform/WorkingFolder.h"
#include "convert/YearConversion.h"

namespace {

// The era table of the working folder's copy of the Convert program.
CEraTable LoadToolTable() {
  CEraTable table;
  table.ReadDataFile(ResolvePath(QStringLiteral("tool/") + QLatin1String(kEraDataFileName)));
  return table;
}

// A damaged data file fails every era command (its message is already out).

// era-year YEAR: the lines the window's result list shows for a Western year.
int EraYear(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  const CEraTable table = LoadToolTable();
  if (table.IsDamaged()) return kDriverFailed;
  QStringList lines;
  if (!RunWesternYearQuery(table, context.args.at(0), lines)) return kDriverFailed;
  for (const QString& line : lines) PrintLine(line);
  return kDriverOk;
}

// era-name DYNASTY NAME: the lines the window's year list shows for an era of
// that dynasty (every era of that name in it, in file order). DYNASTY is the
// name as listed or without its "(years)" part.
int EraName(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  const QString dynasty = context.args.at(0);
  const QString name = context.args.at(1);
  const CEraTable table = LoadToolTable();
  if (table.IsDamaged()) return kDriverFailed;
  int found = 0;
  for (int d = 0; d < table.DynastyCount(); ++d) {
    const QString listed = table.DynastyName(d);
    const int bracket = listed.indexOf(u'(');
    if (listed != dynasty && (bracket <= 0 || listed.left(bracket) != dynasty)) continue;
    for (const EraRow& row : DynastyEraRows(table, d)) {
      if (row.name != name) continue;
      ++found;
      for (const QString& line : EraYearLines(row.name, WToI(row.firstYear), WToI(row.span), row.firstNumber))
        PrintLine(line);
    }
  }
  if (found == 0) {
    PrintLine(QStringLiteral("no era ") + name + QStringLiteral(" in ") + dynasty);
    return kDriverFailed;
  }
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("era-year", "era-year YEAR", EraYear);
DRIVER_COMMAND_WITHOUT_DATABASE("era-name", "era-name DYNASTY NAME", EraName);

}  // namespace
