// The text file a branch of the family is written into as a text chart:
// "<folder prefix>file\<item text>.txt". The name comes from an item text,
// so it must stay inside the folder; the folder is made when missing.
#include <QDir>
#include <QFileInfo>

#include "platform/MessageService.h"
#include "platform/ReplacingFile.h"
#include "platform/StoredText.h"
#include "platform/WorkingFolder.h"
#include "platform/WriteFailure.h"
#include "store/FilePhy.h"
#include "store/TreeListData.h"

QString CTreeListData::BranchTextFilePath(const QString& itemText) const {
  const QString folder = ResolvePath(m_strFolderPrefix + QStringLiteral("file"));
  return JoinInside(folder, WithoutNul(itemText) + QStringLiteral(".txt"));
}

QString CTreeListData::WriteBranchTextFile() {
  TreeItem* selected = m_tree.GetSelectedItem();
  const QString path = BranchTextFilePath(m_tree.GetItemText(selected));
  if (path.isEmpty()) {
    ShowMessage(QStringLiteral("名称不能含有 / \\ 或 .. ！"));
    return {};
  }
  QString indentation;
  m_bTextFirstLine = false;
  m_nTextBaseDepth = selected ? GetItemDepth(selected, indentation) : 0;
  // The lines as a line file holds them (UTF-8, CR LF), up to its size.
  QByteArray bytes;
  bool written = true;
  WriteTextTree(selected ? selected : m_tree.GetRootItem(), [&](const QString& line) {
    if (bytes.size() >= CFilePhy::kMaxFileBytes) written = false;
    if (written) bytes += line.toUtf8() + "\r\n";
  });
  // Exporting the same branch again replaces the file; an empty branch
  // still leaves its (empty) file.
  const QString failure = written ? WriteWholeFile(path, bytes) : WriteFailureText(0, path);
  if (!failure.isEmpty()) {
    ShowMessage(failure);
    return {};
  }
  return path;
}
