#pragma once
#include "print/PrintSpooler.h"

class QPrinter;
class QWidget;

// Makes the print surface ask for its printer with Qt's print dialog: a
// CUPS queue, or the dialog's "print to file", which receives the PDF a
// queue would get. The window layer calls it once at start.
void InstallPrintDialogChooser(QWidget* parent = nullptr);

// The printer, copies and paper (the whole sheet, no margins) a dialog left
// in `printer`, and its output file when it prints to a PDF file.
PrinterChoice ChoiceFromPrinter(const QPrinter& printer);
