#include "booktext/BiographyComposer.h"
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "store/TreeListData.h"

namespace {

// Prints what the biography view shows when MEMBER is selected in the
// opened GENEALOGY, one line per line of the view.
int Bio(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  const QString& genealogy = context.args.at(0);
  if (!OpenNamedGenealogy(data, genealogy)) return kDriverFailed;
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), context.args.at(1));
  if (!item) {
    PrintLine(QStringLiteral("no member ") + context.args.at(1));
    return kDriverFailed;
  }
  data.Tree().SelectItem(item);
  for (const QString& line : ComposeBiographyText(data, data.Config()).split(QStringLiteral("\r\n"))) PrintLine(line);
  return kDriverOk;
}

DRIVER_COMMAND("bio", "bio GENEALOGY MEMBER", Bio);

}  // namespace
