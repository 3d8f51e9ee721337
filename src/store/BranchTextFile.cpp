// The text file a branch of the family is written into as a text chart:
// "<folder prefix>file\<item text>.txt". The name comes from an item text,
// so it must stay inside the folder; the folder is made when missing.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "store/FilePhy.h"
#include "store/TreeListData.h"

QString CTreeListData::BranchTextFilePath(const QString& itemText) const {
  const QString folder = ResolvePath(m_strFolderPrefix + QStringLiteral("file"));
  return JoinInside(folder, itemText + QStringLiteral(".txt"));
}

bool CTreeListData::FileExists(const QString& path) { return QFileInfo(path).isFile(); }

bool CTreeListData::OpenBranchTextFile() {
  const QString path = BranchTextFilePath(m_tree.GetItemText(m_tree.GetSelectedItem()));
  if (path.isEmpty()) {
    ShowMessage(QStringLiteral("名称不能含有 / \\ 或 .. ！"));
    return false;
  }
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    ShowMessage(QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！"));
    return false;
  }
  // Exporting the same branch again replaces the file.
  if (FileExists(path) && !QFile::remove(path)) {
    ShowMessage(QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！"));
    return false;
  }
  m_pTextFile = std::make_unique<CFilePhy>(path, 1);
  return true;
}

bool CTreeListData::CloseBranchTextFile() {
  if (m_pTextFile) m_pTextFile->Close();
  m_pTextFile.reset();
  return true;
}

QString CTreeListData::WriteBranchTextFile() {
  TreeItem* selected = m_tree.GetSelectedItem();
  if (!OpenBranchTextFile()) return {};
  const QString path = m_pTextFile->FileName();
  QString indentation;
  m_bTextFirstLine = false;
  m_nTextBaseDepth = selected ? GetItemDepth(selected, indentation) : 0;
  bool written = true;
  WriteTextTree(selected ? selected : m_tree.GetRootItem(), [&](const QString& line) {
    written = m_pTextFile->AppendLine(line) && written;
  });
  // An empty branch still leaves its (empty) file.
  if (written && !FileExists(path)) written = m_pTextFile->Open();
  CloseBranchTextFile();
  if (!written) {
    ShowMessage(QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！"));
    return {};
  }
  return path;
}
