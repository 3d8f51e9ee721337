/*
 * Converts the rows of an older database between the system code page and UTF-8, and brings the
 * current database to the present table shape. ConvertDataFormat walks the list in Copies and has
 * a Converter read each row from the backup file and insert it into the target, all in one
 * transaction. The two schema functions share ChangeShape, which does its work in a single
 * transaction too and reports a failure itself. The user sees a message for each outcome except a
 * declined confirmation.
 */
#include "store/FormatUpgrades.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/DatabaseSchema.h"
#include "store/DefaultRows.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/TextConvert.h"
#include "store/TreeListData.h"
#include "store/Transaction.h"
#include "store/ReadingConnection.h"
#include "platform/WorkingFolder.h"

namespace {

// The copy job of one table. The names in columns are looked up among the result columns of query,
// so the two may differ in order, but a name in numbers must be spelt as in columns to take
// effect.
struct TableCopy {
  const char* query;     // on the source
  const char* table;     // on the target
  std::vector<const char*> columns;  // inserted, in this order
  std::set<std::string> numbers;     // numeric places: an empty value is NULL
  const char* progress;  // with the row count; null: none
};

// The list is built on the first call and shared afterwards. A column added to a job belongs in
// both its query and its columns: one that is only in columns is inserted as NULL, one that is
// only in the query is not copied.
const std::vector<TableCopy>& Copies() {
  static const std::vector<TableCopy> copies = {
      {"select bname, name,sex,up,upsex,id,upid , flag from tre ", "tre",
       {"bname", "name", "sex", "up", "id", "upsex", "upid", "flag"}, {"id", "upid", "flag"},
       "批量处理 家族树 ,行%1"},
      {" select name,sex,wife, father,mother,old, gene, sename, memo, listnum,brother,sister,son,"
       "date2, ad, bdate, up, upsex, bname, marry,live,guan,happy,love,face,name2,hight,weight,"
       "study, ad2, statistic, son2  from  info ",
       "info",
       {"bname", "name", "sex", "wife", "father", "mother", "old", "gene", "sename", "memo",
        "bdate", "listnum", "brother", "sister", "son", "date2", "ad", "ad2", "up", "upsex",
        "live", "love", "happy", "marry", "study", "name2", "face", "hight", "weight", "guan",
        "statistic", "son2"},
       {"gene", "listnum"},
       "批量处理 族人信息 ,行%1"},
      {"select bname, husband, name,father,mother,gene,sename,name2,memo,listnum,brother,sister,"
       "bdate,date2,ad,live,guan,happy,love,hight,weight,study,face,marrylist,name1  from wife ",
       "wife",
       {"bname", "husband", "name", "name1", "marrylist", "father", "mother", "gene", "sename",
        "memo", "bdate", "listnum", "brother", "sister", "date2", "ad", "live", "love", "happy",
        "study", "name2", "face", "hight", "weight", "guan"},
       {"gene"},
       "批量处理 配偶 ,行%1"},
      {"select bname, name,  type, v, name2 from public ", "public",
       {"bname", "name", "type", "v", "name2"}, {"v"}, "批量处理 配置 ,行%1"},
      {"select bname, name, listnum, inter, tab, cfgname from infocfg ", "infocfg",
       {"bname", "name", "listnum", "inter", "tab", "cfgname"}, {"listnum"},
       "批量处理 配置 ,行%1"},
      {"select bname, name, gene from bf ", "bf", {"bname", "name", "gene"}, {"gene"}, nullptr},
      {"select bname,  desc from remark ", "remark", {"bname", "desc"}, {}, nullptr},
      {"select bname, name, desc from history ", "history", {"bname", "name", "desc"}, {},
       nullptr},
      {"select bname, name, desc from people ", "people", {"bname", "name", "desc"}, {}, nullptr},
      {" select  bname, name, filename, filename_tail, fzip  from  listinfo  ", "listinfo",
       {"bname", "name", "filename", "filename_tail", "fzip"}, {}, nullptr},
  };
  return copies;
}

// The source file: "systeminfo_bak.db" in the working folder, however spelt.
QString SourceFile() {
  // Returns the first match with its real spelling, which matters where file names are
  // case-sensitive. An empty result means there is no such file.
  const QDir folder(WorkingFolder());
  for (const QString& name : folder.entryList(QDir::Files))
    if (name.compare(QStringLiteral("systeminfo_bak.db"), Qt::CaseInsensitive) == 0)
      return folder.filePath(name);
  return {};
}

class Converter {
 public:
  Converter(TextFormatDirection direction, const UpgradeProgress& progress)
      : direction_(direction), progress_(progress) {}

