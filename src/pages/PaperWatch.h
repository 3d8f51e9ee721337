#pragma once
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "print/PageDevice.h"

class CPrintRX;

// A text a run drew (partly) off its paper, or a member's text it drew
// outside the page's frame: the page in the run (counted from 1), the member
// whose column was being placed on that page when it was drawn (empty for a
// frame text drawn before any), the text and its glyph cells, points from
// the page's top-left corner.
struct PaperFault {
  int page = 0;
  QString member;
  QString text;
  QRectF cells;
};

// Watches what a book run draws on its print surface: while it lives, the
// surface draws through it onto its own device, and every text whose glyph
// cells leave the page is noted with the member being placed, as is a
// member's text whose ink leaves the page's frame (the rectangle its long
// rules close, where it has one). The run's end reports them instead of a
// success.
class PaperWatch {
 public:
  explicit PaperWatch(CPrintRX& rx);
  ~PaperWatch();
  PaperWatch(const PaperWatch&) = delete;
  PaperWatch& operator=(const PaperWatch&) = delete;

  // The member whose texts are drawn from now on, to the end of the page.
  void MemberPlaced(const QString& name) { member_ = name; }

  // While one lives, the texts drawn on the surface are its page frame's
  // (the page number at its foot, the date, the address), not the member's
  // being placed, even where a layout draws the frame after its members;
  // the member placed before goes on after it. Nothing where the surface
  // has no watch.
  class FrameTexts {
   public:
    explicit FrameTexts(const CPrintRX& rx);
    ~FrameTexts();
    FrameTexts(const FrameTexts&) = delete;
    FrameTexts& operator=(const FrameTexts&) = delete;

   private:
    PaperWatch* watch_ = nullptr;
    int page_ = 0;
    QString member_;
  };
  const std::vector<PaperFault>& Faults() const { return faults_; }

  // The faults as the run reports them: the members left off the paper,
  // each once with the first page he leaves it on ("林家祥（第3页）"), and
  // the pages with texts of no member off it ("第1页").
  QStringList Unplaced() const;
  // The message for them ("内容无法排入页面" naming them); empty for none.
  QString Message() const;

 private:
  class Device : public PageDevice {
   public:
    Device(PaperWatch& watch, PageDevice& inner) : watch_(watch), inner_(inner) {}
    bool BeginDocument(const DocumentInfo& info) override { return inner_.BeginDocument(info); }
    bool EndDocument() override {
      watch_.PageEnded();
      return inner_.EndDocument();
    }
    bool IsDocumentOpen() const override { return inner_.IsDocumentOpen(); }
    QString WriteTrouble() const override { return inner_.WriteTrouble(); }
    bool BeginPage(const QSizeF& sizeInPoints) override;
    bool EndPage() override {
      watch_.PageEnded();
      return inner_.EndPage();
    }
    bool IsPageOpen() const override { return inner_.IsPageOpen(); }
    void SetUnits(const DeviceUnits& units) override { inner_.SetUnits(units); }
    DeviceUnits Units() const override { return inner_.Units(); }
    void DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) override {
      inner_.DrawLine(from, to, pen);
      watch_.RuleDrawn(from, to, inner_.Units());
    }
    void DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) override {
      inner_.DrawPolyline(points, pen);
      for (size_t i = 1; i < points.size(); ++i) watch_.RuleDrawn(points[i - 1], points[i], inner_.Units());
    }
    void DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                     const std::optional<QColor>& fill) override {
      inner_.DrawPolygon(points, outline, fill);
    }
    void DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                  const std::optional<Pen>& outline, const std::optional<QColor>& fill) override {
      inner_.DrawRect(corner1, corner2, corner, outline, fill);
      if (!outline) return;
      const QPointF c2(corner2.x(), corner1.y()), c4(corner1.x(), corner2.y());
      watch_.RuleDrawn(corner1, c2, inner_.Units());
      watch_.RuleDrawn(c2, corner2, inner_.Units());
      watch_.RuleDrawn(corner2, c4, inner_.Units());
      watch_.RuleDrawn(c4, corner1, inner_.Units());
    }
    void DrawEllipse(const QPointF& centre, double radiusX, double radiusY, const std::optional<Pen>& outline,
                     const std::optional<QColor>& fill) override {
      inner_.DrawEllipse(centre, radiusX, radiusY, outline, fill);
    }
    void DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                  const QColor& colour) override;
    QSizeF TextExtent(const FontStyle& font, const QString& text) override { return inner_.TextExtent(font, text); }
    std::optional<InkSpan> TextInk(const FontStyle& font, const QString& text) override {
      return inner_.TextInk(font, text);
    }
    void DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) override {
      inner_.DrawImage(image, corner1, corner2);
    }

   private:
    PaperWatch& watch_;
    PageDevice& inner_;
  };

  void TextDrawn(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                 const DeviceUnits& units);
  QPointF OnPage(const QPointF& p, const DeviceUnits& units) const;
  void RuleDrawn(const QPointF& from, const QPointF& to, const DeviceUnits& units);
  // The page's member texts checked against its frame, once it is drawn.
  void PageEnded();

  CPrintRX& rx_;
  PageDevice* inner_ = nullptr;
  std::optional<Device> device_;
  int page_ = 0;
  QSizeF paper_;
  QString member_;
  std::vector<PaperFault> faults_;
  // The page being drawn: its rules and its members' texts (ink boxes).
  std::vector<QLineF> rules_;
  std::vector<PaperFault> memberTexts_;
};
