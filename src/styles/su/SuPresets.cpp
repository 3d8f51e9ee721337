/*
 * Describes the Su-style output form as one table and applies its presets. The label, check box
 * and key lists are merged into form fields, which SuFormTable joins with the rows a stored set
 * keeps and the values of the built-in presets. SuPresetFamily works from that table. A built-in
 * preset first fills the form and then gathers its key.ini writes in one PresetKeyWrite, committed
 * at the end; the heading positions are worked out in between, because they depend on texts in the
 * form and widths in the held configuration.
 */
#include "styles/su/SuPresets.h"

#include "platform/NumberParse.h"
#include "settings/PresetPrintValues.h"
#include "store/GenealogyData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "print/GlyphWalk.h"

namespace {

// The bytes of the literal are read as UTF-8, so this source has to stay saved in that encoding
// for the labels and preset names to match.
QString U(const char* text) { return QString::fromUtf8(text); }

// The form's value controls by the labels the window shows.
struct Labelled {
  int control;
  const char* label;
  FormFieldKind kind;
  bool hidden;
  // Entries that give no tip leave this null, as kSuBodyHeight does.
  const char16_t* tip = nullptr;
};
// SuFormFields keeps this order and puts the entries of SuCheckBoxes after it. kSuCurrentNode is
// the one check box listed here.
constexpr Labelled kLabelled[] = {
    {kSuBookName, "家谱名称", FormFieldKind::Edit, false, u"边框上面家谱名称"},
    {kSuVolume, "卷号", FormFieldKind::Edit, false, u"边框中间卷号信息"},
    {kSuHallName, "堂号", FormFieldKind::Edit, false, u"边框底部堂号信息"},
    {kSuAddress, "地址", FormFieldKind::Edit, false, u"边框外边栏地址信息"},
    {kSuFrontDate, "续修日期", FormFieldKind::Edit, false, u"边框中间文字信息"},
    {kSuBackDate, "反面日期", FormFieldKind::Edit, false, u"反面边框中间文字信息"},
    {kSuFontCombo, "字体选择", FormFieldKind::FontBox, false, u"正文信息，字体选择"},
    {kSuSideCombo, "打印方式选择", FormFieldKind::SideBox, false, u"打印鱼尾在左面或者在右面"},
    {kSuBranchTag, "公派", FormFieldKind::Edit, true},
    {kSuBookNamePos, "家谱名称位置", FormFieldKind::Edit, false, u"边框上面家谱名称，上下位置"},
    {kSuHallNamePos, "堂号位置", FormFieldKind::Edit, false, u"边框下面堂号名称，上下位置"},
    {kSuFishTailPos, "鱼尾位置", FormFieldKind::Edit, false, u"边框中间文字信息，上下位置"},
    {kSuAddressPos, "地址位置", FormFieldKind::Edit, false, u"边框外边栏地址上下位置"},
    {kSuTopTextFontSize, "顶部文本字号", FormFieldKind::Edit, false, u"顶部某某之子，字号大小"},
    {kSuAddressFontSize, "地址字号", FormFieldKind::Edit, false, u"边框外边栏地址，字号大小"},
    {kSuNameFontSize, "名称字号", FormFieldKind::Edit, false, u"族人名称，字号大小"},
    {kSuBodyFontSize, "正文字号", FormFieldKind::Edit, false, u"正文信息，字号大小"},
    {kSuConnectorPos, "竖线连线位置", FormFieldKind::Edit, false, u"族人名称连线的长度"},
    {kSuBodyHeight, "正文高度", FormFieldKind::Edit, false},
    {kSuFrontMargin, "正面页边距", FormFieldKind::Edit, false, u"外框离页面的左边距"},
    {kSuBackMargin, "反面页边距", FormFieldKind::Edit, false, u"反面外框离页面的左边距"},
    {kSuTopMargin, "页面顶边距", FormFieldKind::Edit, false, u"外框离页面的顶边距"},
    {kSuPageWidth, "页面宽度", FormFieldKind::Edit, false, u"输出外框的宽度"},
    {kSuPageHeight, "页面高度", FormFieldKind::Edit, false, u"输出外框的高度"},
    {kSuMemberSpacing, "族人间距", FormFieldKind::Edit, false, u"两个族人信息之间的间距"},
    {kSuStartPage, "起始页码", FormFieldKind::Edit, false},
    {kSuCharsPerColumn, "竖行显示字数", FormFieldKind::Edit, false, u"一列的字数"},
    {kSuColumnSpacing, "竖行文字间距", FormFieldKind::Edit, false, u"两列正文之间的间距"},
    {kSuBlockGenerations, "x打印代数", FormFieldKind::Edit, true},
    {kSuStartGeneration, "起始世代", FormFieldKind::Edit, false},
    {kSuEndGeneration, "结束世代", FormFieldKind::Edit, false},
    {kSuCurrentNode, "当前节点", FormFieldKind::Check, false}};

// The [SPRINT] keys the form writes besides its keyed edits.
struct ExtraKey {
  int control;
  const char* key;
  // Null where the key has no fallback text, as for the two generation limits.
  const char* fallback;
};
constexpr ExtraKey kExtraKeys[] = {{kSuSideCombo, "DOUBLE", "正面"},
                                   {kSuStartGeneration, "GENE_START", nullptr},
                                   {kSuEndGeneration, "GENE_END", nullptr},
                                   {kSuAlignNames, "PRINT_NAME", "1"}};

// Joins a control's label with its key from SuFormKeys or kExtraKeys. Neither loop stops at a
// match, so the last match wins and an entry in kExtraKeys overrides one in SuFormKeys. A control
// found in neither list keeps the key and fallback a new FormField starts with.
FormField FieldOf(int control, const char* label, FormFieldKind kind, bool hidden, const char16_t* tip) {
  FormField field{control, label, kind};
  field.hidden = hidden;
  field.tip = tip;
  for (const SuFormKey& key : SuFormKeys())
    if (key.control == control) {
      field.key = key.key;
      field.fallback = key.fallback;
    }
  for (const ExtraKey& key : kExtraKeys)
    if (key.control == control) {
      field.key = key.key;
      field.fallback = key.fallback;
    }
  return field;
}

std::vector<FormField> SuFormFields() {
  std::vector<FormField> fields;
  for (const Labelled& l : kLabelled) fields.push_back(FieldOf(l.control, l.label, l.kind, l.hidden, l.tip));
  for (const SuCheckBox& box : SuCheckBoxes())
    fields.push_back(FieldOf(box.control, box.label, FormFieldKind::Check, box.hidden, box.tip));
  return fields;
}

// The values a form set keeps, by the name its row carries.
const std::vector<FormPresetRow> kSetRows = {
    {"页面宽度", kSuPageWidth},       {"页面高度", kSuPageHeight},
    {"页面左边距", kSuFrontMargin},   {"页面右边距", kSuBackMargin},
    {"页面顶边距", kSuTopMargin},     {"名称字号", kSuNameFontSize},
    {"正文字号", kSuBodyFontSize},    {"正文字体", kSuFontCombo},
    {"族人间距", kSuMemberSpacing},   {"顶部文本字号", kSuTopTextFontSize},
    {"地址字号", kSuAddressFontSize}, {"地址位置", kSuAddressPos},
    {"竖行显示字数", kSuCharsPerColumn}, {"竖行文字间距", kSuColumnSpacing},
    {"连线长度", kSuConnectorPos},    {"正文高度", kSuBodyHeight},
    {"日期位置", kSuFishTailPos},     {"房号位置", kSuHallNamePos},
    {"家谱名称位置", kSuBookNamePos}};

// What each built-in preset puts into the form; nullptr leaves the control
// alone. What they write beside the form is ApplyBuiltInSuPreset's.
const std::vector<FormPresetValue> kBuiltInValues = {
    {kSuSideCombo, {"正面", "正面", nullptr}},
    {kSuAddressFontSize, {"24", "24", nullptr}}, {kSuBodyFontSize, {"12", "18", "18"}},
    {kSuNameFontSize, {"18", "26", "26"}},       {kSuFrontMargin, {"11", "11", nullptr}},
    {kSuBackMargin, {"17", "17", nullptr}},      {kSuTopMargin, {"35", "35", nullptr}},
    {kSuPageWidth, {"178", "178", nullptr}},     {kSuPageHeight, {"273", "273", nullptr}},
    {kSuAddressPos, {"28", "28", nullptr}},      {kSuBookNamePos, {"-8", "0", nullptr}},
    {kSuBodyHeight, {"0", "0", nullptr}},        {kSuConnectorPos, {"33", "39", nullptr}},
    {kSuCharsPerColumn, {"7", "6", "6"}},        {kSuColumnSpacing, {"7", "8", "8"}},
    {kSuTopTextFontSize, {"12", "12", nullptr}}, {kSuMemberSpacing, {"14", "6", "6"}},
    {kSuAlignNames, {nullptr, "0", "1"}},        {kSuPrintPortraits, {nullptr, "1", nullptr}}};

using S = PrintConfig;
// Each row pairs the key.ini text in millimetres with the text for the loaded copy in points, cut
// towards zero: -5 * 72 / 25.4 is -14.17, kept as -14. TEXT_POS has the same number in both
// places. Change the two texts of a row together.
constexpr PresetPrintValue kPlainPrintValues[] = {
    {"LEFT_DIFFER", "-5", &S::m_strLeftDiffer, "-14"},
    {"LEFT_DIFFER_2", "-10", &S::m_strLeftDiffer2, "-28"},
    {"TEXT_POS", "0", &S::m_strTextPos, "0"}};
// The same pairing as above. The cut shows in the last row, where -9 mm is -25.51 points and is
// held as -25, not -26.
constexpr PresetPrintValue kPicturePrintValues[] = {
    {"TEXT_POS", "5", &S::m_strTextPos, "5"},
    {"LEFT_DIFFER", "5", &S::m_strLeftDiffer, "14"},
    {"LEFT_DIFFER_2", "-9", &S::m_strLeftDiffer2, "-25"}};

// 普通设置 places the fish tail below the book name and the hall name above
// the frame's foot, each by the length of its text; both are kept in points
// and written to key.ini in millimetres.
void PlaceHeadingsPlain(SuOutputSettings& s, int nameWidth, PresetKeyWrite& keys) {
  // The frame's foot is stored here and passed again as the last argument below. The two numbers
  // have to agree, or the hall name is placed against another foot than the layout's.
  s.layout.geometry.frameBottom = 773;
  const HeadingPlaces places =
      PlaceHeadingsByLength(s.form.Text(kSuBookName), s.form.Text(kSuHallName), nameWidth, 773);
  // The layout keeps the positions in points as they were computed; the form and key.ini get whole
  // millimetres, so the texts can be coarser than the layout values.
  s.layout.fishTailPos = places.fishTail;
  s.layout.hallNamePos = places.hallName;
  const QString fish = QString::number(PointsToWholeMillimetres(places.fishTail));
  s.form.SetText(kSuFishTailPos, fish);
  keys.Set(QStringLiteral("SPRINT"), QStringLiteral("GENE_HIGHT"), fish);
  const QString hall = QString::number(PointsToWholeMillimetres(places.hallName));
  s.form.SetText(kSuHallNamePos, hall);
  keys.Set(QStringLiteral("SPRINT"), QStringLiteral("TANGHIGHT"), hall);
}

// 图形设置 shows the same two positions for a frame with a picture; they are
// not written.
void PlaceHeadingsPicture(SuOutputSettings& s, const PrintConfig& held) {
  // The step is cut to whole points before it is multiplied. A held width of 100 gives 27; with a
  // book name of 4 glyphs the position is 5 * 27 + 59.21 = 194.21 points, which is 68.51 mm and
  // shows as 68.
  const int nameStep = int(WToI(held.m_strBenameWidth) * 2.25 * 72 / 600);
  const int fish = int(((GlyphCount(s.form.Text(kSuBookName)) + 1) * nameStep + 59.21259842519686) *
                       25.4 / 72);
  s.form.SetText(kSuFishTailPos, QString::number(fish));
  const int hallStep = int(WToI(held.m_strTangWidth) * 2.25 * 72 / 600);
  // Counts upwards from the foot, so a longer hall name gives a smaller position. With a step of
  // 27 and 3 glyphs, 773.86 - 4 * 27 - 8 = 657.86 points, or 232.08 mm, shown as 232.
  const int hall = int((773.8582677165355 - (GlyphCount(s.form.Text(kSuHallName)) + 1) * hallStep - 8) *
                       25.4 / 72);
  s.form.SetText(kSuHallNamePos, QString::number(hall));
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. It is filled from kSetRows and kBuiltInValues, which are set up at program start; do not
// call this from another file's static initialiser. The order of the three preset names is the
// order of the columns in kBuiltInValues and of the cases in ApplyBuiltInSuPreset.
const FormTable& SuFormTable() {
  static const FormTable table{QStringLiteral("su"),
                               QStringLiteral("SPRINT"),
                               {U("普通设置"), U("图形设置"), U("名称对齐设置")},
                               SuFormFields(),
                               kSetRows,
                               kBuiltInValues,
                               {kSuPresetCombo, kSuAddPreset, kSuDeletePreset}};
  return table;
}

const PrintPresetFamily& SuPresetFamily() {
  static const PrintPresetFamily family(SuFormTable());
  return family;
}

bool ApplyBuiltInSuPreset(int position, SuOutputSettings& s) {
  // Any other position counts as success and touches neither the form nor key.ini.
  if (position < 0 || position > 2) return true;
  PresetKeyWrite held(s.tree, SuKeyIni());
  // Comes before the switch because the steps there read the form. Position 2 sets only font
  // sizes, spacings, the column length and name alignment, so page size and margins stay as they
  // were.
  SuPresetFamily().ApplyBuiltIn(position, s.form);
  WritePresetGeneFontWidth(held);
  switch (position) {
    case 0:
      WritePresetPrintValues(kPlainPrintValues, held);
      WritePresetPrintValues(PresetHeadingPrintValues(), held);
      // The width is taken from the held configuration after the heading values have been written
      // through it; moving this line up could place the headings by the former width.
      PlaceHeadingsPlain(s, WToI(held->m_strBenameWidth), held);
      // This preset has no value for kSuAlignNames, so the box is as the user left it: ticked
      // gives -8, clear gives 5.
      WritePresetSuPos(s.form.Checked(kSuAlignNames) ? -8 : 5, held);
      WritePresetTextSpacing(held);
      break;
    case 1:
      // Stores the same "0" that the preset has just put into kSuAlignNames, whose key is
      // PRINT_NAME.
      held.Set(QStringLiteral("SPRINT"), QStringLiteral("PRINT_NAME"), QStringLiteral("0"));
      WritePresetPrintValues(kPicturePrintValues, held);
      WritePresetSuPos(15, held);
      PlaceHeadingsPicture(s, *held);
      break;
    default:
      WritePresetSuPos(0, held);
      break;
  }
  return held.Commit();
}

// Built-in entries are handed back to ApplyBuiltInSuPreset, so that choosing one from the list
// also places the headings and writes key.ini instead of only filling controls.
bool ApplySuPresetEntry(int position, const QString& name, SuOutputSettings& s) {
  return SuPresetFamily().ApplyEntry(position, name, s.form, [&](int builtIn) { return ApplyBuiltInSuPreset(builtIn, s); });
}

// Values are stored under the row names of kSetRows, which can differ from the labels:
// kSuConnectorPos is kept as "连线长度". Renaming a row would leave values stored under the old name
// unread.
StoredPreset SuPresetOf(const SuOutputSettings& s) { return SuPresetFamily().PresetOf(s.form); }
