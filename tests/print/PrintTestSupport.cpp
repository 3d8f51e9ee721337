#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <QProcess>

RecordedSurface::RecordedSurface(int outputMode) {
  surface.outputMode = outputMode;
  surface.SetOutputFactory([this](CPrintRX::OutputKind, const PrinterChoice&) {
    auto device = std::make_unique<RecordingDevice>(log);
    device->FailDocuments(failBegin);
    device->FailEndDocument(failEnd);
    return device;
  });
}

std::vector<RecordedCall> RecordedSurface::Calls(const QString& op) const {
  std::vector<RecordedCall> out;
  for (const RecordedCall& call : *log)
    if (call.op == op) out.push_back(call);
  return out;
}

QString RecordedSurface::Dump() const {
  QStringList lines;
  for (const RecordedCall& call : *log) lines << call.Describe();
  return lines.join(u'\n');
}

RecordedCall RecordedSurface::Only(const QString& op) const {
  const auto calls = Calls(op);
  EXPECT_EQ(calls.size(), 1u) << Dump().toStdString();
  return calls.empty() ? RecordedCall() : calls.front();
}

FakeSpooler::FakeSpooler(std::optional<PrinterChoice> offered) {
  PrintSpooler spooler;
  spooler.choose = [offered] { return offered; };
  spooler.paperOf = [offered](const QString& name) -> std::optional<QSizeF> {
    if (offered && offered->name == name) return offered->paper;
    return std::nullopt;
  };
  spooler.submit = [this](const PrintJob& job) {
    jobs.push_back(job);
    jobInfo.push_back(RunTool(QStringLiteral("pdfinfo"), {job.pdfPath}));
    return !refuse;
  };
  previous_ = SetPrintSpooler(std::move(spooler));
}

FakeSpooler::~FakeSpooler() { SetPrintSpooler(std::move(previous_)); }

QString RunTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}
