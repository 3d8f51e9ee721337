#pragma once
#include "print/PrintSpooler.h"

class QPrinter;
class QWidget;

// Makes the print surface ask for its printer with Qt's print dialog
// (printing to a file disabled). The window layer calls it once at start.
void InstallPrintDialogChooser(QWidget* parent = nullptr);

// The printer, copies and paper (the whole sheet, no margins) a dialog left in `printer`.
PrinterChoice ChoiceFromPrinter(const QPrinter& printer);
