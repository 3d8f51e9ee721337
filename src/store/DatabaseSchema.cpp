/*
 * Defines the genealogy database as one list of create statements and applies it in two ways: to a
 * new file inside a single transaction, or to an existing file by adding what it lacks. For the
 * second, the statements run in an in-memory scratch database, and the columns read back from
 * there are compared with the file's, so the upgrade needs no column list of its own. Column names
 * for other callers come from such a scratch database too. Indexes are made after the tables in
 * both cases, but a failed index undoes a creation and does not fail an upgrade.
 */
#include "store/DatabaseSchema.h"

#include <sqlite3.h>

#include <string>
#include <vector>

#include "store/ConnectionLocks.h"

namespace {

// Column lists shared by a base table and its staging copy: rows move between
// the two by position, so both are declared from the same text.
constexpr const char* kTreColumns =
    "bname VARCHAR(200), name VARCHAR(100), sex VARCHAR(20), up VARCHAR(100), id INTEGER(20), "
    "upsex VARCHAR(20), upid INTEGER(20), flag INTEGER(1)";

// son2 is left out because info declares it with length 20 and info_temp with length 10.
// SchemaStatements appends it last in both, which keeps the positions of the two tables equal.
constexpr const char* kInfoColumnsBeforeAdditions =
    "name VARCHAR(100), sex VARCHAR(20), wife VARCHAR(100), father VARCHAR(100), "
    "mother VARCHAR(100), old VARCHAR(20), gene INTEGER(20), sename VARCHAR(20), "
    "memo VARCHAR(20000), listnum INTEGER(20), brother VARCHAR(100), sister VARCHAR(100), "
    "son VARCHAR(100), date2 VARCHAR(50), ad VARCHAR(300), bdate VARCHAR(50), up VARCHAR(100), "
    "upsex VARCHAR(20), bname VARCHAR(200), marry VARCHAR(50), live VARCHAR(50), "
    "guan VARCHAR(50), happy VARCHAR(50), love VARCHAR(50), face VARCHAR(50), "
    "name2 VARCHAR(50), hight VARCHAR(50), weight VARCHAR(50), study VARCHAR(50), "
    "ad2 VARCHAR(300), statistic varchar(10) default null";

// bname and husband tie a spouse to the member's info row: vwife and vwife1 join on these two.
constexpr const char* kWifeColumns =
    "bname VARCHAR(200), husband VARCHAR(100), name VARCHAR(100), father VARCHAR(100), "
    "mother VARCHAR(100), gene INTEGER(20), sename VARCHAR(20), name2 VARCHAR(50), "
    "memo VARCHAR(10000), listnum INTEGER(20), brother VARCHAR(100), sister VARCHAR(100), "
    "bdate VARCHAR(50), date2 VARCHAR(50), ad VARCHAR(300), live VARCHAR(50), "
    "guan VARCHAR(50), happy VARCHAR(50), love VARCHAR(50), hight VARCHAR(50), "
    "weight VARCHAR(50), study VARCHAR(50), face VARCHAR(50), marrylist INTEGER(20), "
    "name1 VARCHAR(100)";

// Per genealogy, a row gives a number v of some type its word. vtre finds the word for a member's
// listnum in the row of type 'listnum' with that v; as it is an inner join, a member without such
// a row is absent from the view.
constexpr const char* kPublicColumns =
    "type VARCHAR(20), name VARCHAR(20), v INTEGER(20), bname VARCHAR(200), name2 VARCHAR(20)";
constexpr const char* kBfColumns = "bname VARCHAR(200), gene INTEGER(20), name VARCHAR(100)";
// Used for infocfg_temp alone; SchemaStatements spells infocfg out itself with the same columns in
// the same order, so a new column has to go into both texts.
constexpr const char* kInfocfgColumns =
    "bname VARCHAR(200),  name VARCHAR(20), listnum INTEGER(20), inter VARCHAR(10), "
    "tab VARCHAR(10), cfgname VARCHAR(200)";
// As with infocfg, this declares the staging copy, and the text of listinfo itself has to be kept
// in step by hand.
constexpr const char* kListinfoColumns =
    "bname VARCHAR(200), name VARCHAR(100), filename VARCHAR(100), filename_tail VARCHAR(20), "
    "fzip  BLOB(100)";

// The name goes in unquoted and between single blanks, so CreatedObject can read it back:
// Table("bf", ...) starts "create table bf ( ".
std::string Table(const char* name, const std::string& columns) {
  return std::string("create table ") + name + " ( " + columns + " )";
}

// The member tree's source: members with a tre row, an info row and a
// birth-order word in the genealogy's list.
constexpr const char* kViewVtre =
    " create view vtre as select a.* , b.gene, b.listnum, b.bdate,b.date2,b.father,b.mother,"
    "b.wife,b.sename,b.memo,b.brother,b.sister,b.son,b.ad,b.ad2,b.marry,b.live,b.guan,b.happy,"
    "b.love,b.face,b.name2,b.hight,b.weight,b.study,b.statistic,b.son2,c.name as listnum_name   "
    "from tre a ,info b, public c  where a.bname =b.bname and a.name =b.name  and b.bname= "
    "c.bname and c.type = 'listnum'  and b.listnum =c.v ";

// Spouses whose member has an info row and whose spouse order has a word.
constexpr const char* kViewVwife =
    " create view vwife as select a.gene as gene1 , b.*, c.v as wifelist  from info a, wife b, "
    "public c where a.bname=b.bname and a.name =b.husband and c.type= 'wifelist' and b.bname = "
    "c.bname and b.marrylist = c.v  order by wifelist ";

// One row per spouse of a member: the member's columns under their own names,
// the spouse's with the suffix "_f".
constexpr const char* kViewVwife1 =
    " create view vwife1 as select a.bname, a.name, a.sex, a.father, a.mother, a.gene, a.sename,"
    " a.memo, a.bdate, a.date2, a.listnum, a.brother, a.sister, a.son, a.ad, a.ad2, a.guan,"
    " a.happy, a.love, a.live, a.name2, a.study, a.face, a.hight, a.weight, b.marrylist,"
    " b.name as name_f, b.father as father_f, b.mother as mother_f, b.gene as gene_f,"
    " b.sename as sename_f, b.name2 as name2_f, b.memo as memo_f, b.listnum as listnum_f,"
    " b.brother as brother_f, b.sister as sister_f, b.bdate as bdate_f, b.date2 as date2_f,"
    " b.ad as ad_f, b.live as live_f, b.guan as guan_f, b.happy as happy_f, b.love as love_f,"
    " b.hight as hight_f, b.weight as weight_f, b.study as study_f, b.face as face_f,"
    " b.name1 as name1_f from info a, wife b where a.bname = b.bname and a.name = b.husband ";

// Indexes on the columns the operations look members, spouses and lists up by.
constexpr const char* kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS idx_tre_bname_name ON tre (bname, name)",
    "CREATE INDEX IF NOT EXISTS idx_tre_bname_up ON tre (bname, up)",
    "CREATE INDEX IF NOT EXISTS idx_tre_bname_id ON tre (bname, id)",
    // A new member's id is taken above the largest id and parent id stored:
    // with these two that is two index look-ups, not a walk of the genealogy.
    "CREATE INDEX IF NOT EXISTS idx_tre_bname_upid ON tre (bname, upid)",
    "CREATE INDEX IF NOT EXISTS idx_info_bname_name ON info (bname, name)",
    "CREATE INDEX IF NOT EXISTS idx_info_bname_up ON info (bname, up)",
    "CREATE INDEX IF NOT EXISTS idx_wife_bname_husband ON wife (bname, husband)",
    "CREATE INDEX IF NOT EXISTS idx_wife_bname_name ON wife (bname, name)",
    "CREATE INDEX IF NOT EXISTS idx_public_bname_type_v ON public (bname, type, v)",
    "CREATE INDEX IF NOT EXISTS idx_bf_bname_gene ON bf (bname, gene)",
    "CREATE INDEX IF NOT EXISTS idx_infocfg_bname_cfgname ON infocfg (bname, cfgname)",
    "CREATE INDEX IF NOT EXISTS idx_listinfo_bname_name ON listinfo (bname, name)",
    "CREATE INDEX IF NOT EXISTS idx_history_bname_name ON history (bname, name)",
    "CREATE INDEX IF NOT EXISTS idx_remark_bname ON remark (bname)",
    "CREATE INDEX IF NOT EXISTS idx_people_bname ON people (bname)",
    "CREATE INDEX IF NOT EXISTS idx_treename_bname ON treename (bname)",
    "CREATE INDEX IF NOT EXISTS idx_page_bname ON page (bname)",
};