  // Copies every row of one table; false when a row could not be written.
  bool Copy(sqlite3* source, CTransaction& target, const TableCopy& copy) {
    sqlite3_stmt* rows = nullptr;
    // A source without the table has nothing to copy.
    if (sqlite3_prepare_v2(source, copy.query, -1, &rows, nullptr) != SQLITE_OK) {
      sqlite3_finalize(rows);
      return true;
    }
    // Maps each result column name to its position. For tre, "id" is read from position 5 but
    // inserted as the fifth value, after "up".
    std::map<std::string, int> index;
    for (int i = 0; i < sqlite3_column_count(rows); ++i) index[sqlite3_column_name(rows, i)] = i;
    QString insert = QStringLiteral("insert into %1 (").arg(QLatin1String(copy.table));
    QString marks;
    for (const char* column : copy.columns) {
      insert += QLatin1String(column) + u',';
      marks += QStringLiteral("?,");
    }
    insert.chop(1);
    marks.chop(1);
    insert += QStringLiteral(") values (") + marks + u')';

    // Counting starts at 1 for the progress text, and the first failed insert ends the loop. The
    // statement is finalized on both outcomes, so that the source can be closed.
    bool ok = true;
    for (int row = 1; ok && sqlite3_step(rows) == SQLITE_ROW; ++row) {
      SqlArgs args;
      for (const char* column : copy.columns) {
        const auto at = index.find(column);
        args.push_back(at == index.end() ? SqlValue() : Value(rows, at->second, copy, column));
      }
      // This runs before the insert because it may replace a value in args. The lookups with []
      // rely on the info query selecting bname and name: an absent name would be added with
      // position 0 and read the wrong column.
      if (std::string(copy.table) == "info")
        CheckMemo(rows, index, copy, Text(rows, index["bname"]), Text(rows, index["name"]), args);
      ok = target.Exec(insert, args);
      if (copy.progress && progress_) progress_(QString::fromUtf8(copy.progress).arg(row));
    }
    sqlite3_finalize(rows);
    return ok;
  }

 private:
  QString Text(sqlite3_stmt* rows, int column) const {
    // The text must be fetched before its byte count, since fetching can convert the value and
    // change its length. NULL gives a null pointer and 0 bytes, hence an empty string.
    const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
    const std::string_view text(bytes ? bytes : "",
                                static_cast<size_t>(sqlite3_column_bytes(rows, column)));
    return direction_ == TextFormatDirection::SystemCodePageToUtf8 ? AnsiToWide(text)
                                                                   : Utf8ToWide(text);
  }

  // The counterpart of Text: the source is decoded from one encoding, and the value goes out in
  // the other. Towards UTF-8 the wide text is handed on as it is; the other way it becomes code
  // page bytes.
  SqlValue Encode(const QString& text) const {
    if (direction_ == TextFormatDirection::SystemCodePageToUtf8) return SqlValue(text);
    return SqlValue(WideToAnsi(text));
  }

  // NULL stays NULL (a field row's cfgname NULL must not become a named
  // configuration's ''); pictures are copied as bytes.
  SqlValue Value(sqlite3_stmt* rows, int column, const TableCopy& copy, const char* name) const {
    // The type is read before Text is called, because SQLite leaves it undefined once the value
    // has been converted.
    const int type = sqlite3_column_type(rows, column);
    if (type == SQLITE_NULL) return SqlValue();
    if (type == SQLITE_BLOB)
      return SqlValue::FromBlob(QByteArray(static_cast<const char*>(sqlite3_column_blob(rows, column)),
                                           sqlite3_column_bytes(rows, column)));
    const QString text = Text(rows, column);
    // Numeric places skip Encode, so a gene of "12" is handed on as a number in both directions.
    if (copy.numbers.count(name)) return SqlValue::Number(text);
    return Encode(text);
  }

