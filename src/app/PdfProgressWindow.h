#pragma once
#include <functional>
#include <memory>

#include "app/DialogPdfPage.h"

// The page-progress window of a book printed into a PDF file: shown over
// `owner` while the print runs, it shows the number of each page begun and
// its 退出 cancels the print (`pageStarted` then answers false). For a
// printer print there is no window and `pageStarted` is left empty. The
// window goes when the returned pointer does.
std::unique_ptr<CDialogPdfPage> OpenPdfProgress(QWidget& owner, bool pdf,
                                                std::function<bool(int printedPage)>& pageStarted);
