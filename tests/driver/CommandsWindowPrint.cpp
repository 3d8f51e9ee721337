// clanbook-driver window-print: a print command run through the main window
// offscreen, as a user runs it: the menu command, its dialog's fields typed
// by label, its print button, and the system's print dialog answered with a
// CUPS queue or a file, on the paper the dialog opens on or the one --paper
// chooses. A COMMAND of digits is sent by its id (a command without a menu
// entry); a menu text may name its submenu ("SUBMENU/ENTRY"). With
// --check-preset the dialog's preset list is first set to its first entry,
// as a user picks it: "preset shown=TEXT" says what the list showed, a
// "preset change:" line each control that changed. Each --first COMMAND is
// printed before, in the same window, with its form's print button and the
// same answer to the print dialog ("first COMMAND jobs=N"), as a user prints
// books before their page index; a COMMAND of digits is again an id, and one
// the window has no command for ends the run with an error. Messages are "box:"
// lines; then jobs=N, pages=N and each job's media=NAME ORIENTATION.
// With --layout the pages are recorded as the driver's own prints record
// them: a PDF-mode book beside file/app.pdf, a printer job (to a file) beside
// OUT.pdf.drawn.pdf, a PDF of the very calls the job drew.
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QPixmap>

#include "DriverCommand.h"
#include "LayoutDumpPdf.h"
#include "WindowPrint.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "platform/WorkingFolder.h"
#include "print/MirrorDevice.h"
#include "print/PrintRX.h"
#include "print/PrinterDevice.h"
#include "print/dialog/PrintDialogChooser.h"
#include "tree/TreeList.h"

