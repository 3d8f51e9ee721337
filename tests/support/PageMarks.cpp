// The check of the marks that name a page.
#include "PageMarks.h"

#include <QRegularExpression>
#include <algorithm>

#include "PageContent.h"

// Lines come back in the order reported. The pattern needs four fields, the middle two not empty,
// so "ref=12|王甲|承|30" gives sheet 12, name 王甲, word 承 and page 30, and a line of another shape is
// passed over.
QList<ReportedMark> ReportedMarks(const QString& runOutput) {
  static const QRegularExpression ref(QStringLiteral("(?m)^ref=(\\d+)\\|([^|\\n]+)\\|([^|\\n]+)\\|(\\d+)$"));
  QList<ReportedMark> marks;
  for (auto it = ref.globalMatch(runOutput); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    marks.append({m.captured(1).toInt(), m.captured(2), m.captured(3), m.captured(4).toInt()});
  }
  return marks;
}

QList<QPair<int, QList<int>>> ReportedSheetNumbers(const QString& runOutput) {
  static const QRegularExpression number(QStringLiteral("(?m)^number=(\\d+)((?:\\|[^|\\n]*)+)$"));
  // The map puts the sheets in ascending order whatever order the run printed them in; a second
  // line for the same sheet replaces the first.
  QMap<int, QList<int>> bySheet;
  for (auto it = number.globalMatch(runOutput); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QList<int> numbers;
    // Only neighbouring repeats fold into one: numbers read as 12, 12, 13 give 12, 13, while 12,
    // 13, 12 stays as three.
    for (const QString& text : m.captured(2).split(u'|', Qt::SkipEmptyParts))
      // The leaf number a PDF sheet shows on both sides of its fold is one.
      if (const int n = PrintedNumber(text); n >= 0 && (numbers.isEmpty() || numbers.last() != n)) numbers << n;
    bySheet.insert(m.captured(1).toInt(), numbers);
  }
  QList<QPair<int, QList<int>>> out;
  for (auto it = bySheet.begin(); it != bySheet.end(); ++it) out.append({it.key(), it.value()});
  return out;
}

namespace {

// The Han characters of a text: how a name is read whatever stands between.
QString HanOf(const QString& text) {
  // Walks whole code points, since a rare Han character outside the basic plane takes two QChars
  // and neither half has the Han script.
  QString out;
  for (const char32_t c : text.toUcs4())
    if (QChar::script(c) == QChar::Script_Han) out += QString::fromUcs4(&c, 1);
  return out;
}

}  // namespace

QStringList MarkFaults(const QStringList& pageTexts, const QList<ReportedMark>& marks,
                       const QMap<int, int>& sheetOfNumber, int pagesPerSheet) {
  QStringList letters;
  for (const QString& text : pageTexts) letters << HanOf(text);
  QStringList faults;
  for (const ReportedMark& m : marks) {
    const QString name = HanOf(m.name);
    const qsizetype sheet =
        sheetOfNumber.contains(m.page) ? sheetOfNumber.value(m.page) : (m.page - 1) / std::max(1, pagesPerSheet);
    // A name with no Han character cannot be looked for and is skipped. A sheet outside the texts
    // counts as a fault. With no entry for page 5 and two pages a sheet, (5 - 1) / 2 gives index
    // 2, the third sheet.
    if (name.isEmpty() || (sheet >= 0 && sheet < letters.size() && letters.at(sheet).contains(name))) continue;
    QStringList holding;
    for (qsizetype p = 0; p < letters.size(); ++p)
      if (letters.at(p).contains(name)) holding << QString::number(p + 1);
    faults << QStringLiteral("page %1: %2 mark names a page without him: %3|%4 (sheet %5; he stands on %6)")
                  .arg(m.sheet)
                  .arg(m.word, m.name)
                  .arg(m.page)
                  .arg(sheet + 1)
                  .arg(holding.isEmpty() ? QStringLiteral("none") : QStringLiteral("sheets ") + holding.join(u','));
  }
  return faults;
}
