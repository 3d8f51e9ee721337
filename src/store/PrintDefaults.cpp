/*
 * Seeds the print configuration a new database starts with, from constant tables compiled into the
 * program. Database rows go through InsertRows on the caller's transaction, so nothing here
 * commits and a false return leaves the rollback to the caller. The key.ini values take a separate
 * path outside any transaction: CreateDatabase writes them after its commit, and only for the
 * working folder's database. PresetKeyValue reads the same table without touching the file.
 */
#include "store/PrintDefaults.h"

#include "platform/IniFile.h"
#include "store/Transaction.h"

namespace {

// The delete and the label inserts of a new database must share this bname, or a rewrite would
// leave stale rows behind.
const QString kDefaultFieldRows = QStringLiteral("normal");

// One infocfg row without its bname and tab, which InsertRows supplies.
struct Row {
  const char* name;
  int listnum;
  // The row's value: a separator for fields and marks, a label text or a font face in kLabels.
  const char* inter;
};

// The printed member fields in print order, with the separator that follows
// each; `tab` stays NULL (no line break).
constexpr Row kDefaultFields[] = {
    {"listnum", 1, "，"}, {"mother", 2, "，"},  {"bename", 3, "，"}, {"name2", 4, "，"},
    {"weight", 5, "，"},  {"bdate", 6, "，"},   {"ad", 7, "，"},     {"happy", 8, "，"},
    {"date2", 9, "，"},   {"ad2", 10, "，"},    {"hight", 11, "，"}, {"face", 12, "，"},
    {"love", 13, "，"},   {"study", 14, "，"},  {"guan", 15, "，"},  {"live", 16, "，"},
    {"son", 17, "，"},    {"brother", 18, "，"}, {"memo", 19, "。"}, {"wife", 20, ""}};

// Punctuation of the printed texts; `tab` '0'.
constexpr Row kMarks[] = {{"生几子后符号", 100, "，"},
                          {"生兄弟后符号", 101, "，"},
                          {"兄弟间隔符号", 102, "、"},
                          {"配偶末尾符号", 103, "。"},
                          {"配偶名称符号", 104, "，"}};

// The label and font rows of "苏氏普通设置", as the print configuration
// dialog stores them; a label the preset leaves alone is stored empty.
constexpr Row kLabels[] = {
    {"生几子前符号", 105, ""},     {"生几子显示2", 106, "生*子"}, {"曾用名显示2", 107, "曾用名"},
    {"出生日期2", 108, "生于"},    {"族人名称2", 109, ""},        {"字辈显示2", 110, "字辈"},
    {"字显示2", 111, "字"},        {"纪念日期2", 112, "殁于"},    {"家庭地址显示2", 113, "居于"},
    {"出生地显示2", 114, "出生地址"}, {"安葬地显示2", 115, "葬于"}, {"姓氏2", 116, ""},
    {"世派显示2", 117, ""},        {"号显示2", 118, "号"},        {"家谱名称字体2", 300, "宋体"},
    {"题头字体2", 301, "宋体"},    {"名称字体2", 302, "宋体"},    {"日期字体2", 303, "宋体"},
    {"堂号字体2", 304, "宋体"}};

// Inserts the rows in table order under one bname. It deletes nothing, so a second call with the
// same table doubles the rows unless the caller cleared them first.
bool InsertRows(CTransaction& tx, const QString& bname, const Row* rows, size_t count,
                bool withTab) {
  for (size_t i = 0; i < count; ++i) {
    const Row& r = rows[i];
    // The two statements differ only in tab: leaving the column out keeps it NULL for the member
    // fields, while marks and labels store '0'.
    const bool ok =
        withTab ? tx.Exec("insert into infocfg ( name,listnum,inter, bname,tab ) values ( ?,?,?,?, '0' )",
                             {r.name, r.listnum, r.inter, bname})
                : tx.Exec("insert into infocfg ( name,listnum,inter,bname ) values ( ?,?,?,? )",
                             {r.name, r.listnum, r.inter, bname});
    // Rows inserted before the failure are still pending in tx, so the caller must not commit
    // after a false.
    if (!ok) return false;
  }
  return true;
}

// One key.ini entry; numbers are kept as text, such as "1.6" or "-5", because they are written to
// the file as they stand.
struct KeyValue {
  const char* section;
  const char* key;
  const char* value;
};

// The key.ini values of "苏氏普通设置", in the order the print configuration
// dialog writes them.
constexpr KeyValue kPresetKeys[] = {
    {"CONTENT", "FAN", "jian"},          {"CONTENT", "PRINT_SINGLE", "SINGLE"},
    {"CONTENT", "PRINT_ADOBE", "0"},     {"CONTENT", "PRINT_PAGE", "1"},
    {"CONTENT", "PRINT_GENE", "0"},      {"PRINT", "PRINT_DELETE_PAGE", "0"},
    {"PRINT", "PRINT_NAME", "0"},        {"PRINT", "PRINT_WORD_2", "1"},
    {"PRINT", "CHINESE_DATE", "0"},      {"PRINT", "WIFE_ADDR", "1"},
    {"PRINT", "GENE_LUOMA", "1"},        {"PRINT", "PRINT_PDF", "0"},
    {"PRINT", "LINE_OUT", "4"},          {"PRINT", "LINE_INTER", "2"},
    {"PRINT", "LINE_CONTENT", "1.6"},    {"PRINT", "GENE_WIDTH", "2"},
    {"PRINT", "GENE_HEIGHT", "0"},       {"PRINT", "WIFE_INTER", "。"},
    {"PRINT", "GENE_FONT_WIDTH", "14"},  {"PRINT", "BENAME_WIDTH", "28"},
    {"PRINT", "BENAME_HEIGHT", "46"},    {"PRINT", "BENAME_WORD_DIFFER", "62"},
    {"PRINT", "DATE_WIDTH", "18"},       {"PRINT", "TANG_WIDTH", "28"},
    {"PRINT", "JUAN_WIDTH", "28"},       {"PRINT", "LEFT_DIFFER", "0"},
    {"PRINT", "LEFT_DIFFER_2", "-5"},    {"PRINT", "LEFT_DIFFER_PIC", "20"},
    {"PRINT", "TEXT_POS", "3"},          {"PRINT", "TOP_POS", "0"},
    {"PRINT", "SU_POS", "0"},            {"PRINT", "WORD_POS", "2"},
    {"PRINT", "SON", "1"},               {"PRINT", "WIFELIST", "0"},
    {"PRINT", "CONTENT", "0"},           {"PRINT", "PAGE", "0"},
    {"PRINT", "FISH", "1"},              {"PRINT", "ELLIPSE", "1"},
    {"PRINT", "ELLIPSE2", "1"},          {"PRINT", "DIFFER_COLOR", "0"},
    {"CONTENT", "CHARSET", "DEFAULT_CHARSET"}, {"PRINT", "WORD_DIFFER_2", "2.25"},
    {"PRINT", "NAME_DIFFER_2", "2.25"}};

}  // namespace

