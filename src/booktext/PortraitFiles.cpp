#include "booktext/PortraitFiles.h"

#include <QDir>
#include <QSaveFile>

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

bool ExportPortraitFile(const GenealogyData& tree, const QString& member) {
  const QString path = PortraitFilePath(member);
  if (path.isEmpty()) return false;
  const std::optional<QByteArray> bytes = ReadPortrait(tree.GenealogyName(), member);
  if (!bytes) return false;
  if (!QDir().mkpath(ResolvePath(QStringLiteral(".\\bmp")))) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(*bytes) != bytes->size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
