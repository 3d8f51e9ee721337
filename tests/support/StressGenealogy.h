#pragma once
#include <QString>
#include <QStringList>

// A genealogy that presses a book's pages harder than the small fixtures:
// 林氏, 128 members over generations 18 to 25 (the line is recorded from its
// eighteenth generation), names with characters outside the basic plane
// (林德𠀋, 林家𡈽, 林声𣎴), daughters among the sons, long biographies full of
// years, telephone numbers and house numbers, ethnicity and addresses, a
// member with three wives, a son given out as heir to an uncle's line
// (出继) and taken in there (入继), and one member whose biography runs on
// past any page. Made through the same editors the member and spouse pages
// save with, so every field is stored as a user would have typed it.
struct StressGenealogy {
  // The genealogy's name.
  static QString Name();
  // Makes the database and the genealogy in `folder`; false (with a test
  // failure) when something could not be made.
  // An empty folder gets a copy of the genealogy made once per build.
  static bool Create(const QString& folder);
  // Create, with the key.ini a new working folder has (the driver's
  // `init` run in a folder of its own) in place of the fixture's.
  static bool CreateWithNewFolderKeys(const QString& folder);
  // Makes it anew in `folder`, as Create does without the copy.
  static bool Make(const QString& folder);
  // Every member's name, in the order they were added (parents first).
  static QStringList Members();
  // Each member's generation, in the order of Members().
  static QList<int> Generations();
  // Each member's memo as typed, in the order of Members() (empty: none).
  static QStringList Memos();
  // The founder of the line (generation 18).
  static QString Founder();
  // The member with three wives.
  static QString ThreeWives();
  // The son given out as heir (出继) and the one taken in (入继).
  static QStringList Heirs();
  // The member whose biography outruns a page.
  static QString Longest();
  // The first and last generation numbers.
  static int FirstGeneration() { return 18; }
  static int LastGeneration() { return 25; }
  // The headings of the fold strip and the address as the driver takes them.
  static QStringList Headings();
};
