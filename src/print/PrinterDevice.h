#pragma once
#include <QTemporaryDir>

#include "print/PdfDevice.h"
#include "print/PrintSpooler.h"

// A printer: every document is written as a PDF into a private temporary
// folder and handed to the spooler when it ends, so what prints is what the
// PDF shows.
class PrinterDevice : public PdfDevice {
 public:
  explicit PrinterDevice(const PrinterChoice& printer);

  bool BeginDocument(const DocumentInfo& info) override;
  // Ends the PDF and submits it; false when either fails.
  bool EndDocument() override;

  const PrinterChoice& printer() const { return printer_; }
  // The PDF in the private folder is no file of the user's.
  QString OutputFile() const override { return {}; }

 private:
  PrinterChoice printer_;
  QTemporaryDir folder_;
  QString title_;
  int jobs_ = 0;
};
