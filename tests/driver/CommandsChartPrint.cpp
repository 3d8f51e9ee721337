// 打印世系图 from the command line: the genealogy's chart loaded as 打开世系图
// loads it, a member selected in the member tree, and the print run into a
// PDF file instead of the printer (the same printer pages, one file for the
// whole run however many print jobs it started).
#include <QFileInfo>
#include <memory>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "chart/ChartBandPrint.h"
#include "chart/ChartCommands.h"
#include "chart/ChartPrintLayout.h"
#include "chart/ChartPrint.h"
#include "settings/ChartPrintSettings.h"
#include "chart/VerticalTree.h"
#include "platform/IniFile.h"
#include "JobCountingDevice.h"
#include "LayoutDumpPdf.h"
#include "print/PdfDevice.h"
#include "print/PrintRX.h"
#include "print/PrintSpooler.h"
#include "settings/ChartFormLayouts.h"
#include "store/TreeListData.h"

namespace {

// The printer's paper: the one the print dialog opens on (the page the
// chart's settings lay out: A4, A4 turned for 横向边框, the A3 sheet) unless
// PAPER=WIDTHxHEIGHT (points) asks for another, the large sheets say.
const PrinterChoice kChartPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF()};

// How a run prints the loaded chart: the whole chart from the selected
// member, or the generation bands from the root member.
using ChartPrintRun = ChartPrintResult (*)(CVerticalTree&, CTreeListData&, CPrintRX&, const ChartPrintOptions&,
                                           const QString& root);

ChartPrintResult WholeChart(CVerticalTree& chart, CTreeListData& data, CPrintRX& rx, const ChartPrintOptions& options,
                            const QString&) {
  return PrintLineageChart(chart, data, rx, options);
}

ChartPrintResult GenerationBands(CVerticalTree& chart, CTreeListData& data, CPrintRX& rx,
                                 const ChartPrintOptions& options, const QString&) {
  // The bands start where the whole chart would: at the chart's item of
  // the member selected in the member tree.
  TreeItem* start = LineageChartPrintStart(chart, data);
  if (!start) return {};
  return PrintChartDirect(chart, data, rx, start, options);
}

// Two band passes over the whole branch from the start member: the limited
// layout from x = LIMITED_X on page 1 (past the band limit its childless
// members overflow and are not entered as printed), then on page 2 the
// unprinted layout from x = 400, which passes what page 1 printed by.
class UnprintedPassDriver {
 public:
  UnprintedPassDriver(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, const ChartPrintOptions& o,
                      TreeItem* start, ChartPrintResult& result)
      : rx_(rx), o_(o), branch_(start), result_(result), layout_(chart, tree, o, *rx.GetDC(), branch_, page_, result.log) {}

  static int& LimitedX() {
    static int x = 400;
    return x;
  }

  void Run() {
    const int depth = std::max(o_.generationInterval, 1);
    layout_.ClearBandState();
    for (int pass = 1; pass <= 2; ++pass) {
      if (rx_.StartDoc() != 0 || rx_.StartPage() != 0) return;
      page_.page = ++result_.log.pages;
      ++result_.log.jobs;
      layout_.StartBandPass();
      if (pass == 1) layout_.LayoutLimitedItem(0, LimitedX(), 0, depth);
      else layout_.LayoutUnprintedItem(0, 400, 0, depth);
      rx_.EndPage();
      rx_.EndDoc();
    }
    result_.printed = true;
  }
  const ChartPrintTree& branch() const { return branch_; }

 private:
  CPrintRX& rx_;
  const ChartPrintOptions& o_;
  ChartPrintTree branch_;
  ChartPrintResult& result_;
  ChartPageState page_;
  ChartPrintLayout layout_;
};

ChartPrintResult UnprintedPass(CVerticalTree& chart, CTreeListData& data, CPrintRX& rx, const ChartPrintOptions& options,
                               const QString&) {
  ChartPrintOptions opened = options;
  if (!OpenChartPrinter(data, rx, opened)) return {};
  return RunChartPrintDriver<UnprintedPassDriver>(chart, data, rx, LineageChartPrintStart(chart, data), opened);
}