  // A description that is no text of the code page is blanked, and the user
  // is told whose.
  void CheckMemo(sqlite3_stmt* rows, const std::map<std::string, int>& index,
                 const TableCopy& copy, const QString& bname, const QString& name,
                 SqlArgs& args) const {
    const auto at = index.find("memo");
    if (at == index.end() || sqlite3_column_type(rows, at->second) == SQLITE_NULL) return;
    // The sign of an unreadable memo is a decoded text of exactly "error"; other texts stay as
    // they are.
    if (Text(rows, at->second) != u"error") return;
    // args has one entry for each column in the same order, so the index of "memo" in columns, 9
    // for info, is also its place in args.
    for (size_t i = 0; i < copy.columns.size(); ++i)
      if (std::string(copy.columns[i]) == "memo") args[i] = Encode(QString());
    ShowMessage(QStringLiteral("%1，%2，其他描述信息包含无效字符， 请升级后，重新录该族人其他描述"
                               "信息, 按确定继续升级！")
                    .arg(bname, name));
  }

  TextFormatDirection direction_;
  // Held by reference: the caller's function must outlive the converter.
  const UpgradeProgress& progress_;
};

// Brings the tables up to date and, with withLists and an open genealogy, fills its missing lookup
// lists, as one unit. Gives false after telling the user, except when there is no connection,
// where it adds no message.
bool ChangeShape(bool withLists, CTreeListData* tree) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  bool done;
  {
    CTransaction tx(db);
    // The order matters, as the lists are written to a table the first step may have to create.
    // That step works on the bare handle, so tx.Fail() passes its failure on to the transaction.
    // The commit is reached only when the earlier steps succeeded.
    done = (BringSchemaUpToDate(db.Handle()) || tx.Fail()) &&
           (!withLists || !tree || !tree->IsGenealogyOpen() ||
            WriteMissingDefaultLookupLists(tx, tree->m_strGenealogy)) &&
           tx.Commit();
  }
  db.Close();
  if (!done) ShowWriteFailure();
  return done;
}

}  // namespace

bool ConvertDataFormat(CTreeListData& tree, TextFormatDirection direction,
                       const UpgradeProgress& progress) {
  ShowMessage(QStringLiteral("该功能将升级数据库   !"), QStringLiteral("提示"),
              MessageIcon::Warning);
  if (!tree.Confirm(CTreeListData::Confirmation::UpgradeDatabase, QStringLiteral("升级数据库 ?")))
    return false;

  const QString sourcePath = SourceFile();
  sqlite3* source = nullptr;
  if (sourcePath.isEmpty() ||
      OpenConnectionOnlyReading(sourcePath, &source, 0) != SQLITE_OK) {
    // Closing also covers a handle left by a failed open; when no file was found, source is still
    // null and sqlite3_close does nothing.
    sqlite3_close(source);
    ShowMessage(QStringLiteral("打开原数据库失败  "));
    return false;
  }
  CQXDataBase target;
  if (!target.Connection()) {
    sqlite3_close(source);
    ShowMessage(QStringLiteral("打开数据库失败  "));
    return false;
  }
  Converter converter(direction, progress);
  // One transaction spans all tables, so a failure in a late one also undoes the earlier ones. The
  // inner block ends the transaction before target is closed. Copied rows join those already in
  // the target, as nothing is deleted here first.
  bool copied;
  {
    CTransaction tx(target);
    copied = true;
    for (const TableCopy& copy : Copies())
      if (!converter.Copy(source, tx, copy)) {
        copied = false;
        break;
      }
    copied = copied && tx.Commit();
  }
  target.Close();
  sqlite3_close(source);
  ShowMessage(copied ? QStringLiteral("升级数据库成功  ") : QStringLiteral("保存失败，数据未改变！"));
  return copied;
}

// A null tree, or one without an open genealogy, still gets the new table shape, just without the
// lookup lists. The folder is created only after the commit, and mkpath also accepts one that
// exists.
bool UpgradeDatabaseSchema(CTreeListData* tree) {
  if (!ChangeShape(true, tree)) return false;
  QDir().mkpath(ResolvePath(QStringLiteral(".\\file")));
  ShowMessage(QStringLiteral("升级成功  "));
  return true;
}

// Changes the table shape alone: with no tree passed, no genealogy receives default lists.
bool UpdateDatabaseSchema() {
  if (!ChangeShape(false, nullptr)) return false;
  ShowMessage(QStringLiteral("更新成功  "));
  return true;
}
