#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "LayoutDumpPdf.h"
#include "platform/MessageService.h"
#include "print/PageDevice.h"
#include "print/PrintRX.h"
#include "print/PrintSpooler.h"

// A printer stand-in that counts the print documents it is asked for and
// writes all their pages into one PDF file. In PDF output (`pdfFace`) it is
// the PDF file itself: its document ends, and the file is put in place or
// fails with its cause, when the run ends it.
class JobCountingDevice : public PageDevice {
 public:
  // `watcher` points at the one pointer kept to this device: it is cleared
  // when the surface drops the device (output discarded), so nobody reads a
  // device that is gone.
  JobCountingDevice(const QString& path, JobCountingDevice** watcher, bool pdfFace)
      : pdf_(path), watcher_(watcher), pdfFace_(pdfFace) {}
  ~JobCountingDevice() override {
    if (watcher_ && *watcher_ == this) *watcher_ = nullptr;
  }
  int jobs() const { return jobs_; }
  // The printer's jobs put in place as one file; false, with the cause
  // said, when it cannot be written.
  bool Finish() {
    if (!pdf_.IsDocumentOpen() || pdf_.EndDocument()) return true;
    const QString trouble = pdf_.WriteTrouble();
    ShowMessage(trouble.isEmpty() ? QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！") : trouble, AppTitle(),
                MessageIcon::Warning);
    return false;
  }

  bool BeginDocument(const DocumentInfo& info) override {
    ++jobs_;
    open_ = true;
    return pdf_.IsDocumentOpen() || pdf_.BeginDocument(info);
  }
  bool EndDocument() override {
    open_ = false;
    if (pdfFace_) return pdf_.EndDocument();
    if (pdf_.IsPageOpen()) pdf_.EndPage();
    return true;
  }
  bool IsDocumentOpen() const override { return open_; }
  QString WriteTrouble() const override { return pdf_.WriteTrouble(); }
  QString OutputFile() const override { return pdf_.OutputFile(); }
  bool BeginPage(const QSizeF& size) override { return open_ && pdf_.BeginPage(size); }
  bool EndPage() override { return pdf_.EndPage(); }
  bool IsPageOpen() const override { return pdf_.IsPageOpen(); }
  void SetUnits(const DeviceUnits& units) override { pdf_.SetUnits(units); }
  DeviceUnits Units() const override { return pdf_.Units(); }
  void DrawLine(const QPointF& a, const QPointF& b, const Pen& pen) override { pdf_.DrawLine(a, b, pen); }
  void DrawPolyline(const std::vector<QPointF>& p, const Pen& pen) override { pdf_.DrawPolyline(p, pen); }
  void DrawPolygon(const std::vector<QPointF>& p, const std::optional<Pen>& outline,
                   const std::optional<QColor>& fill) override {
    pdf_.DrawPolygon(p, outline, fill);
  }
  void DrawRect(const QPointF& a, const QPointF& b, const QSizeF& corner, const std::optional<Pen>& outline,
                const std::optional<QColor>& fill) override {
    pdf_.DrawRect(a, b, corner, outline, fill);
  }
  void DrawEllipse(const QPointF& c, double rx, double ry, const std::optional<Pen>& outline,
                   const std::optional<QColor>& fill) override {
    pdf_.DrawEllipse(c, rx, ry, outline, fill);
  }
  void DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                const QColor& colour) override {
    pdf_.DrawText(at, anchor, font, text, colour);
  }
  QSizeF TextExtent(const FontStyle& font, const QString& text) override { return pdf_.TextExtent(font, text); }
  std::optional<InkSpan> TextInk(const FontStyle& font, const QString& text) override {
    return pdf_.TextInk(font, text);
  }
  void DrawImage(const QImage& image, const QPointF& a, const QPointF& b) override { pdf_.DrawImage(image, a, b); }

 private:
  LayoutDumpPdf pdf_;
  JobCountingDevice** watcher_ = nullptr;
  bool pdfFace_ = false;
  int jobs_ = 0;
  bool open_ = false;
};

// A driver's printer: the print dialog answers `printer` (loaded with the
// paper the dialog opens on when `printer` names none), every job is
// accepted, and whatever the surface opens (printer or PDF file) writes into
// one JobCountingDevice at `out`, which `device` points to once made. The
// spooler before is put back when this goes.
class CountingPrinter {
 public:
  CountingPrinter(CPrintRX& rx, const PrinterChoice& printer, const QString& out) {
    PrintSpooler spooler;
    spooler.choose = [printer](const QSizeF& offered) {
      PrinterChoice chosen = printer;
      if (chosen.paper.isEmpty()) chosen.paper = offered;
      return std::optional<PrinterChoice>(chosen);
    };
    spooler.paperOf = [printer](const QString&) { return std::optional<QSizeF>(printer.paper); };
    spooler.submit = [](const PrintJob&) { return true; };
    previous_ = SetPrintSpooler(std::move(spooler));
    rx.SetOutputFactory([this, out](CPrintRX::OutputKind kind, const PrinterChoice&) {
      auto made = std::make_unique<JobCountingDevice>(out, &device, kind == CPrintRX::OutputKind::PdfFile);
      device = made.get();
      return std::unique_ptr<PageDevice>(std::move(made));
    });
  }
  ~CountingPrinter() { SetPrintSpooler(std::move(previous_)); }
  CountingPrinter(const CountingPrinter&) = delete;
  CountingPrinter& operator=(const CountingPrinter&) = delete;

  // The file of a run that printed put in place, its cause said when it
  // cannot be; true when there was nothing to finish. The document of a
  // run that did not print is left unfinished: dropped with the surface, it
  // leaves no file.
  bool Finish(bool printed) { return !device || !printed || device->Finish(); }
  int Jobs() const { return device ? device->jobs() : 0; }

  JobCountingDevice* device = nullptr;

 private:
  PrintSpooler previous_;
};
