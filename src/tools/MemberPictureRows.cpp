/*
 * Lists, adds, deletes and exports the pictures kept in table listinfo, and turns each outcome
 * into a message. The functions that change or export pictures return a PictureResult and show
 * nothing themselves; the caller passes it to ReportPictureResult. A row is identified by
 * genealogy, member name and file name together, while its generation is worked out from the
 * loaded tree and is not stored. Files go into the bmp folder through OutputPath.
 */
#include "tools/MemberPictureRows.h"

#include <QDir>
#include <QFileInfo>
#include <map>

#include "platform/MessageService.h"
#include "platform/WorkingFolder.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

QString PictureFolder() { return ResolvePath(QStringLiteral(".\\bmp")); }

// The output file inside the picture folder, the folder made first; empty
// when the name would leave it or the folder cannot be made.
QString OutputPath(const QString& fileName) {
  // The name is tested before the folder is made, so a refused name leaves nothing on disk.
  if (!IsSafeFileNameComponent(fileName)) return {};
  if (!QDir().mkpath(PictureFolder())) return {};
  return JoinInside(PictureFolder(), fileName);
}

// Shared by the test for a row and the writing of its file, so both look at the same row.
const QString kRowSql = QStringLiteral(
    " select  bname, name, filename,  fzip  from  listinfo  where  bname=  ? and name =? and filename=? ");

}  // namespace

// Tries the first one to five characters, and the shortest prefix that is a member's name decides.
// For "ABC" with member "AB" in generation 7, "A" gives 0 and "AB" gives 7. Zero means no prefix
// matched.
int PictureOwnerGeneration(const CTreeListData& tree, const QString& name) {
  for (int n = 1; n <= 5; ++n)
    if (const int gene = tree.GetMemberGene(name.left(n))) return gene;
  return 0;
}

std::optional<std::vector<PictureRow>> ListGenealogyPictures(const CTreeListData& tree,
                                                             const QString& genealogy) {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return std::nullopt;
  if (!db.Open(QStringLiteral(
                   " select  bname, name, filename  from  listinfo  where  bname=  ?  order by name desc "),
               {genealogy}))
    return std::nullopt;
  // Generations ascend in the map and names arrive descending. Putting each row at the top turns
  // both round: B, A of generation 1 and D, C of generation 2 end as C, D, A, B.
  std::map<int, std::vector<PictureRow>> byGeneration;
  for (; !db.Eof(); db.MoveNext()) {
    PictureRow row{0, db.GetString("name"), db.GetString("filename")};
    row.generation = PictureOwnerGeneration(tree, row.name);
    byGeneration[row.generation].push_back(row);
  }
  // A failed read can end the loop just as the last row does, so it has to be asked for before the
  // rows are used.
  if (db.ReadFailed()) return std::nullopt;
  // Each row goes to the top of the list in turn.
  std::vector<PictureRow> rows;
  for (const auto& [gene, group] : byGeneration)
    for (const PictureRow& row : group) rows.insert(rows.begin(), row);
  return rows;
}

// The picture is stored first and then, for names containing .jpg or .JPG, written out from the
// stored row. CannotWrite therefore means that the row is already in the database.
PictureResult AddMemberPicture(const QString& genealogy, const QString& member, const QString& filePath,
                               const QString& storedName) {
  if (genealogy.isEmpty()) return PictureResult::NothingToDo;
  const QFileInfo chosen(filePath);
  // A file that cannot be read adds nothing, and the user is told.
  if (!chosen.isFile() || !chosen.isReadable()) return PictureResult::Missing;
  const QString fileName = storedName.isEmpty() ? chosen.fileName() : storedName;
  if (!InsertPictureFromFile(QStringLiteral("insert into listinfo values (?,?,?,'0',?);"),
                             {genealogy, member, fileName}, filePath))
    return PictureResult::Failed;
  if (!fileName.contains(QStringLiteral(".jpg")) && !fileName.contains(QStringLiteral(".JPG")))
    return PictureResult::Done;
  // The extension is added to the full name, so a.jpg is written as a.jpg.jpg.
  const QString out = OutputPath(fileName + QStringLiteral(".jpg"));
  if (out.isEmpty()) return PictureResult::CannotWrite;
  if (!SavePictureBlobToFile(
          QStringLiteral("select fzip from listinfo where bname= ? and name =? and filename =?;"),
          {genealogy, member, fileName}, out))
    return PictureResult::CannotWrite;
  return PictureResult::Done;
}

