/*
 * Keeps spouse photos as portrait rows, found by the genealogy and the joined name key. Storing
 * runs in a fixed order: check the picture, replace the row in one transaction, compact the
 * database, then mark the key in the tree.
 */
#include "forms/SpousePhoto.h"

#include "platform/MessageService.h"
#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

QString SpousePortraitKey(const QString& member, const QString& spouse) { return member + spouse; }

QImage ReadSpousePhoto(const QString& genealogy, const QString& key) {
  const std::optional<QByteArray> bytes = ReadPortrait(genealogy, key);
  return bytes ? QImage::fromData(*bytes) : QImage();
}

QImage DefaultSpousePicture() { return ReadPictureFile(ResolvePath(QStringLiteral(".\\res\\default.jpg"))); }

bool StoreSpousePhoto(CTreeListData* tree, const QString& genealogy, const QString& key,
                      const QString& path) {
  // The file is decoded before the database is touched, so an unusable picture never reaches the
  // delete.
  const std::optional<QByteArray> bytes = ReadDecodablePicture(path);
  if (!bytes) {
    ShowMessage(QStringLiteral("请选择JPG，BMP文件格式！"));
    return false;
  }
  CQXDataBase db;
  bool stored = false;
  if (db.Connection()) {
    CTransaction tx(db);
    // Delete and insert share the transaction, so the old row goes only if the new one is
    // committed.
    tx.Exec(QStringLiteral("delete from listinfo  where bname =? and name =? and filename=? "),
            {genealogy, key, QStringLiteral("default.jpg")});
    tx.Exec(QString::fromLatin1(kInsertPortraitSql), {genealogy, key, SqlValue::FromBlob(*bytes)});
    stored = tx.Commit();
  }
  if (!stored) {
    ShowWriteFailure();
    return false;
  }
  db.Close();
  CompactDatabase();
  // A key already marked keeps its value.
  if (tree) tree->m_spousePortraits.try_emplace(key, 1);
  return true;
}
