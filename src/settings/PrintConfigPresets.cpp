/*
 * Describes the print configuration dialog as constant tables and hands them to the shared preset
 * mechanism. The builder functions in the unnamed namespace turn those tables into fields,
 * built-in values and the rows to save; they run when PrintConfigFormTable is first called, and
 * the result is kept. PrintConfigPresetFamily wraps that table, and the functions at the end
 * forward to it. The control number ties the tables together: a value, tip or row reaches its
 * control by that number, so changing one means changing it in every table that uses it.
 */
#include "settings/PrintConfigPresets.h"

#include <QSet>
#include <iterator>
#include <span>

#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"

namespace {

// The index here is both the list position and the column read from the built-in values: position
// 1 takes the second text of each entry. Reordering the names without reordering those columns
// would give a preset another one's values.
const QString kBuiltIn[] = {QStringLiteral("苏氏普通设置"), QStringLiteral("欧式普通设置"),
                            QStringLiteral("dedud设置")};

// The value rows: the measures and display labels by name, and three
// switches kept as 1 / 0 (the field's kind says which).
const std::vector<FormPresetRow> kValueRows = {
    {"外线宽度", 1081}, {"内线宽度", 1082}, {"连线宽度", 1083},
    {"文本位置", 1241}, {"英文文本位置", 1245}, {"世系位置", 1084},
    {"世系宽度", 1085}, {"世系字体字号", 1087}, {"苏氏竖向位置", 1403},
    {"顶部文本位置", 1200}, {"家谱名称字号", 1092}, {"日期字号", 1093},
    {"堂号字号", 1094}, {"卷号字号", 1466}, {"谱名字间距", 1413},
    {"谱名高度", 1414}, {"图形边框间距", 1405}, {"名称边框间距", 1090},
    {"文字边框间距", 1347}, {"字辈显示", 1238}, {"安葬地显示", 1235},
    {"家庭住址显示", 1234}, {"出生地显示", 1236}, {"曾用名显示", 1239},
    {"出生日期", 1246}, {"字显示", 1346}, {"号显示", 1499},
    {"纪念日期", 1240}, {"输出儿女", 1214}, {"并列配偶", 1268},
    {"地址前缀", 1376}};

// The configuration's label and font rows: the row's number and name, the
// control that holds it, the label the window shows it under (nullptr: the
// row's name without its suffix "2") and its tip.
struct RowControl {
  // Written with the saved row. PresetKeyRows also selects by it, so moving a row into or out of
  // 100 to 104 changes what a preset keeps.
  int listnum;
  // The name goes into the stored row, suffix included, so it is data as well as wording.
  const char* row;
  // The control may be named by kValueRows too: 1239 is 曾用名显示 there and 曾用名显示2 in kLabelRows, so a
  // preset can keep its text both as a value row and as a key row.
  int control;
  const char* label = nullptr;
  const char16_t* tip = nullptr;
};
// Named because SavedRows treats this one row differently when its control is empty.
constexpr int kGenerationWordRow = 117;
constexpr RowControl kLabelRows[] = {
    {105, "生几子前符号", 1427, nullptr, u"生几子，前面配置的符号，配置T为换行"},
    {100, "生几子后符号", 1077, nullptr, u"生几子，后面配置的符号，配置T为换行"},
    {101, "生兄弟后符号", 1078, nullptr, u"子女名称，后面配置的符号，配置T为换行"},
    {102, "兄弟间隔符号", 1079},
    {103, "配偶末尾符号", 1080, nullptr, u"配偶信息，后面配置的符号，配置T为换行"},
    {104, "配偶名称符号", 1086, nullptr, u"配偶名称，后面配置的符号，配置T为换行"},
    {106, "生几子显示2", 1451, nullptr, u"生*子，*表示子女数量"},
    {107, "曾用名显示2", 1239},
    {108, "出生日期2", 1246},
    {109, "族人名称2", 1337},
    {110, "字辈显示2", 1238},
    {111, "字显示2", 1346},
    {112, "纪念日期2", 1240},
    {113, "家庭地址显示2", 1234, "家庭住址显示"},
    {114, "出生地显示2", 1236},
    {115, "安葬地显示2", 1235},
    {116, "姓氏2", 1425},
    {kGenerationWordRow, "世派显示2", 1464},
    {118, "号显示2", 1499}};
// These names and numbers serve the saved configuration. PresetKeyRows lists the same five
// controls again, without the "2" and without a number, so a font added here has to be added there
// as well if presets are to keep it.
constexpr RowControl kFontRows[] = {{300, "家谱名称字体2", 1231, nullptr, u"家谱边框上面，家谱名称的字体"},
                                    {301, "题头字体2", 1237, nullptr, u"苏氏或者欧式输出，某某之子的字体"},
                                    {302, "名称字体2", 1244, nullptr, u"苏氏或者欧式输出，族人名称的字体"},
                                    {303, "日期字体2", 1242, nullptr, u"家谱边框中间信息的字体"},
                                    {304, "堂号字体2", 1243, nullptr, u"家谱边框下面，堂号名称的字体"}};

// The tips of the key.ini controls.
struct Tip {
  int id;
  const char16_t* text;
};
constexpr Tip kKeyTips[] = {
    {1412, u"使用adobe打印机， 其他打印机不需勾选"},
    {1318, u"建议勾选，勾选单任务，连续输出，不是一页一页保存"},
    {1352, u"苏氏或者欧式输出，符号在最末一位"},
    {1323, u"苏氏或者欧式输出，生成族人的页码索引，生成页码索引后， 可以在页码概况菜单打印页码"},
    {1331, u"边框下面或者中间，不显示页码"},
    {1212, u"边框中间，显示中文页码"},
    {1268, u"苏氏输出，配偶名称和族人名称并列显示"},
    {1371, u"输出内容部分英文数字会转换为中文数字"},
    {1214, u"输出生几子信息"},
    {1092, u"a4版面输出，家谱边框上面，家谱名称的字号大小"},
    {1093, u"家谱边框中间，输出的文字的字号大小"},
    {1094, u"家谱边框下面，堂号名称的字号大小"},
    {1466, u"家谱边框下面，卷号名称的字号大小"},
    {1413, u"a3版面输出，家谱边框上面，家谱名称的字间距"},
    {1414, u"a3版面输出，家谱边框上面，家谱名称的字高"},
    {1087, u"苏氏或者欧式输出，世代显示的字号"},
    {1084, u"苏氏输出，世代显示的上下位置"},
    {1085, u"苏氏输出，世代外框的高度"},
    {1081, u"输出边框，外线的宽度"},
    {1082, u"输出边框，内线的宽度"},
    {1083, u"苏氏或者宝塔输出，族人连线的宽度"},
    {1241, u"苏氏输出，竖排文字的左右位置"},
    {1403, u"苏氏输出，竖排文字的上下位置"},
    {1200, u"苏氏或者欧式输出，顶部某某之子的左右位置"},
    {1347, u"苏氏或者欧式输出，文字离边框的位置"},
    {1090, u"苏氏或者欧式输出，族人名称离边框的位置"},
    {1405, u"苏氏或者欧式图形输出，族人图形离边框的位置"},
    {1267, u"不勾选简体输出， 只勾选简繁输出， 简体字会转换繁体输出"},
    {1446, u"勾选简体输出， 同时勾选简繁输出， 繁体字会转换简体输出"},
    {1327, u"勾选连线黑色， 苏氏和宝塔族人连线会以黑线输出，不勾选， 以红色输出"},
    {1377, u"苏氏和欧式世代， 世代以罗马汉字显示"},
    {1271, u"边框鱼尾， 会显示两个鱼尾， 不勾选只显示上面的鱼尾"},
    {1272, u"苏氏输出， 连线末尾会显示圆圈"},
    {1324, u"世代显示， 没有黑色背景"},
    {1273, u"苏氏输出， 没有后代的族人， 不显示实心圆圈"},
};

// A control's tip, whichever list holds it.
const char16_t* TipOf(int id) {
  // Key tips are searched first, so a control listed in both places would show the tip from
  // kKeyTips.
  for (const Tip& tip : kKeyTips)
    if (tip.id == id) return tip.text;
  // The first row with the control decides, even when it has no tip: 1239 is found in kLabelRows
  // and gives nullptr.
  for (const auto& rows : {std::span<const RowControl>(kLabelRows), std::span<const RowControl>(kFontRows)})
    for (const RowControl& row : rows)
      if (row.control == id) return row.tip;
  return nullptr;
}

// The built-in presets: one value per list position; nullptr leaves the
// control alone. Switches are "1" / "0"; fonts select the first face that
// begins with the text.
const std::vector<FormPresetValue> kBuiltInValues = {
    {1077, {"，", "，", "，"}}, {1078, {"，", "，", "，"}},
    {1079, {"、", "、", "、"}}, {1080, {"。", "。", "。"}},
    {1086, {"，", "，", "，"}}, {1427, {"", "", ""}},
    {1412, {"0", "0", "0"}}, {1267, {"0", "0", "0"}},
    {1318, {"1", "1", "1"}}, {1323, {"1", "1", "1"}},
    {1324, {"0", "0", "0"}}, {1331, {"0", "0", "0"}},
    {1338, {"0", "0", "0"}}, {1352, {"1", "1", "1"}},
    {1371, {"0", "0", "0"}}, {1376, {"1", "1", "1"}},
    {1377, {"1", "1", "1"}}, {1366, {"0", "0", "0"}},
    {1231, {"宋体", "宋体", "宋体"}}, {1237, {"宋体", "宋体", "宋体"}},
    {1242, {"宋体", "宋体", "宋体"}}, {1243, {"宋体", "宋体", "宋体"}},
    {1244, {"宋体", "宋体", "宋体"}}, {1081, {"4", "4", "4"}},
    {1082, {"2", "2", "2"}}, {1083, {"1.6", "1", "1.6"}},
    {1084, {"2", "2", "2"}}, {1085, {"0", "0", "0"}},
    {1451, {"生*子", nullptr, nullptr}}, {1238, {"字辈", "字辈", "字辈"}},
    {1234, {"居于", "居于", "居于"}}, {1235, {"葬于", "葬于", "葬于"}},
    {1236, {"出生地址", "出生地址", "出生地址"}}, {1239, {"曾用名", "曾用名", "曾用名"}},
    {1246, {"生于", "生于", "生于"}}, {1240, {"殁于", "殁于", "殁于"}},
    {1346, {"字", "字", "字"}}, {1499, {"号", "号", "号"}},
    {1452, {"2.25", "2.25", "2.25"}}, {1453, {"2.25", "2.25", "2.25"}},
    {1407, {"DEFAULT_CHARSET", "DEFAULT_CHARSET", "DEFAULT_CHARSET"}}, {1087, {"14", "14", "14"}},
    {1092, {"28", "28", "28"}}, {1414, {"46", "46", "46"}},
    {1413, {"62", "62", "62"}}, {1093, {"18", "18", "18"}},
    {1094, {"28", "28", "28"}}, {1466, {"28", "28", "28"}},
    {1090, {"0", "10", "5"}}, {1347, {"-5", "5", "-5"}},
    {1405, {"20", "20", "20"}}, {1241, {"3", "3", "3"}},
    {1245, {"2", "2", "2"}}, {1200, {"0", "0", "0"}},
    {1403, {"0", "0", "-5"}}, {1337, {"", "", ""}},
    {1214, {"1", "1", "1"}}, {1268, {"0", "0", "0"}},
    {1269, {"0", "0", "0"}}, {1212, {"0", "0", "0"}},
    {1271, {"1", "1", "1"}}, {1272, {"1", "1", "1"}},
    {1273, {"1", "1", "1"}}, {1327, {"0", "0", "0"}}};

// The built-in field order: every field with "，" after it.
constexpr const char* kBuiltInFieldOrder[] = {
    "listnum", "mother", "bename", "hight", "weight", "bdate", "ad",      "happy", "date2", "ad2",
    "name2",   "face",   "love",   "study", "guan",   "live",  "son",     "brother", "memo", "wife"};

// Every built-in preset first puts the built-in field order in, then its values.
std::vector<FormPresetValue> BuiltInValues() {
  // The field orders and separators go in ahead of the fixed values, and ApplyBuiltIn walks the
  // list from front to back. The order numbers count up from 1 along kBuiltInFieldOrder, so
  // "listnum" gets 1, "mother" 2 and "wife" 20, the same in all three presets.
  std::vector<FormPresetValue> values;
  int order = 1;
  for (const char* key : kBuiltInFieldOrder) {
    // Each name in kBuiltInFieldOrder has to be a key that FindPrintField knows, since the
    // controls are taken straight from its result.
    const PrintFieldControls* field = FindPrintField(QLatin1String(key));
    // FormPresetValue holds bare character pointers, so the text must outlive the temporary
    // QString; KeptText supplies the pointer that is stored.
    const char* number = KeptText(QString::number(order++));
    values.push_back({field->order, {number, number, number}});
    values.push_back({field->separator, {"，", "，", "，"}});
  }
  values.insert(values.end(), kBuiltInValues.begin(), kBuiltInValues.end());
  return values;
}

// A label or font row's window label.
const char* LabelOf(const RowControl& row) {
  // An explicit label wins: 家庭地址显示2 is shown as 家庭住址显示. Otherwise one trailing "2" is cut, so
  // 曾用名显示2 becomes 曾用名显示, while 生几子前符号 stays as it is.
  if (row.label) return row.label;
  QString label = QString::fromUtf8(row.row);
  if (label.endsWith(u'2')) label.chop(1);
  return KeptText(label);
}

// The dialog's value controls: the key.ini controls, then each print field's
// order, separator and line break, then the label and font rows not already
// named by a key.
std::vector<FormField> PrintConfigFields() {
  std::vector<FormField> fields;
  QSet<int> named;
  // The first field added for a control wins and later ones are dropped. The order of the loops
  // below is therefore a rule: a control with a key.ini key keeps that key, its kind and its
  // fallback, even if a label row names it again.
  const auto add = [&](FormField field) {
    if (named.contains(field.id)) return;
    named.insert(field.id);
    fields.push_back(field);
  };
  for (const PrintKeyControl& k : PrintKeyControlTable()) {
    // Only switches become check boxes; every other kind of key control, measures included, is an
    // edit field.
    const FormFieldKind kind = k.kind == PrintKeyControlKind::Switch ? FormFieldKind::Check : FormFieldKind::Edit;
    FormField field{k.control, k.label, kind, k.key, false, FormEntryCheck::None, TipOf(k.control), k.section, k.fallback};
    field.on = k.on;
    field.off = k.off;
    field.buffer = k.buffer;
    field.loaded = k.read;
    field.shownUnticked = k.shownOff;
    add(field);
  }
  for (const PrintFieldControls& f : PrintFieldControlTable()) {
    const QString label = QString::fromUtf8(f.label);
    // The three controls of a printed field get no key.ini key. Their contents travel in the field
    // rows that AddFieldRows describes, and HoldsBuiltInKeys and ApplyBuiltInKeys pass them over.
    add({f.order, KeptText(label + QStringLiteral("顺序")), FormFieldKind::Edit, nullptr, false, FormEntryCheck::None,
         u"输出顺序， 需要填数字， 数字小的先输出，不填数字，表示该字段不输出"});
    add({f.separator, KeptText(label + QStringLiteral("分隔符")), FormFieldKind::Edit, nullptr, false,
         FormEntryCheck::None, u"字段后面跟着的符号， 一般为逗号，句号"});
    add({f.lineBreak, KeptText(label + QStringLiteral("换行")), FormFieldKind::Check, nullptr, false,
         FormEntryCheck::None, u"勾选， 字段输出后，会换行"});
  }
  for (const RowControl& l : kLabelRows)
    add({l.control, LabelOf(l), FormFieldKind::Edit, nullptr, false, FormEntryCheck::None, TipOf(l.control)});
  // The FontBox kind matters later: ApplyBuiltIn selects a face for such a field instead of
  // entering the text.
  for (const RowControl& f : kFontRows)
    add({f.control, LabelOf(f), FormFieldKind::FontBox, nullptr, false, FormEntryCheck::None, TipOf(f.control)});
  return fields;
}

// A field row of each printed field: the saved rows keep the order as a
// number, a preset as typed; the spouse's row keeps no separator.
void AddFieldRows(std::vector<FormRow>& rows, bool orderAsNumber) {
  for (const PrintFieldControls& f : PrintFieldControlTable()) {
    FormRow row{f.key, FormRowKind::Field, f.order};
    row.separator = f.separator;
    row.lineBreak = f.lineBreak;
    row.separatorKept = QLatin1String(f.key) != QLatin1String("wife");
    row.orderAsNumber = orderAsNumber;
    rows.push_back(row);
  }
}

// The configuration as saved: the field rows, then every label and font row
// by its number.
std::vector<FormRow> SavedRows() {
  std::vector<FormRow> rows;
  // Saved rows ask for the order as a number, whereas PresetKeyRows passes false for the same
  // fields, so the two lists cannot be exchanged.
  AddFieldRows(rows, true);
  for (const RowControl& l : kLabelRows) {
    FormRow row{l.row, FormRowKind::Text, l.control, l.listnum};
    // Only row 117 carries a text for an empty control. The preset's row for the same control 1464
    // leaves whenEmpty unset.
    if (l.listnum == kGenerationWordRow) row.whenEmpty = "世";
    rows.push_back(row);
  }
  for (const RowControl& f : kFontRows) rows.push_back({f.row, FormRowKind::Font, f.control, f.listnum});
  return rows;
}

// A preset's key rows: the field rows, the separator marks (numbered), the
// fonts and the display labels (by name, tagged 'cfg').
std::vector<FormRow> PresetKeyRows() {
  std::vector<FormRow> rows;
  AddFieldRows(rows, false);
  // Of the label rows only the marks numbered 100 to 104 are taken over with their numbers. The
  // display labels follow by name in the list below.
  for (const RowControl& l : kLabelRows)
    if (l.listnum >= 100 && l.listnum <= 104) rows.push_back({l.row, FormRowKind::Text, l.control, l.listnum});
  // Kept apart from kLabelRows and kFontRows because the stored form differs: the fonts drop the
  // "2" from their names while the labels keep it. The names end up in stored presets, so changing
  // one separates it from rows already written.
  const struct {
    const char* name;
    int control;
    FormRowKind kind;
  } tagged[] = {{"家谱名称字体", 1231, FormRowKind::Font}, {"题头字体", 1237, FormRowKind::Font},
                {"日期字体", 1242, FormRowKind::Font},     {"堂号字体", 1243, FormRowKind::Font},
                {"名称字体", 1244, FormRowKind::Font},     {"生几子显示2", 1451, FormRowKind::Text},
                {"曾用名显示2", 1239, FormRowKind::Text},  {"出生日期2", 1246, FormRowKind::Text},
                {"字辈显示2", 1238, FormRowKind::Text},    {"字显示2", 1346, FormRowKind::Text},
                {"号显示2", 1499, FormRowKind::Text},      {"纪念日期2", 1240, FormRowKind::Text},
                {"家庭地址显示2", 1234, FormRowKind::Text}, {"出生地显示2", 1236, FormRowKind::Text},
                {"安葬地显示2", 1235, FormRowKind::Text},  {"世派显示2", 1464, FormRowKind::Text}};
  // The 0 stands where the marks above have their number, which leaves the name and the 'cfg' tag
  // to identify these rows.
  for (const auto& t : tagged) rows.push_back({t.name, t.kind, t.control, 0, "cfg"});
  return rows;
}

}  // namespace