// A statement has to begin with the lower-case words create, table or view, and the name, since
// CreatedObject goes by position: "create table if not exists x" would give the name "if". A
// statement of another kind would run in CreateSchema but be passed over by BringSchemaUpToDate.
std::vector<std::string> SchemaStatements() {
  const std::string info = std::string(kInfoColumnsBeforeAdditions);
  return {
      Table("tre", kTreColumns),
      Table("info", info + ", son2 varchar(20) default null"),
      Table("wife", kWifeColumns),
      Table("public", kPublicColumns),
      Table("bf", kBfColumns),
      " create table infocfg ( bname varchar(200), name varchar(20), listnum integer(20), "
      "inter varchar(10), tab varchar(10) , cfgname varchar(200) ) ",
      " create table listinfo ( bname VARCHAR(200), name VARCHAR(100), filename VARCHAR(100), "
      "filename_tail VARCHAR(20), fzip  BLOB(100) ) ",
      "create table remark ( bname TEXT, desc TEXT )",
      "create table history ( bname TEXT, name TEXT, desc TEXT )",
      "create table people ( bname TEXT, name TEXT, desc TEXT )",
      " create table treename ( bname varchar(200), name varchar(100) ) ",
      " create table page ( bname varchar(200), name varchar(100), father varchar( 100), "
      "gene integer(20), page integer(20) ) ",
      " create table password ( password varchar(200) ) ",
      "create table jiapu ( nameid INTEGER, name TEXT, name2 TEXT )",
      Table("tre_temp", kTreColumns),
      Table("info_temp", info + ", son2 varchar(10) default null"),
      Table("wife_temp", kWifeColumns),
      Table("bf_temp", kBfColumns),
      Table("listinfo_temp", kListinfoColumns),
      Table("public_temp", kPublicColumns),
      Table("infocfg_temp", kInfocfgColumns),
      kViewVtre,
      kViewVwife,
      kViewVwife1,
  };
}

