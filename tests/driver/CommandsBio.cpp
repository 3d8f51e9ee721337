#include "BiographyComposer.h"
#include "DriverCommand.h"
#include "MessageService.h"
#include "TreeListData.h"

namespace {

// Prints what the biography view shows when MEMBER is selected in the
// opened GENEALOGY, one line per line of the view.
int Bio(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  data.LoadContactLabel();
  const QString& genealogy = context.args.at(0);
  if (!data.GenealogyExists(genealogy)) {
    ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
    return kDriverFailed;
  }
  data.m_strGenealogy = genealogy;
  data.OpenGenealogy();
  TreeItem* item = data.FindItemByMemberName(data.Tree(), data.Tree().GetRootItem(), context.args.at(1));
  if (!item) {
    PrintLine(QStringLiteral("no member ") + context.args.at(1));
    return kDriverFailed;
  }
  data.Tree().SelectItem(item);
  for (const QString& line : ComposeBiographyText(data).split(QStringLiteral("\r\n"))) PrintLine(line);
  return kDriverOk;
}

DRIVER_COMMAND("bio", "bio GENEALOGY MEMBER", Bio);

}  // namespace
