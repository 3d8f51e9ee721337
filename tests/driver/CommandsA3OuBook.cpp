// clanbook-driver a3ou-book: the print commands of "欧式家谱" into a PDF file,
// from the form as the dialog of a style opens it: in PDF output, or with
// --printer on the printer face (the printer's A3 pages written to the
// file, its print documents counted). Messages are "box:" lines.
#include <QFileInfo>

#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "JobCountingDevice.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuBookRun.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuOutputSettings.h"
#include "styles/a3ou/A3OuPresets.h"

namespace {

const PrinterChoice kA3OuBookPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(1190, 842)};

void PrintA3OuRun(const BookRunRecord& r, int jobs, const BookPageRecords& records) {
  PrintLine(QStringLiteral("pages=%1").arg(r.pages.size()));
  PrintLine(QStringLiteral("jobs=%1").arg(jobs));
  for (size_t k = 0; k < r.pages.size(); ++k) {
    QStringList line{QStringLiteral("page=%1").arg(k + 1)};
    line += r.pages[k].members;
    PrintLine(line.join(u'|'));
  }
  for (const BookFrameLogEntry& f : r.frames)
    PrintLine(QStringLiteral("frame=%1|%2|%3").arg(f.page).arg(f.routine, f.pageText));
  for (const auto& [generation, entries] : records.m_pageMap)
    for (const auto& [key, entry] : entries)
      PrintLine(QStringLiteral("record=%1|%2").arg(entry.member).arg(entry.page));
}

bool ApplyNamedPreset(const QString& preset, A3OuOutputSettings& settings) {
  const int position = int(A3OuPresetFamily().ListEntries().indexOf(preset));
  if (position < 0) {
    PrintLine(QStringLiteral("unknown preset: ") + preset);
    return false;
  }
  return ApplyA3OuPresetEntry(position, preset, settings);
}

// a3ou-book GENEALOGY OUT.pdf [--style 0|1|2] [--select MEMBER] [--branch
// MEMBER] [--preset NAME] [--printer] [KEY=VALUE...]: KEY=VALUE of [EPRINT2]
// and SECTION.KEY=VALUE go to key.ini before the form opens, then the
// preset, then the controls by label (typed before the preset too, whose
// positions follow the headings); --select selects the member before
// 连续打印's 打印输出, --branch runs the branch group's from the member (the
// genealogy's name: its root). Fails when the print was refused.
int A3OuBook(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  FormKeyArgs form;
  QString select, branch, preset;
  int style = 0;
  bool printerFace = false;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--select" && hasValue) select = a.at(++i);
    else if (o == u"--branch" && hasValue) branch = a.at(++i);
    else if (o == u"--preset" && hasValue) preset = a.at(++i);
    else if (o == u"--style" && hasValue && ParseIntArgument(a.at(i + 1), style) && style >= 0 && style <= 2) ++i;
    else if (o == u"--printer") printerFace = true;
    else if (!ReadFormKeyArg(o, form)) return UsageError(context);
  }
  if (!select.isEmpty() && !branch.isEmpty()) return UsageError(context);
  if (!SortFormNames(form.keys, form.typed, A3OuFormTable(), A3OuKeyIni())) return UsageError(context);
  if (!WriteFormKeys(form, QStringLiteral("EPRINT2"), A3OuKeyIni())) return kDriverFailed;

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  const QString member = branch.isEmpty() ? select : branch;
  if (member.isEmpty()) data.Tree().SelectItem(nullptr);
  else if (member == data.GenealogyName()) data.Tree().SelectItem(data.Tree().GetRootItem());
  else if (!SelectNamedMember(data, member)) return kDriverFailed;
  data.Config().m_nPrintPdf = printerFace ? 0 : 1;

  A3OuOutputSettings settings;
  HandFormTheGenealogy(settings, data);
  settings.style = style;
  settings.LoadForm();
  // The preset reads the headings typed before it (its fish-tail and hall
  // positions follow their lengths); what was typed still wins over what
  // the preset filled in.
  if (!TypeFormValues(form.typed, A3OuFormTable(), settings.form)) return kDriverFailed;
  if (!preset.isEmpty() && !ApplyNamedPreset(preset, settings)) return kDriverFailed;
  if (!TypeFormValues(form.typed, A3OuFormTable(), settings.form)) return kDriverFailed;

  CPrintRX rx;
  CountingPrinter printer(rx, kA3OuBookPrinter, QFileInfo(a.at(1)).absoluteFilePath());
  A3OuBookRun runs(rx, data);
  const BookRunRecord r = branch.isEmpty() ? runs.PrintBook(settings) : runs.PrintBranch(settings);
  const bool written = printer.Finish(r.printed);
  if (!r.printed || !written) return kDriverFailed;
  PrintA3OuRun(r, printer.Jobs(), runs.pageRecords);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("a3ou-book",
               "a3ou-book GENEALOGY OUT.pdf [--style 0|1|2] [--select MEMBER] [--branch MEMBER] [--preset NAME] "
               "[--printer] [KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...]",
               A3OuBook);
