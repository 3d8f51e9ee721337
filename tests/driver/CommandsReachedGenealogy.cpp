// The genealogy's own data routines that its windows reach by other paths
// (creation, deletion and the picture upload write in one unit of their
// own): each run alone from the command line. Messages are "box:" lines,
// the rows left name=value lines.
#include "DriverCommand.h"
#include "DriverGenealogy.h"
#include "store/MemberPictures.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

int StoredRows(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(sql, args)) return -1;
  int rows = 0;
  for (; !db.Eof(); db.MoveNext()) ++rows;
  return rows;
}

// genealogy-root GENEALOGY: stores the open genealogy's root row; "roots=N"
// the root rows after.
int GenealogyRoot(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData data;
  if (!OpenNamedGenealogy(data, context.args.first())) return kDriverFailed;
  data.InsertGenealogyRoot();
  PrintLine(QStringLiteral("roots=%1").arg(
      StoredRows("select id from tre where bname=? and name=? and id=-1", {context.args.first(), context.args.first()})));
  return kDriverOk;
}

// default-lists GENEALOGY lookup|import|fonts|fields: one builder of the
// default rows (lookup and import on the open genealogy; fonts and fields
// given the name), then the genealogy's rows of each list ("listnum=N",
// ..., "word=N"), the shared print fonts ("fonts=N") and its own print
// field rows ("fields=N").
int DefaultLists(DriverContext& context) {
  static const QStringList kBuilders = {"lookup", "import", "fonts", "fields"};
  if (context.args.size() != 2 || !kBuilders.contains(context.args.at(1))) return UsageError(context);
  const QString& genealogy = context.args.first();
  const QString& builder = context.args.at(1);
  CTreeListData data;
  if (builder == u"lookup" || builder == u"import") {
    if (!OpenNamedGenealogy(data, genealogy)) return kDriverFailed;
    if (builder == u"lookup") data.FillDefaultLookupLists();
    else data.FillDefaultLookupListsForImport();
  } else if (builder == u"fonts") {
    data.FillDefaultLookupListsWithFonts(genealogy);
  } else {
    data.WriteDefaultPrintFields(genealogy);
  }
  for (const char* type : {"listnum", "marry", "study", "wifelist", "word"})
    PrintLine(QStringLiteral("%1=%2").arg(QLatin1String(type)).arg(
        StoredRows("select v from public where bname=? and type=?", {genealogy, type})));
  PrintLine(QStringLiteral("fonts=%1").arg(StoredRows("select v from public where bname is null and type='word'", {})));
  PrintLine(QStringLiteral("fields=%1").arg(StoredRows("select name from infocfg where bname=?", {genealogy})));
  return kDriverOk;
}

// delete-genealogy-pictures GENEALOGY: deletes every picture row of the
// genealogy; "pictures=N" its rows left, "others=N" those of the others.
int DeleteGenealogyPictures(DriverContext& context) {
  if (context.args.size() != 1) return UsageError(context);
  CTreeListData().DeleteGenealogyPictures(context.args.first());
  PrintLine(QStringLiteral("pictures=%1").arg(StoredRows("select name from listinfo where bname=?", {context.args.first()})));
  PrintLine(QStringLiteral("others=%1").arg(StoredRows("select name from listinfo where bname<>?", {context.args.first()})));
  return kDriverOk;
}

// delete-member-picture GENEALOGY MEMBER FILE: deletes that picture row of
// the member; "deleted=1|0", then "pictures=N" the member's rows left.
int DeleteMemberPictureRow(DriverContext& context) {
  if (context.args.size() != 3) return UsageError(context);
  const QStringList& a = context.args;
  const bool deleted = DeleteMemberPicture(a.at(0), a.at(1), a.at(2));
  PrintLine(QStringLiteral("deleted=%1").arg(deleted ? 1 : 0));
  PrintLine(QStringLiteral("pictures=%1").arg(
      StoredRows("select filename from listinfo where bname=? and name=?", {a.at(0), a.at(1)})));
  return deleted ? kDriverOk : kDriverFailed;
}

DRIVER_COMMAND("genealogy-root", "genealogy-root GENEALOGY", GenealogyRoot);
DRIVER_COMMAND("default-lists", "default-lists GENEALOGY lookup|import|fonts|fields", DefaultLists);
DRIVER_COMMAND("delete-genealogy-pictures", "delete-genealogy-pictures GENEALOGY", DeleteGenealogyPictures);
DRIVER_COMMAND("delete-member-picture", "delete-member-picture GENEALOGY MEMBER FILE", DeleteMemberPictureRow);

}  // namespace
