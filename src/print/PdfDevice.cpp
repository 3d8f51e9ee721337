/*
 * Turns page drawing into a PDF byte stream with cairo. BeginDocument opens the file and connects
 * cairo to it through WriteToFile, BeginPage and EndPage bracket the drawing, and EndDocument
 * finishes the surface, then commits or cancels the file. The surface holds a raw pointer to the
 * file, so the surface must be released first, while the bytes it still flushes have somewhere to
 * go.
 */
#include "print/PdfDevice.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <QDir>
#include <QFileInfo>

#include "platform/LargePageHeap.h"

namespace {
cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<ReplacingFile*>(closure);
  if (file->Failed()) return CAIRO_STATUS_WRITE_ERROR;
  // The array wraps cairo's buffer without copying it, so its bytes are valid only during this
  // call.
  const bool written = file->Write(QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                            static_cast<qsizetype>(length)));
  return written ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
}  // namespace

PdfDevice::PdfDevice(const QString& path) : path_(path) {}

PdfDevice::~PdfDevice() { Discard(); }

void PdfDevice::Discard() {
  // Finishing the surface flushes into the file, which is then dropped uncommitted.
  ReleaseCairo(cr_, surface_);
  finished_ = false;
  // Read before the file is dropped; a trouble already recorded is kept, so the first cause wins.
  if (file_ && writeTrouble_.isEmpty()) writeTrouble_ = file_->Trouble();
  if (file_) file_->Cancel();
  file_.reset();
  pageOpen_ = false;
}

QString PdfDevice::WriteTrouble() const {
  if (writeTrouble_.isEmpty() && file_ && file_->Failed()) return file_->Trouble();
  return writeTrouble_;
}

bool PdfDevice::BeginDocument(const DocumentInfo& info) {
  Discard();
  writeTrouble_.clear();
  if (path_.isEmpty()) return false;
  // A folder or the database under the name is refused by the file, with its cause.
  file_ = std::make_unique<ReplacingFile>(path_);
  if (!file_->Open()) {
    writeTrouble_ = file_->Trouble();
    file_.reset();
    return false;
  }
  KeepLargeBlocksOnTheHeap();
  // This first size is provisional: BeginPage sets each page's own.
  surface_ = cairo_pdf_surface_create_for_stream(WriteToFile, file_.get(), 595, 842);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    Discard();
    return false;
  }
  if (!info.title.isEmpty())
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, info.title.toUtf8().constData());
  if (!info.creator.isEmpty())
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR,
                                   info.creator.toUtf8().constData());
  cr_ = cairo_create(surface_);
  return true;
}

bool PdfDevice::BeginPage(const QSizeF& size) {
  // Written as !(x > 0) so that NaN is refused along with zero and negative sizes. The finished_
  // test matters because FinishOutput leaves cr_ null while surface_ is still set.
  if (!surface_ || finished_ || pageOpen_ || !(size.width() > 0) || !(size.height() > 0)) return false;
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    writeTrouble_ = file_->Trouble();
    return false;
  }
  cairo_pdf_surface_set_size(surface_, size.width(), size.height());
  pageOpen_ = true;
  SetContext(cr_, size.height());
  return true;
}

bool PdfDevice::EndPage() {
  if (!pageOpen_) return false;
  FlushText();
  cairo_show_page(cr_);
  pageOpen_ = false;
  SetContext(nullptr, 0);
  return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

bool PdfDevice::FinishOutput() {
  if (!surface_) return false;
  // PipelinedDevice's writer thread calls this before EndDocument does, so the second call only
  // returns the stored result.
  if (finished_) return finishedWhole_;
  if (pageOpen_) EndPage();
  finishedWhole_ = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(surface_);
  // Finishing sends the remaining bytes through WriteToFile, so a late write error shows only in
  // this second status check.
  finishedWhole_ = finishedWhole_ && cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS;
  finished_ = true;
  return finishedWhole_;
}

bool PdfDevice::EndDocument() {
  if (!surface_) return false;
  bool ok = FinishOutput();
  cairo_surface_destroy(surface_);
  surface_ = nullptr;
  finished_ = false;
  if (ok)
    ok = file_->Commit();
  else
    file_->Cancel();
  if (!ok) writeTrouble_ = file_->Trouble();
  file_.reset();
  return ok;
}
