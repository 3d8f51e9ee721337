// The birth order and rank words of the Word member documents from the
// command line.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/BookText.h"
#include "store/TreeListData.h"

namespace {

// rank GENEALOGY MEMBER: order=N (counted in the tree) and title=TEXT (the
// rank words, empty outside 1 to 22).
int WordRank(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  const QString& member = context.args.at(1);
  const struInfo* found = OpenGenealogyMember(data, context.args.at(0), member);
  if (!found) return kDriverFailed;
  const CBookText words(data, data.Config());
  const int order = words.GetSiblingOrderCounted(member, found->sex, found->upid);
  PrintLine(QStringLiteral("order=%1").arg(order));
  PrintLine(QStringLiteral("title=") + words.GetRankTitleCounted(order, member));
  return kDriverOk;
}

DRIVER_COMMAND("rank", "rank GENEALOGY MEMBER", WordRank);

}  // namespace
