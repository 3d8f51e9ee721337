// The member import of a chosen file, as the member tree's import runs it:
// the file choice (FILE, or none for a cancelled choice), the status-bar
// texts, and the genealogy read again afterwards.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "exchange/MemberCsvImport.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

namespace {

// import-members-chosen GENEALOGY [FILE]: each status text a status= line
// ("status=" alone: the usage hint is back), then imported=N and the
// members the genealogy holds when read again.
int ImportMembersChosen(DriverContext& context) {
  if (context.args.isEmpty() || context.args.size() > 2) return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const QString file = context.args.size() == 2 ? ResolvePath(context.args.at(1)) : QString();
  int imported = 0;
  const bool ok = ImportMembersFromChosenCsv(
      data, [&file] { return file; }, &imported,
      [](const QString& text) { PrintLine(QStringLiteral("status=") + text); });
  PrintLine(QStringLiteral("imported=%1").arg(imported));
  PrintLine(QStringLiteral("members=%1").arg(data.theMemberMap.size()));
  return ok ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("import-members-chosen", "import-members-chosen GENEALOGY [FILE]", ImportMembersChosen);

}  // namespace
