/*
 * Lists the pictures of an album folder and steps through them by index. Names are filtered by
 * extension, cut at kAlbumLimit and then sorted; the stepping functions work on positions in that
 * sorted list.
 */
#include "tools/PictureAlbum.h"

#include <QDirIterator>
#include <QFileInfo>

#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "store/PinyinOrder.h"

bool IsAlbumPictureName(const QString& fileName) {
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot < 0) return false;
  static const QStringList kExtensions = {QStringLiteral("bmp"), QStringLiteral("tga"),
                                          QStringLiteral("pcx"), QStringLiteral("jpg"),
                                          QStringLiteral("jpeg"), QStringLiteral("gif")};
  // "a.b.JPG" gives "jpg" and passes; the content of the file is not looked at.
  return kExtensions.contains(fileName.mid(dot + 1).toLower());
}

AlbumListing ListAlbumPictures(const AlbumKind& album) {
  AlbumListing listing;
  QDirIterator entries(ResolvePath(QString::fromUtf8(album.folder)),
                       QDir::Files | QDir::Hidden | QDir::System);
  while (entries.hasNext()) {
    const QString name = entries.nextFileInfo().fileName();
    if (!IsAlbumPictureName(name)) continue;
    // Tested before adding, so exactly 500 pictures are not truncated; the 501st sets the flag.
    if (listing.names.size() == kAlbumLimit) {
      listing.truncated = true;
      break;
    }
    listing.names << name;
  }
  // Sorting follows the cut, so a truncated list holds the first names the folder gave, not the
  // first in sort order.
  listing.names = SortedByPinyin(listing.names);
  return listing;
}

QString AlbumLimitNotice() {
  return QStringLiteral("当前目录中包含的图片文件多于%1个，当翻页浏览时将只显示前%2个。")
      .arg(kAlbumLimit)
      .arg(kAlbumLimit);
}

QString AlbumPicturePath(const AlbumKind& album, const QString& entry) {
  return ResolvePath(QString::fromUtf8(album.folder)) + u'/' + entry;
}

QImage LoadAlbumPicture(const QString& path) { return ReadPictureFile(path); }

int AlbumNextIndex(int selected, int count) {
  // With nothing selected (-1) the step goes to entry 0; in an empty list 0 < 0 fails and the
  // result is -1.
  const int next = selected < 0 ? 0 : selected + 1;
  return next < count ? next : -1;
}

int AlbumPreviousIndex(int selected) { return selected > 0 ? selected - 1 : -1; }
