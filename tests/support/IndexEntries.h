#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The page index read back against the page record of the book it indexes:
// each entry names a member and the page his entry stands on in the book.

struct IndexEntry {
  int sheet = 0;   // the index's sheet it stands on
  QString text;    // as the run reports it
  QString name;    // the member it names (empty: none)
  int page = -1;   // the number after his name (-1: none)
};

// The entries of a page-index run's report (entry=SHEET|TEXT|X|Y), each read
// as the longest of `members` its text begins with and the number after it.
QList<IndexEntry> ReportedIndexEntries(const QString& runOutput, const QStringList& members);

// What is wrong with the entries against the book's page record (each
// member's name and the page his entry stands on), one line per fault:
// - "index entry names a page the book does not hold him on": the number
//   after his name is none of the pages the record gives him;
// - "index entry names nobody": an entry that begins with no member's name;
// - "index leaves out": a member of the record without an entry.
QStringList IndexEntryFaults(const QList<IndexEntry>& entries, const QList<QPair<QString, int>>& records);
