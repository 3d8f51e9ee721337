// clanbook-driver ou-book: the Ou-style book's print commands into a PDF
// file, from the form as the dialog of a style opens it: in PDF output, or
// with --printer on the printer face (the printer's pages written to the
// file, its print documents counted).
#include <QFileInfo>
#include <memory>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "DriverFormKeys.h"
#include "DriverOuForm.h"
#include "JobCountingDevice.h"
#include "store/TreeListData.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuOutputSettings.h"

namespace {

const PrinterChoice kOuBookPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(595, 842)};

void PrintRun(const OuRunResult& r, int jobs, const BookPageRecords& records) {
  PrintLine(QStringLiteral("pages=%1").arg(r.pages.size()));
  PrintLine(QStringLiteral("jobs=%1").arg(jobs));
  for (size_t k = 0; k < r.pages.size(); ++k) {
    QStringList line{QStringLiteral("page=%1").arg(k + 1)};
    line += r.pages[k].members;
    PrintLine(line.join(u'|'));
  }
  for (const OuMemberPlace& p : r.places)
    PrintLine(QStringLiteral("at=%1|%2|%3|%4").arg(p.page).arg(p.name).arg(p.x).arg(p.y));
  for (const BookFrameLogEntry& f : r.frames)
    PrintLine(QStringLiteral("frame=%1|%2|%3").arg(f.page).arg(f.routine, f.pageText));
  for (const OuRangeLogEntry& t : r.ranges)
    PrintLine(QStringLiteral("range=%1|%2|%3").arg(t.page).arg(t.text, t.pageText));
  for (const auto& [generation, entries] : records.m_pageMap)
    for (const auto& [key, entry] : entries)
      PrintLine(QStringLiteral("record=%1|%2").arg(entry.member).arg(entry.page));
}

// ou-book GENEALOGY OUT.pdf [--style N] [--select MEMBER | --branch MEMBER]
// [--preset NAME] [--printer] [--layout-pass] [KEY=VALUE...]: the dialog of
// style N opens on the genealogy, the preset applied and the controls typed;
// --select selects the member before 连续打印's 打印输出, --branch runs the
// branch group's. --layout-pass runs the recording style (9 before 10, 11
// before 12) first.
int OuBook(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  OuFormArgs form;
  QString select;
  QString branch;
  bool printerFace = false;
  bool layoutPass = false;
  bool pictureFrames = false;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--select" && hasValue) select = a.at(++i);
    else if (o == u"--branch" && hasValue) branch = a.at(++i);
    else if (o == u"--printer") printerFace = true;
    else if (o == u"--layout-pass") layoutPass = true;
    else if (o == u"--picture-frame") pictureFrames = true;
    else if (!ReadOuFormArg(a, i, form)) return UsageError(context);
  }
  if (!select.isEmpty() && !branch.isEmpty()) return UsageError(context);
  if (!SortFormNames(form.keys, form.typed, OuFormTable(), OuKeyIni(), {QStringLiteral("LEFT_DIFFER")}))
    return UsageError(context);
  if (!WriteOuFormKeys(form)) return kDriverFailed;

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  const QString member = branch.isEmpty() ? select : branch;
  if (!member.isEmpty() && !SelectNamedMember(data, member)) return kDriverFailed;
  data.Config().m_nPrintPdf = printerFace ? 0 : 1;

  CPrintRX rx;
  CountingPrinter printer(rx, kOuBookPrinter, QFileInfo(a.at(1)).absoluteFilePath());
  OuBookRun runs(rx, data);
  runs.pictureFrames = pictureFrames;
  const bool isBranch = !branch.isEmpty();
  auto run = [&](int style) {
    OuFormArgs styled = form;
    styled.style = style;
    OuOutputSettings settings;
    if (!OpenOuForm(settings, data, styled)) return OuRunResult{};
    return isBranch ? runs.PrintBranch(settings) : runs.PrintBook(settings);
  };
  bool ok = true;
  if (layoutPass && (form.style == 10 || form.style == 12)) ok = run(form.style - 1).printed;
  OuRunResult r;
  if (ok) r = run(form.style);
  const bool written = printer.Finish(ok && r.printed);
  if (!ok || !r.printed || !written) return kDriverFailed;
  PrintRun(r, printer.Jobs(), runs.pageRecords);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("ou-book",
               "ou-book GENEALOGY OUT.pdf [--style N] [--select MEMBER | --branch MEMBER] [--preset NAME] "
               "[--printer] [--layout-pass] [--picture-frame] [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               OuBook);
