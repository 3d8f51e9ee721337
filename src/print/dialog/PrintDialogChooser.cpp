#include "print/dialog/PrintDialogChooser.h"

#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

PrinterChoice ChoiceFromPrinter(const QPrinter& printer) {
  PrinterChoice choice;
  choice.name = printer.printerName();
  choice.copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
  choice.paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
  return choice;
}

void InstallPrintDialogChooser(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  PrintSpooler spooler;
  spooler.choose = [owner]() -> std::optional<PrinterChoice> {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintDialog dialog(&printer, owner.data());
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty()) return std::nullopt;
    return ChoiceFromPrinter(printer);
  };
  SetPrintSpooler(std::move(spooler));
}
