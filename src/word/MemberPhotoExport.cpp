#include "word/MemberPhotoExport.h"

#include <QDir>

#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"

namespace {

// The member's portrait rows, the later first: the file ends as it would
// after writing every row in turn.
const char kLastPortraitSql[] =
    " select  bname, name, filename,  fzip  from  listinfo  where  bname=  ? "
    "and  name =?  and  filename =  'default.jpg'   order by rowid desc limit 1";

}  // namespace

bool ExportMemberPhoto(const QString& genealogy, const QString& member) {
  if (!QDir().mkpath(ResolvePath(QStringLiteral("bmp")))) return false;
  return SavePictureBlobToFile(QString::fromLatin1(kLastPortraitSql), {genealogy, member},
                               ResolvePath(QStringLiteral("bmp/default.jpg")));
}
