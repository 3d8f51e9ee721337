// The member list tab, its checks, the member query and the find window from
// the command line. Messages are printed as "box:" lines.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "DriverOpeners.h"
#include "shell/CommandIds.h"
#include "shell/OpenGenealogyCheck.h"
#include "store/MemberFinder.h"
#include "store/TreeListData.h"
#include "tools/MemberChecks.h"
#include "tools/MemberList.h"
#include "tools/MemberQuery.h"

namespace {

// The page knows a genealogy once one is opened; "" is none. The queries read
// the database only, so the tree is loaded for the checks alone.
bool OpenPage(CTreeListData& data, const QString& genealogy, bool loadTree) {
  return OpenForLauncher(0, data, genealogy, loadTree);
}

std::optional<MemberListRows> FillTable(const CTreeListData& data, const QString& mode) {
  if (mode == QLatin1String("members")) return QueryMemberRows(data.GenealogyName());
  if (mode == QLatin1String("spouses")) return QuerySpouseRows(data.GenealogyName());
  return CheckMemberData(data);
}

// One line a row; the lines go out some hundreds at a time, since a flush a
// line would cost 100,000 writes for a large genealogy.
void PrintRows(const MemberListRows& rows) {
  constexpr size_t kRowsAWrite = 512;
  QString lines;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!lines.isEmpty()) lines += u'\n';
    lines += rows[i].join(u'|');
    if ((i + 1) % kRowsAWrite == 0 || i + 1 == rows.size()) {
      PrintLine(lines);
      lines.clear();
    }
  }
}

int MemberListCommand(DriverContext& context, bool exportAfter) {
  if (context.args.size() != 2) return UsageError(context);
  const QString& mode = context.args.at(1);
  if (mode != QLatin1String("members") && mode != QLatin1String("spouses") &&
      mode != QLatin1String("checks"))
    return UsageError(context);
  CTreeListData data;
  if (!OpenPage(data, context.args.at(0), mode == QLatin1String("checks"))) return kDriverFailed;
  const std::optional<MemberListRows> rows = FillTable(data, mode);
  if (!rows) return kDriverFailed;
  if (exportAfter) return ExportMemberList(data.GenealogyName(), *rows) ? kDriverOk : kDriverFailed;
  PrintRows(*rows);
  if (mode != QLatin1String("checks")) PrintLine(QStringLiteral("count=%1").arg(rows->size()));
  return kDriverOk;
}

int ClearField(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenPage(data, context.args.at(0), false)) return kDriverFailed;
  return ClearMemberField(data.GenealogyName(), context.args.at(1), &data, {}) ? kDriverOk
                                                                              : kDriverFailed;
}

int Query(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  CTreeListData data;
  // 查阅家谱 opens without a test.
  if (!OpenForLauncher(ID_MEMBER_QUERY, data, context.args.at(0), true)) return kDriverFailed;
  const std::optional<MemberQueryRows> rows = RunMemberQuery(data, context.args.at(1), context.args.at(2));
  if (!rows) return kDriverFailed;
  for (const QStringList& row : *rows) PrintLine(row.join(u'|'));
  return kDriverOk;
}

int DeletePortrait(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenForLauncher(ID_MEMBER_QUERY, data, context.args.at(0))) return kDriverFailed;
  return DeleteMemberPortrait(data.GenealogyName(), context.args.at(1)) ? kDriverOk : kDriverFailed;
}

// The tree's 查找族人 refuses without a genealogy as the tree does.
bool OpenFind(CTreeListData& data, const QString& genealogy) {
  if (genealogy.isEmpty()) return RequireOpenGenealogy(&data, kWarnNewOrOpenClanBook);
  return OpenForLauncher(0, data, genealogy, true);
}

int FindNextCommand(DriverContext& context) {
  if (context.args.size() < 4) return UsageError(context);
  CTreeListData data;
  if (!OpenFind(data, context.args.at(0))) return kDriverFailed;
  MemberFinder finder(data);
  finder.field = MemberFinder::FieldOfText(context.args.at(1));
  if (finder.field < 0) {
    PrintLine(QStringLiteral("unknown field: ") + context.args.at(1));
    return kDriverUsage;
  }
  for (const QString& option : context.args.mid(4)) {
    if (option == QLatin1String("spouse")) finder.searchSpouses = true;
    else if (option == QLatin1String("whole")) finder.wholeText = true;
    else return UsageError(context);
  }
  const int presses = context.args.at(3).toInt();
  for (int i = 0; i < presses; ++i) {
    if (TreeItem* found = finder.Press(context.args.at(2))) {
      data.Tree().SelectItem(found);
      PrintLine(data.GetItemMemberName(found->text));
    }
  }
  return kDriverOk;
}

int FindGeneration(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenFind(data, context.args.at(0))) return kDriverFailed;
  if (!SelectNamedMember(data, context.args.at(1))) return kDriverFailed;
  MemberFinder finder(data);
  finder.nextOfGeneration = true;
  if (const TreeItem* next = finder.Press(QString())) PrintLine(data.GetItemMemberName(next->text));
  return kDriverOk;
}

DRIVER_COMMAND("member-list", "member-list GENEALOGY members|spouses|checks",
               [](DriverContext& c) { return MemberListCommand(c, false); });
DRIVER_COMMAND("member-list-export", "member-list-export GENEALOGY members|spouses|checks",
               [](DriverContext& c) { return MemberListCommand(c, true); });
DRIVER_COMMAND("clear-field", "clear-field GENEALOGY COMBOTEXT", ClearField);
DRIVER_COMMAND("query", "query GENEALOGY NAME GENERATION", Query);
// stamped-copy PATH: "exists=1|0" for the path, then "copy=" and the path of
// its copy under the current minute (empty when none was made).
DRIVER_COMMAND("stamped-copy", "stamped-copy PATH", [](DriverContext& context) -> int {
  if (context.args.size() != 1) return UsageError(context);
  const QString& path = context.args.at(0);
  PrintLine(QStringLiteral("exists=%1").arg(PathExists(path) ? 1 : 0));
  const QString copy = CopyWithTimeStamp(path, QDateTime::currentDateTime());
  PrintLine(QStringLiteral("copy=") + copy);
  return copy.isEmpty() ? kDriverFailed : kDriverOk;
});
// query-relatives GENEALOGY NAME: the member's relatives as the query's rows.
DRIVER_COMMAND("query-relatives", "query-relatives GENEALOGY NAME", [](DriverContext& context) -> int {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  if (!OpenForLauncher(ID_MEMBER_QUERY, data, context.args.at(0), true)) return kDriverFailed;
  const std::optional<MemberQueryRows> rows = QueryMemberRelatives(data, context.args.at(1));
  if (!rows) return kDriverFailed;
  for (const QStringList& row : *rows) PrintLine(row.join(u'|'));
  return kDriverOk;
});
DRIVER_COMMAND("delete-portrait", "delete-portrait GENEALOGY NAME", DeletePortrait);
DRIVER_COMMAND("find-next", "find-next GENEALOGY FIELD TEXT PRESSES [spouse] [whole]", FindNextCommand);
DRIVER_COMMAND("find-generation", "find-generation GENEALOGY MEMBER", FindGeneration);

}  // namespace
