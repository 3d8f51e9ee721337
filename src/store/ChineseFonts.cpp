#include "store/ChineseFonts.h"

#include <QFontDatabase>

QStringList theChineseFontNames;

int EnumChineseFontsProc(const QString& faceName) {
  const QByteArray utf8 = faceName.toUtf8();
  if (!utf8.isEmpty() && static_cast<unsigned char>(utf8.front()) >= 0x80)
    theChineseFontNames.append(faceName);
  return 1;
}

void EnumChineseFonts() {
  theChineseFontNames.clear();
  for (const QString& family : QFontDatabase::families()) EnumChineseFontsProc(family);
}
