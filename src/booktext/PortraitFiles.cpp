#include "booktext/PortraitFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/DatabaseFileIdentity.h"
#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"
#include "store/GenealogyData.h"

std::optional<QByteArray> MemberPortraitBytes(const GenealogyData& tree, const QString& member) {
  const struInfo* record = tree.FindMember(member);
  if (record && record->portrait != member) return std::nullopt;
  return ReadPortrait(tree.GenealogyName(), member);
}

std::optional<QByteArray> SpousePortraitBytes(const GenealogyData& tree, const QString& key) {
  if (!tree.m_spousePortraits.count(key)) return std::nullopt;
  return ReadPortrait(tree.GenealogyName(), key);
}

QString PortraitFilePath(const QString& member) {
  // The PDF placement refuses the same names, so a photo is only ever read
  // from where it was written.
  if (!IsSafeFileNameComponent(member)) return {};
  return JoinInside(ResolvePath(QStringLiteral(".\\bmp")), member + QStringLiteral(".jpg"));
}

namespace {

// The portrait behind the marks read when the genealogy was opened: a member
// whose record names no portrait, and a spouse key opened without one, are
// not looked up in the store at all (the columns ask for every member).
std::optional<QByteArray> StoredPortraitBytes(const GenealogyData& tree, const QString& key) {
  if (tree.FindMember(key)) return MemberPortraitBytes(tree, key);
  return SpousePortraitBytes(tree, key);
}

bool FileHoldsBytes(const QString& path, const QByteArray& bytes) {
  return QFileInfo(path).size() == bytes.size() && ReadFileOtherThanDatabase(path) == bytes;
}

// The picture is only a working copy the PDF page reads back at once, so it
// is not synced to disk; it still replaces the older file in one rename, so a
// reader never sees half a picture.
bool ReplaceFileWith(const QString& path, const QByteArray& bytes) {
  const QString part = path + QStringLiteral(".part");
  QFile file(part);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = file.write(bytes) == bytes.size();
  file.close();
  std::error_code error;
  if (written && file.error() == QFileDevice::NoError) {
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (!error) return true;
  }
  QFile::remove(part);
  return false;
}

}  // namespace

bool ExportPortraitFile(const GenealogyData& tree, const QString& member) {
  const QString path = PortraitFilePath(member);
  if (path.isEmpty()) return false;
  const std::optional<QByteArray> bytes = StoredPortraitBytes(tree, member);
  if (!bytes) return false;
  // Every draw of a page asks again: a file already holding the same picture
  // is used as it is.
  if (FileHoldsBytes(path, *bytes)) return true;
  if (!QDir().mkpath(ResolvePath(QStringLiteral(".\\bmp")))) return false;
  return ReplaceFileWith(path, *bytes);
}