PictureResult DeleteMemberPictures(const QString& genealogy, const std::vector<PictureRow>& rows) {
  if (rows.empty()) return PictureResult::NothingToDo;
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return PictureResult::Failed;
  int removed = 0;
  // All deletions share one transaction, and the first failing statement returns false to abandon
  // it. Changes() is added up after each statement because it speaks for the latest one only.
  const bool deleted = RunInTransaction(db, [&] {
    for (const PictureRow& row : rows) {
      if (!db.ExecSQL(QStringLiteral("delete from listinfo  where bname =? and name=? and filename=? "),
                      {genealogy, row.name, row.fileName}))
        return false;
      removed += db.Changes();
    }
    return true;
  });
  if (!deleted) return PictureResult::Failed;
  // The statements ran but matched no row, so the pictures were already gone and there is nothing
  // to compact.
  if (removed == 0) return PictureResult::Missing;
  CompactDatabase();
  return PictureResult::Done;
}

// Windows forbids * in file names, so it is replaced before the name is tested. "A*1" of
// generation 3 becomes "3_A重名1.jpg" with byGeneration and "A重名1.jpg" without.
QString PictureExportName(const PictureRow& row, bool byGeneration) {
  QString name = row.name;
  name.replace(u'*', QStringLiteral("重名"));
  if (byGeneration) name = QString::number(row.generation) + u'_' + name;
  name += QStringLiteral(".jpg");
  return IsSafeFileNameComponent(name) ? name : QString();
}

PictureResult ExportMemberPictures(const QString& genealogy, const std::vector<PictureRow>& rows,
                                   bool byGeneration) {
  if (rows.empty()) return PictureResult::NothingToDo;
  // Every name is tested before the first file is written, so one bad name stops the export with
  // nothing written.
  for (const PictureRow& row : rows)
    if (PictureExportName(row, byGeneration).isEmpty()) return PictureResult::BadName;
  int written = 0;
  for (const PictureRow& row : rows) {
    const QString out = OutputPath(PictureExportName(row, byGeneration));
    if (out.isEmpty()) return PictureResult::CannotWrite;
    // A row deleted meanwhile writes nothing; a file that cannot be written is reported.
    if (!ReadPictureBlob(kRowSql, {genealogy, row.name, row.fileName})) continue;
    if (!SavePictureBlobToFile(kRowSql, {genealogy, row.name, row.fileName}, out))
      return PictureResult::CannotWrite;
    ++written;
  }
  // Skipped rows do not count, so Missing means that none of the chosen pictures was still stored.
  return written > 0 ? PictureResult::Done : PictureResult::Missing;
}

// successText is used for Done only and missing for Missing only. NothingToDo stays silent.
void ReportPictureResult(PictureResult result, const QString& successText, const QString& missing) {
  switch (result) {
    case PictureResult::Missing:
      ShowMessage(QStringLiteral("文件不存在：") + missing, AppTitle());
      break;
    case PictureResult::Done:
      ShowMessage(successText, AppTitle());
      break;
    case PictureResult::BadName:
      ShowMessage(QStringLiteral("名称不能含有 / \\ 或 .. ！"), AppTitle());
      break;
    case PictureResult::CannotWrite:
      ShowMessage(QStringLiteral("无法创建输出文件，请关闭正在使用它的程序后重试！"), AppTitle());
      break;
    case PictureResult::Failed:
      ShowWriteFailure();
      break;
    case PictureResult::NothingToDo:
      break;
  }
}
