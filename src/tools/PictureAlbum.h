#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

// The two picture albums: the picture files lying in a folder of the working
// folder, listed by name, shown one at a time, stepped through without
// wrapping round.

struct AlbumKind {
  const char* folder;   // ".\bmp_j" or ".\bmp"
  const char* caption;  // the dialog's caption
};
inline constexpr AlbumKind kFamilyAlbum{".\\bmp_j", "家族相册"};
inline constexpr AlbumKind kMemberAlbum{".\\bmp", "族人相册"};

// At most this many names are listed.
inline constexpr int kAlbumLimit = 500;

struct AlbumListing {
  QStringList names;      // bare file names, in list order
  bool truncated = false; // the folder held more than kAlbumLimit pictures
};

// Whether a file name has one of the picture extensions (after its last ".",
// any case): bmp, tga, pcx, jpg, jpeg, gif.
bool IsAlbumPictureName(const QString& fileName);
// The album's picture files, sorted as the genealogy list sorts names; the
// first kAlbumLimit the folder gives when it holds more. Folders are skipped.
AlbumListing ListAlbumPictures(const AlbumKind& album);
// "当前目录中包含的图片文件多于500个，当翻页浏览时将只显示前500个。"
QString AlbumLimitNotice();
// The path of a listed entry, as it is (no code-page round trip).
QString AlbumPicturePath(const AlbumKind& album, const QString& entry);

// The picture of a file, decoded by the image reader; a null image when it
// cannot be decoded (TGA, PCX, a damaged file), which draws nothing.
QImage LoadAlbumPicture(const QString& path);

// 下一幅 / 上一幅: the entry to select after the step, or -1 when the step
// changes nothing (at either end; 上一幅 with nothing selected).
int AlbumNextIndex(int selected, int count);
int AlbumPreviousIndex(int selected);
