/*
 * Learns about a PDF by running poppler's pdfinfo and pdftotext as child processes and picking
 * their printed output apart with regular expressions. Every call runs its tool afresh, and
 * nothing is kept between calls. A tool that fails yields an empty string, from which the page
 * count, size and texts come out as zero or empty. The check for words off the page works on an
 * enlarged temporary copy and takes the enlargement off the coordinates again.
 */
#include "PdfFacts.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A tool that cannot be started, runs longer than a minute, crashes or exits with an error gives
// the same empty string, so callers cannot tell these cases apart.
QString ToolOutput(const QString& tool, const QStringList& args) {
  QProcess process;
  process.start(tool, args);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

int PdfPageCount(const QString& path) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ToolOutput(QStringLiteral("pdfinfo"), {path}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QSizeF PdfPageSize(const QString& path) {
  // Without a page range pdfinfo prints one "Page size:" line, for the first page; "595.28 x
  // 841.89 pts" gives a size of 595.28 by 841.89.
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                                        .match(ToolOutput(QStringLiteral("pdfinfo"), {path}));
  return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString PdfText(const QString& path) {
  QString all = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")});
  // Vertical columns come out a character a line: the blanks go.
  all.remove(QRegularExpression(QStringLiteral("\\s")));
  return all;
}

QStringList PdfPageTexts(const QString& path) {
  QStringList pages = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")})
                          .split(u'\f');
  // The text ends with a page break: the empty piece after it is no page.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  // The blanks go only after the split, because \s also matches the form feed that parts the
  // pages.
  static const QRegularExpression blanks(QStringLiteral("\\s"));
  for (QString& page : pages) page.remove(blanks);
  return pages;
}

QStringList PdfWordsOffThePage(const QString& path) {
  // pdftotext drops a glyph that lies wholly off its page: the words are
  // read from a copy whose pages are grown by a margin on every side, and
  // measured against the paper within.
  constexpr double kMargin = 1000;
  QFile original(path);
  if (!original.open(QIODevice::ReadOnly)) return {QStringLiteral("cannot read ") + path};
  QByteArray pdf = original.readAll();
  static const QRegularExpression box(
      QStringLiteral("/(MediaBox|CropBox)\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
  // Latin-1 maps each byte to one character and back, so the binary streams come through the text
  // replacement unchanged.
  QString text = QString::fromLatin1(pdf);
  QString grown;
  qsizetype last = 0;
  for (auto it = box.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    grown += text.mid(last, m.capturedStart() - last);
    // With the margin of 1000 a box of 0 0 595 842 becomes -1000 -1000 1595 1842.
    grown += QStringLiteral("/%1 [ %2 %3 %4 %5 ]")
                 .arg(m.captured(1))
                 .arg(m.captured(2).toDouble() - kMargin)
                 .arg(m.captured(3).toDouble() - kMargin)
                 .arg(m.captured(4).toDouble() + kMargin)
                 .arg(m.captured(5).toDouble() + kMargin);
    last = m.capturedEnd();
  }
  grown += text.mid(last);
  QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("grown.pdf"));
  QFile out(copy);
  if (!out.open(QIODevice::WriteOnly) || out.write(grown.toLatin1()) < 0) return {QStringLiteral("cannot copy ") + path};
  // Closing flushes the copy to disk before pdftotext opens it.
  out.close();

  const QString html = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), copy, QStringLiteral("-")});
  static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
  QStringList off;
  double width = 0, height = 0;  // the paper's
  int pageNumber = 0;
  for (const QString& line : html.split(u'\n')) {
    // A page's element comes before its words, so width and height hold the paper of the words
    // that follow: 2595 less twice 1000 is 595.
    if (const auto m = page.match(line); m.hasMatch()) {
      width = m.captured(1).toDouble() - 2 * kMargin;
      height = m.captured(2).toDouble() - 2 * kMargin;
      ++pageNumber;
    } else if (const auto w = word.match(line); w.hasMatch()) {
      const double left = w.captured(1).toDouble() - kMargin, top = w.captured(2).toDouble() - kMargin;
      const double right = w.captured(3).toDouble() - kMargin, bottom = w.captured(4).toDouble() - kMargin;
      // Half a point of overhang is let through: on paper 595 wide a word ending at 595.4 passes
      // and one ending at 596 is reported.
      if (left < -0.5 || top < -0.5 || right > width + 0.5 || bottom > height + 0.5)
        off << QStringLiteral("page %1: %2").arg(pageNumber).arg(w.captured(5));
    }
  }
  return off;
}
