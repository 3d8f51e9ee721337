// clanbook-driver gua-book: 打印家谱 of the Gua-style form into a PDF file,
// from the form as the dialog of a mode opens it: in PDF output, or with
// --printer on the printer face (the printer's pages written to the file,
// its print documents counted). Messages are "box:" lines.
#include <QFileInfo>

#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "JobCountingDevice.h"
#include "settings/FormFields.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaBookRun.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaOutputSettings.h"

namespace {

const PrinterChoice kGuaBookPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(595, 842)};

void PrintGuaRun(const GuaRunResult& r, int jobs, const BookPageRecords& records) {
  PrintLine(QStringLiteral("pages=%1").arg(r.pages.size()));
  PrintLine(QStringLiteral("jobs=%1").arg(jobs));
  for (size_t k = 1; k <= r.pages.size(); ++k) {
    QStringList line{QStringLiteral("page=%1").arg(k)};
    for (const GuaTextLogEntry& t : r.texts)
      if (size_t(t.page) == k && !t.text.spouse) line << t.text.member;
    PrintLine(line.join(u'|'));
  }
  for (const GuaTextLogEntry& t : r.texts) {
    const GuaPlacedText& p = t.text;
    if (p.spouse) PrintLine(QStringLiteral("spouse=%1|%2|%3|%4").arg(t.page).arg(p.text).arg(p.x).arg(p.y));
    else PrintLine(QStringLiteral("box=%1|%2|%3|%4|%5").arg(t.page).arg(p.member).arg(p.x).arg(p.y).arg(p.text));
  }
  for (const BookFrameLogEntry& f : r.frames)
    PrintLine(QStringLiteral("frame=%1|%2|%3").arg(f.page).arg(f.routine, f.pageText));
  for (const auto& [generation, entries] : records.m_pageIndex)
    for (const auto& [key, entry] : entries) PrintLine(QStringLiteral("record=%1|%2").arg(entry.name).arg(entry.page));
}

// gua-book GENEALOGY OUT.pdf [--select MEMBER] [--mode 0|1] [--printer]
// [--again] [KEY=VALUE...]: KEY=VALUE of [GUA] and SECTION.KEY=VALUE go to
// key.ini before the form opens, other keys are controls by label; the form
// of the mode opens on the genealogy, the member is selected (none: nothing
// is), then 打印家谱 is pressed (twice with --again: the report and the file
// are the second print's). Fails when the print was refused.
int GuaBook(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  FormKeyArgs form;
  QString select;
  int mode = 0;
  bool printerFace = false;
  bool again = false;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--select" && hasValue) select = a.at(++i);
    else if (o == u"--mode" && hasValue && ParseIntArgument(a.at(i + 1), mode) && (mode == 0 || mode == 1)) ++i;
    else if (o == u"--printer") printerFace = true;
    else if (o == u"--again") again = true;
    else if (!ReadFormKeyArg(o, form)) return UsageError(context);
  }
  if (!SortFormNames(form.keys, form.typed, GuaFormTable(), GuaKeyIni())) return UsageError(context);
  if (!WriteFormKeys(form, QStringLiteral("GUA"), GuaKeyIni())) return kDriverFailed;

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  if (!select.isEmpty() && !SelectNamedMember(data, select)) return kDriverFailed;
  if (select.isEmpty()) data.Tree().SelectItem(nullptr);
  data.Config().m_nPrintPdf = printerFace ? 0 : 1;

  GuaOutputSettings settings;
  HandFormTheGenealogy(settings, data);
  settings.mode = mode;
  settings.LoadForm();
  if (!TypeFormValues(form.typed, GuaFormTable(), settings.form)) return kDriverFailed;

  CPrintRX rx;
  CountingPrinter printer(rx, kGuaBookPrinter, QFileInfo(a.at(1)).absoluteFilePath());
  GuaBookRun runs(rx, data);
  int jobsBefore = 0;
  GuaRunResult r = runs.PrintBook(settings);
  if (again) {
    // A PDF print writes a new file; the printer keeps its device.
    const JobCountingDevice* first = printer.device;
    jobsBefore = printer.Jobs();
    r = runs.PrintBook(settings);
    if (printer.device != first) jobsBefore = 0;
  }
  const bool written = printer.Finish(r.printed);
  if (!r.printed || !written) return kDriverFailed;
  PrintGuaRun(r, printer.Jobs() - jobsBefore, runs.pageRecords);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("gua-book",
               "gua-book GENEALOGY OUT.pdf [--select MEMBER] [--mode 0|1] [--printer] [--again] "
               "[KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               GuaBook);
