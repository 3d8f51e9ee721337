#include "pages/BookRun.h"

#include "pages/BookRunSurface.h"
#include "pages/PaperWatch.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"

bool BookRun::OpenSurface() {
  refusal_.clear();
  return OpenBookPrintSurface(rx_, tree_, printerOpen_, &refusal_);
}

void BookRun::Finish(bool laidOut, const BookPageSequence& sequence, const BookRunEnding& ending,
                     BookRunRecord& record) {
  if (!laidOut) {
    record.message = DiscardEmptyBookRun(rx_, printerOpen_);
    return;
  }
  // Whatever ended the walk, the document is closed whole.
  const bool written = ending.closeDocument ? ending.closeDocument() : CloseBookDocument(rx_, ending.pdf);
  if (ending.handOnPages) ending.handOnPages();
  record.pages = sequence.pages;
  record.cancelled = sequence.Cancelled();
  // A PDF that could not be written is no finished document, nor a job
  // whose file the disk had no room for.
  record.printed = written && !rx_.OutputFailed() && !sequence.aborted;
  // A document that could not be written is dropped: the next run opens
  // its printer or file afresh.
  if (rx_.OutputFailed()) {
    rx_.DiscardOutput();
    printerOpen_ = false;
  }
  if (ending.reportCutTexts) ReportCutFrameTexts(rx_);
  // A book with texts off its paper is no success, whatever else it says.
  if (sequence.paperWatch) {
    record.unplaced = sequence.paperWatch->Unplaced();
    if (!record.unplaced.isEmpty() && sequence.abortMessage.isEmpty()) {
      record.message = sequence.paperWatch->Message();
      ShowMessage(record.message, AppTitle(), MessageIcon::Warning);
      return;
    }
  }
  record.message = ShowBookRunEnd(sequence.abortMessage, record.printed && ending.pdf, rx_, ending.showStatus);
}
