/*
 * Writes the stored pictures of a branch's members and their spouses as files into one folder. The
 * branch is collected by generation, each name becomes one or more picture keys, and each key's
 * rows are read from listinfo and written out. A file that fails does not stop the others; it only
 * turns the final message and result into a failure.
 */
#include "exchange/PictureExport.h"

#include <QDir>

#include "exchange/BranchCollection.h"
#include "exchange/MemberCsvImport.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "platform/ReplacingFile.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// The key "A*2" becomes "A重名2.jpg" and "A/B" becomes "A_B.jpg".
QString PictureFileName(QString key) {
  key.replace(u'*', QStringLiteral("重名"));
  key.replace(u'/', u'_');
  key.replace(u'\\', u'_');
  return key + QStringLiteral(".jpg");
}

// Writes every stored picture of the key; the last row of a key is the file
// left on disk. False when a file could not be written.
bool WritePictures(CQXDataBase& db, const QString& folder, const QString& genealogy,
                   const QString& key, int* written) {
  if (!db.Open(" select  bname, name, filename,  fzip  from  listinfo  where  bname=  ? and name = ? ",
               {genealogy, key}))
    return true;
  bool ok = true;
  for (; !db.Eof(); db.MoveNext()) {
    if (!ReplaceFileContents(QDir(folder).filePath(PictureFileName(db.GetString("name"))),
                             db.GetBlobValue("fzip"))) {
      ok = false;
      continue;
    }
    ++*written;
  }
  return ok;
}

}  // namespace

// The count is kept locally because `written` may be null. It is reported on failure too, so the
// caller learns how many pictures were written before and after a failed one.
bool ExportBranchPictures(CTreeListData& data, int* written) {
  int count = 0;
  if (written) *written = 0;
  if (!CheckGenealogyOpenForExchange(data)) return false;
  const GenerationBranch branch = CollectBranchByGeneration(data, ExportStartItem(data));
  const QString folder = ExchangeFolder(QStringLiteral("bmp"));
  bool ok = !folder.isEmpty();
  CQXDataBase db;
  if (ok && db.Connection()) {
    const CTreeListData::GeneRange range = data.GetGeneRange();
    const int lowest = WToI(range.lowest);
    const int highest = WToI(range.highest);
    const QString& genealogy = data.GenealogyName();
    for (int g = lowest; g <= highest; ++g) {
      const auto generation = branch.find(g);
      if (generation == branch.end()) continue;
      // The call stands before `&& ok` so that it still runs after an earlier failure; the other
      // way round, the first failure would skip every later picture.
      for (const QString& name : generation->second)
        ok = WritePictures(db, folder, genealogy, name, &count) && ok;
      // A spouse's picture key is the member's name joined with the spouse's, the same kind of key
      // the upload looks up.
      for (const QString& name : generation->second) {
        const auto spouses = data.theSpouseMap.find(name);
        if (spouses == data.theSpouseMap.end()) continue;
        for (const struInfo& spouse : spouses->second)
          ok = WritePictures(db, folder, genealogy, name + spouse.name, &count) && ok;
      }
    }
    db.Close();
  }
  if (written) *written = count;
  if (!ok) {
    ShowMessage(QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！"), AppTitle());
    return false;
  }
  ShowMessage(QStringLiteral("导出成功！"), AppTitle());
  return true;
}
