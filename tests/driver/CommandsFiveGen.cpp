// clanbook-driver five-gen: the five-generation print manager of a
// genealogy: 显示首页, 显示下一页 as often as asked, then its prints, the
// printer pages written into OUT.pdf and the print documents counted.
#include <QFileInfo>

#include "DriverCommand.h"
#include "platform/MessageService.h"
#include "JobCountingDevice.h"
#include "pageindex/FiveGenerationPages.h"
#include "pageindex/FiveGenerationTexts.h"

namespace {

// 595 by 842 points is an upright A4 page.
const PrinterChoice kFiveGenPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(595, 842)};

// The dialog's edits by their labels.
bool TypeFiveGenField(FiveGenerationHeadings& h, const QString& arg) {
  // The split is at the first equals sign, so the value may hold more of them: "地址=a=b" gives the
  // label 地址 and the value "a=b". No sign (-1) and an empty label (0) are both refused.
  const qsizetype eq = arg.indexOf(u'=');
  if (eq <= 0) return false;
  const QString label = arg.left(eq), value = arg.mid(eq + 1);
  // An unknown label returns false, which the command turns into a usage error. A size that is no
  // number becomes 0 through toInt and is left for the manager's refusal check.
  if (label == u"堂号") h.hallName = value;
  else if (label == u"地址") h.address = value;
  else if (label == u"日期") h.date = value;
  else if (label == u"标题大小") h.titleSize = value.toInt();
  else if (label == u"正文大小") h.bodySize = value.toInt();
  else return false;
  return true;
}

// five-gen GENEALOGY OUT.pdf [--next N] [--print N | --continuous]
// [--layout 1] [--preview] [LABEL=VALUE...]
int FiveGenCommand(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  int next = 0, prints = 0;
  bool continuous = false, preview = false;
  const FiveGenerationTexts texts(a.at(0));
  // The manager is built before the options are read because --layout and the LABEL=VALUE
  // arguments write straight into its fields.
  FiveGenerationManager manager(a.at(0), texts.GetMinGene(), texts.GetMaxGene());
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    // The index moves past a value only once that value is accepted. Otherwise the option falls
    // through to TypeFiveGenField, which finds no equals sign in it: "--layout 2" parses, fails
    // the range 0 to 1 and ends as a usage error.
    if (o == u"--next" && hasValue && ParseIntArgument(a.at(i + 1), next)) ++i;
    else if (o == u"--print" && hasValue && ParseIntArgument(a.at(i + 1), prints)) ++i;
    else if (o == u"--continuous") continuous = true;
    else if (o == u"--preview") preview = true;
    else if (o == u"--layout" && hasValue && ParseIntArgument(a.at(i + 1), manager.layout) && manager.layout >= 0 &&
             manager.layout <= 1)
      ++i;
    else if (!TypeFiveGenField(manager.headings, o)) return UsageError(context);
  }
  // A size the pages cannot set is refused before anything is printed.
  if (const QString refusal = manager.Refusal(); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return kDriverFailed;
  }
  CPrintRX rx;
  CountingPrinter printer(rx, kFiveGenPrinter, QFileInfo(a.at(1)).absoluteFilePath());
  manager.ShowFirstPage();
  for (int n = 0; n < next; ++n) manager.ShowNextPage();
  // With --continuous the count of --print is not used. Without either option prints stays 0, so
  // nothing is printed, yet the printer is still finished and the report written.
  if (continuous) {
    if (manager.PrintContinuous(rx) < 0) return kDriverFailed;
  } else {
    for (int n = 0; n < prints; ++n)
      if (manager.PrintCurrentPage(rx) < 0) return kDriverFailed;
  }
  // The printer is finished before its jobs are reported, and a failure here or in a print above
  // ends the command without any report lines.
  if (!printer.Finish(true)) return kDriverFailed;
  PrintLine(QStringLiteral("pages=%1").arg(manager.PrintedPages().size()));
  PrintLine(QStringLiteral("jobs=%1").arg(printer.Jobs()));
  for (const FiveGenerationPrintedPage& p : manager.PrintedPages())
    PrintLine(QStringLiteral("page=%1|%2|%3").arg(p.page).arg(p.odd ? u"odd" : u"even").arg(p.band));
  for (const FiveGenerationText& t : manager.PrintedTexts())
    PrintLine(QStringLiteral("text=%1|%2|%3|%4").arg(t.page).arg(t.x).arg(t.y).arg(t.text));
  if (preview)
    for (const FiveGenerationText& t : manager.PreviewTexts())
      PrintLine(QStringLiteral("preview=%1|%2|%3").arg(t.x).arg(t.y).arg(t.text));
  PrintLine(QStringLiteral("next=%1").arg(manager.NextPageEnabled() ? 1 : 0));
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("five-gen",
               "five-gen GENEALOGY OUT.pdf [--next N] [--print N | --continuous] [--layout 1] [--preview] [LABEL=VALUE...]",
               FiveGenCommand);
