#pragma once
#include <memory>

#include "platform/ReplacingFile.h"
#include "print/CairoDevice.h"

typedef struct _cairo_surface cairo_surface_t;

// A PDF file: pages of any size in points, fonts embedded as subsets with their
// text extractable. The file is written beside its final name and put in place
// only when the document ends completely (platform/ReplacingFile.h), so a
// failed or abandoned document leaves an earlier file as it was, and a link
// in its place is replaced rather than written through.
class PdfDevice : public CairoDevice {
 public:
  explicit PdfDevice(const QString& path);
  ~PdfDevice() override;

  bool BeginDocument(const DocumentInfo& info) override;
  bool FinishOutput() override;
  bool EndDocument() override;
  bool IsDocumentOpen() const override { return surface_ != nullptr; }
  bool BeginPage(const QSizeF& sizeInPoints) override;
  bool EndPage() override;
  bool IsPageOpen() const override { return pageOpen_; }
  // Known as soon as a write fails, before the next page is refused.
  QString WriteTrouble() const override;
  QString OutputFile() const override { return path_; }

  const QString& path() const { return path_; }

 protected:
  void SetPath(const QString& path) { path_ = path; }
  // For a device that hands the finished file on (to a file of the user's).
  void SetWriteTrouble(const QString& trouble) { writeTrouble_ = trouble; }

 private:
  void Discard();

  QString path_;
  std::unique_ptr<ReplacingFile> file_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  bool pageOpen_ = false;
  bool finished_ = false;       // the surface is finished, the file not yet put in place
  bool finishedWhole_ = false;  // and cairo wrote it whole
  QString writeTrouble_;
};
