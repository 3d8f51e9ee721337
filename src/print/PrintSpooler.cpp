#include "print/PrintSpooler.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cups/cups.h>

#include "platform/OnDemandLibrary.h"
#include "platform/ReplacingFile.h"
#include "platform/WriteFailure.h"

namespace {

// The CUPS library is loaded when a printer is first asked about, not at
// start: with the libraries it needs it is a fifth of those every start of
// the program would load, for the few runs that print to a printer.
struct CupsLibrary {
  decltype(&cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&cupsGetOption) getOption = nullptr;
  decltype(&cupsFreeDests) freeDests = nullptr;
  decltype(&cupsAddOption) addOption = nullptr;
  decltype(&cupsFreeOptions) freeOptions = nullptr;
  decltype(&cupsPrintFile2) printFile2 = nullptr;
  decltype(&pwgMediaForPWG) mediaForPwg = nullptr;
  decltype(&pwgMediaForLegacy) mediaForLegacy = nullptr;
  decltype(&pwgMediaForSize) mediaForSize = nullptr;
  bool loaded = false;
};

// Null when the library cannot be loaded: then no printer is known and no
// job is sent.
const CupsLibrary* Cups() {
  static const CupsLibrary cups = [] {
    static const OnDemandLibrary library("libcups.so.2");
    CupsLibrary bound;
    bound.loaded = library.Bind("cupsGetNamedDest", bound.getNamedDest) &&
                   library.Bind("cupsGetOption", bound.getOption) &&
                   library.Bind("cupsFreeDests", bound.freeDests) &&
                   library.Bind("cupsAddOption", bound.addOption) &&
                   library.Bind("cupsFreeOptions", bound.freeOptions) &&
                   library.Bind("cupsPrintFile2", bound.printFile2) &&
                   library.Bind("pwgMediaForPWG", bound.mediaForPwg) &&
                   library.Bind("pwgMediaForLegacy", bound.mediaForLegacy) &&
                   library.Bind("pwgMediaForSize", bound.mediaForSize);
    return bound;
  }();
  return cups.loaded ? &cups : nullptr;
}

PrintSpooler DefaultSpooler() {
  PrintSpooler spooler;
  spooler.choose = [](const QSizeF&) { return std::optional<PrinterChoice>(); };
  spooler.paperOf = CupsPrinterPaper;
  spooler.submit = SubmitPrintJob;
  return spooler;
}

PrintSpooler& Current() {
  static PrintSpooler spooler = DefaultSpooler();
  return spooler;
}

}  // namespace

const PrintSpooler& CurrentPrintSpooler() { return Current(); }

PrintSpooler SetPrintSpooler(PrintSpooler spooler) {
  PrintSpooler previous = Current();
  if (spooler.choose) Current().choose = std::move(spooler.choose);
  if (spooler.paperOf) Current().paperOf = std::move(spooler.paperOf);
  if (spooler.submit) Current().submit = std::move(spooler.submit);
  return previous;
}

std::optional<QSizeF> CupsPrinterPaper(const QString& printer) {
  const CupsLibrary* cups = Cups();
  if (printer.isEmpty() || !cups) return std::nullopt;
  const QByteArray name = printer.toUtf8();
  cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
  if (!dest) return std::nullopt;
  QSizeF paper(595, 842);
  const char* media = cups->getOption("media", dest->num_options, dest->options);
  if (media) {
    pwg_media_t* pwg = cups->mediaForPwg(media);
    if (!pwg) pwg = cups->mediaForLegacy(media);
    if (pwg) paper = QSizeF(pwg->width * 72.0 / 2540.0, pwg->length * 72.0 / 2540.0);
  }
  cups->freeDests(1, dest);
  return paper;
}

