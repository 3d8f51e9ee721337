#pragma once
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

// Units of the coordinates and lengths of later drawing calls: `perInch`
// units to the inch, measured from the page's top-left corner with y growing
// downwards, or, with yUp, from its bottom-left corner with y growing upwards.
// The printer face of the print surface draws in 600 units to the inch, y
// down; its PDF face in points, y up.
struct DeviceUnits {
  double perInch = 72;
  bool yUp = false;
  bool operator==(const DeviceUnits&) const = default;
};

enum class LineCap { Flat, Square, Round };
enum class LineJoin { Miter, Round, Bevel };

struct Pen {
  double width = 0;  // in units; 0 is a hairline, the thinnest line the device draws
  QColor colour = Qt::black;
  LineCap cap = LineCap::Flat;
  LineJoin join = LineJoin::Miter;
};

// A font as the device draws it.
struct FontStyle {
  QString face;                // face name without the "*N" suffix; resolved through fontconfig
  double emSize = 0;           // em height in units; a font of 0 or less draws nothing
  double horizontalScale = 1;  // advances and glyphs are stretched across by this factor
  int weight = 400;            // 0 to 1000; 550 and more is bold
  bool italic = false;
  double rotation = 0;         // degrees, counter-clockwise
  int charset = 1;
  bool bold() const { return weight >= 550; }
  bool operator==(const FontStyle&) const = default;
};

// Where a text's reference point sits: the top-left corner of its first glyph
// cell (one em high, the baseline 0.88 em below the top, as in a CJK em box),
// or the start of its baseline.
enum class TextAnchor { CellTopLeft, Baseline };

// The baseline's distance below the top of a glyph cell, in ems.
inline constexpr double kCellAscent = 0.88;

// Where a text's outlines ink along its advance, measured from its
// reference point in units: a glyph may ink before its origin (a capital
// "A" in some faces) or short of its advance.
struct InkSpan {
  double from = 0;
  double to = 0;
};

struct DocumentInfo {
  QString title;
  QString creator;
};

// The one drawing interface every page is drawn through: documents and pages,
// lines, polylines, polygons, rectangles, ellipses, text and images. Pages are
// sized in points; every other measure is in the units last set.
class PageDevice {
 public:
  virtual ~PageDevice() = default;

  // Starts a document; false when the output cannot be created.
  virtual bool BeginDocument(const DocumentInfo& info) = 0;
  // Ends the open page, if any, and finishes the document; false when the
  // output could not be written completely.
  virtual bool EndDocument() = 0;
  virtual bool IsDocumentOpen() const = 0;
  // Writes out what the open document still holds once its pages are
  // drawn (a PDF's font subsets and cross-reference table), ending the open
  // page, so that EndDocument, which must follow, only puts the output in
  // place or hands it on. No page can begin after it. A device that writes
  // its pages on a thread of its own has this done there, where the faces
  // the pages used were read. False when the output could not be written
  // completely; without an open document, false.
  virtual bool FinishOutput() { return IsDocumentOpen(); }
  // Opens a page; false without an open document or while a page is open.
  virtual bool BeginPage(const QSizeF& sizeInPoints) = 0;
  virtual bool EndPage() = 0;
  virtual bool IsPageOpen() const = 0;
  // Why the output could not be written, as the user is told, when the
  // cause lies in its folder (the disk full, the folder read-only); empty
  // when there is none or it is not known.
  virtual QString WriteTrouble() const { return {}; }
  // The file the document is written to, for what the user is told; empty
  // for a device that writes none of the user's.
  virtual QString OutputFile() const { return {}; }

  virtual void SetUnits(const DeviceUnits& units) = 0;
  virtual DeviceUnits Units() const = 0;

  virtual void DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) = 0;
  // An open figure through the points.
  virtual void DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) = 0;
  // A closed figure, filled and then outlined when asked.
  virtual void DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                           const std::optional<QColor>& fill) = 0;
  // A rectangle between two opposite corners; `corner` gives the width and
  // height of the ellipses that round its corners (0 for square corners).
  virtual void DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                        const std::optional<Pen>& outline, const std::optional<QColor>& fill) = 0;
  virtual void DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                           const std::optional<Pen>& outline,
                           const std::optional<QColor>& fill) = 0;
  virtual void DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font,
                        const QString& text, const QColor& colour) = 0;
  // The advance width and the cell height (one em) of a text, in units.
  virtual QSizeF TextExtent(const FontStyle& font, const QString& text) = 0;
  // Where a text inks along its advance; none where the device lays text
  // out by a rule and does not know the outlines.
  virtual std::optional<InkSpan> TextInk(const FontStyle&, const QString&) { return std::nullopt; }
  // The image stretched over the rectangle between two opposite corners.
  virtual void DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) = 0;
};

// A device whose drawing calls leave no mark: the base of the devices that
// only lay out (a trial run, a benchmark's printer that keeps nothing); they
// say themselves how documents, pages, units and text measures go.
class DrawsNothingDevice : public PageDevice {
 public:
  void DrawLine(const QPointF&, const QPointF&, const Pen&) override {}
  void DrawPolyline(const std::vector<QPointF>&, const Pen&) override {}
  void DrawPolygon(const std::vector<QPointF>&, const std::optional<Pen>&, const std::optional<QColor>&) override {}
  void DrawRect(const QPointF&, const QPointF&, const QSizeF&, const std::optional<Pen>&,
                const std::optional<QColor>&) override {}
  void DrawEllipse(const QPointF&, double, double, const std::optional<Pen>&, const std::optional<QColor>&) override {}
  void DrawText(const QPointF&, TextAnchor, const FontStyle&, const QString&, const QColor&) override {}
  void DrawImage(const QImage&, const QPointF&, const QPointF&) override {}
};