int ChartPdfRun(DriverContext& context, ChartPrintRun run) {
  const QStringList& a = context.args;
  if (a.size() < 3) return UsageError(context);
  // The settings first: the print configuration is read when the genealogy opens.
  std::vector<std::pair<QString, QString>> typed;
  PrinterChoice printer = kChartPrinter;
  OpenChartOptions open;
  for (qsizetype i = 3; i < a.size(); ++i) {
    // The chart opened as 从右到左浏览 opens it.
    if (a.at(i) == u"--right-to-left") {
      open.rightToLeft = 1;
      continue;
    }
    const qsizetype eq = a.at(i).indexOf(u'=');
    if (eq <= 0) return UsageError(context);
    const QString key = a.at(i).left(eq);
    const QString value = a.at(i).mid(eq + 1);
    const qsizetype dot = key.indexOf(u'.');
    if (key == u"PAPER") {
      const QStringList size = value.split(u'x');
      if (size.size() != 2) return UsageError(context);
      printer.paper = QSizeF(size.at(0).toDouble(), size.at(1).toDouble());
    } else if (dot < 0) {
      typed.emplace_back(key, value);
    } else if (!IniFile::WriteString(key.left(dot), key.mid(dot + 1), value, QStringLiteral(".\\key.ini"))) {
      PrintLine(QStringLiteral("key.ini not written"));
      return kDriverFailed;
    }
  }
  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  CVerticalTree chart;
  if (!OpenLineageChart(chart, data, open)) PrintLine(QStringLiteral("chart not loaded"));
  SelectNamedMember(data, a.at(1));

  // The settings dialog as it opens, the typed values on top, then OK (a
  // refused field ends the run with its message).
  ChartForm form(ChartPrintFormLayout(), &data);
  form.Open();
  int hideFemaleMark = 0;
  for (const auto& [key, value] : typed) {
    if (key == u"隐藏女") {
      hideFemaleMark = value == u"1" ? 1 : 0;
      continue;
    }
    const FormField* control = form.Find(key);
    if (!control) {
      PrintLine(QStringLiteral("unknown setting: ") + key);
      return kDriverFailed;
    }
    form.Enter(*control, value);
  }
  if (!form.Ok()) return kDriverFailed;
  const ChartPrintSettings settings = PrintSettingsOf(form, 0);
  ChartPrintOptions options(settings);
  options.hideFemaleMark = hideFemaleMark;

  CPrintRX rx;
  CountingPrinter counting(rx, printer, QFileInfo(a.at(2)).absoluteFilePath());
  const ChartPrintResult result = run(chart, data, rx, options, a.at(1));
  const bool written = counting.device && counting.device->Finish();
  if (!result.printed) return kDriverFailed;

  const ChartPrintLog& log = result.log;
  PrintLine(QStringLiteral("pages=%1").arg(log.pages));
  PrintLine(QStringLiteral("jobs=%1").arg(counting.Jobs()));
  PrintLine(QStringLiteral("scale=%1").arg(log.scale));
  for (int page = 1; page <= log.pages; ++page) {
    QStringList names;
    for (const ChartPrintLog::Box& box : log.boxes)
      if (box.page == page) names.append(box.name);
    PrintLine(QStringLiteral("page=%1|%2").arg(page).arg(names.join(u'|')));
  }
  for (const ChartPrintLog::Box& box : log.boxes)
    PrintLine(QStringLiteral("box=%1|%2|%3|%4|%5").arg(box.page).arg(box.name).arg(box.x).arg(box.y).arg(box.columns));
  for (const ChartPrintLog::Label& label : log.labels)
    PrintLine(QStringLiteral("label=%1|%2|%3|%4").arg(label.page).arg(label.text).arg(label.x).arg(label.y));
  for (const BookFrameLogEntry& frame : log.frames)
    PrintLine(QStringLiteral("frame=%1|%2|%3").arg(frame.page).arg(frame.routine, frame.pageText));
  PrintLine(QStringLiteral("unplaced=") + result.unplaced.join(u'|'));
  return written ? kDriverOk : kDriverFailed;
}

int ChartPdfCommand(DriverContext& context) { return ChartPdfRun(context, &WholeChart); }
int ChartBandsPdfCommand(DriverContext& context) { return ChartPdfRun(context, &GenerationBands); }
int ChartBandPassesCommand(DriverContext& context) {
  if (context.args.size() < 4 || !ParseIntArgument(context.args.at(3), UnprintedPassDriver::LimitedX()))
    return UsageError(context);
  context.args.removeAt(3);
  return ChartPdfRun(context, &UnprintedPass);
}

}  // namespace

DRIVER_COMMAND("chart-pdf", "chart-pdf GENEALOGY ROOT OUT.pdf [--right-to-left] [KEY=VALUE...] [PAPER=WxH]",
               ChartPdfCommand);
DRIVER_COMMAND("chart-bands-pdf", "chart-bands-pdf GENEALOGY ROOT OUT.pdf [--right-to-left] [KEY=VALUE...] [PAPER=WxH]",
               ChartBandsPdfCommand);
DRIVER_COMMAND("chart-band-passes", "chart-band-passes GENEALOGY ROOT OUT.pdf LIMITED_X [KEY=VALUE...]",
               ChartBandPassesCommand);