// Reports success or failure alone; the error text is not fetched here.
bool Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct Column {
  std::string name;
  std::string declaration;  // type and default, as a column definition takes them
};

// Returns the columns in declared order, which the comparison by position in BringTable relies on.
// An unknown table and a failed prepare both give an empty list. NOT NULL and key constraints are
// not read, so a column that needs them could not be added to an older file through this.
std::vector<Column> ColumnsOf(sqlite3* db, const std::string& table) {
  std::vector<Column> columns;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "select name, type, dflt_value from pragma_table_info(?) order by cid",
                         -1, &stmt, nullptr) != SQLITE_OK)
    return columns;
  sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    auto text = [&](int i) {
      const unsigned char* v = sqlite3_column_text(stmt, i);
      return v ? std::string(reinterpret_cast<const char*>(v)) : std::string();
    };
    Column c{text(0), text(1)};
    // A column declared "son2 varchar(20) default null" thus gets the declaration "varchar(20)
    // default null", ready to follow its name in an alter table statement. Without a default the
    // type stands alone.
    if (sqlite3_column_type(stmt, 2) != SQLITE_NULL) c.declaration += " default " + text(2);
    columns.push_back(std::move(c));
  }
  sqlite3_finalize(stmt);
  return columns;
}

// A failed query also answers false; BringTable then tries to create the table, and that statement
// fails if the table exists after all.
bool Exists(sqlite3* db, const char* type, const std::string& name) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "select 1 from sqlite_master where type=? and name=?", -1, &stmt,
                         nullptr) != SQLITE_OK)
    return false;
  sqlite3_bind_text(stmt, 1, type, -1, SQLITE_STATIC);
  sqlite3_bind_text(stmt, 2, name.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(stmt) == SQLITE_ROW;
  sqlite3_finalize(stmt);
  return found;
}

bool IsEmpty(sqlite3* db, const std::string& table) {
  sqlite3_stmt* stmt = nullptr;
  const std::string sql = "select 1 from \"" + table + "\" limit 1";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return false;
  // Only a clean end without a row counts as empty. Any error answers false, so BringTable does
  // not drop a table it could not look into.
  const bool empty = sqlite3_step(stmt) == SQLITE_DONE;
  sqlite3_finalize(stmt);
  return empty;
}

// The kind ("table" or "view") and name a create statement makes.
std::pair<std::string, std::string> CreatedObject(const std::string& sql) {
  // For " create table infocfg ( bname ..." the leading blank is skipped and the words become
  // "create", "table" and "infocfg". The text must hold three words: with fewer, the search
  // position ends up past the string and substr throws.
  std::string words[3];
  size_t at = 0;
  for (std::string& word : words) {
    while (at < sql.size() && sql[at] == ' ') ++at;
    const size_t end = sql.find_first_of(" (", at);
    word = sql.substr(at, end - at);
    at = end;
  }
  return {words[1], words[2]};
}