QString MediaOfPaper(const QSizeF& paper) {
  // PWG sizes are in hundredths of a millimetre, portrait.
  const double shorter = std::min(paper.width(), paper.height());
  const double longer = std::max(paper.width(), paper.height());
  const CupsLibrary* cups = Cups();
  if (shorter <= 0 || !cups) return {};
  pwg_media_t* pwg = cups->mediaForSize(int(std::lround(shorter * 2540.0 / 72.0)), int(std::lround(longer * 2540.0 / 72.0)));
  return pwg && pwg->pwg ? QString::fromLatin1(pwg->pwg) : QString();
}

bool IsLandscapePaper(const QSizeF& paper) { return paper.width() > paper.height(); }

bool PaperHoldsPage(const QSizeF& paper, const QSizeF& page) {
  constexpr double kSlack = 1;
  return page.width() <= paper.width() + kSlack && page.height() <= paper.height() + kSlack;
}

bool CupsSubmitJob(const PrintJob& job) {
  const CupsLibrary* cups = Cups();
  if (!cups) return false;
  const QByteArray printer = job.printer.toUtf8();
  const QByteArray path = job.pdfPath.toUtf8();
  const QByteArray title = job.title.toUtf8();
  const QByteArray copies = QByteArray::number(job.copies > 0 ? job.copies : 1);
  cups_option_t* options = nullptr;
  int count = cups->addOption("copies", copies.constData(), 0, &options);
  count = cups->addOption("document-format", "application/pdf", count, &options);
  // The paper chosen in the print dialog, as it lies; without them the queue
  // would fit the pages onto its default paper.
  const QByteArray media = MediaOfPaper(job.paper).toLatin1();
  if (!media.isEmpty()) {
    count = cups->addOption("media", media.constData(), count, &options);
    count = cups->addOption("orientation-requested", IsLandscapePaper(job.paper) ? "4" : "3", count, &options);
  }
  const int id = cups->printFile2(CUPS_HTTP_DEFAULT, printer.constData(), path.constData(),
                                title.constData(), count, options);
  cups->freeOptions(count, options);
  return id > 0;
}

bool WriteJobToFile(const QString& pdfPath, const QString& target, QString* trouble) {
  if (target.isEmpty() || !QFileInfo(pdfPath).isFile()) return false;
  const QFileInfo existing(target);
  // A link in the target's place is replaced, never written through; a
  // file there keeps its permissions, and one its owner made read-only is
  // left alone.
  const bool plainFile = existing.exists() && !existing.isSymLink();
  if (existing.isDir() || IsDatabaseName(target)) {
    if (trouble) *trouble = WriteFailureText(existing.isDir() ? EISDIR : kWriteOntoDatabase, target);
    return false;
  }
  if (plainFile && !existing.isWritable()) return false;
  // A job's PDF on the target's file system is moved into place (replacing
  // the target at once, as a finished save does).
  if (plainFile) QFile::setPermissions(pdfPath, existing.permissions());
  if (std::rename(QFile::encodeName(pdfPath).constData(), QFile::encodeName(target).constData()) == 0) return true;
  // Elsewhere it is copied in blocks beside the target and then put in place.
  QFile source(pdfPath);
  if (!source.open(QIODevice::ReadOnly)) return false;
  ReplacingFile out(target);
  const auto failed = [&out, trouble] {
    // Why, where the cause lies in the target's folder (the disk full).
    if (trouble) *trouble = out.Trouble();
    return false;
  };
  if (!out.Open()) return failed();
  QByteArray block(1 << 20, Qt::Uninitialized);
  for (;;) {
    const qint64 read = source.read(block.data(), block.size());
    if (read < 0) return false;
    if (read > 0 && !out.Write(QByteArray::fromRawData(block.constData(), read))) return failed();
    if (read == 0) break;
  }
  if (!out.Commit()) return failed();
  if (plainFile) QFile::setPermissions(target, existing.permissions());
  return true;
}

bool SubmitPrintJob(const PrintJob& job) {
  return job.outputFile.isEmpty() ? CupsSubmitJob(job) : WriteJobToFile(job.pdfPath, job.outputFile, job.writeTrouble);
}
