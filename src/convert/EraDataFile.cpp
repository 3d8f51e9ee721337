#include "convert/EraDataFile.h"

#include <QCoreApplication>

QString GetModuleFolder() {
  QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                : QStringLiteral(".");
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

QString EraDataFilePath() { return GetModuleFolder() + QLatin1String(kEraDataFileName); }
