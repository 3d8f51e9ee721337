#pragma once
#include <QString>
#include <QStringList>

// A genealogy as a user types one by hand, small but hard on the column
// flows: 王氏, generations 1 to 7, most of them of one member; long
// biographies whose telephone numbers end their sentences (0594-2681357。),
// titles and years in 《》 and （）, colons (电话：, 子女：, 其文曰：), each
// written with pieces of different lengths so that the marks fall at the
// head and the foot of columns in every book; names with characters outside
// the basic plane; a member without a spouse whose occupation and
// education stand beside a memo.
struct TypedGenealogy {
  static QString Name();
  // Makes it in `folder` (a copy of the one made once per build when the
  // folder is empty); false (with a test failure) when it could not.
  static bool Create(const QString& folder);
  static bool Make(const QString& folder);
  // Every member's name, parents first.
  static QStringList Members();
  // Each member's generation, in the order of Members().
  static QList<int> Generations();
  // The founder (generation 1).
  static QString Founder();
  // Each member's memo as typed, in the order of Members() (empty: none).
  static QStringList Memos();
  static int FirstGeneration() { return 1; }
  static int LastGeneration() { return 7; }
  static QStringList Headings();
};
