/*
 * Creates, lists, renames, deletes, shows and fills genealogies from the command line. Each
 * command first checks its arguments and answers a wrong count with the usage error, then does its
 * work and returns an exit code. Most work through a CTreeListData; the list is read from the
 * table tre by a query of its own. The two commands that open a genealogy to read it use the model
 * from ModelKeptToProcessEnd, the others that need a model build a local one. The registrations at
 * the end tie each command name and its usage text to its function.
 */
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/SyntheticGenealogy.h"
#include "store/TreeListData.h"

namespace {

int Create(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  HoldBeforeWrite();  // the name is chosen
  return data.CreateGenealogy(context.args.at(0)) ? kDriverOk : kDriverFailed;
}

// A read that fails (another program holds the database past the busy
// timeout, its folder cannot be locked) says why and fails: an empty list is
// never the answer to a database that could not be read.
int List(DriverContext& context) {
  if (!context.args.isEmpty()) return UsageError(context);
  // The names are collected first and printed only after the whole read succeeded, so a read that
  // breaks off halfway leaves no partial list in the output.
  QStringList names;
  const bool read = ForEachRow("select distinct  bname from tre order by bname ", {},
                               [&names](CQXDataBase& db) { names << db.GetString("bname"); });
  if (!read) {
    // A message appears only when the database recorded a cause; otherwise the exit code alone
    // reports the failure.
    if (CQXDataBase::LastFailureHasCause()) ShowWriteFailure();
    return kDriverFailed;
  }
  for (const QString& name : names) PrintLine(name);
  return kDriverOk;
}

// As the rename command: a member of the old genealogy may not bear the new
// name, then the rename itself.
int Rename(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  CTreeListData data;
  const QString& oldName = context.args.at(0);
  const QString& newName = context.args.at(1);
  if (!data.IsMemberNameFree(oldName, newName)) {
    ShowMessage(QStringLiteral("新家谱名称同族人名称相同，请修改新家谱名称  !"),
                QStringLiteral("提示"), MessageIcon::Warning);
    return kDriverFailed;
  }
  return data.RenameGenealogy(oldName, newName) ? kDriverOk : kDriverFailed;
}

// The name goes straight to DeleteGenealogy; the genealogy is not opened first.
int Delete(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  return data.DeleteGenealogy(context.args.at(0)) ? kDriverOk : kDriverFailed;
}

int Tree(DriverContext& context) {
  QStringList args = context.args;
  // The option is taken out wherever it stands, so "tree --plain NAME" equals "tree NAME --plain",
  // and the count check below sees only the name.
  const bool plain = args.removeAll(QStringLiteral("--plain")) > 0;
  if (args.size() != 1) return UsageError(context);
  CTreeListData& data = ModelKeptToProcessEnd();
  // Set before the genealogy is opened, so that the choice is already in place when the tree is
  // filled.
  data.m_bShowDetails = !plain;
  if (!OpenNamedGenealogy(data, args.at(0))) return kDriverFailed;
  for (TreeItem* top : data.Tree().TopLevelItems()) {
    PrintLine(top->text);
    for (TreeItem* item = top->firstChild; item; item = TreeModel::NextBelow(item, top)) {
      // Depth is the number of parents above the item, at two spaces each: an item with two
      // ancestors is indented by four. The top item is printed before this loop, without indent.
      int depth = 0;
      for (const TreeItem* p = item->parent; p; p = p->parent) ++depth;
      PrintLine(QString(depth * 2, u' ') + item->text);
    }
  }
  return kDriverOk;
}

int Numeral(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  // The argument is handed over as text, with no check here that it is a number.
  PrintLine(CTreeListData::GenerationToNumeral(context.args.at(0)));
  return kDriverOk;
}

int Range(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData& data = ModelKeptToProcessEnd();
  if (!OpenNamedGenealogy(data, context.args.at(0))) return kDriverFailed;
  const CTreeListData::GeneRange range = data.GetGeneRange();
  // Both ends are strings, joined by one space on a single line, the lowest first.
  PrintLine(range.lowest + u' ' + range.highest);
  return kDriverOk;
}

int Generate(DriverContext& context) {
  if (context.args.size() != 2) return UsageError(context);
  bool number = false;
  const int count = context.args.at(1).toInt(&number);
  // Text such as "12x", zero and negative counts are refused here, before CreateGenealogy runs, so
  // a bad count creates nothing.
  if (!number || count <= 0) return UsageError(context);
  CTreeListData data;
  if (!data.CreateGenealogy(context.args.at(0))) return kDriverFailed;
  SyntheticGenealogyStats stats;
  // Members are generated only once the genealogy was created under the same name; the statistics
  // are printed only after success.
  if (!GenerateSyntheticMembers(context.args.at(0), count, &stats)) {
    PrintLine(QStringLiteral("generate failed"));
    return kDriverFailed;
  }
  PrintLine(QStringLiteral("%1 members, %2 spouses, %3 generations, %4 portraits")
                .arg(stats.members)
                .arg(stats.spouses)
                .arg(stats.generations)
                .arg(stats.portraits));
  return kDriverOk;
}

DRIVER_COMMAND("create", "create NAME", Create);
DRIVER_COMMAND_OF_DATA("list", "list", List);
DRIVER_COMMAND("rename", "rename OLD NEW", Rename);
DRIVER_COMMAND("delete", "delete NAME", Delete);
DRIVER_COMMAND("tree", "tree NAME [--plain]", Tree);
DRIVER_COMMAND_WITHOUT_DATABASE("numeral", "numeral N", Numeral);
DRIVER_COMMAND_OF_DATA("range", "range NAME", Range);
DRIVER_COMMAND("generate", "generate NAME COUNT", Generate);

}  // namespace
