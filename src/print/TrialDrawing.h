#pragma once
#include "platform/MessageService.h"
#include "print/PageDevice.h"

class CPrintRX;

// Lays something out on a print surface without drawing it: while a
// TrialDrawing lives, the surface draws on a device that keeps nothing but
// measures text, units and page state as its own device does, and no
// message box is shown. A caller sees where a text would go (the columns a
// flow would fill, what it would leave over) before it draws it for real.
class TrialDrawing {
 public:
  explicit TrialDrawing(CPrintRX& rx);
  ~TrialDrawing();
  TrialDrawing(const TrialDrawing&) = delete;
  TrialDrawing& operator=(const TrialDrawing&) = delete;

  // False when the surface has no device to lay out against.
  bool Ready() const { return real_ != nullptr; }

 private:
  class Device : public DrawsNothingDevice {
   public:
    explicit Device(PageDevice& real) : real_(real) {}
    bool BeginDocument(const DocumentInfo&) override { return true; }
    bool EndDocument() override { return true; }
    bool IsDocumentOpen() const override { return real_.IsDocumentOpen(); }
    bool BeginPage(const QSizeF&) override { return true; }
    bool EndPage() override { return true; }
    bool IsPageOpen() const override { return real_.IsPageOpen(); }
    void SetUnits(const DeviceUnits& units) override { real_.SetUnits(units); }
    DeviceUnits Units() const override { return real_.Units(); }
    QSizeF TextExtent(const FontStyle& font, const QString& text) override { return real_.TextExtent(font, text); }
    std::optional<InkSpan> TextInk(const FontStyle& font, const QString& text) override {
      return real_.TextInk(font, text);
    }

   private:
    PageDevice& real_;
  };

  CPrintRX& rx_;
  PageDevice* real_;
  std::optional<Device> trial_;
  MessageResponder messages_;
};
