/*
 * Replaces the server's rows of one genealogy in zp_people with the page records of a print map,
 * all inside one server transaction. The checks and the row sender come first, then the delete,
 * the batched inserts, the photo updates and the commit. The photos have to follow the last batch,
 * because each is an update that looks up a row already inserted. Page references are worked out
 * from the same map that is being sent, so a row can name another page of its member.
 */
#include "exchange/NetUpload.h"

#include <optional>
#include <set>

#include "booktext/BookText.h"
#include "exchange/AdoConnection.h"
#include "exchange/NetDatabaseSession.h"
#include "exchange/PageRowSender.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// The 26 values stand in the order of the insert's column list, fid to jiguan. They are matched by
// position alone, so a value moved here lands in another column.
SqlArgs InsertArgs(int serverId, const struInfo_print& r, const PageReferences& refs) {
  return {serverId,          SqlValue::Number(r.id),   r.number,     SqlValue::Number(r.parent_id),
          r.name,            r.wife,                   r.content,    SqlValue::Number(r.page),
          refs.pre,          r.row,                    r.daid,       r.xiat,
          r.address,         r.number_txt,             r.number_status, r.title,
          r.bei,             r.father,                 refs.pageTitle, r.shang,
          r.xia,             SqlValue::Number(r.sort), SqlValue::Number(r.name_status),
          refs.shangPage,    refs.xiaPage,             r.jiguan};
}

// Stands in for appending the photo to the looked-up row: the row of the
// record is found by the same four values.
QString PhotoUpdateSql(const char* column) {
  // A placeholder cannot stand for a column name, so the column goes into the text; it is one of
  // the two literals in SendPhotos. The photo is bound first, then the four lookup values.
  return QStringLiteral("update zp_people set %1=? where fid=? and id=? and page=? and name=?")
      .arg(QLatin1String(column));
}

// The member's photo and its spouse photo (stored under the member's name
// joined with the record's wife text) into the row of its first record.
bool SendPhotos(CAdoConnection& connection, int serverId, const PrintSetMap& records,
                const QString& genealogy) {
  // Which names have a portrait at all, in one query, so that members
  // without one cost no lookup.
  std::set<QString> owners;
  {
    CQXDataBase db;
    if (db.Connection() &&
        db.Open("select name from listinfo where bname = ? and filename = 'default.jpg'",
                {genealogy}))
      for (; !db.Eof(); db.MoveNext()) owners.insert(db.GetString("name"));
  }
  if (owners.empty()) return true;
  for (const auto& [name, list] : records) {
    if (list.empty()) continue;
    const struInfo_print& record = list.front();
    // For a record named A with wife text B, the portrait stored under "A" goes to img and the one
    // under "AB" to wife_img.
    const std::pair<const char*, QString> photos[] = {{"img", record.name},
                                                      {"wife_img", record.name + record.wife}};
    for (const auto& [column, owner] : photos) {
      if (!owners.count(owner)) continue;
      const std::optional<QByteArray> bytes = ReadPortrait(genealogy, owner);
      // A portrait that is listed but yields no bytes is skipped and does not fail the upload.
      if (!bytes) continue;
      const SqlArgs args = {SqlValue::FromBlob(*bytes), serverId, SqlValue::Number(record.id),
                            SqlValue::Number(record.page), record.name};
      if (!connection.Execute(PhotoUpdateSql(column), args)) return false;
    }
  }
  return true;
}

}  // namespace

// Walks the member's records in list order. With main entries on pages 3 and 9 and another record
// on page 7 between them, `first` stops at 3, and without it the later match overwrites the
// earlier one, giving 9.
int FindPrintSetPage(const PrintSetMap& map, const QString& name, bool first) {
  const auto it = map.find(name);
  if (it == map.end()) return -1;
  int page = -1;
  for (const struInfo_print& record : it->second) {
    if (record.name_status != QLatin1String("1")) continue;
    page = WToI(record.page);
    if (first) break;
  }
  return page;
}

// Each mark is handled on its own. With main entries on pages 3 and 9, mark1 gives the numeral of
// 3 and shangPage 3, while mark2 gives "提9" and xiaPage 9. Where no page is found the text stays
// empty and the number 0, so -1 is not sent.
PageReferences ReferencesOf(const PrintSetMap& map, const struInfo_print& record,
                            const CTreeListData& tree) {
  PageReferences refs;
  if (record.name_status != QLatin1String("1")) return refs;
  if (!record.mark1.isEmpty()) {
    const int p = FindPrintSetPage(map, record.name, true);
    if (p != -1) {
      refs.pre = QStringLiteral("上見%1頁").arg(CBookText(tree, tree.Config()).FormatNumeralNian(p));
      refs.shangPage = p;
    }
  }
  if (!record.mark2.isEmpty()) {
    const int p = FindPrintSetPage(map, record.name, false);
    if (p != -1) {
      refs.pageTitle = QStringLiteral("提%1").arg(p);
      refs.xiaPage = p;
    }
  }
  return refs;
}

bool UploadPageRecords(CNetDatabaseSession& session, const QString& genealogyName,
                       const PrintSetMap& records, const CTreeListData& tree, bool withPictures) {
  if (!session.Connected()) {
    ShowMessage(QStringLiteral("请连接数据库！"));
    return false;
  }
  const std::optional<int> serverId =
      genealogyName.isEmpty() ? std::nullopt : session.FindServerId(genealogyName);
  if (!serverId) {
    ShowMessage(QStringLiteral("请选择家谱名称！"));
    return false;
  }
  // Stops before the delete; going on with an empty map would clear the genealogy's rows and put
  // nothing in their place.
  if (records.empty()) {
    ShowMessage(QStringLiteral("没有可上传的页面记录，请先打印苏式传统家谱(a3纸张)！"));
    return false;
  }
  CAdoConnection& connection = session.Connection();
  // Made before the transaction: it may ask the server about zp_people.
  CPageRowSender rows(connection, PreferredPageRowForm(connection));
  if (!connection.BeginTransaction()) {
    ShowNetFailure(connection.LastError());
    return false;
  }
  // Every failure after BeginTransaction leaves through here, so the delete is undone together
  // with the inserts.
  auto failed = [&] {
    connection.Rollback();
    return false;
  };
  if (!connection.Execute(QStringLiteral("delete from zp_people where fid = ? "), {*serverId}))
    return failed();
  // The rows first, in batches; then each member's photos into the row of
  // its first record.
  for (const auto& [name, list] : records) {
    for (const struInfo_print& record : list) {
      if (!rows.Add(InsertArgs(*serverId, record, ReferencesOf(records, record, tree))))
        return failed();
    }
  }
  // Sends the last, partly filled batch: of 200 rows in batches of 80, 40 are still held here.
  // Without it the photo updates would not find those rows.
  if (!rows.Finish()) return failed();
  if (withPictures && !SendPhotos(connection, *serverId, records, tree.GenealogyName()))
    return failed();
  if (!connection.Commit()) {
    ShowNetFailure(connection.LastError());
    return failed();
  }
  ShowMessage(QStringLiteral("导进数据库成功！"));
  return true;
}
