/*
 * Supplies the titles and the cells of the list of all spouses in a genealogy. kColumns and
 * SpouseListHeaders are parallel, 22 entries each, so a column added, moved or removed in one must
 * change in the other. The rows come from vwife and are handed over in the order the list shows
 * them.
 */
#include "forms/SpouseListRows.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"

namespace {

// The vwife column of each list column, in list order.
constexpr const char* kColumns[] = {"gene1", "husband", "name",   "father", "mother", "gene",
                                    "sename", "listnum", "brother", "sister", "bdate",  "date2",
                                    "ad",     "study",   "guan",    "live",   "love",   "hight",
                                    "weight", "face",    "name2",   "happy"};

}  // namespace

QStringList SpouseListHeaders() {
  // This title alone can be changed in key.ini; the text given here stands in when there is no
  // entry.
  const QString contact = IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("IDC_LIVE"),
                                             QStringLiteral("通讯方式"),
                                             QStringLiteral(".\\key.ini"), 50);
  return {QStringLiteral("世代"),     QStringLiteral("族人"),     QStringLiteral("姓名"),
          QStringLiteral("父亲"),     QStringLiteral("母亲"),     QStringLiteral("自家世代"),
          QStringLiteral("字辈"),     QStringLiteral("排行"),     QStringLiteral("兄弟"),
          QStringLiteral("姐妹"),     QStringLiteral("出生日期"), QStringLiteral("纪念日期"),
          QStringLiteral("出生地址"), QStringLiteral("学历"),     QStringLiteral("职业"),
          contact,                    QStringLiteral("民族"),     QStringLiteral("籍贯"),
          QStringLiteral("曾用名"),   QStringLiteral("号"),       QStringLiteral("字"),
          QStringLiteral("安葬地址")};
}

std::vector<QStringList> ReadSpouseListRows(const QString& genealogy) {
  std::vector<QStringList> rows;
  const bool read = ForEachRow(
      QStringLiteral("select gene1,name,husband,father,mother,gene,sename,memo,bdate,listnum,"
                     "brother,sister,date2,ad,live,love,happy,study,name2,face,hight,weight,guan "
                     "from vwife where bname=? order by gene1  ,marrylist  "),
      {genealogy}, [&](CQXDataBase& row) {
        // Cells are fetched by column name, so the order of the select does not matter; memo is
        // read but has no cell.
        QStringList cells;
        for (const char* column : kColumns) cells << row.GetString(column);
        rows.push_back(cells);
      });
  // Drops rows collected before a failure, so the caller gets a full list or an empty one.
  if (!read) return {};
  // The list inserts every row at its top, so it shows them last first.
  std::reverse(rows.begin(), rows.end());
  // The largest gene1 now comes first: query rows 1, 2, 3 are returned as 3, 2, 1.
  return rows;
}
