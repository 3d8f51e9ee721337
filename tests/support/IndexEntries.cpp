// The check of the page index against the book's page record.
#include "IndexEntries.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>

#include "PageContent.h"

// Reads the index entries out of a run's text output, then compares them with the book's record of
// names and pages. ReportedIndexEntries ties each entry to a member and a page number, and
// IndexEntryFaults takes that list and checks it both ways: entries against the record, then
// recorded names against the entries.
QList<IndexEntry> ReportedIndexEntries(const QString& runOutput, const QStringList& members) {
  static const QRegularExpression entry(QStringLiteral("(?m)^entry=(\\d+)\\|([^|\\n]*)\\|[-\\d.]+\\|[-\\d.]+$"));
  QStringList names = members;
  // Longest first, so that find_if below stops at the fullest name: with members 陈文 and 陈文华, the
  // text "陈文华12" is read as 陈文华.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  QList<IndexEntry> entries;
  for (auto it = entry.globalMatch(runOutput); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    IndexEntry e;
    e.sheet = m.captured(1).toInt();
    e.text = m.captured(2);
    const auto named = std::find_if(names.begin(), names.end(),
                                    [&](const QString& n) { return !n.isEmpty() && e.text.startsWith(n); });
    if (named != names.end()) {
      e.name = *named;
      e.page = PrintedNumber(e.text.mid(named->size()));
    }
    entries.append(e);
  }
  return entries;
}

QStringList IndexEntryFaults(const QList<IndexEntry>& entries, const QList<QPair<QString, int>>& records) {
  QMap<QString, QList<int>> pagesOf;
  // A name recorded several times gathers all its pages, and an entry giving any one of them
  // passes.
  for (const auto& [name, page] : records) pagesOf[name] << page;
  QStringList faults;
  QStringList indexed;
  for (const IndexEntry& e : entries) {
    if (e.name.isEmpty()) {
      faults << QStringLiteral("page %1: index entry names nobody: %2").arg(e.sheet).arg(e.text);
      continue;
    }
    // Noted before the page is checked, so a wrong page is not reported a second time as a name
    // left out.
    indexed << e.name;
    // A name the record lacks gives an empty list here and is reported with "none".
    const QList<int> pages = pagesOf.value(e.name);
    if (pages.contains(e.page)) continue;
    QStringList recorded;
    for (const int p : pages) recorded << QString::number(p);
    faults << QStringLiteral("page %1: index entry names a page the book does not hold him on: %2|%3 (the book's "
                             "record: %4)")
                  .arg(e.sheet)
                  .arg(e.name)
                  .arg(e.page)
                  .arg(recorded.isEmpty() ? QStringLiteral("none") : recorded.join(u','));
  }
  for (auto it = pagesOf.begin(); it != pagesOf.end(); ++it)
    if (!indexed.contains(it.key())) faults << QStringLiteral("index leaves out: ") + it.key();
  return faults;
}
