#include "app/SafeDocumentOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/MessageService.h"
#include "store/PictureStore.h"
#include "store/TreeListData.h"
#include "app/UrlOpener.h"
#include "platform/WorkingFolder.h"

QString CheckedPathInside(const QString& folder, const QString& name) {
  const QString path = JoinInside(folder, name);
  if (path.isEmpty()) ShowMessage(QStringLiteral("名称不能含有 / \\ 或 .. ！"));
  return path;
}

QString MissingFileMessage(const QString& path) {
  return QStringLiteral("文件不存在：") + QFileInfo(path).fileName();
}

bool OpenExistingDocument(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    ShowMessage(MissingFileMessage(path));
    return false;
  }
  return OpenExternalUrl(QUrl::fromLocalFile(path));
}

bool OpenSelectedItemFile(const CTreeListData& tree) {
  const QString text = tree.Tree().GetItemText(tree.Tree().GetSelectedItem());
  const QString path =
      CheckedPathInside(ResolvePath(tree.m_strFolderPrefix), text + QStringLiteral("_合并.txt"));
  return !path.isEmpty() && OpenExistingDocument(path);
}

bool OpenStoredPicture(const QString& genealogy, const QString& member, const QString& fileName) {
  const QString folder = ResolvePath(QStringLiteral(".\\bmp"));
  const QString path = CheckedPathInside(folder, fileName);
  if (path.isEmpty()) return false;
  QDir().mkpath(folder);
  if (!SavePictureBlobToFile("select  fzip from listinfo  where bname =? and name =? and filename=? ",
                             {genealogy, member, fileName}, path))
    return false;
  return OpenExternalUrl(QUrl::fromLocalFile(path));
}
