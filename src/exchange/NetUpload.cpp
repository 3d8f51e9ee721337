#include "exchange/NetUpload.h"

#include <optional>

#include "booktext/BookText.h"
#include "exchange/AdoConnection.h"
#include "exchange/NetDatabaseSession.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/PictureStore.h"
#include "store/TreeListData.h"

namespace {

const QString kInsertSql = QStringLiteral(
    "insert into zp_people ( fid, id, number, parent_id, name, wife, content, page, pre , row , "
    "daid, xiat, address , number_txt, number_status , title , bei , father, page_title , shang, "
    "xia , sort , name_status , shang_page, xia_page , jiguan)  values ( ?, ?, ?, ?, ? , ?, ?,  ?, "
    "?, ?, ?, ?, ? , ?, ? , ?, ?, ?, ? , ? , ?, ? , ? , ?, ? , ? ) ");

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
  return QStringLiteral("update zp_people set %1=? where fid=? and id=? and page=? and name=?")
      .arg(QLatin1String(column));
}

}  // namespace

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

PageReferences ReferencesOf(const PrintSetMap& map, const struInfo_print& record,
                            const CTreeListData& tree) {
  PageReferences refs;
  if (record.name_status != QLatin1String("1")) return refs;
  if (!record.mark1.isEmpty()) {
    const int p = FindPrintSetPage(map, record.name, true);
    if (p != -1) {
      refs.pre = QStringLiteral("上見%1頁").arg(CBookText(tree).FormatNumeralNian(p));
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
  if (records.empty()) {
    ShowMessage(QStringLiteral("没有可上传的页面记录，请先打印苏式传统家谱(a3纸张)！"));
    return false;
  }
  CAdoConnection& connection = session.Connection();
  if (!connection.BeginTransaction()) {
    ShowNetFailure(connection.LastError());
    return false;
  }
  auto failed = [&] {
    connection.Rollback();
    return false;
  };
  if (!connection.Execute(QStringLiteral("delete from zp_people where fid = ? "), {*serverId}))
    return failed();
  const QString local = tree.GenealogyName();
  for (const auto& [name, list] : records) {
    bool photosSent = false;
    for (const struInfo_print& record : list) {
      const PageReferences refs = ReferencesOf(records, record, tree);
      if (!connection.Execute(kInsertSql, InsertArgs(*serverId, record, refs))) return failed();
      if (!withPictures || photosSent) continue;
      photosSent = true;
      const SqlArgs where = {*serverId, SqlValue::Number(record.id), SqlValue::Number(record.page),
                             record.name};
      const std::pair<const char*, QString> photos[] = {{"img", record.name},
                                                        {"wife_img", record.name + record.wife}};
      for (const auto& [column, owner] : photos) {
        const std::optional<QByteArray> bytes = ReadPortrait(local, owner);
        if (!bytes) continue;
        SqlArgs args = {SqlValue::FromBlob(*bytes)};
        args.insert(args.end(), where.begin(), where.end());
        if (!connection.Execute(PhotoUpdateSql(column), args)) return failed();
      }
    }
  }
  if (!connection.Commit()) {
    ShowNetFailure(connection.LastError());
    return failed();
  }
  ShowMessage(QStringLiteral("导进数据库成功！"));
  return true;
}
