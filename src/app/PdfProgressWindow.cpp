#include "app/PdfProgressWindow.h"

#include "pages/BookPageSequence.h"

std::unique_ptr<CDialogPdfPage> OpenPdfProgress(QWidget& owner, bool pdf,
                                                std::function<bool(int printedPage)>& pageStarted) {
  pageStarted = {};
  if (!pdf) return nullptr;
  auto progress = std::make_unique<CDialogPdfPage>();
  progress->CreateModeless(&owner);
  progress->move(owner.geometry().center() - progress->rect().center());
  pageStarted = [window = progress.get()](int page) {
    window->SetPageLabel(QString::number(page));
    return window->ShowProgress(BookPageSequence::ProgressText(page));
  };
  return progress;
}
