#include "settings/PrintConfigPresets.h"

#include <iterator>

#include "platform/NumberParse.h"
#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"

namespace {

const QString kBuiltIn[] = {QStringLiteral("苏氏普通设置"), QStringLiteral("欧式普通设置"),
                            QStringLiteral("dedud设置")};

// The value rows: the measures and display labels by name, and three
// switches kept as 1 / 0.
struct ValueRow {
  const char* name;
  int control;
  bool check;
};
constexpr ValueRow kValueRows[] = {
    {"外线宽度", 1081, false},   {"内线宽度", 1082, false},   {"连线宽度", 1083, false},
    {"文本位置", 1241, false},   {"英文文本位置", 1245, false}, {"世系位置", 1084, false},
    {"世系宽度", 1085, false},   {"世系字体字号", 1087, false}, {"苏氏竖向位置", 1403, false},
    {"顶部文本位置", 1200, false}, {"家谱名称字号", 1092, false}, {"日期字号", 1093, false},
    {"堂号字号", 1094, false},   {"卷号字号", 1466, false},   {"谱名字间距", 1413, false},
    {"谱名高度", 1414, false},   {"图形边框间距", 1405, false}, {"名称边框间距", 1090, false},
    {"文字边框间距", 1347, false}, {"字辈显示", 1238, false},   {"安葬地显示", 1235, false},
    {"家庭住址显示", 1234, false}, {"出生地显示", 1236, false}, {"曾用名显示", 1239, false},
    {"出生日期", 1246, false},   {"字显示", 1346, false},     {"号显示", 1499, false},
    {"纪念日期", 1240, false},   {"输出儿女", 1214, true},    {"并列配偶", 1268, true},
    {"地址前缀", 1376, true}};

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
enum class Put { Text, Check, Font };
struct BuiltInValue {
  int control;
  Put put;
  const char* value[3];
};
constexpr BuiltInValue kBuiltInValues[] = {
    {1077, Put::Text, {"，", "，", "，"}},    {1078, Put::Text, {"，", "，", "，"}},
    {1079, Put::Text, {"、", "、", "、"}},    {1080, Put::Text, {"。", "。", "。"}},
    {1086, Put::Text, {"，", "，", "，"}},    {1427, Put::Text, {"", "", ""}},
    {1412, Put::Check, {"0", "0", "0"}},     {1267, Put::Check, {"0", "0", "0"}},
    {1318, Put::Check, {"1", "1", "1"}},     {1323, Put::Check, {"1", "1", "1"}},
    {1324, Put::Check, {"0", "0", "0"}},     {1331, Put::Check, {"0", "0", "0"}},
    {1338, Put::Check, {"0", "0", "0"}},     {1352, Put::Check, {"1", "1", "1"}},
    {1371, Put::Check, {"0", "0", "0"}},     {1376, Put::Check, {"1", "1", "1"}},
    {1377, Put::Check, {"1", "1", "1"}},     {1366, Put::Check, {"0", "0", "0"}},
    {1231, Put::Font, {"宋体", "宋体", "宋体"}}, {1237, Put::Font, {"宋体", "宋体", "宋体"}},
    {1242, Put::Font, {"宋体", "宋体", "宋体"}}, {1243, Put::Font, {"宋体", "宋体", "宋体"}},
    {1244, Put::Font, {"宋体", "宋体", "宋体"}}, {1081, Put::Text, {"4", "4", "4"}},
    {1082, Put::Text, {"2", "2", "2"}},      {1083, Put::Text, {"1.6", "1", "1.6"}},
    {1084, Put::Text, {"2", "2", "2"}},      {1085, Put::Text, {"0", "0", "0"}},
    {1451, Put::Text, {"生*子", nullptr, nullptr}},
    {1238, Put::Text, {"字辈", "字辈", "字辈"}}, {1234, Put::Text, {"居于", "居于", "居于"}},
    {1235, Put::Text, {"葬于", "葬于", "葬于"}},
    {1236, Put::Text, {"出生地址", "出生地址", "出生地址"}},
    {1239, Put::Text, {"曾用名", "曾用名", "曾用名"}}, {1246, Put::Text, {"生于", "生于", "生于"}},
    {1240, Put::Text, {"殁于", "殁于", "殁于"}}, {1346, Put::Text, {"字", "字", "字"}},
    {1499, Put::Text, {"号", "号", "号"}},     {1452, Put::Text, {"2.25", "2.25", "2.25"}},
    {1453, Put::Text, {"2.25", "2.25", "2.25"}},
    {1407, Put::Text, {"DEFAULT_CHARSET", "DEFAULT_CHARSET", "DEFAULT_CHARSET"}},
    {1087, Put::Text, {"14", "14", "14"}},   {1092, Put::Text, {"28", "28", "28"}},
    {1414, Put::Text, {"46", "46", "46"}},   {1413, Put::Text, {"62", "62", "62"}},
    {1093, Put::Text, {"18", "18", "18"}},   {1094, Put::Text, {"28", "28", "28"}},
    {1466, Put::Text, {"28", "28", "28"}},   {1090, Put::Text, {"0", "10", "5"}},
    {1347, Put::Text, {"-5", "5", "-5"}},    {1405, Put::Text, {"20", "20", "20"}},
    {1241, Put::Text, {"3", "3", "3"}},      {1245, Put::Text, {"2", "2", "2"}},
    {1200, Put::Text, {"0", "0", "0"}},      {1403, Put::Text, {"0", "0", "-5"}},
    {1337, Put::Text, {"", "", ""}},         {1214, Put::Check, {"1", "1", "1"}},
    {1268, Put::Check, {"0", "0", "0"}},     {1269, Put::Check, {"0", "0", "0"}},
    {1212, Put::Check, {"0", "0", "0"}},     {1271, Put::Check, {"1", "1", "1"}},
    {1272, Put::Check, {"1", "1", "1"}},     {1273, Put::Check, {"1", "1", "1"}},
    {1327, Put::Check, {"0", "0", "0"}}};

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

}  // namespace

const PrintPresetFamily& PrintConfigPresetFamily() {
  static const PrintPresetFamily family(QStringLiteral("cfg"),
                                        {kBuiltIn[0], kBuiltIn[1], kBuiltIn[2]},
                                        QStringLiteral("abcdefg_12345678"));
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
  for (const BuiltInValue& v : kBuiltInValues) {
    const char* value = v.value[position];
    if (!value) continue;
    const QString text = QString::fromUtf8(value);
    switch (v.put) {
      case Put::Text: form.SetText(v.control, text); break;
      case Put::Check: form.SetChecked(v.control, text == QLatin1String("1")); break;
      case Put::Font: form.SelectFont(v.control, text); break;
    }
  }
}

void ApplyStoredPrintPreset(const StoredPreset& preset, PrintSettingsForm& form) {
  for (const PresetValue& value : preset.values) {
    for (const ValueRow& row : kValueRows) {
      if (value.name != QString::fromUtf8(row.name)) continue;
      if (row.check)
        form.SetChecked(row.control, value.value == QLatin1String("1"));
      else
        form.SetText(row.control, value.value);
    }
  }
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
  for (const ValueRow& row : kValueRows) {
    const QString name = QString::fromUtf8(row.name);
    if (row.check) {
      preset.values.append({name, form.Checked(row.control) ? QStringLiteral("1") : QStringLiteral("0")});
    } else if (!form.Text(row.control).isEmpty()) {
      preset.values.append({name, form.Text(row.control)});
    }
  }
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
