/*
 * Reads the member and spouse tables for display, empties one field across a genealogy and writes
 * the export file. Both queries go through ReadRows, which uses a column table to place the
 * statement's columns under the titles and then reverses the rows. ClearMemberField changes the
 * database first and the loaded tree second. The export works from rows the caller already holds
 * and does not query again.
 */
#include "tools/MemberList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <algorithm>

#include "platform/DatabaseFileIdentity.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/ReplacingFile.h"
#include "platform/StoredText.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"

namespace {

// The statement column shown in each table column; nullptr: empty.
using ColumnSources = std::array<const char*, kMemberListColumns>;

// Position decides the title a value appears under, so this table, kSpouseColumns and
// MemberListTitles must keep the same order. A name used here must also be selected by the
// statement.
constexpr ColumnSources kMemberColumns = {
    "name",  "sex",   "wife",  "father", "mother", "gene",  "sename", "listnum",
    "brother", "sister", "son", "bdate", "date2",  "ad",    "marry",  "study",
    "guan",  "live",  "love",  "hight",  "weight", "face",  "name2",  "happy"};
// Spouse rows leave sex, children and marriage empty, and the husband takes the place of the
// spouse names.
constexpr ColumnSources kSpouseColumns = {
    "name",  nullptr, "husband", "father", "mother", "gene", "sename", "listnum",
    "brother", "sister", nullptr, "bdate", "date2",  "ad",   nullptr,  "study",
    "guan",  "live",  "love",    "hight",  "weight", "face", "name2",  "happy"};

// Rows in the statement's order become the table top to bottom reversed: the
// page puts each row it reads at the top.
std::optional<MemberListRows> ReadRows(const QString& sql, const QString& genealogy,
                                       const ColumnSources& sources) {
  // Column positions are looked up by name on the first row and reused for the rest, which spares
  // a search per cell. An index of -1 marks a column that stays empty.
  MemberListRows rows;
  std::array<int, kMemberListColumns> index{};
  bool first = true;
  const bool read = ForEachRow(sql, {genealogy}, [&](CQXDataBase& db) {
    if (first) {
      for (int c = 0; c < kMemberListColumns; ++c)
        index[size_t(c)] = sources[size_t(c)] ? db.ColumnIndex(sources[size_t(c)]) : -1;
      first = false;
    }
    // The views only need to last for this row, because FromUtf8 decodes them into a string of its
    // own.
    std::array<std::string_view, kMemberListColumns> texts{};
    for (int c = 0; c < kMemberListColumns; ++c)
      if (index[size_t(c)] >= 0) texts[size_t(c)] = db.TextAt(index[size_t(c)]);
    rows.push_back(MemberListRow::FromUtf8(texts));
  });
  // A read that breaks off gives nothing at all, so a partial table is never taken for a whole
  // one.
  if (!read) return std::nullopt;
  // Rows read with generations 3, 2, 1 come out as 1, 2, 3.
  std::reverse(rows.begin(), rows.end());
  return rows;
}

// Ties a combo box entry to the column it empties in table info and to the same field in a loaded
// record. The two must match, or the tree and the database would differ after a clear.
struct ClearableField {
  const char* entry;
  const char* column;
  QString struInfo::*field;
};
constexpr ClearableField kClearable[] = {
    {"兄弟", "brother", &struInfo::brother},
    {"姐妹", "sister", &struInfo::sister},
    {"子女", "son", &struInfo::son},
    {"家庭住址", "ad", &struInfo::ad},
};

}  // namespace

// Column 17 is read from key.ini on each call, with 通讯方式 as the fallback. The other titles are
// fixed.
QStringList MemberListTitles() {
  return {"姓名", "性别", "配偶", "父亲", "母亲", "世代", "字辈", "排行",
          "兄弟", "姐妹", "子女", "出生日期", "纪念日期", "家庭地址", "婚姻", "学历",
          "职业", IniFile::GetString("CONTENT", "IDC_LIVE", "通讯方式", ".\\key.ini", 50),
          "民族", "籍贯", "曾用名", "号", "字", "出生地址"};
}

std::optional<MemberListRows> QueryMemberRows(const QString& genealogy) {
  return ReadRows("select name,sex, wife,father,mother,gene,sename,memo,bdate,listnum,brother,"
                  "sister,son,date2,ad,live,love,happy,marry,study,name2,face,hight,weight,guan "
                  "from vtre where bname=? order by gene desc,name desc ",
                  genealogy, kMemberColumns);
}

