#pragma once
#include <QString>

#include "booktext/PrintSetMap.h"

class CNetDatabaseSession;
class CTreeListData;

// The page references of one record: "上見<numeral>頁" with the member's
// first main page and "提<n>" with its last, when the record is a main entry
// (name_status "1") and carries the matching reference mark.
struct PageReferences {
  QString pre;
  QString pageTitle;
  int shangPage = 0;
  int xiaPage = 0;
};

// The page of a member's main entries (name_status "1") in the map: the
// first when `first`, else the last; -1 when there is none.
int FindPrintSetPage(const PrintSetMap& map, const QString& name, bool first);
PageReferences ReferencesOf(const PrintSetMap& map, const struInfo_print& record,
                            const CTreeListData& tree);

// 导进数据库 of the first network database: replaces the server's rows of
// the chosen genealogy in zp_people with one row per page record, and the
// photos of each member's first row (unless `withPictures` is false). The
// delete, inserts and photo updates are one server transaction: the first
// failure shows " error " and the statement, and nothing changes on the
// server. A name that matches no listed genealogy ("请选择家谱名称！") and an
// empty map send nothing. The photos are read from the open genealogy of
// `tree`. True after "导进数据库成功！".
bool UploadPageRecords(CNetDatabaseSession& session, const QString& genealogyName,
                       const PrintSetMap& records, const CTreeListData& tree, bool withPictures);
