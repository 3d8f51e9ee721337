/*
 * Builds genealogy folders for the print tests and sets their settings back between prints. A
 * maker creates the genealogy, runs `init` on it and copies the resulting key.ini to key.ini.new;
 * the fixture cache gets that maker together with the files `init` depends on. A print may change
 * key.ini, so the kept copy has to exist before the first restore.
 */
#include "StartedGenealogy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "DriverProcess.h"
#include "FixtureCache.h"
#include "FamilyTextGenealogy.h"
#include "MixedTextGenealogy.h"
#include "StressGenealogy.h"
#include "SuBookFixture.h"
#include "TypedGenealogy.h"

namespace {

// What a new folder's `init` copies from the build and the sources beside
// the driver itself: a change to any of them makes the started folders anew.
QStringList InitInputs() {
  const QString binary = QStringLiteral(CLANBOOK_BINARY_DIR);
  const QString source = QStringLiteral(CLANBOOK_SOURCE_DIR);
  QStringList inputs{DriverProgram(), binary + "/src/convert/Convert", source + "/res/default.jpg",
                     source + "/data/cvt.dll"};
  for (const QString& name : QDir(binary + "/res").entryList({QStringLiteral("temp*.docx")}, QDir::Files))
    inputs << binary + "/res/" + name;
  // Paths that don't exist are dropped, so the cache is handed only files present on disk.
  inputs.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
  return inputs;
}

}  // namespace

bool MakeStartedGenealogy(const QString& key, const QString& folder, bool (*create)(const QString&)) {
  // Works in the folder the cache passes as `made`, not in `folder`; the && chain stops at the
  // first failed step.
  const FixtureMaker make = [create](const QString& made) {
    const QDir dir(made);
    return create(made) && RunDriverIn(made, {"init"}).exitCode == 0 &&
           QFile::copy(dir.filePath(QStringLiteral("key.ini")), dir.filePath(QStringLiteral("key.ini.new")));
  };
  return CachedFixture(key, folder, make, InitInputs());
}

void RestoreNewFolderKeys(const QString& folder) {
  const QDir dir(folder);
  // QFile::copy refuses to overwrite, so the old key.ini must go first.
  QFile::remove(dir.filePath(QStringLiteral("key.ini")));
  QFile::copy(dir.filePath(QStringLiteral("key.ini.new")), dir.filePath(QStringLiteral("key.ini")));
}

// `made` is declared after the five folders, so their paths exist when it is initialised; one
// failure skips the remaining genealogies and leaves it false.
StartedGenealogies::StartedGenealogies()
    : made(MakeStartedGenealogy(QStringLiteral("every-page-small"), small.path(), &SuBookFixture::Create) &&
           MakeStartedGenealogy(QStringLiteral("every-page-stress"), stress.path(), &StressGenealogy::Create) &&
           MakeStartedGenealogy(QStringLiteral("every-page-typed"), typed.path(), &TypedGenealogy::Create) &&
           MakeStartedGenealogy(QStringLiteral("every-page-mixed"), mixed.path(), &MixedTextGenealogy::Create) &&
           MakeStartedGenealogy(QStringLiteral("every-page-family"), family.path(), &FamilyTextGenealogy::Create)) {}
