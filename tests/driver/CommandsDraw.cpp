/*
 * Runs one registered drawing routine on a print surface and prints the calls it made as text.
 * DrawRoutineRegistrar objects fill a table of routines by name, and Draw looks the routine up
 * there and checks the typed arguments against its signature. It then puts its own message
 * responder and print spooler in place, opens a page on a recording device and hands the routine a
 * DrawCall, which converts the arguments when asked. The recorded calls, the routine's results and
 * any message boxes are printed in that order, after which nothing of the replaced responder and
 * spooler remains in force.
 */
#include <QFileInfo>
#include <map>

#include "DrawRoutine.h"
#include "print/MirrorDevice.h"
#include "platform/MessageService.h"
#include "LayoutDumpPdf.h"
#include "print/PdfDevice.h"
#include "print/RecordingDevice.h"

namespace {

// The signature has one letter per argument: i for a whole number, d for a real number, and any
// other letter for text.
struct Routine {
  QString signature;
  DrawFunction fn;
};

// The table is built on first use, so a registrar that runs during static initialisation finds it
// ready whatever the order of the source files. The map keeps the names sorted, which gives --list
// its order.
std::map<QString, Routine>& Routines() {
  static std::map<QString, Routine> routines;
  return routines;
}

const PrinterChoice kDriverPrinter{QStringLiteral("clanbook-driver"), 1, QSizeF(595, 842)};

// The count must match exactly and each number must parse whole. With the signature "id", the
// arguments 3 2.5 fit, while 2.5 3 do not, because 2.5 is no integer.
bool ArgumentsFit(const QString& signature, const QStringList& args) {
  if (args.size() != signature.size()) return false;
  for (int i = 0; i < args.size(); ++i) {
    bool ok = true;
    if (signature[i] == u'i') args[i].toInt(&ok);
    if (signature[i] == u'd') args[i].toDouble(&ok);
    if (!ok) return false;
  }
  return true;
}

QString SignatureText(const QString& signature) {
  QStringList words;
  for (const QChar c : signature)
    words << (c == u'i' ? QStringLiteral("INT") : c == u'd' ? QStringLiteral("NUMBER")
                                                            : QStringLiteral("TEXT"));
  return words.join(u' ');
}

// A recorded call on one line: control characters drawn as glyphs show as escapes.
QString OneLine(QString text) {
  text.replace(u'\r', QStringLiteral("\\r"));
  text.replace(u'\n', QStringLiteral("\\n"));
  text.replace(u'\t', QStringLiteral("\\t"));
  return text;
}

// Applies one --set FIELD=VALUE to the surface: the settings the print
// dialogs give the surface before they draw. False for an unknown field.
bool SetField(CPrintRX& surface, const QString& assignment) {
  const qsizetype eq = assignment.indexOf(u'=');
  if (eq <= 0) return false;
  const QString field = assignment.left(eq), value = assignment.mid(eq + 1);
  if (field == u"mainFontName") surface.SetMainFontName(value);
  else if (field == u"nameFontSize") surface.SetNameFontSize(value.toInt());
  else if (field == u"memberSpacing") surface.SetMemberSpacing(value.toInt());
  else if (field == u"bodySpacing") surface.SetBodySpacing(value.toDouble());
  else if (field == u"nameSpacing") surface.SetNameSpacing(value.toDouble());
  else if (field == u"wordPos") surface.SetWordPos(value.toInt());
  else if (field == u"printWord2") surface.SetPrintWord2(value);
  else return false;
  return true;
}

// Draw ROUTINE ARG... on one A4 page of the chosen face, recording every call.
int Draw(DriverContext& context) {
  QStringList args = context.args;
  bool pdf = false;
  QString out;
  QStringList settings;
  PrinterChoice printer = kDriverPrinter;
  // Options are read only up to the first argument without two dashes, which is the routine's
  // name. What follows belongs to the routine, even if it begins with dashes.
  while (!args.isEmpty() && args.first().startsWith(QStringLiteral("--"))) {
    const QString option = args.takeFirst();
    if (option == QStringLiteral("--list")) {
      for (const auto& [name, routine] : Routines()) PrintLine(name);
      return kDriverOk;
    }
    if (option == QStringLiteral("--pdf")) {
      pdf = true;
    } else if (option == QStringLiteral("--a3")) {
      // An A3 sheet across, 1190 x 842 points, on paper and in a PDF.
      printer.paper = QSizeF(1190, 842);
    } else if (option == QStringLiteral("--set") && !args.isEmpty()) {
      // Kept until the surface exists, then applied in the order typed, so the last value for a
      // field wins.
      settings << args.takeFirst();
    } else if (option == QStringLiteral("--out") && !args.isEmpty()) {
      out = QFileInfo(args.takeFirst()).absoluteFilePath();
    } else {
      return UsageError(context);
    }
  }
  if (args.isEmpty()) return UsageError(context);
  const QString name = args.takeFirst();
  const auto it = Routines().find(name);
  if (it == Routines().end()) {
    std::fprintf(stderr, "unknown routine: %s (draw --list names them)\n", name.toUtf8().constData());
    return kDriverUsage;
  }
  if (!ArgumentsFit(it->second.signature, args)) {
    std::fprintf(stderr,
                 "usage: clanbook-driver draw [--pdf] [--a3] [--out FILE.pdf] [--set FIELD=VALUE]... "
                 "%s %s\n",
                 name.toUtf8().constData(), SignatureText(it->second.signature).toUtf8().constData());
    return kDriverUsage;
  }

  CPrintRX surface;
  // Set before the --set values so that mainFontName can still replace it.
  surface.SetMainFontName(QStringLiteral("宋体"));
  for (const QString& setting : settings) {
    if (!SetField(surface, setting)) {
      std::fprintf(stderr, "unknown setting: %s\n", setting.toUtf8().constData());
      return kDriverUsage;
    }
  }

  auto log = std::make_shared<CallLog>();
  QStringList boxes;
  // Boxes are collected here and printed after the drawing calls. The responder holds a reference
  // to the local list, so the previous one has to be back in place before this function returns.
  const MessageResponder previous = SetMessageResponder([&boxes](const MessageRequest& r) {
    QString text = r.text;
    // The pair goes first; replacing the single newline first would leave a stray carriage return
    // in the line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    boxes << QStringLiteral("box: ") + r.caption + u'|' + text;
    return DefaultAnswer(r);
  });
  // The spooler answers with the fixed printer and paper instead of asking, and reports each job
  // as submitted without sending it anywhere.
  PrintSpooler spooler;
  spooler.choose = [printer](const QSizeF&) { return std::optional<PrinterChoice>(printer); };
  spooler.paperOf = [printer](const QString&) { return std::optional<QSizeF>(printer.paper); };
  spooler.submit = [](const PrintJob&) { return true; };
  PrintSpooler previousSpooler = SetPrintSpooler(std::move(spooler));

  surface.outputMode = pdf ? 1 : 0;
  if (printer.paper.width() > printer.paper.height()) surface.paperIndex = 1;
  // Each device gets a share of the same log, so its calls can be read here. With --out the
  // recording device is paired with one that writes the PDF file.
  surface.SetOutputFactory([log, out](CPrintRX::OutputKind, const PrinterChoice&) {
    auto recording = std::make_unique<RecordingDevice>(log);
    if (out.isEmpty()) return std::unique_ptr<PageDevice>(std::move(recording));
    return std::unique_ptr<PageDevice>(
        std::make_unique<MirrorDevice>(std::move(recording), std::make_unique<LayoutDumpPdf>(out)));
  });
  int rc = kDriverOk;
  // The chain stops at the first step that fails. The PDF way has no StartDoc step.
  const bool opened = pdf ? surface.OpenPrinter() == 0 && surface.StartPage() == 0
                          : surface.OpenPrinter(printer.name) == 0 &&
                                surface.StartDoc() == 0 && surface.StartPage() == 0;
  if (!opened) {
    rc = kDriverFailed;
  } else {
    // Calls logged while the page was opened are left out: if opening logged 3, printing starts at
    // index 3. The closing calls are left out too, since the page is closed after this loop.
    const size_t firstCall = log->size();
    DrawCall call(surface, args);
    it->second.fn(call);
    for (size_t i = firstCall; i < log->size(); ++i) PrintLine(OneLine((*log)[i].Describe()));
    for (const auto& [key, value] : call.results) PrintLine(key + u'=' + value);
    const bool closed = pdf ? surface.EndPdfDocument() == 0
                            : surface.EndPage() >= 0 && surface.EndDoc() == 0;
    if (!closed) rc = kDriverFailed;
  }
  // Reached whether or not the page opened; a return added above, after the replacements, would
  // leave them in force.
  SetPrintSpooler(std::move(previousSpooler));
  SetMessageResponder(previous);
  for (const QString& box : boxes) PrintLine(box);
  return rc;
}

DRIVER_COMMAND("draw",
               "draw [--pdf] [--a3] [--out FILE.pdf] [--set FIELD=VALUE]... ROUTINE ARG... | draw --list",
               Draw);

}  // namespace

