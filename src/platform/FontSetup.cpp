#include "platform/FontSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <fontconfig/fontconfig.h>

QString DataFolder() {
  const QStringList candidates = {
      QCoreApplication::instance()
          ? QCoreApplication::applicationDirPath() + QStringLiteral("/data")
          : QString(),
      QStringLiteral(CLANBOOK_DATA_DIR)};
  for (const QString& c : candidates)
    if (!c.isEmpty() && QFileInfo(c + QStringLiteral("/fonts.conf")).exists()) return c;
  return QStringLiteral(CLANBOOK_DATA_DIR);
}

bool LoadFontAliases() {
  static bool loaded = false;
  if (loaded) return true;
  const QByteArray path = QFile::encodeName(DataFolder() + QStringLiteral("/fonts.conf"));
  if (!QFileInfo::exists(QString::fromLocal8Bit(path))) return false;
  FcConfig* config = FcConfigGetCurrent();
  if (!config) return false;
  if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.constData()), FcTrue))
    return false;
  // The file only adds aliases and pattern edits, which apply when a face is
  // looked up: the installed fonts are read again (every cache file, a good
  // share of the start-up) only when none were read yet.
  if (!FcConfigGetFonts(config, FcSetSystem)) FcConfigBuildFonts(config);
  loaded = true;
  return true;
}

QString StripFaceSuffix(const QString& face) {
  const int star = face.indexOf(u'*');
  return (star >= 0 ? face.left(star) : face).trimmed();
}
