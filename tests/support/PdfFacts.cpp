#include "PdfFacts.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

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

QStringList PdfWordsOffThePage(const QString& path) {
  const QString html = ToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
  QStringList off;
  double width = 0, height = 0;
  int pageNumber = 0;
  for (const QString& line : html.split(u'\n')) {
    if (const auto m = page.match(line); m.hasMatch()) {
      width = m.captured(1).toDouble();
      height = m.captured(2).toDouble();
      ++pageNumber;
    } else if (const auto w = word.match(line); w.hasMatch()) {
      const double left = w.captured(1).toDouble(), top = w.captured(2).toDouble();
      const double right = w.captured(3).toDouble(), bottom = w.captured(4).toDouble();
      if (left < -0.5 || top < -0.5 || right > width + 0.5 || bottom > height + 0.5)
        off << QStringLiteral("page %1: %2").arg(pageNumber).arg(w.captured(5));
    }
  }
  return off;
}