// The size test has to come first: for "tre" and "_temp" the unsigned difference 3 - 5 would wrap
// around.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Brings one table to its definition; `shapes` holds the definition's columns.
bool BringTable(sqlite3* db, const std::string& name, const std::string& sql,
                const std::vector<Column>& shape) {
  // A table made from the definition needs no further comparison.
  if (!Exists(db, "table", name)) return Exec(db, sql);
  std::vector<Column> present = ColumnsOf(db, name);
  // Compares names by position and without regard to case. Types and defaults are not compared, so
  // a column that differs only in its declared length counts as the same.
  auto sameNames = [&] {
    if (present.size() != shape.size()) return false;
    for (size_t i = 0; i < shape.size(); ++i)
      if (sqlite3_stricmp(present[i].name.c_str(), shape[i].name.c_str()) != 0) return false;
    return true;
  };
  // Rows move through a staging table by position: an empty one of another
  // shape is made again; one that holds rows is kept and only grows.
  if (EndsWith(name, "_temp") && !sameNames() && IsEmpty(db, name))
    return Exec(db, "drop table " + name) && Exec(db, sql);
  // SQLite appends an added column at the end, so a grown table can hold its columns in another
  // order than the definition. An infocfg without its last two columns gets "add column tab
  // varchar(10)" and then cfgname. Columns the definition does not know stay in place.
  for (const Column& column : shape) {
    bool found = false;
    for (const Column& p : present)
      if (sqlite3_stricmp(p.name.c_str(), column.name.c_str()) == 0) found = true;
    if (!found &&
        !Exec(db, "alter table " + name + " add column " + column.name + " " + column.declaration))
      return false;
  }
  return true;
}

}  // namespace

// Can be run again on a finished file: no column is then missing, and the views are simply made
// anew. No transaction is opened here, so after a failure the steps already done, dropped views
// included, remain unless the caller holds a transaction and rolls it back.
bool BringSchemaUpToDate(sqlite3* db) {
  if (!db) return false;
  // The definitions' columns, read from a scratch database that holds them.
  sqlite3* scratch = nullptr;
  if (OpenSqliteConnection(QStringLiteral(":memory:"), &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
    // A failed open can still leave a handle that must be closed; closing a null one does nothing.
    sqlite3_close(scratch);
    return false;
  }
  // Views go first (an old view naming a missing column would stop the
  // column's addition) and come back over the finished tables.
  bool ok = true;
  std::vector<std::string> views;
  for (const std::string& sql : SchemaStatements()) {
    const auto [kind, name] = CreatedObject(sql);
    if (kind != "view") continue;
    views.push_back(sql);
    // Once ok is false the remaining steps are skipped, but control still reaches the close of the
    // scratch database.
    ok = ok && Exec(db, "drop view if exists " + name);
  }
  for (const std::string& sql : SchemaStatements()) {
    const auto [kind, name] = CreatedObject(sql);
    if (kind != "table") continue;
    // The scratch table has to be made first: ColumnsOf would otherwise return an empty shape, and
    // BringTable would find nothing to add.
    ok = ok && Exec(scratch, sql) && BringTable(db, name, sql, ColumnsOf(scratch, name));
  }
  sqlite3_close(scratch);
  for (const std::string& sql : views) ok = ok && Exec(db, sql);
  // Index failures do not change the result: the indexes serve speed, and the tables and views are
  // complete without them.
  if (ok) EnsureIndexes(db);
  return ok;
}

// Gives the names in declared order, for info ending with son2. The result is empty both for a
// table the schema lacks, the name being matched with its case, and when the scratch database
// fails. Every call builds its own scratch database.
std::vector<std::string> SchemaColumnNames(const std::string& table) {
  std::vector<std::string> names;
  sqlite3* scratch = nullptr;
  if (OpenSqliteConnection(QStringLiteral(":memory:"), &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) {
    sqlite3_close(scratch);
    return names;
  }
  for (const std::string& sql : SchemaStatements()) {
    const auto [kind, name] = CreatedObject(sql);
    // Exec stands last in the condition so that just the requested table is created.
    if (kind != "table" || name != table || !Exec(scratch, sql)) continue;
    for (const Column& column : ColumnsOf(scratch, name)) names.push_back(column.name);
  }
  sqlite3_close(scratch);
  return names;
}

// Meant for a database without these tables: the plain create statements fail on an existing one,
// and then everything is rolled back. The connection must not be inside a transaction, because
// BEGIN fails there.
bool CreateSchema(sqlite3* db) {
  if (!db) return false;
  // IMMEDIATE takes the write lock at once, so a competing writer is met before any table is made.
  if (!Exec(db, "BEGIN IMMEDIATE")) return false;
  bool ok = true;
  for (const std::string& sql : SchemaStatements()) ok = ok && Exec(db, sql);
  for (const char* sql : kIndexes) ok = ok && Exec(db, sql);
  // A COMMIT that fails because the file is busy leaves the transaction open, so the rollback
  // covers that case too.
  if (!ok || !Exec(db, "COMMIT")) {
    Exec(db, "ROLLBACK");
    return false;
  }
  return true;
}

// IF NOT EXISTS goes by the index name alone: an index whose columns change needs a new name to
// reach files that already have it.
void EnsureIndexes(sqlite3* db) {
  if (!db) return;
  // A file that lacks a table or column simply goes without that index.
  for (const char* sql : kIndexes) Exec(db, sql);
}