DrawRoutineRegistrar::DrawRoutineRegistrar(const char* name, const char* signature,
                                           DrawFunction fn) {
  // Registering a name again replaces the earlier routine.
  Routines()[QString::fromUtf8(name)] = Routine{QString::fromUtf8(signature), std::move(fn)};
}

// An index past the last argument reads as an empty string and so gives 0.
int DrawCall::Int(int i) const { return args_.value(i).toInt(); }

double DrawCall::Real(int i) const { return args_.value(i).toDouble(); }

// Turns typed escapes into the characters they stand for, so control characters can be given on a
// command line. A doubled backslash gives one, an unknown escape keeps its backslash, and a
// backslash at the very end stays as it is.
QString DrawCall::Text(int i) const {
  const QString raw = args_.value(i);
  QString text;
  text.reserve(raw.size());
  for (int k = 0; k < raw.size(); ++k) {
    if (raw[k] != u'\\' || k + 1 == raw.size()) {
      text += raw[k];
      continue;
    }
    const QChar next = raw[++k];
    if (next == u'n') text += u'\n';
    else if (next == u'r') text += u'\r';
    else if (next == u't') text += u'\t';
    else if (next == u'\\') text += u'\\';
    else text += QStringLiteral("\\") + next;
  }
  return text;
}
