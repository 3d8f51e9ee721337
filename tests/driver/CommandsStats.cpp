// The member statistics' three counts and the batch field update from the
// command line. Messages are "box:" lines.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "store/TreeListData.h"
#include "tools/BatchFieldUpdate.h"
#include "tools/MemberStatistics.h"

namespace {

// The labels are UTF-8 literals, hence fromUtf8; a count of 12 men prints as "男=12".
void PrintCount(const char* label, int value) {
  PrintLine(QString::fromUtf8(label) + u'=' + QString::number(value));
}

// Shared by stats-tree and stats-member, so both print the same five lines in the same order.
void PrintBranch(const BranchCounts& counts) {
  PrintCount("男", counts.men);
  PrintCount("配偶", counts.spouses);
  PrintCount("未嫁女儿", counts.unmarriedDaughters);
  PrintCount("出嫁女儿", counts.marriedDaughters);
  PrintCount("倒插门女儿", counts.uxorilocalDaughters);
}

// An optional last argument "filter" sets the 统计 check box.
bool TakeFilter(DriverContext& context, int required) {
  // The word counts as the flag only when it is one argument beyond the required ones. With
  // required 1, "stats-tree filter" has a single argument, so "filter" is the genealogy's name
  // there. The size test also comes first so that last() is not called on an empty list.
  const bool filter = context.args.size() == required + 1 && context.args.last() == QLatin1String("filter");
  // Removed so that the caller's exact size check holds: stats-member with 4 arguments goes on
  // with 3. Another extra word stays in the list and becomes a usage error.
  if (filter) context.args.removeLast();
  return filter;
}

int StatsGeneration(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  GenerationCounts counts;
  // The generation bounds are handed on as text, with no number check here. The counts are read
  // only after a true result.
  if (!CountByGeneration(data, context.args.at(1), context.args.at(2), &counts)) return kDriverFailed;
  PrintCount("男", counts.men);
  PrintCount("女", counts.women);
  PrintCount("配偶", counts.spouses);
  PrintCount("去世男", counts.deceasedMen);
  PrintCount("去世女", counts.deceasedWomen);
  PrintCount("去世配偶", counts.deceasedSpouses);
  PrintCount("统计", counts.flagged);
  return kDriverOk;
}

int StatsTree(DriverContext& context) {
  // Has to run before the size check, which would otherwise refuse the optional word.
  const bool filter = TakeFilter(context, 1);
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  PrintBranch(CountWholeTree(data, filter));
  return kDriverOk;
}

int StatsMember(DriverContext& context) {
  const bool filter = TakeFilter(context, 3);
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  BranchCounts counts;
  // The member's name and the number of generations go on as text; a false result ends the command
  // before any count is printed.
  if (!CountByMember(data, context.args.at(1), context.args.at(2), filter, &counts)) return kDriverFailed;
  PrintBranch(counts);
  return kDriverOk;
}

int BatchUpdate(DriverContext& context) {
  // A fifth argument is accepted only if it is exactly "spouse". With "spouses" the size is 5 and
  // the flag false, so the next line reports a usage error.
  const bool spouse = context.args.size() == 5 && context.args.at(4) == QLatin1String("spouse");
  if (context.args.size() != 4 && !spouse) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  // The exit status tells only that the arguments fitted and the genealogy opened; the update's
  // own outcome does not change it.
  RunBatchFieldUpdate(data, context.args.at(1), context.args.at(2), context.args.at(3), spouse);
  return kDriverOk;
}

}  // namespace

DRIVER_COMMAND("stats-generation", "stats-generation GENEALOGY FIRST LAST", StatsGeneration);
DRIVER_COMMAND("stats-tree", "stats-tree GENEALOGY [filter]", StatsTree);
DRIVER_COMMAND("stats-member", "stats-member GENEALOGY NAME GENERATIONS [filter]", StatsMember);
// stats-records GENEALOGY: "records=" and the number of the genealogy's
// member records, by the dialog's record count.
DRIVER_COMMAND("stats-records", "stats-records GENEALOGY", [](DriverContext& context) -> int {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogyOrNone(data, context.args.at(0))) return kDriverFailed;
  // The name is bound to the placeholder instead of being pasted into the SQL, so a quote in a
  // genealogy's name cannot break the statement.
  PrintLine(QStringLiteral("records=%1").arg(
      CountQueryRecords(QStringLiteral("select name from info where bname=?"), {context.args.at(0)})));
  return kDriverOk;
});
DRIVER_COMMAND("batch-update", "batch-update GENEALOGY FIELD OLD NEW [spouse]", BatchUpdate);
