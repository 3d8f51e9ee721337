// The exchange commands: member and spouse lists to and from CSV files,
// picture export, genealogy split and merge. Messages are printed as "box:"
// lines; MEMBER selects that member's item, none the genealogy's own item.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "exchange/GenealogyMerge.h"
#include "exchange/GenealogySplit.h"
#include "exchange/MemberCsvExport.h"
#include "exchange/MemberCsvImport.h"
#include "exchange/PictureExport.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

namespace {

// Opens the genealogy and selects the member's item (the genealogy's own
// item when member is empty).
bool OpenAndSelect(CTreeListData& data, const QString& genealogy, const QString& member) {
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, genealogy)) return false;
  return SelectNamedMember(data, member.isEmpty() ? data.GenealogyName() : member);
}

int Export(DriverContext& context, MemberCsvKind kind) {
  if (context.args.size() != 1 && context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenAndSelect(data, context.args.at(0), context.args.value(1))) return kDriverFailed;
  const QString path = ExportMembersCsv(data, kind);
  if (path.isEmpty()) return kDriverFailed;
  PrintLine(QStringLiteral("file=") + path);
  return kDriverOk;
}

int ExportMembers(DriverContext& c) { return Export(c, MemberCsvKind::Members); }
int ExportSpouses(DriverContext& c) { return Export(c, MemberCsvKind::Spouses); }
int ExportMembersTree(DriverContext& c) { return Export(c, MemberCsvKind::MembersTreeOrder); }

int Import(DriverContext& context, bool spouses) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const QString file = ResolvePath(context.args.at(1));
  int imported = 0;
  // No tree shows the members afterwards: the member import leaves the
  // genealogy unread once its rows are committed.
  const bool ok = spouses ? ImportSpousesFromCsv(data, file, &imported)
                          : ImportMembersIntoDatabase(data, file, &imported);
  if (!ok) return kDriverFailed;
  PrintLine(QStringLiteral("imported=%1").arg(imported));
  return kDriverOk;
}

int ImportMembers(DriverContext& c) { return Import(c, false); }
int ImportSpouses(DriverContext& c) { return Import(c, true); }

int ExportPictures(DriverContext& context) {
  if (context.args.size() != 1 && context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenAndSelect(data, context.args.at(0), context.args.value(1))) return kDriverFailed;
  int written = 0;
  const bool ok = ExportBranchPictures(data, &written);
  PrintLine(QStringLiteral("written=%1").arg(written));
  return ok ? kDriverOk : kDriverFailed;
}

int Split(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenAndSelect(data, context.args.at(0), context.args.at(1))) return kDriverFailed;
  QString created;
  if (!SplitGenealogy(data, ConfirmSplitByMessage, &created)) return kDriverFailed;
  PrintLine(QStringLiteral("genealogy=") + created);
  return kDriverOk;
}

int MergeList(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  const std::optional<QStringList> names = ListFileGenealogies(context.args.at(0));
  if (!names) return kDriverFailed;
  for (const QString& name : *names) PrintLine(name);
  return kDriverOk;
}

// merge SOURCEDB SOURCE TARGETDB TARGET [--no-rename]: --no-rename clears
// the dialog's hidden box 族人重名 (a taken name gets "重名").
int MergeCommand(DriverContext& context) {
  const bool noRename = context.args.size() == 5 && context.args.at(4) == u"--no-rename";
  if (context.args.size() != 4 && !noRename) return UsageError(context);
  MergeChoice choice{context.args.at(0), context.args.at(1), context.args.at(2), context.args.at(3)};
  choice.renameOnConflict = !noRename;
  CTreeListData data;
  HoldBeforeWrite();  // the names are chosen
  const bool ok = RunMergeCommand(choice, [&data](const QString& name) {
    if (OpenNamedGenealogy(data, name)) PrintLine(QStringLiteral("opened=") + name);
  });
  return ok ? kDriverOk : kDriverFailed;
}

}  // namespace

DRIVER_COMMAND_OF_DATA("export-members", "export-members GENEALOGY [MEMBER]", ExportMembers);
DRIVER_COMMAND_OF_DATA("export-spouses", "export-spouses GENEALOGY [MEMBER]", ExportSpouses);
DRIVER_COMMAND("export-members-tree", "export-members-tree GENEALOGY [MEMBER]", ExportMembersTree);
DRIVER_COMMAND_OF_DATA("import-members", "import-members GENEALOGY FILE", ImportMembers);
DRIVER_COMMAND_OF_DATA("import-spouses", "import-spouses GENEALOGY FILE", ImportSpouses);
DRIVER_COMMAND("export-pictures", "export-pictures GENEALOGY [MEMBER]", ExportPictures);
DRIVER_COMMAND("split", "split GENEALOGY MEMBER [--no]", Split);
DRIVER_COMMAND_OF_DATA("merge-list", "merge-list DBFILE", MergeList);
DRIVER_COMMAND_OF_DATA("merge", "merge SOURCEDB SOURCE TARGETDB TARGET [--no-rename]", MergeCommand);
