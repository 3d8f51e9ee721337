#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The sample genealogies many tests start from take seconds to make, and
// ctest runs every test case as a process of its own. A cached fixture is
// made once per build of the test program and copied into each test's folder.

// What makes a fixture in the folder it is given; false when it could not.
using FixtureMaker = std::function<bool(const QString& folder)>;

// Fills `folder` with the fixture `key` (letters, digits, '-' and '_') that
// `make` makes. When `folder` is empty, the fixture comes as a copy of the
// one made once under <folder of the test program>/fixture-cache, made anew
// whenever the test program or a file of `madeWith` (the programs the making
// runs) changes; test processes running side by side make it once, the others
// wait for it. A folder that already holds files, or any trouble with the
// cache, has `make` make it in place as without a cache. False when the
// making failed (nothing is kept then). CLANBOOK_NO_FIXTURE_CACHE=1 in the
// environment makes every fixture in place.
bool CachedFixture(const QString& key, const QString& folder, const FixtureMaker& make,
                   const QStringList& madeWith = {});

// The same with the cache kept under `cacheRoot`.
bool CachedFixtureIn(const QString& cacheRoot, const QString& key, const QString& folder,
                     const FixtureMaker& make, const QStringList& madeWith = {});
