#include "settings/PrintConfigPresets.h"

#include <QSet>
#include <iterator>

#include "platform/NumberParse.h"
#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"

namespace {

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

// Key rows beside the field rows: the separator marks (numbered), the fonts
// and the display labels (tagged 'cfg').
struct KeyRow {
  const char* name;
  int control;
};
constexpr int kFirstMark = 100;
constexpr KeyRow kMarkRows[] = {{"生几子后符号", 1077},
                                {"生兄弟后符号", 1078},
                                {"兄弟间隔符号", 1079},
                                {"配偶末尾符号", 1080},
                                {"配偶名称符号", 1086}};
constexpr KeyRow kFontRows[] = {{"家谱名称字体", 1231},
                                {"题头字体", 1237},
                                {"日期字体", 1242},
                                {"堂号字体", 1243},
                                {"名称字体", 1244}};
constexpr KeyRow kDisplayRows[] = {
    {"生几子显示2", 1451}, {"曾用名显示2", 1239}, {"出生日期2", 1246},  {"字辈显示2", 1238},
    {"字显示2", 1346},     {"号显示2", 1499},     {"纪念日期2", 1240},  {"家庭地址显示2", 1234},
    {"出生地显示2", 1236}, {"安葬地显示2", 1235}, {"世派显示2", 1464}};

template <std::size_t N>
const KeyRow* FindRow(const KeyRow (&rows)[N], const QString& name) {
  for (const KeyRow& r : rows)
    if (name == QString::fromUtf8(r.name)) return &r;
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

void ApplyKeyRow(const PresetKeyRow& row, PrintSettingsForm& form) {
  if (const PrintFieldControls* field = FindPrintField(row.name)) {
    form.SetText(field->order, row.listnum);
    form.SetText(field->separator, row.inter);
    if (row.tab == QLatin1String("1")) form.SetChecked(field->lineBreak, true);
  } else if (const KeyRow* font = FindRow(kFontRows, row.name)) {
    form.SelectFont(font->control, row.inter);
  } else if (const KeyRow* label = FindRow(kDisplayRows, row.name)) {
    form.SetText(label->control, row.inter);
  } else {
    const int number = WToI(row.listnum);
    const int mark = number - kFirstMark;
    if (mark >= 0 && mark < int(std::size(kMarkRows)))
      form.SetText(kMarkRows[mark].control, row.inter);
  }
}

// A label or font row's name without the row suffix "2".
QString RowLabel(const char* name) {
  QString label = QString::fromUtf8(name);
  if (label.endsWith(u'2')) label.chop(1);
  return label;
}

// The dialog's value controls: the key.ini controls, then each print field's
// order, separator and line break, then the label and font rows not already
// named by a key.
std::vector<FormField> PrintConfigFields() {
  std::vector<FormField> fields;
  QSet<int> named;
  const auto add = [&](FormField field) {
    if (named.contains(field.id)) return;
    named.insert(field.id);
    fields.push_back(field);
  };
  for (const PrintKeyControl& k : PrintKeyControlTable()) {
    const FormFieldKind kind = k.kind == PrintKeyControlKind::Switch ? FormFieldKind::Check : FormFieldKind::Edit;
    add({k.control, k.label, kind, k.key, false, FormEntryCheck::None, nullptr, k.section, k.fallback});
  }
  for (const PrintFieldControls& f : PrintFieldControlTable()) {
    const QString label = QString::fromUtf8(f.label);
    add({f.order, KeptText(label + QStringLiteral("顺序")), FormFieldKind::Edit});
    add({f.separator, KeptText(label + QStringLiteral("分隔符")), FormFieldKind::Edit});
    add({f.lineBreak, KeptText(label + QStringLiteral("换行")), FormFieldKind::Check});
  }
  for (const PrintLabelControl& l : PrintLabelControlTable())
    add({l.edit, KeptText(RowLabel(l.name)), FormFieldKind::Edit});
  for (const PrintFontControl& f : PrintFontControlTable())
    add({f.combo, KeptText(RowLabel(f.name)), FormFieldKind::FontBox});
  return fields;
}

}  // namespace

const FormTable& PrintConfigFormTable() {
  static const FormTable table{QStringLiteral("cfg"),
                               QStringLiteral("PRINT"),
                               {kBuiltIn[0], kBuiltIn[1], kBuiltIn[2]},
                               PrintConfigFields(),
                               kValueRows,
                               kBuiltInValues,
                               {kPresetCombo, kAddPresetButton, kDeletePresetButton},
                               false};
  return table;
}

const PrintPresetFamily& PrintConfigPresetFamily() {
  static const PrintPresetFamily family(PrintConfigFormTable(), QStringLiteral("abcdefg_12345678"));
  return family;
}

void ApplyBuiltInPrintPreset(int position, PrintSettingsForm& form) {
  if (position < 0 || position > 2) return;
  int order = 1;
  for (const char* key : kBuiltInFieldOrder) {
    const PrintFieldControls* field = FindPrintField(QLatin1String(key));
    form.SetText(field->order, QString::number(order++));
    form.SetText(field->separator, QStringLiteral("，"));
  }
  PrintConfigPresetFamily().ApplyBuiltIn(position, form);
}

void ApplyStoredPrintPreset(const StoredPreset& preset, PrintSettingsForm& form) {
  PrintConfigPresetFamily().ApplyValues(preset, form);
  for (const PrintFieldControls& field : PrintFieldControlTable()) form.SetText(field.order, {});
  for (const PresetKeyRow& row : preset.keyRows) ApplyKeyRow(row, form);
}

bool ApplyPrintPresetEntry(int position, const QString& name, PrintSettingsForm& form) {
  if (position >= 0 && position < int(std::size(kBuiltIn))) {
    ApplyBuiltInPrintPreset(position, form);
    return true;
  }
  const std::optional<StoredPreset> preset = PrintConfigPresetFamily().Load(name);
  if (!preset) return false;
  ApplyStoredPrintPreset(*preset, form);
  return true;
}

StoredPreset PrintPresetOf(const PrintSettingsForm& form) {
  StoredPreset preset;
  preset.values = PrintConfigPresetFamily().ValuesOf(form);
  const QString tagged = QStringLiteral("cfg");
  for (const PrintFieldControls& field : PrintFieldControlTable()) {
    const QString order = form.Text(field.order);
    if (order.isEmpty()) continue;
    const bool spouse = QLatin1String(field.key) == QLatin1String("wife");
    preset.keyRows.append({QLatin1String(field.key), order,
                           spouse ? QString() : form.Text(field.separator),
                           form.Checked(field.lineBreak) ? QStringLiteral("1") : QStringLiteral("0")});
  }
  int number = kFirstMark;
  for (const KeyRow& row : kMarkRows)
    preset.keyRows.append({QString::fromUtf8(row.name), QString::number(number++),
                           form.Text(row.control), QStringLiteral("0")});
  for (const KeyRow& row : kFontRows)
    preset.keyRows.append({QString::fromUtf8(row.name), {}, form.Text(row.control), tagged});
  for (const KeyRow& row : kDisplayRows)
    preset.keyRows.append({QString::fromUtf8(row.name), {}, form.Text(row.control), tagged});
  return preset;
}
