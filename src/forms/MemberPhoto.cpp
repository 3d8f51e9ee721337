#include "forms/MemberPhoto.h"

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/PictureFile.h"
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
    const auto node = tree->theMemberNodeMap.find(WToI(record->second.id));
    if (node != tree->theMemberNodeMap.end() && !record->second.id.isEmpty()) node->second->portrait = true;
  }
  return PhotoUpload::Stored;
}

std::optional<QByteArray> ReadMemberPhoto(const CTreeListData& tree, const QString& member) {
  if (tree.m_strGenealogy.isEmpty() || member.isEmpty()) return std::nullopt;
  return ReadPortrait(tree.m_strGenealogy, member);
}
