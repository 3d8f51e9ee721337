#pragma once
#include <QString>
#include <QStringList>

// A genealogy whose texts mix what the other fixtures do not draw: 林氏,
// generations 1 to 6; member texts with "T" and brackets as typed
// (（T区）, T3级, [甲辰]), short decimals (村道3.5公里), hyphenated and
// eleven-digit telephone numbers, Latin words with apostrophes (John's,
// O'Neil), a university's Latin name in brackets, an e-mail address; a
// member with three wives. Fillers of different lengths put each of them
// at the head and the foot of columns and lines in every book.
struct MixedTextGenealogy {
  static QString Name();
  static bool Create(const QString& folder);
  static bool Make(const QString& folder);
  static QStringList Members();
  static QList<int> Generations();
  static QString Founder();
  static QStringList Memos();
  // The texts every book must keep whole where they fit a column or line
  // (numbers and Latin words), as typed.
  static QStringList WholeTexts();
  // The overview text of 打印概况 with the same kinds of text.
  static QString Overview();
  static int FirstGeneration() { return 1; }
  static int LastGeneration() { return 6; }
  static QStringList Headings();
};
