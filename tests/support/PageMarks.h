#pragma once
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

// The marks a book sets beside a member's entry that send the reader to
// another page (承, 提, 接, 上見), and the numbers its sheets print, as a
// book command of the driver reports them, read back against the book's
// pages.

struct ReportedMark {
  int sheet = 0;  // where the mark stands
  QString name;
  QString word;
  int page = 0;   // the number it shows
};

// The marks of a run's report (ref=SHEET|NAME|WORD|N).
QList<ReportedMark> ReportedMarks(const QString& runOutput);

// The numbers each sheet prints, sheet by sheet in their order, from a
// run's number=SHEET|N[|N] lines (none: the run reports none); a number
// shown twice on a sheet (on both sides of its fold) is one.
QList<QPair<int, QList<int>>> ReportedSheetNumbers(const QString& runOutput);

// What is wrong with the marks, one line per fault: "WORD mark names a page
// without him": the page the mark names does not hold the member's name.
// The page printing number N is the sheet `sheetOfNumber` gives (0-based in
// `pageTexts`); a number no sheet prints is taken as book page N, on sheet
// (N - 1) / pagesPerSheet.
QStringList MarkFaults(const QStringList& pageTexts, const QList<ReportedMark>& marks,
                       const QMap<int, int>& sheetOfNumber, int pagesPerSheet = 1);
