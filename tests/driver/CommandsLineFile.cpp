// A line file of the program (".\file\..." in the working folder) used step
// by step as the program uses it, with its one-read reload and its lock.
#include "DriverCommand.h"
#include "store/FilePhy.h"

namespace {

// line-file FILE [append TEXT | count | line N | reload | lock]...
// Each step prints one line: "append=1|0", "count=N", "line=TEXT" (or
// "line=-" out of range), "reload=1|0 count=N", "lock=1".
int LineFile(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.isEmpty()) return UsageError(context);
  CFilePhy file(a.first(), 1);
  for (qsizetype i = 1; i < a.size(); ++i) {
    const QString& step = a.at(i);
    if (step == u"append" && i + 1 < a.size()) {
      PrintLine(QStringLiteral("append=%1").arg(file.AppendLine(a.at(++i)) ? 1 : 0));
    } else if (step == u"count") {
      PrintLine(QStringLiteral("count=%1").arg(file.GetLineCount()));
    } else if (step == u"line" && i + 1 < a.size()) {
      int index = 0;
      if (!ParseIntArgument(a.at(++i), index)) return UsageError(context);
      QString line;
      PrintLine(QStringLiteral("line=") + (file.ReadLine(index, line) ? line : QStringLiteral("-")));
    } else if (step == u"reload") {
      const bool reloaded = file.ReloadLines();
      PrintLine(QStringLiteral("reload=%1 count=%2").arg(reloaded ? 1 : 0).arg(file.GetLineCount()));
    } else if (step == u"lock") {
      PrintLine(QStringLiteral("lock=%1").arg(TakeAndReleaseLock(file) ? 1 : 0));
    } else {
      return UsageError(context);
    }
  }
  return kDriverOk;
}

DRIVER_COMMAND_WITHOUT_DATABASE("line-file", "line-file FILE [append TEXT | count | line N | reload | lock]...",
                                LineFile);

}  // namespace
