// The batch import of portraits from the working folder's bmp folder: a
// member's portrait from "<name>.jpg", a spouse's from "<name><spouse>.jpg".
// Every file is read and decoded before anything is written, and all the
// replacements are one unit: a stored portrait is replaced only by a
// picture that shows, and a failed write leaves every portrait as it was.
#include <QDir>
#include <QFileInfo>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/PictureFile.h"
#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

namespace {

struct PortraitFile {
  QString key;  // the listinfo name
  QByteArray bytes;
};

}  // namespace

bool CTreeListData::ImportMemberPictures() {
  if (!IsGenealogyOpen()) {
    ShowMessage(QStringLiteral("请先新建或打开族谱   !"), QStringLiteral("提示"),
                MessageIcon::Warning);
    return false;
  }
  const QString folder = ResolvePath(QStringLiteral(".\\bmp"));
  QDir().mkpath(folder);
  std::vector<PortraitFile> found;
  QStringList unreadable;
  auto look = [&](const QString& key) {
    // A name that would leave the folder has no file in it.
    const QString path = JoinInside(folder, key + QStringLiteral(".jpg"));
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    std::optional<QByteArray> bytes = ReadDecodablePicture(path);
    if (!bytes) {
      unreadable << QFileInfo(path).fileName();
      return;
    }
    found.push_back({key, std::move(*bytes)});
  };
  for (const auto& [name, record] : theMemberMap) {
    look(record.name);
    if (record.wife.isEmpty()) continue;
    for (const QString& spouse : record.wife.split(u','))
      look(record.name + spouse);
  }

  bool written = true;
  if (!found.empty()) {
    CQXDataBase db;
    written = db.Connection() && [&] {
      CTransaction tx(db);
      for (const PortraitFile& file : found) {
        if (!tx.Exec("delete from listinfo where bname=? and name=? and filename='default.jpg' ",
                     {m_strGenealogy, file.key}))
          return false;
        if (!tx.Exec(QString::fromLatin1(kInsertPortraitSql),
                     {m_strGenealogy, file.key, SqlValue::FromBlob(file.bytes)}))
          return false;
      }
      return tx.Commit();
    }();
    db.Close();
    if (written) CompactDatabase();
  }
  if (!written) {
    ShowWriteFailure();
    return false;
  }
  for (const PortraitFile& file : found)
    if (auto member = theMemberMap.find(file.key); member != theMemberMap.end()) {
      member->second.portrait = file.key;
      if (const auto node = theMemberNodeMap.find(WToI(member->second.id));
          node != theMemberNodeMap.end())
        node->second->portrait = true;
    } else
      m_spousePortraits[file.key] = 1;
  if (!unreadable.isEmpty()) {
    ShowMessage(QString::fromUtf8(kUnreadablePictureMessage) + u'\n' +
                unreadable.join(QStringLiteral("\n")));
    return false;
  }
  ShowMessage(QStringLiteral("图形资料批量成功"));
  return true;
}
