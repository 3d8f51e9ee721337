/*
 * Holds two fixed tables that tie the dialog's control ids to what they store: kFields for the
 * member fields, and the list in BuildKeys for the key.ini keys. Callers get spans over static
 * arrays, so a load and a save that walk the same span pair each control with the same key. Rows
 * are positional aggregates, so the order of members in the two structs is part of the data.
 * Adding a row is enough to bring a control into the table, and its place there is its place in
 * the writing order.
 */
#include "settings/PrintSettingsControls.h"

#include <iterator>

namespace {

// Each row reads key, label, order id, separator id, line-break id. The order id is one above the
// separator id in these rows (mother: order 1036, separator 1035), so the larger number comes
// first. Swapping them would still compile and would exchange the two edits.
constexpr PrintFieldControls kFields[] = {
    {"listnum", "排行", 1074, 1073, 1226},   {"mother", "母亲", 1036, 1035, 1227},
    {"bename", "字辈", 1038, 1037, 1228},    {"name2", "字", 1040, 1039, 1229},
    {"weight", "曾用名", 1042, 1041, 1230},  {"bdate", "出生日期", 1044, 1043, 1232},
    {"ad", "出生地址", 1046, 1045, 1233},    {"happy", "居住住址", 1048, 1047, 1223},
    {"date2", "纪念日期", 1050, 1049, 1224}, {"ad2", "安葬地址", 1052, 1051, 1225},
    {"hight", "籍贯", 1054, 1053, 1264},     {"face", "号", 1056, 1055, 1265},
    {"love", "民族", 1058, 1057, 1266},      {"study", "学历", 1060, 1059, 1270},
    {"guan", "职业", 1062, 1061, 1274},      {"live", "通讯方式", 1064, 1063, 1275},
    {"son", "子女", 1066, 1065, 1276},       {"brother", "兄弟", 1068, 1067, 1261},
    {"memo", "其他信息", 1070, 1069, 1262},  {"wife", "配偶", 1072, 1071, 1263}};

using PK = PrintKeyControlKind;

// Shorthand for a box stored as "1" or "0": on, off, read and shownOff keep the struct's defaults.
// A buffer of 50 means at most 49 characters are read, one of 10 means 9.
PrintKeyControl Switch(const char* section, const char* key, int id, const char* fallback,
                       const char* label, int buffer = 50) {
  return {section, key, id, PK::Switch, fallback, buffer, label};
}
// Fixes the section to PRINT and the buffer to 50. A number with another buffer is written out in
// full, as PRINT_NAME_WORD is with 10.
PrintKeyControl Measure(const char* key, int id, const char* fallback, const char* label) {
  return {"PRINT", key, id, PK::Measure, fallback, 50, label};
}

// Rows that need other on and off words or flags are spelled out. FAN and JIAN use the same two
// words in opposite roles: ticking one stores the word that the other stores when unticked.
// PRINT_ADOBE also sets shownOff. WIFE_INTER repeats the default "1" and "0" only to reach the
// read flag after them, which is false because its edit is filled as a label row.
const PrintKeyControl* BuildKeys(std::size_t* count) {
  static const PrintKeyControl keys[] = {
      {"CONTENT", "FAN", 1267, PK::Switch, "", 50, "简繁输出", "fan", "jian"},
      {"CONTENT", "JIAN", 1446, PK::Switch, "", 50, "简体输出", "jian", "fan"},
      {"CONTENT", "PRINT_SINGLE", 1318, PK::Switch, "SINGLE", 50, "单任务", "SINGLE", "MULTI"},
      {"CONTENT", "PRINT_ADOBE", 1412, PK::Switch, "0", 10, "Adobe打印机", "1", "0", true, true},
      Switch("CONTENT", "PRINT_PAGE", 1323, "0", "族人页码"),
      Switch("CONTENT", "PRINT_GENE", 1324, "0", "世系简单"),
      Switch("PRINT", "PRINT_DELETE_PAGE", 1331, "0", "取消页码"),
      Switch("PRINT", "PRINT_NAME", 1338, "0", "打印族人"),
      Switch("PRINT", "PRINT_WORD_2", 1352, "0", "符号末尾"),
      Switch("PRINT", "CHINESE_DATE", 1371, "0", "中文日期"),
      Switch("PRINT", "WIFE_ADDR", 1376, "0", "地址前缀"),
      Switch("PRINT", "GENE_LUOMA", 1377, "0", "罗马世系"),
      Switch("PRINT", "PRINT_PDF", 1366, "0", "取消虚拟打印"),
      Switch("PRINT", "PRINT_KUANG", 1410, "0", "取消外框", 10),
      Switch("PRINT", "PRINT_ENGLISH", 1476, "0", "英文半角", 10),
      Switch("PRINT", "PRINT_FEMALE", 1480, "0", "显示女", 10),
      Switch("PRINT", "PRINT_WORD_NEXT", 1501, "0", "字段后换行", 10),
      Measure("LINE_OUT", 1081, "50", "外线宽度"),
      Measure("LINE_INTER", 1082, "15", "内线宽度"),
      Measure("LINE_CONTENT", 1083, "2", "连线宽度"),
      Measure("GENE_WIDTH", 1084, "2", "世系位置"),
      Measure("GENE_HEIGHT", 1085, "0", "世系宽度"),
      {"PRINT", "WIFE_INTER", kSpouseEndMark, PK::Text, "", 50, "配偶末尾符号", "1", "0", false},
      Measure("GENE_FONT_WIDTH", 1087, "14", "世系字体字号"),
      Measure("BENAME_WIDTH", 1092, "80", "家谱名称字号"),
      Measure("BENAME_HEIGHT", 1414, "46", "谱名高度a3"),
      Measure("BENAME_WORD_DIFFER", 1413, "120", "谱名字间距a3"),
      Measure("DATE_WIDTH", 1093, "80", "日期字号"),
      Measure("TANG_WIDTH", 1094, "80", "堂号字号"),
      Measure("JUAN_WIDTH", 1466, "28", "卷号字号a4"),
      Measure("LEFT_DIFFER", 1090, "0", "名称边框间距"),
      Measure("LEFT_DIFFER_2", 1347, "0", "文字边框间距"),
      Measure("LEFT_DIFFER_PIC", 1405, "20", "图形边框间距"),
      Measure("TEXT_POS", 1241, "0", "文本位置"),
      Measure("TOP_POS", 1200, "0", "题头横向位置"),
      Measure("SU_POS", 1403, "0", "苏式竖向位置"),
      Measure("WORD_POS", 1245, "0", "英文文本位置"),
      Measure("TITLE_COUNT", 1492, "4", "题头换行字数"),
      {"PRINT", "PRINT_NAME_WORD", 1491, PK::Measure, "2", 10, "苏式名称位置低字数"},
      Switch("PRINT", "CHECK_NAME_SECOND", 1426, "1", "增加姓氏"),
      Switch("PRINT", "SON", 1214, "1", "输出儿女"),
      Switch("PRINT", "WIFELIST", 1268, "1", "并列配偶", 10),
      Switch("PRINT", "WIFE_NUM", 1482, "0", "并列配偶排行", 10),
      Switch("PRINT", "CONTENT", 1269, "0", "隐藏其他信息"),
      Switch("PRINT", "PAGE", 1212, "0", "中文页码"),
      Switch("PRINT", "FISH", 1271, "0", "双鱼尾纹"),
      Switch("PRINT", "ELLIPSE", 1272, "0", "打印圆珠"),
      Switch("PRINT", "ELLIPSE2", 1273, "0", "末代空心圆珠"),
      Switch("PRINT", "DIFFER_COLOR", 1327, "0", "连线黑色"),
      {"CONTENT", "CHARSET", kCharsetCombo, PK::Text, "DEFAULT_CHARSET", 50, "字符集"},
      Measure("WORD_DIFFER_2", 1452, "2.25", "字间距系数"),
      Measure("NAME_DIFFER_2", 1453, "2.25", "名称间距参数"),
      Measure("SU_TITLE_HEIGHT", 1468, "0", "顶部题头位置"),
  };
  *count = std::size(keys);
  // The array is a function-local static, built on the first call and kept until the program ends,
  // so the pointer stays valid after the return. The count is set on every call.
  return keys;
}

}  // namespace

// The span refers to kFields itself and owns nothing.
std::span<const PrintFieldControls> PrintFieldControlTable() { return kFields; }
// Compares the whole name with letter case, so "Mother" does not find "mother". The result points
// into the static table and must not be freed.
const PrintFieldControls* FindPrintField(const QString& key) {
  for (const PrintFieldControls& f : kFields)
    if (key == QLatin1String(f.key)) return &f;
  return nullptr;
}


// Joins the pointer and the count from BuildKeys, so the length follows the array when rows are
// added.
std::span<const PrintKeyControl> PrintKeyControlTable() {
  std::size_t count = 0;
  const PrintKeyControl* keys = BuildKeys(&count);
  return {keys, count};
}
