#pragma once
#include <QImage>
#include <QString>

class CTreeListData;

// Spouse photos: portrait rows of table listinfo under the member's name
// followed by the spouse's, with no separator.
QString SpousePortraitKey(const QString& member, const QString& spouse);

// The stored photo of the key, decoded; a null image when there is none or
// it does not decode (the page then shows the default picture).
QImage ReadSpousePhoto(const QString& genealogy, const QString& key);
// The default picture of the working folder (res/default.jpg); null when
// it is missing.
QImage DefaultSpousePicture();

// Stores the picture file as the key's photo, replacing the one stored.
// A file that cannot be read or does not decode stores nothing and keeps
// the old photo ("请选择JPG，BMP文件格式！"); a failed write changes nothing
// and is reported. On success the tree (when given) marks the key as
// having a portrait.
bool StoreSpousePhoto(CTreeListData* tree, const QString& genealogy, const QString& key,
                      const QString& path);
