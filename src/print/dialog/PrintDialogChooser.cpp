#include "print/dialog/PrintDialogChooser.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

PrinterChoice ChoiceFromPrinter(const QPrinter& printer) {
  PrinterChoice choice;
  choice.name = printer.printerName();
  choice.copies = printer.copyCount() > 0 ? printer.copyCount() : 1;
  choice.paper = printer.pageLayout().fullRect(QPageLayout::Point).size();
  if (printer.outputFormat() == QPrinter::PdfFormat) choice.outputFile = printer.outputFileName();
  return choice;
}

void InstallPrintDialogChooser(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  PrintSpooler spooler;
  spooler.choose = [owner]() -> std::optional<PrinterChoice> {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    // The books are laid out for A4 unless the chosen printer says otherwise.
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, owner.data());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const PrinterChoice choice = ChoiceFromPrinter(printer);
    if (choice.name.isEmpty() && choice.outputFile.isEmpty()) return std::nullopt;
    return choice;
  };
  SetPrintSpooler(std::move(spooler));
}
