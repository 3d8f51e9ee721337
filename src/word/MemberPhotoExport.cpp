#include "word/MemberPhotoExport.h"

#include <QDir>

#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"

bool ExportMemberPhoto(const QString& genealogy, const QString& member) {
  const QString path = ResolvePath(QStringLiteral("bmp/default.jpg"));
  if (!QDir().mkpath(ResolvePath(QStringLiteral("bmp")))) return false;
  return SavePortraitToFile(genealogy, member, path);
}