// Both sort keys are descending, so after the reversal the spouses within one generation stand in
// ascending marrylist order.
std::optional<MemberListRows> QuerySpouseRows(const QString& genealogy) {
  return ReadRows("select name, husband,father,mother,gene,sename,memo,bdate,listnum,brother,"
                  "sister,date2,ad,live,love,happy,study,name2,face,hight,weight,guan "
                  "from vwife where bname=? order by gene1 desc, marrylist desc ",
                  genealogy, kSpouseColumns);
}

QStringList ClearableFields() {
  QStringList entries;
  for (const ClearableField& f : kClearable) entries << QString::fromUtf8(f.entry);
  return entries;
}

// The question comes before the entry is looked up, so an unknown text still asks and then returns
// false without touching the database.
bool ClearMemberField(const QString& genealogy, const QString& comboText, CTreeListData* tree,
                      const std::function<bool()>& confirm) {
  if (genealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请新建或打开家谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return false;
  }
  const bool confirmed = confirm ? confirm()
                                 : ShowMessage(QStringLiteral("删除信息吗?"), QStringLiteral("删除信息"),
                                               MessageIcon::Question,
                                               MessageButtons::OkCancel) == IDOK;
  if (!confirmed) return false;
  const auto chosen = std::find_if(std::begin(kClearable), std::end(kClearable),
                                   [&](const ClearableField& f) { return comboText == f.entry; });
  if (chosen == std::end(kClearable)) return false;
  CQXDataBase db;
  if (!db.Connection()) return false;
  // A column name cannot be bound as a parameter, so it is put into the statement text. It comes
  // from kClearable and never from comboText; the genealogy is bound.
  if (!db.ExecSQL(QStringLiteral("update info set %1 ='' where bname=? ")
                      .arg(QString::fromLatin1(chosen->column)),
                  {genealogy})) {
    ShowWriteFailure();
    return false;
  }
  // Reached only after the update succeeded, so a failed write leaves the records as they were. A
  // tree holding another genealogy is left alone.
  if (tree && tree->m_strGenealogy == genealogy)
    for (auto& [name, record] : tree->theMemberMap) record.*(chosen->field) = QString();
  ShowMessage(QStringLiteral("删除信息成功"), AppTitle());
  return true;
}

QString MemberListFilePath() { return ResolvePath(QStringLiteral(".\\file\\族人列表.csv")); }

// An ASCII comma inside a text would start a new field, so "a,b" is written as "a，b" and the line
// keeps its four columns.
QByteArray MemberListFileBytes(const MemberListRows& rows) {
  QStringEncoder encoder("GB18030");
  QByteArray bytes = encoder.encode(QStringLiteral("姓名,性别,配偶,父亲\r\n"));
  for (const MemberListRow& row : rows) {
    QStringList fields;
    for (int c = 0; c < 4; ++c) fields << WithoutNul(row.at(c)).replace(u',', QStringLiteral("，"));
    bytes += encoder.encode(fields.join(u',') + QStringLiteral("\r\n"));
  }
  return bytes;
}

// An empty table returns false without a message, unlike a missing genealogy or a failed write.
// WriteWholeFile answers with the failure text, empty on success.
bool ExportMemberList(const QString& genealogy, const MemberListRows& rows) {
  if (genealogy.isEmpty()) {
    ShowMessage(QStringLiteral("请先新建或打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return false;
  }
  if (rows.empty()) return false;
  const QString path = MemberListFilePath();
  if (const QString failure = WriteWholeFile(path, MemberListFileBytes(rows)); !failure.isEmpty()) {
    ShowMessage(failure, AppTitle(), MessageIcon::Warning);
    return false;
  }
  ShowMessage(QStringLiteral(" 生成文件族人列表.csv ， 文件保存到file目录"), AppTitle());
  return true;
}

bool PathExists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

// The stamp goes after the extension and counts minutes: list.csv copied at 09:05 gets a name
// ending in 0905. A second copy within that minute finds the first and returns empty.
QString CopyWithTimeStamp(const QString& path, const QDateTime& when) {
  // The database is no list to copy, and is never opened beside its
  // connection.
  if (!QFileInfo(path).isFile() || IsDatabaseFileOrCompanion(path)) return {};
  const QString copy = path + when.toString(QStringLiteral("yyyyMMddhhmm"));
  // exists() follows links and is false for one whose target is gone, so isSymLink() is needed to
  // notice that the name is taken.
  const QFileInfo existing(copy);
  if (existing.exists() || existing.isSymLink()) return {};
  QFile source(path);
  if (!source.open(QIODevice::ReadOnly)) return {};
  return ReplaceFileContents(copy, source.readAll()) ? copy : QString();
}
