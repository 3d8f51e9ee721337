/*
 * Catches print output at the two places where a print surface hands it on, the output factory and
 * the spooler, and reads real PDF files back through the poppler tools. RecordedSurface gives its
 * surface devices that write to a log, which the query helpers filter and describe. FakeSpooler
 * replaces the installed spooler for its own lifetime, so it has to exist before a surface opens a
 * printer.
 */
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "print/PdfDevice.h"

RecordedSurface::RecordedSurface(int outputMode) {
  surface.outputMode = outputMode;
  // The factory captures this, so the object must stay where it was built. It reads failBegin and
  // failEnd when it makes a device, so a test sets them before that and later changes do not reach
  // an existing device.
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
  // A gtest ASSERT cannot be used in a function that returns a value, so the test goes on after a
  // failure, with the first of several calls or with an empty one.
  EXPECT_EQ(calls.size(), 1u) << Dump().toStdString();
  return calls.empty() ? RecordedCall() : calls.front();
}

FakeSpooler::FakeSpooler(std::optional<PrinterChoice> offered) {
  PrintSpooler spooler;
  spooler.choose = [this, offered](const QSizeF& page) {
    pagesAsked.push_back(page);
    return offered;
  };
  // Only the offered printer is known by name; another name, or a fake that offers nothing, gives
  // nullopt.
  spooler.paperOf = [offered](const QString& name) -> std::optional<QSizeF> {
    if (offered && offered->name == name) return offered->paper;
    return std::nullopt;
  };
  spooler.submit = [this](const PrintJob& job) {
    jobs.push_back(job);
    // pdfinfo runs inside the submit call, so the text describes the file as it is at that moment.
    // A job is recorded even when it is then refused, and jobs and jobInfo share their indexes.
    jobInfo.push_back(RunTool(QStringLiteral("pdfinfo"), {job.pdfPath}));
    return !refuse;
  };
  // The lambdas capture this, so the destructor has to put the previous spooler back. Nested fakes
  // must therefore end in reverse order of creation.
  previous_ = SetPrintSpooler(std::move(spooler));
}

FakeSpooler::~FakeSpooler() { SetPrintSpooler(std::move(previous_)); }

QString RunTool(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  // Waits up to ten minutes. A tool that does not start leaves the result empty, which callers see
  // as missing text.
  process.waitForFinished(600000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool WritePdfPage(const QString& path, const std::function<void(CPrintRX&)>& draw) {
  CPrintRX surface;
  surface.outputMode = 1;
  surface.SetOutputFactory([path](CPrintRX::OutputKind, const PrinterChoice&) {
    return std::make_unique<PdfDevice>(path);
  });
  surface.SetMainFontName(QStringLiteral("宋体"));
  // When the printer or the page does not open, draw is never called.
  if (surface.OpenPrinter() != 0 || surface.StartPage() != 0) return false;
  draw(surface);
  surface.EndPage();
  return surface.EndPdfDocument() == 0;
}

std::vector<SvgStroke> StrokesOf(const QString& pdf) {
  const QString svg = pdf + QStringLiteral(".svg");
  QProcess process;
  process.start(QStringLiteral("pdftocairo"),
                {QStringLiteral("-svg"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), pdf, svg});
  process.waitForFinished(600000);
  QFile file(svg);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  // Expects style before d, and captures the style and the path data. The whitespace before d
  // keeps an attribute that merely ends in d, such as id, from matching.
  static const QRegularExpression pathElement(
      QStringLiteral("<path style=\"([^\"]*)\"[^>]*\\sd=\"([^\"]*)\""));
  static const QRegularExpression width(QStringLiteral("stroke-width:([0-9.]+)"));
  static const QRegularExpression colour(QStringLiteral("stroke:(rgb\\([^)]*\\))"));
  std::vector<SvgStroke> strokes;
  for (const QRegularExpressionMatch& m : pathElement.globalMatch(text)) {
    const QString style = m.captured(1);
    const QRegularExpressionMatch w = width.match(style);
    // Paths that are only filled carry no stroke width or say stroke:none, and are left out.
    if (!w.hasMatch() || style.contains(QStringLiteral("stroke:none"))) continue;
    strokes.push_back(SvgStroke{w.captured(1).toDouble(), colour.match(style).captured(1),
                                m.captured(2)});
  }
  return strokes;
}

QString Placements(const std::vector<RecordedCall>& calls) {
  QString out;
  for (const RecordedCall& c : calls)
    out += QStringLiteral("%1@(%2,%3) ").arg(c.text).arg(c.points[0].x()).arg(c.points[0].y());
  return out;
}

void ExpectPlaced(const std::vector<RecordedCall>& calls, const std::vector<Placed>& placed,
                  const char* what) {
  SCOPED_TRACE(what);
  // The sizes must agree before the loop indexes calls by the positions in placed. A failed ASSERT
  // returns from this helper only, and the calling test continues.
  ASSERT_EQ(calls.size(), placed.size()) << Placements(calls).toStdString();
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_EQ(calls[i].text, placed[i].text) << i;
    EXPECT_EQ(calls[i].points[0], placed[i].at) << i << ": " << Placements(calls).toStdString();
  }
}
