// Member pictures and the two albums from the command line: the picture
// window's list, add, delete and exports, and the albums' list and steps.
// Messages are "box:" lines.
#include <QFileInfo>

#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "platform/MessageService.h"
#include "store/TreeListData.h"
#include "tools/MemberPictureRows.h"
#include "tools/PictureAlbum.h"

namespace {

// The listing comes back as an optional, so a failed read (no value, exit kDriverFailed) stays
// distinct from a genealogy without pictures, which prints nothing and still returns kDriverOk.
int Pictures(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  const std::optional<std::vector<PictureRow>> rows = ListGenealogyPictures(data, data.GenealogyName());
  if (!rows) return kDriverFailed;
  // The number goes in first and the two texts together in one arg call, so a "%3" inside a
  // member's name is printed as it stands and not replaced by the file name.
  for (const PictureRow& row : *rows)
    PrintLine(QStringLiteral("%1|%2|%3").arg(row.generation).arg(row.name, row.fileName));
  return kDriverOk;
}

// add-picture GENEALOGY MEMBER FILE [--as-default]: --as-default stores the
// file under the name 'default'.
int AddPicture(DriverContext& context) {
  // The flag counts only as the fourth argument and in this exact spelling. Any other fourth
  // argument leaves asDefault false, and the size check below then turns it into a usage error.
  const bool asDefault = context.args.size() == 4 && context.args.at(3) == QLatin1String("--as-default");
  if (context.args.size() != 3 && !asDefault) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  const PictureResult result = AddMemberPicture(data.GenealogyName(), context.args.at(1), context.args.at(2),
                                                asDefault ? QStringLiteral("default") : QString());
  // Runs for a failed result too, before the exit code is chosen. It is given FILE's last path
  // part only, so the folder does not show in the message.
  ReportPictureResult(result, QStringLiteral("  添加成功   ！   "), QFileInfo(context.args.at(2)).fileName());
  return result == PictureResult::Done ? kDriverOk : kDriverFailed;
}

// The rows of one owner and file name, as the window's selection names them.
std::vector<PictureRow> Chosen(const CTreeListData& data, const QString& name, const QString& file) {
  // Builds exactly one row without checking that such a picture exists, so a wrong name or file
  // shows only in the result of the delete or export it is passed to. The values stand in
  // PictureRow's field order: generation, name, file name.
  return {{PictureOwnerGeneration(data, name), name, file}};
}

// NAME and FILENAME are the second and third columns that the pictures command prints.
int DeletePicture(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  const PictureResult result =
      DeleteMemberPictures(data.GenealogyName(), Chosen(data, context.args.at(1), context.args.at(2)));
  ReportPictureResult(result, QStringLiteral(" 删除成功 ！   "), context.args.at(2));
  return result == PictureResult::Done ? kDriverOk : kDriverFailed;
}

int ExportPicture(DriverContext& context) {
  // The word is written without dashes here, unlike add-picture's flag. Another fourth word is a
  // usage error.
  const bool byGeneration = context.args.size() == 4 && context.args.at(3) == QLatin1String("by-generation");
  if (context.args.size() != 3 && !byGeneration) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  const PictureResult result = ExportMemberPictures(
      data.GenealogyName(), Chosen(data, context.args.at(1), context.args.at(2)), byGeneration);
  ReportPictureResult(result, QStringLiteral("导出成功！"), context.args.at(2));
  return result == PictureResult::Done ? kDriverOk : kDriverFailed;
}

int Album(DriverContext& context) {
  if (context.args.isEmpty()) return UsageError(context);
  const QString& which = context.args.at(0);
  if (which != QLatin1String("family") && which != QLatin1String("member")) return UsageError(context);
  const AlbumKind& album = which == QLatin1String("family") ? kFamilyAlbum : kMemberAlbum;
  const AlbumListing listing = ListAlbumPictures(album);
  // A cut-off listing is not a failure: the notice comes first, then the names that were kept, and
  // the steps move among those only.
  if (listing.truncated) ShowMessage(AlbumLimitNotice(), AppTitle());
  for (const QString& name : listing.names) PrintLine(name);
  int selected = -1;
  // Steps are checked as they are reached, so a misspelt one ends in a usage error after the names
  // and the earlier steps have already been printed.
  for (const QString& step : context.args.mid(1)) {
    int target = -1;
    if (step == QLatin1String("next")) target = AlbumNextIndex(selected, static_cast<int>(listing.names.size()));
    else if (step == QLatin1String("prev")) target = AlbumPreviousIndex(selected);
    else return UsageError(context);
    bool drawn = false;
    // A negative target means there is nowhere to go: the selection stays and no picture is
    // loaded. If one step gives target 2, the third name is printed with "|1" once its picture
    // loads; if the next gives -1, the same name follows with "|0".
    if (target >= 0) {
      selected = target;
      drawn = !LoadAlbumPicture(AlbumPicturePath(album, listing.names.at(selected))).isNull();
    }
    // Until a step succeeds selected is -1, which must not index the list, so the line is then
    // just "|0". A picture that does not load also gives "|0", but after its own name.
    PrintLine((selected >= 0 ? listing.names.at(selected) : QString()) + (drawn ? QStringLiteral("|1") : QStringLiteral("|0")));
  }
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("pictures", "pictures GENEALOGY", Pictures);
DRIVER_COMMAND("add-picture", "add-picture GENEALOGY MEMBER FILE [--as-default]", AddPicture);
DRIVER_COMMAND("delete-picture", "delete-picture GENEALOGY NAME FILENAME", DeletePicture);
DRIVER_COMMAND("export-picture", "export-picture GENEALOGY NAME FILENAME [by-generation]", ExportPicture);
DRIVER_COMMAND("album", "album family|member [next|prev...]", Album);