bool WriteDefaultFieldRows(CTransaction& tx, const QString& bname) {
  // The delete comes first and takes every row of bname, labels and fonts included; the && chain
  // stops at the first failure.
  return tx.Exec("delete from infocfg where bname=? ", {bname}) &&
         InsertRows(tx, bname, kDefaultFields, std::size(kDefaultFields), false) &&
         InsertRows(tx, bname, kMarks, std::size(kMarks), true);
}

bool WriteNewDatabasePrintRows(CTransaction& tx) {
  // Labels must follow the field rows, since the delete inside WriteDefaultFieldRows would remove
  // them. A full run leaves 20 + 5 + 19 = 44 rows.
  return WriteDefaultFieldRows(tx, kDefaultFieldRows) &&
         InsertRows(tx, kDefaultFieldRows, kLabels, std::size(kLabels), true);
}

bool WriteMissingPresetKeys() {
  const QString path = QStringLiteral(".\\key.ini");
  for (const KeyValue& kv : kPresetKeys) {
    const QString section = QString::fromLatin1(kv.section);
    const QString key = QString::fromLatin1(kv.key);
    // A marker used as the fallback, so that a key present with an empty value is told apart from
    // a missing one and is kept.
    static const QString kAbsent = QStringLiteral("\x01absent\x01");
    if (IniFile::GetString(section, key, kAbsent, path) != kAbsent) continue;
    // Values are decoded as UTF-8 because WIFE_INTER holds "。"; sections and keys are plain ASCII.
    // Keys written before a failure stay, and a later call skips them and goes on with the rest.
    if (!IniFile::WriteString(section, key, QString::fromUtf8(kv.value), path)) return false;
  }
  return true;
}

// Scans the table ignoring case, so "print" with "line_content" gives "1.6". Both names must
// match, as CONTENT is a section and also a key of PRINT.
QString PresetKeyValue(const QString& section, const QString& key) {
  for (const KeyValue& kv : kPresetKeys)
    if (section.compare(QLatin1String(kv.section), Qt::CaseInsensitive) == 0 &&
        key.compare(QLatin1String(kv.key), Qt::CaseInsensitive) == 0)
      return QString::fromUtf8(kv.value);
  // No table value is empty, so an empty answer can only mean that the preset has no such key.
  return {};
}
