#pragma once
#include <QString>
#include <optional>
#include <vector>

class CTreeListData;

// The files a genealogy keeps for its members in table listinfo, as the
// member picture window lists, adds, deletes and writes them out.

struct PictureRow {
  int generation = 0;  // the owner's generation; 0 when no owner is found
  QString name;        // the owner as stored
  QString fileName;
};

// The owner's generation: the first of the name's first 1 .. 5 characters
// that names a member of the open genealogy (a spouse's picture is stored
// under the husband's name followed by hers); 0 when none does.
int PictureOwnerGeneration(const CTreeListData& tree, const QString& name);

// Every stored file of the genealogy, top to bottom: highest generation
// first, generation 0 last, by name within a generation (rows of one name in
// the reverse of their stored order). Nothing when the rows cannot be read.
std::optional<std::vector<PictureRow>> ListGenealogyPictures(const CTreeListData& tree,
                                                             const QString& genealogy);

// Missing: the file to add, or the stored row to delete or write out, is not there.
enum class PictureResult { Done, NothingToDo, BadName, CannotWrite, Failed, Missing };

// Stores the file at `filePath` as a row of `member` (its own name, folder
// dropped). A JPEG (".jpg" or ".JPG" in the name) is also written out as
// ".\bmp\<file name>.jpg", the folder made when missing.
// `storedName` (not empty): the row's file name instead of the file's own,
// as the window's unused entry stores a file under 'default'.
PictureResult AddMemberPicture(const QString& genealogy, const QString& member, const QString& filePath,
                               const QString& storedName = QString());
// Deletes every row of each (name, file) pair in one transaction, then
// compacts the database once.
PictureResult DeleteMemberPictures(const QString& genealogy, const std::vector<PictureRow>& rows);
// The output file name of a row: the owner's name with "*" as 重名, with
// the generation in front when `byGeneration`; empty when it would leave
// the folder.
QString PictureExportName(const PictureRow& row, bool byGeneration);
// Writes each row's stored bytes to ".\bmp\<output name>.jpg" (made when
// missing). A name that would leave the folder refuses the whole export
// before anything is written.
PictureResult ExportMemberPictures(const QString& genealogy, const std::vector<PictureRow>& rows,
                                   bool byGeneration);
// Tells the user how a picture step ended; the success text is the step's
// own, `missing` the file name a Missing result names.
void ReportPictureResult(PictureResult result, const QString& successText,
                         const QString& missing = QString());
