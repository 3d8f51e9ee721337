#pragma once
#include <QStringList>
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

 private:
  PrintSpooler previous_;
};

// A list of points written inline.
inline std::vector<QPointF> Pts(std::initializer_list<QPointF> points) { return points; }

// Runs a poppler tool on a file and returns its standard output.
QString RunTool(const QString& tool, const QStringList& args);
