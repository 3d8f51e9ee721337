#include "print/PrinterDevice.h"

#include <QFile>

PrinterDevice::PrinterDevice(const PrinterChoice& printer)
    : PdfDevice(QString()), printer_(printer) {}

bool PrinterDevice::BeginDocument(const DocumentInfo& info) {
  if (!folder_.isValid()) return false;
  title_ = info.title;
  SetPath(folder_.filePath(QStringLiteral("job-%1.pdf").arg(++jobs_)));
  return PdfDevice::BeginDocument(info);
}

bool PrinterDevice::EndDocument() {
  if (!IsDocumentOpen()) return false;
  if (!PdfDevice::EndDocument()) return false;
  // The dialog's "print to file" gets exactly the pages a queue would get.
  // A file that cannot be written says why (a full disk, a read-only
  // folder) as a PDF of our own would.
  QString trouble;
  const bool queued = CurrentPrintSpooler().submit(
      PrintJob{printer_.name, path(), title_, printer_.copies, printer_.outputFile, printer_.paper, &trouble});
  QFile::remove(path());
  if (!queued) SetWriteTrouble(trouble);
  return queued;
}
