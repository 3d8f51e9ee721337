/*
 * Builds the texts of the relations dialog from tree items, gathering descendants by recursion and
 * sorting them once at the end.
 */
#include "tools/MemberRelations.h"

#include "platform/WorkingFolder.h"
#include "store/PinyinOrder.h"
#include "store/TreeModel.h"

namespace {

void CollectDescendants(const TreeItem* item, QStringList& texts) {
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    texts << child->text;
    CollectDescendants(child, texts);
  }
}

}  // namespace

QString ElderCaption(const QString& itemText) { return QStringLiteral("父辈名称:") + itemText; }

QStringList ListJuniors(const TreeItem* item) {
  QStringList texts;
  // A null item gives an empty list; the item's own text is not included.
  if (item) CollectDescendants(item, texts);
  return SortedByPinyin(texts);
}

QString RelationPhotoPath(const QString& itemText) {
  return ResolvePath(QStringLiteral(".\\bmp\\") + itemText + QStringLiteral(".jpg"));
}
