#pragma once
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

#include "PageLayout.h"

// What a printed book says, read back against the genealogy it was printed
// from: the text of each page as the reader sees it (the PDF's glyphs in the
// order they were drawn, blanks left out) beside what the genealogy holds.

// The reading form a comparison takes: the letters of a text (the Han
// characters, those outside the basic plane as well), each number, in
// digits or in Chinese numerals, one '#'; punctuation and blanks left out,
// since a book sets its own forms of them.
QString ReadingForm(const QString& text);

struct BookContent {
  QStringList members;  // the names the run prints, each once where the style prints each member once
  QStringList memos;    // the memos of the genealogy's members, as typed (empty: none)
  QStringList headings; // the values a page carries beside its body: book name, hall name, dates...
};

// What is wrong with the pages' text, one line per fault:
// - "text twice": a member's memo read out twice in the book (a memo the
//   genealogy holds once, of six letters or more in its reading form).
// - "member missing": a member of `members` nowhere in the book.
// - "member twice": a member of `members` whose name is read more than once
//   (only when `eachOnce`, for a book whose texts never name another member).
// - "page holds only its headings": a page whose text is nothing but its
//   headings and numbers, between pages that print members (the digits of a
//   memo, five or more, are no page's number).
QStringList ContentFaults(const QStringList& pageTexts, const BookContent& content, bool eachOnce = false);

// What is wrong with a book's page record (each member's name and the page
// his entry stands on, as the book keeps it for its links and its index),
// one line per fault: "record names a page without him": the page a record
// names does not hold his name. A book of `pagesPerSheet` pages a sheet
// (an A3 spread holds two) has page p on sheet (p - 1) / pagesPerSheet + 1
// of `pageTexts`, counted from `firstPage`.
// `what` names the kind of entry in the fault ("record", "提 mark"...).
QStringList RecordFaults(const QStringList& pageTexts, const QList<QPair<QString, int>>& records, int firstPage = 1,
                         int pagesPerSheet = 1, const QString& what = QStringLiteral("record"));

// The number a page prints, in digits ("102") or Chinese numerals, counted
// ("一百零二", "廿四") or written digit by digit ("一〇二"); -1 when the text
// holds no number.
int PrintedNumber(const QString& text);

// What is wrong with the numbers a book's pages print, one line per fault:
// "page numbers do not run on": a sheet's number that is not the one after
// the number before it (a gap or a repeat). `printed` holds, sheet by sheet
// in their order, the numbers each prints (none: a sheet without a number,
// skipped); a sheet of `pagesPerSheet` pages printing a single number counts
// that many pages.
QStringList PageNumberFaults(const QList<QPair<int, QList<int>>>& printed, int pagesPerSheet = 1);

// The numbers a page draws: each stretch of a run of numerals (digits,
// Chinese numerals counted or digit by digit) among its glyphs in the order
// they were drawn, read either way along the run (a column going up draws
// its last glyph first; a sheet's two numbers may be drawn one after the
// other).
QList<int> DrawnNumbers(const LaidPage& page);

// What is wrong with the numbers a run says its sheets print, read against
// the glyphs each sheet draws, one line per fault: "page number not drawn":
// a number `listed` gives a sheet (sheet by sheet, 1-based in `pages`) that
// the sheet does not show. A page the book counts but shows no number on
// sends the reader's marks to a page he cannot find.
QStringList UndrawnPageNumberFaults(const std::vector<LaidPage>& pages, const QList<QPair<int, QList<int>>>& listed);

// What is wrong with the links a book's text sets after a member's name
// (NAME‹※N›, NAME<※N>, N the page his entry stands on), one line per fault:
// "link names a page without him": page N does not hold his name beside
// the links. `members` are the names the links may follow; `sheetOfNumber`
// turns a printed number to the sheet (0-based in `pageTexts`) that prints
// it, when a book's numbers are known (else page N is sheet N - 1).
QStringList LinkFaults(const QStringList& pageTexts, const QStringList& members,
                       const QMap<int, int>& sheetOfNumber = {});

// Where a run placed a member's name: the sheet (1-based) and the point it
// reports for him.
struct MemberPlace {
  QString name;
  int sheet = 0;
  QPointF at;
};

// What is wrong with the generation labels of a book whose generations run
// in bands down its pages, one line per fault: "label beside another
// generation": a member whose nearest label up or down his sheet (a column
// of numerals ending in 世 that nothing goes on from) names another
// generation than his (`generationOf`, by name). Sheets without labels and
// members of unknown generation are left alone.
QStringList GenerationLabelFaults(const std::vector<LaidPage>& pages, const QList<MemberPlace>& places,
                                  const QMap<QString, int>& generationOf);
