/*
 * Deletes and reads a member's picture rows in listinfo, each row picked out by genealogy and
 * member name.
 */
#include "store/MemberPictures.h"

#include "store/PictureStore.h"
#include "store/QXDataBase.h"

bool DeleteMemberPicture(const QString& genealogy, const QString& member,
                         const QString& fileName) {
  return DeletePicturesAndCompact(
      "delete from listinfo  where bname =? and name=? and filename=? ",
      {genealogy, member, fileName});
}

std::optional<std::vector<QByteArray>> ReadMemberJpegPictures(const QString& genealogy,
                                                              const QString& member, int most) {
  CQXDataBase db;
  if (!db.Connection()) return std::nullopt;
  if (!db.Open("select filename, fzip from listinfo where bname=? and name=? order by rowid",
               {genealogy, member}))
    return std::nullopt;
  std::vector<QByteArray> pictures;
  // The limit counts only the pictures kept, not the rows passed over. The ".jpg" test is
  // case-sensitive, so a name ending in ".JPG" is skipped.
  for (; !db.Eof() && static_cast<int>(pictures.size()) < most; db.MoveNext())
    if (db.GetString("filename").contains(QStringLiteral(".jpg")))
      pictures.push_back(db.GetBlobValue("fzip"));
  // A failed read drops what was gathered, so an empty list means no matching pictures.
  if (db.ReadFailed()) return std::nullopt;
  return pictures;
}
