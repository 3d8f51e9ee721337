#pragma once
#include <QSize>
#include <utility>
#include <vector>

#include "print/PageDevice.h"
#include "print/PrintTypes.h"

// The printer device context of the print surface: GDI-style drawing in whole
// device units of a fixed resolution (600 to the inch on paper), with a
// selected pen, brush, font, text colour and background mode, over whatever
// PageDevice is attached. Without a device every call is a no-op and every
// measure 0; without an open page nothing is drawn.
class CDC {
 public:
  static constexpr int kTransparent = 1;
  static constexpr int kOpaque = 2;

  explicit CDC(int unitsPerInch = 600);

  void Attach(PageDevice* device) { device_ = device; }
  PageDevice* device() const { return device_; }
  int unitsPerInch() const { return unitsPerInch_; }
  // A quiet context measures as usual and draws nothing (a layout pass).
  bool SetQuiet(bool quiet) { return std::exchange(quiet_, quiet); }

  // Each Select returns what was selected before, to be selected again.
  CPen SelectPen(const CPen& pen);
  CBrush SelectBrush(const CBrush& brush);
  LOGFONT SelectFont(const LOGFONT& font);
  const CPen& pen() const { return pen_; }
  const CBrush& brush() const { return brush_; }
  const LOGFONT& font() const { return font_; }
  QColor SetTextColor(const QColor& colour);
  QColor textColor() const { return textColour_; }
  // Opaque text paints its cells with the background colour (white) first.
  int SetBkMode(int mode);
  int bkMode() const { return bkMode_; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polygon(const std::vector<POINT>& points);
  void Rectangle(int left, int top, int right, int bottom);
  void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
  void Ellipse(int left, int top, int right, int bottom);
  // The text with the top-left corner of its first glyph cell at (x, y).
  void TextOut(int x, int y, const QString& text);
  QSize GetTextExtent(const QString& text);
  // Where the text inks along its advance in the selected font, in device
  // units from its origin (widened to whole units); none where the device
  // does not know its outlines.
  std::optional<std::pair<int, int>> GetTextInk(const QString& text);
  // The picture stretched over the rectangle (its aspect ratio not kept).
  void StretchPicture(const QImage& picture, const RECT& rect);

  // The font a LOGFONT stands for (its face taken as given).
  static FontStyle ToFontStyle(const LOGFONT& font);

 private:
  // A face named with a leading "@" set in a line turned a quarter turn
  // clockwise: the vertical form of the face.
  static bool IsVerticalFace(const FontStyle& font);
  void VerticalFaceText(int x, int y, const FontStyle& font, const QString& text);
  // Sets the device's units; false without a device, or without an open
  // page when drawing.
  bool Ready(bool drawing = true);
  std::optional<Pen> Outline() const;
  std::optional<QColor> Fill() const;

  PageDevice* device_ = nullptr;
  int unitsPerInch_;
  CPen pen_;
  CBrush brush_;
  LOGFONT font_;
  QColor textColour_ = Qt::black;
  QColor bkColour_ = Qt::white;
  int bkMode_ = kOpaque;
  bool quiet_ = false;
  POINT position_;
};
