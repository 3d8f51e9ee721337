#pragma once
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>

// A printer as the print dialog or a caller names it, with the paper the
// pages are laid out on (points, no margins) and the number of copies.
struct PrinterChoice {
  QString name;
  int copies = 1;
  QSizeF paper{595, 842};
  // Set when the print dialog's "print to file" was chosen: the finished
  // PDF goes to this file instead of a queue.
  QString outputFile = {};
  // Set when the paper or the output file chosen was refused, to the
  // message the user was shown: nothing is printed, and nothing more needs
  // saying.
  QString paperRefusal = {};
};

// One finished PDF handed to the spooler.
struct PrintJob {
  QString printer;
  QString pdfPath;  // removed once submitted: the spooler may move it away
  QString title;
  int copies = 1;
  QString outputFile = {};  // the print dialog's "print to file": the PDF goes there
  // The paper chosen for the job (points, as it lies: wider than high is
  // landscape); the queue is told its media and orientation. Empty: the
  // queue's own.
  QSizeF paper = {};
  // Where a job written to its output file says why it could not be (the
  // disk full, the folder read-only; platform/FolderTrouble.h), in words for
  // the user; left as it is for any other failure. May be null.
  QString* writeTrouble = nullptr;
};

// The media name (PWG, "iso_a3_297x420mm") of a paper given in points in
// either orientation; empty when the size is no known paper.
QString MediaOfPaper(const QSizeF& paper);
// Whether a paper in points lies landscape (wider than high).
bool IsLandscapePaper(const QSizeF& paper);
// Whether a page in points fits on a paper in points as both lie (a point
// of slack for rounding).
bool PaperHoldsPage(const QSizeF& paper, const QSizeF& page);

// What the print surface asks of the system's printing: the window layer
// installs a chooser that shows the print dialog; the rest goes to CUPS.
// Tests replace the whole set.
struct PrintSpooler {
  // Asks the user for a printer for pages of `page` (points, as they lie:
  // wider than high is landscape), offering that paper first; nullopt when
  // the user cancels, a choice carrying its `paperRefusal` when he chose a
  // paper the pages do not fit. Without a window layer nobody can be asked
  // and the answer is nullopt.
  std::function<std::optional<PrinterChoice>(const QSizeF& page)> choose;
  // The paper of a printer given by name; nullopt when there is no such printer.
  std::function<std::optional<QSizeF>(const QString& printer)> paperOf;
  // Queues the job; false when the spooler refuses it.
  std::function<bool(const PrintJob& job)> submit;
};

// The spooler in use; CUPS with no chooser until one is installed.
const PrintSpooler& CurrentPrintSpooler();
// Installs a spooler (missing members keep the current ones) and returns the previous set.
PrintSpooler SetPrintSpooler(PrintSpooler spooler);

// Puts a finished job's PDF at `target` whole (moved there when both lie on
// one file system, else written beside it and then renamed; the job's file
// may be gone after); false when it cannot be written, with the cause put
// in `trouble` (when given) where it lies in the target's folder.
bool WriteJobToFile(const QString& pdfPath, const QString& target, QString* trouble = nullptr);
// The default submit: a job with an output file goes to that file, any
// other to its CUPS queue.
bool SubmitPrintJob(const PrintJob& job);

// The CUPS side, used by the default spooler.
std::optional<QSizeF> CupsPrinterPaper(const QString& printer);
bool CupsSubmitJob(const PrintJob& job);