namespace {

// The chart print commands print the chart of the window's chart tab, which
// 打开世系图 fills first.
bool PrintsTheChart(const QString& command) {
  return command == u"宝塔图输出" || command == u"打印世系图";
}

QDateTime Stamp(const QString& path) {
  const QFileInfo info(path);
  return info.exists() ? info.lastModified() : QDateTime();
}

// window-print COMMAND GENEALOGY [--select MEMBER] [--queue NAME | --file OUT.pdf]
// [--paper A4|A3 [--landscape]] [--button TEXT]... [--cancel] [--check-preset] [--first COMMAND]...
// [--grab FORM.png] [LABEL=VALUE...]
int WindowPrint(DriverContext& context) {
  const QStringList& a = context.args;
  if (a.size() < 2) return UsageError(context);
  WindowPrintRequest request;
  QString grab;  // the command's dialog as it opens, as a picture
  QStringList first;  // printed before the command
  request.command = a.at(0);
  bool isId = false;
  if (const int id = a.at(0).toInt(&isId); isId) request.commandId = id;
  request.genealogy = a.at(1);
  for (int i = 2; i < a.size(); ++i) {
    const QString& o = a.at(i);
    const bool hasValue = i + 1 < a.size();
    if (o == u"--select" && hasValue) request.select = a.at(++i);
    else if (o == u"--queue" && hasValue) request.queue = a.at(++i);
    else if (o == u"--file" && hasValue) request.file = QFileInfo(a.at(++i)).absoluteFilePath();
    else if (o == u"--paper" && hasValue && (a.at(i + 1) == u"A4" || a.at(i + 1) == u"A3")) request.paper = a.at(++i);
    else if (o == u"--landscape") request.landscape = true;
    else if (o == u"--button" && hasValue) request.buttons << a.at(++i);
    else if (o == u"--cancel") request.cancelDialog = true;
    else if (o == u"--check-preset") request.checkPreset = true;
    else if (o == u"--first" && hasValue) first << a.at(++i);
    else if (o == u"--grab" && hasValue) grab = QFileInfo(a.at(++i)).absoluteFilePath();
    else if (const int eq = int(o.indexOf(u'=')); eq > 0) request.fields.append({o.left(eq), o.mid(eq + 1)});
    else return UsageError(context);
  }
  if (!request.queue.isEmpty() && !request.file.isEmpty()) return UsageError(context);
  if (request.landscape && request.paper.isEmpty()) return UsageError(context);
  request.cancelPrint = request.queue.isEmpty() && request.file.isEmpty();
  if (!grab.isEmpty()) request.inspect = [grab](QDialog* dialog) { dialog->grab().save(grab); };

  if (LayoutDumpPdf::WritesLayouts()) {
    const QString drawn = request.file.isEmpty() ? QString() : request.file + QStringLiteral(".drawn.pdf");
    CPrintRX::SetProcessOutputFactory([drawn](CPrintRX::OutputKind kind, const PrinterChoice& printer) {
      if (kind == CPrintRX::OutputKind::PdfFile)
        return std::unique_ptr<PageDevice>(std::make_unique<LayoutDumpPdf>(ResolvePath(QStringLiteral(".\\file\\app.pdf"))));
      auto job = std::make_unique<PrinterDevice>(printer);
      if (drawn.isEmpty()) return std::unique_ptr<PageDevice>(std::move(job));
      // The record takes the job's units, the printer's own.
      auto record = std::make_unique<LayoutDumpPdf>(drawn);
      record->SetUnits(job->Units());
      return std::unique_ptr<PageDevice>(std::make_unique<MirrorDevice>(std::move(job), std::move(record)));
    });
  }
  // The window starts as the program does: a print form's section that
  // key.ini lacks, whole or in part, takes its first preset first.
  WriteNewFolderPrintKeys();
  // The window, with the genealogy it holds, lives to the process end:
  // freeing a large genealogy item by item costs more than the process end
  // giving the memory back at once. Held from storage never destroyed, so a
  // leak checker finds it reachable.
  static CappApp* const app = new CappApp;
  if (!app->InitInstance(new CTreeList)) return kDriverFailed;
  CMainFrame& frame = *app->MainFrame();
  InstallPrintDialogChooser(&frame);
  if (PrintsTheChart(request.command)) {
    WindowPrintRequest open;
    open.command = QStringLiteral("打开世系图");
    open.genealogy = request.genealogy;
    open.select = request.select;
    RunWindowPrint(frame, open);
  }
  for (const QString& command : first) {
    WindowPrintRequest before;
    before.command = command;
    if (const int id = command.toInt(&isId); isId) before.commandId = id;
    before.genealogy = request.genealogy;
    before.select = request.select;
    before.queue = request.queue;
    before.file = request.file;
    before.cancelPrint = request.cancelPrint;
    const WindowPrintResult r = RunWindowPrint(frame, before);
    // A book that was never printed would leave the page index without its pages.
    if (!r.commandFound) {
      PrintLine(QStringLiteral("no enabled menu command: ") + command);
      return kDriverFailed;
    }
    PrintLine(QStringLiteral("first %1 jobs=%2").arg(command).arg(r.jobs));
  }
  const QString pdf = ResolvePath(QStringLiteral(".\\file\\app.pdf"));
  const QDateTime before = Stamp(pdf);
  const WindowPrintResult r = RunWindowPrint(frame, request);
  int pages = r.pages;
  // A PDF-mode run writes the book into file/app.pdf instead of a job.
  const bool pdfWritten = Stamp(pdf) != before && QFileInfo::exists(pdf);
  if (pdfWritten) pages += PdfPageCount(pdf);
  if (request.checkPreset) {
    PrintLine(QStringLiteral("preset shown=") + r.presetShown);
    for (const QString& change : r.presetChanges) PrintLine(QStringLiteral("preset change: ") + change);
  }
  for (const QString& label : r.missingFields) PrintLine(QStringLiteral("no field: ") + label);
  if (!r.commandFound) PrintLine(QStringLiteral("no enabled menu command: ") + request.command);
  else if (!r.dialogOpened) PrintLine(QStringLiteral("no dialog opened"));
  else if (!r.buttonFound) PrintLine(QStringLiteral("no button: ") + request.buttons.join(u','));
  if (r.printDialogs > 0 && !request.queue.isEmpty())
    PrintLine(QStringLiteral("queue listed=%1").arg(r.queueListed ? 1 : 0));
  PrintLine(QStringLiteral("jobs=%1").arg(r.jobs));
  PrintLine(QStringLiteral("pages=%1").arg(pages));
  for (const QString& media : r.media) PrintLine(QStringLiteral("media=") + media);
  const bool cancelled = request.cancelDialog || request.cancelPrint;
  const bool refused = !r.commandFound || !r.dialogOpened || !r.buttonFound || !r.missingFields.isEmpty() ||
                       r.refusedJobs > 0 || (!cancelled && r.jobs == 0 && !pdfWritten);
  return refused ? kDriverFailed : kDriverOk;
}

DRIVER_COMMAND("window-print",
               "window-print COMMAND GENEALOGY [--select MEMBER] [--queue NAME | --file OUT.pdf] "
               "[--paper A4|A3 [--landscape]] [--button TEXT]... [--cancel] [--check-preset] [--first COMMAND]... "
               "[--grab FORM.png] [LABEL=VALUE...]",
               WindowPrint);

}  // namespace
