// clanbook-driver a3su-book: the commands of the A3 Su-style form into a PDF
// file, from the form as 苏式传统家谱(a3纸张) opens it: in PDF output, or with
// --printer on the printer face (the printer's pages written to the file).
// Messages are "box:" lines.
#include <QFileInfo>

#include "DriverCommand.h"
#include "DriverFormKeys.h"
#include "DriverFormOpen.h"
#include "DriverGenealogy.h"
#include "JobCountingDevice.h"
#include "RunReportLines.h"
#include "booktext/PrintSetMap.h"
#include "print/PrintRX.h"
#include "settings/FormFields.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuBookRun.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuOutputSettings.h"

namespace {

// Loaded with the paper the form's print dialog opens on: A3, A2 for the
// lineage style.
const PrinterChoice kA3SuBookPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF()};

// The form's command of a command word; 0 for "reopen", -1 for none.
int CommandOf(const QString& word) {
  if (word == u"print") return kA3SuPrintContinuous;
  if (word == u"branch") return kA3SuPrintBranch;
  if (word == u"typeset") return kA3SuTypesetContinuous;
  if (word == u"typeset-branch") return kA3SuTypesetBranch;
  if (word == u"reopen") return 0;
  return -1;
}

void PrintA3SuRun(const A3SuRunResult& r) {
  PrintLine(QStringLiteral("pages=%1").arg(r.pages.size()));
  for (size_t k = 0; k < r.pages.size(); ++k)
    PrintLine((QStringList{QStringLiteral("page=%1").arg(k + 1)} + r.pages[k].members).join(u'|'));
  for (const BookFrameLogEntry& f : r.frames)
    PrintLine(QStringLiteral("frame=%1|%2|%3|%4").arg(f.page).arg(f.routine).arg(f.generation).arg(f.heading));
  for (const A3SuColumnLogEntry& c : r.columns)
    PrintLine(QStringLiteral("at=%1|%2|%3|%4").arg(c.sheet).arg(c.member).arg(c.x).arg(c.y));
  for (const auto& [name, page] : r.records) PrintLine(QStringLiteral("record=%1|%2").arg(name).arg(page));
  PrintSheetNumbers(r.frames);
  PrintPageMarks(r.marks);
}

// The page records the lineage style left for the upload: their number, then
// each in the map's order.
void PrintA3SuPageRecords() {
  size_t count = 0;
  for (const auto& entry : thePrintSetMap) count += entry.second.size();
  PrintLine(QStringLiteral("records=%1").arg(count));
  for (const auto& entry : thePrintSetMap)
    for (const struInfo_print& r : entry.second) PrintLine(QStringLiteral("rec=") + PrintRecordLine(r));
}

// a3su-book GENEALOGY OUT.pdf [--mode biography|five|lineage] [--select MEMBER]
// [--printer] [KEY=VALUE...] [COMMAND...]: KEY=VALUE of [SPRINT2] and
// SECTION.KEY=VALUE go to key.ini before the form opens, other keys are
// fields, headings and boxes by label; the form opens on the genealogy with
// the member selected, the style chosen and the labels typed, then the
// commands run in order (print by default); "reopen" closes the form and
// opens it again as the user would, choosing the same. The report and the
// file are the last drawing command's; fails when it was refused. The
// lineage style (世系苏式 with 苏式小五代) also reports the page records.
int A3SuBook(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  FormKeyArgs form;
  QString select;
  bool five = false;
  bool lineage = false;
  bool printerFace = false;
  QList<int> commands;
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--select" && hasValue) select = a.at(++i);
    else if (o == u"--mode" && hasValue && (a.at(i + 1) == u"biography" || a.at(i + 1) == u"five" || a.at(i + 1) == u"lineage")) {
      lineage = a.at(++i) == u"lineage";
      five = lineage || a.at(i) == u"five";
    }
    else if (o == u"--printer") printerFace = true;
    else if (const int command = CommandOf(o); command >= 0) commands << command;
    else if (!ReadFormKeyArg(o, form)) return UsageError(context);
  }
  if (commands.isEmpty()) commands << kA3SuPrintContinuous;
  if (!SortFormNames(form.keys, form.typed, A3SuFormTable(), A3SuKeyIni())) return UsageError(context);
  if (!WriteFormKeys(form, A3SuFormTable().section, A3SuKeyIni())) return kDriverFailed;

  CTreeListData data;
  if (!OpenNamedGenealogy(data, a.at(0))) return kDriverFailed;
  if (!select.isEmpty() && !SelectNamedMember(data, select)) return kDriverFailed;
  if (select.isEmpty()) data.Tree().SelectItem(nullptr);
  data.Config().m_nPrintPdf = printerFace ? 0 : 1;

  CPrintRX rx;
  CountingPrinter printer(rx, kA3SuBookPrinter, QFileInfo(a.at(1)).absoluteFilePath());
  // The form as the user leaves it once it has opened.
  std::unique_ptr<A3SuOutputSettings> settings;
  std::unique_ptr<A3SuBookRun> runs;
  // What the runs leave (a typeset pass's pages), kept as the window keeps it.
  BookRunsKept kept;
  const auto open = [&]() {
    settings = std::make_unique<A3SuOutputSettings>();
    HandFormTheGenealogy(*settings, data);
    settings->LoadForm();
    settings->form.SetChecked(kA3SuBiographyStyle, !five);
    settings->form.SetChecked(kA3SuSmallFiveStyle, five);
    settings->form.SetChecked(kA3SuLineageStyle, lineage);
    runs = std::make_unique<A3SuBookRun>(rx, data, kept);
    return TypeFormValues(form.typed, A3SuFormTable(), settings->form);
  };
  if (!open()) return kDriverFailed;
  A3SuRunResult last;
  for (const int command : commands) {
    if (command == 0) {
      if (!open()) return kDriverFailed;
      continue;
    }
    last = runs->RunCommand(command, *settings);
    kept.Keep(last);
  }
  const bool written = printer.Finish(last.printed);
  if (!last.printed || !written) return kDriverFailed;
  PrintA3SuRun(last);
  if (lineage) PrintA3SuPageRecords();
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("a3su-book",
               "a3su-book GENEALOGY OUT.pdf [--mode biography|five|lineage] [--select MEMBER] [--printer] "
               "[KEY=VALUE|SECTION.KEY=VALUE|LABEL=VALUE...] [print|branch|typeset|typeset-branch|reopen...]",
               A3SuBook);