// The static table is built once and lives until the program ends, which PrintPresetFamily relies
// on because it keeps a reference to it. The builders read namespace-level strings and vectors
// that are filled at start-up, so this must not be called from a static initializer in another
// file.
const FormTable& PrintConfigFormTable() {
  static const FormTable table{QStringLiteral("cfg"),
                               QStringLiteral("PRINT"),
                               {kBuiltIn[0], kBuiltIn[1], kBuiltIn[2]},
                               PrintConfigFields(),
                               kValueRows,
                               BuiltInValues(),
                               {kPresetCombo, kAddPresetButton, kDeletePresetButton},
                               false,
                               SavedRows(),
                               PresetKeyRows()};
  return table;
}

// The suffix becomes part of the stored bname: the key rows of a preset "A" lie under
// "Aabcdefg_12345678". With a different suffix, Load and Remove would no longer find key rows
// written under this one.
const PrintPresetFamily& PrintConfigPresetFamily() {
  static const PrintPresetFamily family(PrintConfigFormTable(), QStringLiteral("abcdefg_12345678"));
  return family;
}

// A position outside the built-in value columns leaves the form untouched, through the range check
// in ApplyBuiltIn.
void ApplyBuiltInPrintPreset(int position, PrintSettingsForm& form) {
  PrintConfigPresetFamily().ApplyBuiltIn(position, form);
}

// The callback only fills the form and writes nothing that could fail, so it reports true. False
// can therefore only come from loading a stored preset.
bool ApplyPrintPresetEntry(int position, const QString& name, PrintSettingsForm& form) {
  return PrintConfigPresetFamily().ApplyEntry(position, name, form,
                                              [&](int builtIn) {
                                                ApplyBuiltInPrintPreset(builtIn, form);
                                                return true;
                                              });
}

// Only reads the form. SavePrintSettings passes the result on to Store within its own transaction.
StoredPreset PrintPresetOf(const PrintSettingsForm& form) { return PrintConfigPresetFamily().PresetOf(form); }
