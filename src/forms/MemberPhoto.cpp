/*
 * Stores, reads and exports the pictures the database keeps for one member. An upload passes from
 * the file through the decode check into one transaction, and the record and node in memory are
 * marked only once that has succeeded. An export copies the rows into memory first and touches the
 * disk after the names have been checked.
 */
#include "forms/MemberPhoto.h"

#include <QDir>
#include <utility>
#include <vector>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

PhotoUpload UploadMemberPhoto(CTreeListData* tree, const QString& member, const QString& path) {
  if (!tree) {
    ShowMessage(QStringLiteral("未打开家谱，不能加载图片"), AppTitle());
    return PhotoUpload::NoGenealogy;
  }
  const QString& genealogy = tree->m_strGenealogy;
  if (genealogy.isEmpty() || member.isEmpty() || member == genealogy) {
    ShowMessage(QStringLiteral("请选择JPG，BMP文件格式！"), AppTitle());
    return PhotoUpload::NoMember;
  }
  const std::optional<QByteArray> bytes = ReadDecodablePicture(path);
  if (!bytes) {
    ShowMessage(QString::fromUtf8(kUnreadablePictureMessage), AppTitle());
    return PhotoUpload::Unreadable;
  }
  CQXDataBase db;
  const bool stored =
      db.Connection(QStringLiteral("SystemInfo.db")) && RunInTransaction(db, [&] {
        // The delete keeps the member at one portrait row; if it fails, && skips the insert and
        // the false result makes the whole step fail.
        return db.ExecSQL("delete from listinfo  where bname =? and name =? and filename='default.jpg' ",
                          {genealogy, member}) &&
               db.ExecSQL(QString::fromLatin1(kInsertPortraitSql),
                          {genealogy, member, SqlValue::FromBlob(*bytes)});
      });
  db.Close();
  if (!stored) {
    ShowWriteFailure();
    return PhotoUpload::Failed;
  }
  CompactDatabase();
  if (const auto record = tree->theMemberMap.find(member); record != tree->theMemberMap.end()) {
    record->second.portrait = member;
    // Nodes are keyed by the number in the id. An empty id names no node, so whatever its
    // converted number finds is ignored.
    const auto node = tree->theMemberNodeMap.find(WToI(record->second.id));
    if (node != tree->theMemberNodeMap.end() && !record->second.id.isEmpty()) node->second->portrait = true;
  }
  return PhotoUpload::Stored;
}

std::optional<QByteArray> ReadMemberPhoto(const CTreeListData& tree, const QString& member) {
  if (tree.m_strGenealogy.isEmpty() || member.isEmpty()) return std::nullopt;
  return ReadPortrait(tree.m_strGenealogy, member);
}

PhotoExport ExportMemberPhotos(const CTreeListData& tree, const QString& member, QStringList* written) {
  const QString& genealogy = tree.m_strGenealogy;
  if (genealogy.isEmpty() || member.isEmpty() || member == genealogy) return PhotoExport::NoMember;
  std::vector<std::pair<QString, QByteArray>> files;
  {
    // The block ends the connection before any file is written; the rows live on in `files`.
    CQXDataBase db;
    if (!db.Connection(QStringLiteral("SystemInfo.db")) ||
        !db.Open(QStringLiteral(" select  filename,  fzip  from  listinfo  where  bname=  ? and  name =? "),
                 {genealogy, member}))
      return PhotoExport::Failed;
    for (; !db.Eof(); db.MoveNext()) files.emplace_back(db.GetString("filename"), db.GetBlobValue("fzip"));
    // Tells a loop that reached the last row from one cut short, so a partial set is not exported
    // as complete.
    if (db.ReadFailed()) return PhotoExport::Failed;
  }
  for (const auto& [name, bytes] : files)
    if (!IsSafeFileNameComponent(name)) return PhotoExport::BadName;
  const QString folder = ResolvePath(QStringLiteral(".\\bmp"));
  // A member without pictures needs no folder: nothing is made and the result is Done.
  if (!files.empty() && !QDir().mkpath(folder)) return PhotoExport::CannotWrite;
  for (const auto& [name, bytes] : files) {
    // A failure here keeps the files written before it, and `written` names just those.
    if (!WritePictureFile(bytes, JoinInside(folder, name))) return PhotoExport::CannotWrite;
    if (written) *written << name;
  }
  return PhotoExport::Done;
}
