#pragma once
#include <QString>
#include <QStringList>

struct TreeItem;

// The relations dialog's texts: the selected member as the elder, every
// descendant of the item in the tree as a junior, and the photo files of
// ".\bmp" the item texts name.

// "父辈名称:<item text>".
QString ElderCaption(const QString& itemText);
// The item texts of all descendants of `item` (children, grandchildren,
// ...), sorted as the genealogy list sorts names.
QStringList ListJuniors(const TreeItem* item);
// ".\bmp\<item text>.jpg" in the working folder.
QString RelationPhotoPath(const QString& itemText);
