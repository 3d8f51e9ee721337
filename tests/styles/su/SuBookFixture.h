#pragma once
#include <QStringList>

// The genealogy the Su book's page tests print: 陈氏, 60 members over 8
// generations whose families differ in size, a few of them with dates in
// Arabic digits, places with commas and one with a long burial text that
// makes it the widest member of the book.
struct SuBookFixture {
  // Makes the database and the genealogy in `folder`; false (with a test
  // failure) when something could not be made.
  // An empty folder gets a copy of the genealogy made once per build.
  static bool Create(const QString& folder);
  // Makes it anew in `folder`, as Create does without the copy.
  static bool Make(const QString& folder);
  // Every member's name, in the order they were added.
  static QStringList Members();
  // The member whose text runs over most columns.
  static QString Widest();
  // The headings of the fold strip and the address as the driver takes them.
  static QStringList Headings();
  // The form of an A4 book as the driver takes it: key.ini values (millimetres,
  // glyph sizes in points) and the headings of the fold strip.
  static QStringList A4Book();
  // Writes the print configuration of that book into the folder's key.ini:
  // fold-strip glyph sizes, label boxes, fish tails, frame line widths.
  static bool WritePrintKeys(const QString& folder);
};
