#pragma once
#include "print/PrintSpooler.h"

class QPrinter;
class QWidget;

// Makes the print surface ask for its printer with Qt's print dialog: a
// CUPS queue, or the dialog's "print to file", which receives the PDF a
// queue would get. The dialog opens on the paper and orientation of the
// pages; a paper they do not fit is refused with a message, and so is an
// output file that is the working database, a link to it or one of the files
// SQLite keeps beside it (DatabaseOutputRefusalText), before the dialog's own
// check opens the file. The window layer calls it once at start.
void InstallPrintDialogChooser(QWidget* parent = nullptr);

// Whether a print-to-file output names the working database or a file
// SQLite keeps beside it, under any name (judged by the file itself), and
// what the user is told of it.
bool IsDatabaseOutputFile(const QString& path);
QString DatabaseOutputRefusalText();

// The printer, copies and paper (the whole sheet, no margins) a dialog left
// in `printer`, and its output file when it prints to a PDF file.
PrinterChoice ChoiceFromPrinter(const QPrinter& printer);

// Sets `printer` to the paper and orientation of pages of `page` points.
void OfferPaper(QPrinter& printer, const QSizeF& page);
// Shows the paper and orientation of `page` in a page set-up's controls.
void ShowPaperIn(QWidget* setup, const QSizeF& page);
// The paper as the user names it: "a3横向", "a4纵向".
QString PaperName(const QSizeF& page);
// What the user is told of a paper too small for pages of `page` points.
QString PaperRefusalText(const QSizeF& page);
// The choice for pages of `page` points: nullopt, after a message, when
// they do not fit its paper; a file's pages keep the form's paper.
std::optional<PrinterChoice> AcceptPaper(PrinterChoice choice, const QSizeF& page);
