#pragma once
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A genealogy in a working folder `init` has started, made once per build
// as the genealogy itself (key `key` of the fixture cache), with the key.ini
// a new folder starts with kept beside it as key.ini.new, to start each
// print from.
bool MakeStartedGenealogy(const QString& key, const QString& folder, bool (*create)(const QString&));
// Puts the new folder's key.ini back in place.
void RestoreNewFolderKeys(const QString& folder);

// The small genealogy of the visual tests, the stress genealogy, the
// hand-typed one and the one of mixed texts (numbers, Latin words, stored
// "T" and brackets), each in a started folder of its own, made once for a
// test suite.
struct StartedGenealogies {
  StartedGenealogies();
  QTemporaryDir small;
  QTemporaryDir stress;
  QTemporaryDir typed;
  QTemporaryDir mixed;
  QTemporaryDir family;  // nine generations of families' texts
  bool made = false;
};

// A parameterised suite whose cases print in the started genealogies, made
// once for the suite and dropped after it.
template <class Param>
class StartedGenealogySuite : public ::testing::TestWithParam<Param> {
 protected:
  static void SetUpTestSuite() { started = new StartedGenealogies; }
  static void TearDownTestSuite() {
    delete started;
    started = nullptr;
  }
  static inline StartedGenealogies* started = nullptr;
};
