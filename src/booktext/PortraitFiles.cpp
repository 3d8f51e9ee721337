#include "booktext/PortraitFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/DatabaseFileIdentity.h"
#include "platform/ReplacingFile.h"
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

// Only a plain file of its own is read: a link, or another name of the
// database, is replaced rather than opened.
bool FileHoldsBytes(const QString& path, const QByteArray& bytes) {
  if (QFileInfo(path).isSymLink()) return false;
  return QFileInfo(path).size() == bytes.size() && ReadFileOtherThanDatabase(path) == bytes;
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
  // The picture is only a working copy the PDF page reads back at once, so
  // it is not synced to disk; it still replaces the older file in one
  // rename, so a reader never sees half a picture.
  return ReplaceFileContents(path, *bytes, ReplacingFile::Sync::No);
}
