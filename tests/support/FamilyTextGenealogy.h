#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// A genealogy of nine generations (郑氏, generations 1 to 9) whose members'
// texts are as families write them: dates with slashes (1952/3/5), Latin
// words (Amoy University, John's), an e-mail address, telephone numbers,
// "T" and brackets as typed, in long biographies of many lengths, so that
// with a range of generations and a form's numbers one of them ends at a
// sheet's end, or runs on past it, in every book.
struct FamilyTextGenealogy {
  static QString Name();
  static QString Founder();
  static bool Create(const QString& folder);
  static bool Make(const QString& folder);
  static QStringList Members();
  static QList<int> Generations();
  static QStringList Memos();
  static int FirstGeneration() { return 1; }
  static int LastGeneration() { return 9; }
};
