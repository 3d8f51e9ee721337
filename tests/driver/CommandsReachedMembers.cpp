// The member look-ups of the store and the kinship words that only the
// older member forms call, from the command line: each prints what it read
// or composed as name=value lines.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "booktext/BookText.h"
#include "platform/MarkupData.h"
#include "store/MemberFinder.h"
#include "store/TreeListData.h"

namespace {

void PrintReached(const QString& name, const QString& value) {
  PrintLine(name + u'=' + UnescapeMarkupData(value));
}

QString Flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// member-queries GENEALOGY MEMBER [ID]: the member's rows as the single-row
// queries read them, whether it has a child of tree id ID or lower, and the
// genealogy's largest tree id and lowest rank name.
int MemberQueries(DriverContext& context) {
  int upTo = 0;
  if (context.args.size() < 2 || context.args.size() > 3 ||
      (context.args.size() == 3 && !ParseIntArgument(context.args.at(2), upTo)))
    return UsageError(context);
  CTreeListData data;
  const QString& member = context.args.at(1);
  if (!OpenGenealogyMember(data, context.args.at(0), member)) return kDriverFailed;
  QString sex, id, gene;
  PrintReached(QStringLiteral("row"), Flag(data.QueryMemberSexIdGene(member, sex, id, gene)));
  PrintReached(QStringLiteral("sex"), sex);
  PrintReached(QStringLiteral("id"), id);
  PrintReached(QStringLiteral("gene"), gene);
  if (context.args.size() == 3)
    PrintReached(QStringLiteral("child-up-to-id"), Flag(data.HasChildUpToId(member, upTo)));
  QString maxId;
  PrintReached(QStringLiteral("max-id"), data.QueryMaxTreeId(maxId) ? maxId : QStringLiteral("none"));
  PrintReached(QStringLiteral("tree-row"), Flag(data.MemberTreeRowExists(member)));
  QString wife, infoGene, listnum, bdate, date2;
  data.QueryMemberSummary(member, wife, infoGene, listnum, bdate, date2);
  PrintReached(QStringLiteral("summary"), QStringList{wife, infoGene, listnum, bdate, date2}.join(u'|'));
  PrintReached(QStringLiteral("lowest-rank"), data.GetLowestRankName());
  return kDriverOk;
}

// find-containing GENEALOGY TEXT: the first item in tree order whose member
// name holds TEXT, or "none".
int FindContaining(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData& data = ModelKeptToProcessEnd();
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const TreeItem* item =
      data.FindItemContainingName(data.Tree(), data.Tree().GetRootItem(), context.args.at(1), 1);
  PrintReached(QStringLiteral("item"), item ? item->text : QStringLiteral("none"));
  return kDriverOk;
}

// relink-adopted GENEALOGY MEMBER: links the member's adopted children (an
// adoption text of their own) to it, in memory, and prints every child's
// parent fields afterwards.
int RelinkAdopted(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData& data = ModelKeptToProcessEnd();
  const QString& member = context.args.at(1);
  if (!OpenGenealogyMember(data, context.args.at(0), member)) return kDriverFailed;
  data.RelinkAdoptedChildren(QString(), member);
  const TreeItem* item = FindNamedMember(data, member);
  if (!item) return kDriverFailed;
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    const QString name = data.GetItemMemberName(child->text);
    const struInfo* record = data.FindMember(name);
    if (!record) continue;
    PrintReached(QStringLiteral("child.") + name, record->up + u'|' + record->father);
  }
  return kDriverOk;
}

// member-words GENEALOGY MEMBER: the older forms' words of a member: the
// numeric rank counted again in the tree, the memo, the brother text, the
// heir text's duplicate suffix and the spouse block of his spouse field.
int MemberWords(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  const QString& member = context.args.at(1);
  if (!OpenGenealogyMember(data, context.args.at(0), member)) return kDriverFailed;
  const CBookText words(data, data.Config());
  const int order = words.GetSiblingOrder(member);
  PrintReached(QStringLiteral("rank.numeric-recount"), words.GetRankTitleNumericRecount(order, member));
  PrintReached(QStringLiteral("memo"), words.GetMemberMemo(member));
  PrintReached(QStringLiteral("brother"), words.GetMemberBrother(member));
  PrintReached(QStringLiteral("heir-suffix"), words.GetHeirDuplicateSuffix(member));
  QString spouses;
  words.ComposeSpouseBlock(member, spouses, data.FindMember(member) ? data.FindMember(member)->sex : QString(), 0);
  PrintReached(QStringLiteral("spouse-block"), spouses);
  return kDriverOk;
}

// member-matches GENEALOGY TEXT MEMBER...: whether the finder's default
// search (the member name, any part of it, either script) matches each
// member ("match.MEMBER=1|0").
int MemberMatches(DriverContext& context) {
  if (context.args.size() < 3) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const MemberFinder finder(data);
  for (const QString& member : context.args.mid(2))
    PrintReached(QStringLiteral("match.") + member, Flag(finder.MatchesMember(member, context.args.at(1))));
  return kDriverOk;
}

// spouse-order-words COUNT ORDER: the order word of a spouse among COUNT,
// plain and in the married form.
int SpouseOrderWords(DriverContext& context) {
  int count = 0, order = 0;
  if (context.args.size() != 2 || !ParseIntArgument(context.args.at(0), count) ||
      !ParseIntArgument(context.args.at(1), order))
    return UsageError(context);
  PrintReached(QStringLiteral("order"), CBookText::GetSpouseOrderWord(count, order));
  PrintReached(QStringLiteral("married"), CBookText::GetSpouseOrderWordMarried(count, order));
  return kDriverOk;
}

DRIVER_COMMAND("member-queries", "member-queries GENEALOGY MEMBER [ID]", MemberQueries);
DRIVER_COMMAND("find-containing", "find-containing GENEALOGY TEXT", FindContaining);
DRIVER_COMMAND("relink-adopted", "relink-adopted GENEALOGY MEMBER", RelinkAdopted);
DRIVER_COMMAND("member-words", "member-words GENEALOGY MEMBER", MemberWords);
DRIVER_COMMAND("member-matches", "member-matches GENEALOGY TEXT MEMBER...", MemberMatches);
DRIVER_COMMAND_WITHOUT_DATABASE("spouse-order-words", "spouse-order-words COUNT ORDER", SpouseOrderWords);

}  // namespace
