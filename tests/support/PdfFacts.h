#pragma once
#include <QSizeF>
#include <QString>
#include <QStringList>

// What the poppler tools read from a PDF a print wrote: the checks the
// printing tests make on a job's or a file's pages.

// The number of pages (pdfinfo); 0 when it is no PDF.
int PdfPageCount(const QString& path);
// The first page's size in points (pdfinfo); empty when it cannot be read.
QSizeF PdfPageSize(const QString& path);
// The text in its drawing order (pdftotext -raw) without blanks, so a name
// set in a vertical column reads as one word; empty when it cannot be read.
QString PdfText(const QString& path);
// Each page's text in its drawing order (pdftotext -raw), as PdfText
// reads the whole; empty when it cannot be read.
QStringList PdfPageTexts(const QString& path);
// Every word whose box leaves its page, as "page N: WORD".
QStringList PdfWordsOffThePage(const QString& path);
