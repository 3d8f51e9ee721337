#pragma once
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "print/PrintRX.h"
#include "print/PrintSpooler.h"
#include "print/RecordingDevice.h"

// A print surface whose documents go to recording devices sharing one log.
struct RecordedSurface {
  explicit RecordedSurface(int outputMode);
  // The calls of one kind ("line", "text", ...), in order.
  std::vector<RecordedCall> Calls(const QString& op) const;
  // Every call described, one per line, for failure output.
  QString Dump() const;
  // The one call of a kind; a test failure (and an empty call) when there is
  // not exactly one.
  RecordedCall Only(const QString& op) const;
  void Clear() { log->clear(); }
  // Makes the next documents fail to begin or to end.
  bool failBegin = false;
  bool failEnd = false;

  std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
  CPrintRX surface;
};

// A spooler offering one printer; it keeps the jobs it is handed (and what
// pdfinfo said of each job's file) instead of printing them.
class FakeSpooler {
 public:
  explicit FakeSpooler(std::optional<PrinterChoice> offered);
  ~FakeSpooler();
  bool refuse = false;
  std::vector<PrintJob> jobs;
  std::vector<QString> jobInfo;  // pdfinfo output of each job's file at submission
  std::vector<QSizeF> pagesAsked;  // the page the print surface asked a printer for, each time

 private:
  PrintSpooler previous_;
};

// A list of points written inline.
inline std::vector<QPointF> Pts(std::initializer_list<QPointF> points) { return points; }

// Runs a poppler tool on a file and returns its standard output.
QString RunTool(const QString& tool, const QStringList& args);

// Draws one A4 page in PDF mode with `draw` and writes it to `path`; false
// when the file could not be written.
bool WritePdfPage(const QString& path, const std::function<void(CPrintRX&)>& draw);

// One stroked path of a PDF page as pdftocairo -svg writes it: y grows
// downwards from the page top, in points.
struct SvgStroke {
  double width = 0;
  QString colour;  // as the SVG gives it, e.g. "rgb(100%,0%,0%)"
  QString path;    // the path data ("M 70 510 L 300 510 ")
};

// The stroked paths of a PDF's first page, read through pdftocairo -svg,
// where the widths written into the file show.
std::vector<SvgStroke> StrokesOf(const QString& pdf);

// A glyph where a test expects it: its text and its anchor point.
struct Placed {
  QString text;
  QPointF at;
};
// The text calls' glyphs and anchors on one line, for failure output.
QString Placements(const std::vector<RecordedCall>& calls);
// Checks that `calls` drew exactly the `placed` glyphs, in order, at their points.
void ExpectPlaced(const std::vector<RecordedCall>& calls, const std::vector<Placed>& placed,
                  const char* what);
