// The data-format conversions, the schema upgrades, the GBK simplifying
// table and the small comma-separated record files from the command line.
// Messages are printed as "box:" lines, results as name=value lines.
#include "DriverCommand.h"
#include "store/FormatUpgrades.h"
#include "store/ScriptConvert.h"
#include "store/TableFile.h"
#include "store/TableJoin.h"
#include "store/TextConvert.h"
#include "store/TreeListData.h"

namespace {

QString Outcome(bool done) { return done ? QStringLiteral("1") : QStringLiteral("0"); }

// convert-format to-utf8|to-gbk: adds the rows of systeminfo_bak.db in the
// working folder to the database, each progress text a progress= line.
int ConvertFormat(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  const QString& way = context.args.first();
  TextFormatDirection direction;
  if (way == QStringLiteral("to-utf8")) direction = TextFormatDirection::SystemCodePageToUtf8;
  else if (way == QStringLiteral("to-gbk")) direction = TextFormatDirection::Utf8ToSystemCodePage;
  else return UsageError(context);
  CTreeListData data;
  const bool done = ConvertDataFormat(data, direction, [](const QString& text) {
    PrintLine(QStringLiteral("progress=") + text);
  });
  PrintLine(QStringLiteral("converted=") + Outcome(done));
  return done ? kDriverOk : kDriverFailed;
}

// upgrade-schema [update]: the upgrade of the tables, views and default
// lists, or (update) the change of shape alone.
int UpgradeSchema(DriverContext& context) {
  if (context.args.size() > 1 || (context.args.size() == 1 && context.args.first() != QStringLiteral("update")))
    return UsageError(context);
  CTreeListData data;
  const bool done = context.args.isEmpty() ? UpgradeDatabaseSchema(&data) : UpdateDatabaseSchema();
  PrintLine(QStringLiteral("upgraded=") + Outcome(done));
  return done ? kDriverOk : kDriverFailed;
}

// gbk-simplify TEXT: TEXT in GBK through the simplifying table, read back.
int GbkSimplify(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  std::string gbk = WideToAnsi(context.args.first());
  ConvertGbkTable(gbk);
  PrintLine(QStringLiteral("text=") + AnsiToWide(gbk));
  return kDriverOk;
}

// table-file pro|sup FILE [ID...]: the records the file's reader keeps, one
// line each, its fields joined by "|"; for sup, each ID asked for first
// ("contains=ID|1|0": whether a record of that identifier is queued).
int TableFile(DriverContext& context) {
  if (context.args.size() < 2) return UsageError(context);
  const QString& shape = context.args.at(0);
  const QString& file = context.args.at(1);
  if (shape == QStringLiteral("pro") && context.args.size() == 2) {
    CPro pro(file);
    const bool read = pro.Process();
    for (const CPro::struPro& r : pro.Records())
      PrintLine(QStringLiteral("record=%1|%2|%3").arg(r.number1).arg(r.number2).arg(r.text));
    PrintLine(QStringLiteral("read=") + Outcome(read));
    return kDriverOk;
  }
  if (shape == QStringLiteral("sup")) {
    CSup sup(file);
    const bool read = sup.Process();
    for (qsizetype i = 2; i < context.args.size(); ++i) {
      int id = 0;
      if (!ParseIntArgument(context.args.at(i), id)) return UsageError(context);
      PrintLine(QStringLiteral("contains=%1|%2").arg(id).arg(Outcome(sup.Contains(id))));
    }
    PrintLine(QStringLiteral("count=%1").arg(sup.Count()));
    QString text1, text2;
    while (sup.PopFront(0, &text1, &text2)) PrintLine(QStringLiteral("record=") + text1 + u'|' + text2);
    PrintLine(QStringLiteral("read=") + Outcome(read));
    return kDriverOk;
  }
  return UsageError(context);
}

// text-queue FILE TEXT1,TEXT2...: the pairs pushed on the queue beside FILE
// (refused ones say pushed=0) and popped again in order.
int TextQueue(DriverContext& context) {
  if (context.args.size() < 2) return UsageError(context);
  CTxt1 queue(context.args.first());
  for (qsizetype i = 1; i < context.args.size(); ++i) {
    const QString& pair = context.args.at(i);
    const qsizetype comma = pair.indexOf(u',');
    if (comma < 0) return UsageError(context);
    PrintLine(QStringLiteral("pushed=") + Outcome(queue.Push(pair.left(comma), pair.mid(comma + 1))));
  }
  PrintLine(QStringLiteral("count=%1").arg(queue.Count()));
  QString text1, text2;
  while (queue.Pop(&text1, &text2)) PrintLine(QStringLiteral("popped=") + text1 + u'|' + text2);
  return kDriverOk;
}

// table-join SUP PRO SOR: joins the two files into SOR; each match a
// matched= line.
int TableJoin(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  const bool joined = JoinTableFiles(context.args.at(0), context.args.at(1), context.args.at(2),
                                     [](const QString& text) { PrintLine(QStringLiteral("matched=") + text); });
  PrintLine(QStringLiteral("joined=") + Outcome(joined));
  return joined ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("convert-format", "convert-format to-utf8|to-gbk", ConvertFormat);
DRIVER_COMMAND("upgrade-schema", "upgrade-schema [update]", UpgradeSchema);
DRIVER_COMMAND_WITHOUT_DATABASE("gbk-simplify", "gbk-simplify TEXT", GbkSimplify);
DRIVER_COMMAND_WITHOUT_DATABASE("table-file", "table-file pro|sup FILE [ID...]", TableFile);
DRIVER_COMMAND_WITHOUT_DATABASE("text-queue", "text-queue FILE TEXT1,TEXT2...", TextQueue);
DRIVER_COMMAND_WITHOUT_DATABASE("table-join", "table-join SUP PRO SOR", TableJoin);

}  // namespace
