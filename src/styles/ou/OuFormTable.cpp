/*
 * Describes the Ou-style form as data, so that code handling its values can work from one table
 * instead of naming controls one by one. The edit and combo rows and the check boxes are turned
 * into a single field list, one box is then given a key, and the result is joined with the preset
 * rows and the built-in values. Control ids tie the parts together, since labels do not: the
 * preset row 日期位置 holds the control labelled 鱼尾位置, and 房号位置 the one labelled 堂号位置. Renaming a
 * label therefore leaves the preset names as they are, and the two must not be matched by text.
 */
#include "styles/ou/OuFormTable.h"

#include "styles/ou/OuFormControls.h"

namespace {

// Decodes a narrow literal as UTF-8 whatever the system's code page, so the Chinese preset name
// survives on a machine with another locale.
QString U(const char* text) { return QString::fromUtf8(text); }

// In the order the window shows them.
constexpr FormControlRow kRows[] = {
    // Headings.
    {kOuBookName, "家谱名称", FormFieldKind::Edit, nullptr, nullptr, u"边框上面家谱名称", false},
    {kOuVolume, "卷号", FormFieldKind::Edit, nullptr, nullptr, nullptr, false},
    {kOuHallName, "堂号", FormFieldKind::Edit, nullptr, nullptr, u"边框底部堂号信息", false},
    {kOuAddress, "地址", FormFieldKind::Edit, nullptr, nullptr, u"边框外边地址信息", false},
    {kOuFrontDate, "续修日期", FormFieldKind::Edit, nullptr, nullptr, u"边框中间文字信息", false},
    {kOuBackDate, "反面日期", FormFieldKind::Edit, nullptr, nullptr, u"反面边框中间文字信息", false},
    {kOuFontCombo, "字体选择", FormFieldKind::FontBox, nullptr, nullptr, u"正文信息，字体选择", false},
    {kOuSideCombo, "打印方式选择", FormFieldKind::SideBox, "DOUBLE", "正面", u"打印鱼尾在左面或者在右面", false},
    // Positions and sizes.
    {kOuBookNamePos, "家谱名称位置", FormFieldKind::Edit, "BENAME_HIGHT", "0", u"边框上面家谱名称，上下位置", false},
    {kOuHallNamePos, "堂号位置", FormFieldKind::Edit, "TANGHIGHT", "600", u"边框下面堂号名称，上下位置", false},
    {kOuFishTailPos, "鱼尾位置", FormFieldKind::Edit, "GENE_HIGHT", "300", u"边框中间文字信息，上下位置", false},
    {kOuAddressPos, "地址位置", FormFieldKind::Edit, "ADDR_HIGHT", "80", u"边框外边地址上下位置", false},
    {kOuTopTextFontSize, "顶部文本字号", FormFieldKind::Edit, "TOP_TITLE_WIDTH", "60",
     u"顶部某某之子，字号大小，对于表格版式和表格配偶两个排版，边框顶部文本，字号大小", false},
    {kOuAddressFontSize, "地址字号", FormFieldKind::Edit, "TITLE_WIDTH", "80",
     u"边框外边地址字号，对于表格版式和表格配偶两个排版，左边栏族人名称和某某之子的字号", false},
    {kOuNameFontSize, "名称字号", FormFieldKind::Edit, "TEXT_WIDTH2", "85", u"族人名称，字号大小", false},
    {kOuBodyFontSize, "正文字号", FormFieldKind::Edit, "TEXT_WIDTH", "75", u"正文信息，字号大小", false},
    {kOuTopBarPos, "顶部栏位置", FormFieldKind::Edit, "TEXT_HEIGHT", "100", u"某某之子一栏的高度", false},
    {kOuNameBarPos, "名称栏位置", FormFieldKind::Edit, "TITLE_HEIGHT", "85", u"名称一栏的高度", false},
    // The page.
    {kOuFrontMargin, "正面页边距", FormFieldKind::Edit, "LEFT", "28", u"外框离页面的左边距", false},
    {kOuBackMargin, "反面页边距", FormFieldKind::Edit, "RIGHT", "32", u"反面外框离页面的左边距", false},
    {kOuTopMargin, "页面顶边距", FormFieldKind::Edit, "TOP", "75", nullptr, false},
    {kOuPageWidth, "页面宽度", FormFieldKind::Edit, "WIDTH", "480", u"输出外框的宽度", false},
    {kOuPageHeight, "页面高度", FormFieldKind::Edit, "HIGHT", "750", u"输出外框的高度", false},
    {kOuMemberSpacing, "族人间距", FormFieldKind::Edit, "BROTHER_DIFFER", "25", nullptr, false},
    {kOuColumnChars, "竖行显示字数", FormFieldKind::Edit, "TEXT_COUNT", "28", u"一列的字数", false},
    {kOuColumnSpacing, "竖行文字间距", FormFieldKind::Edit, "TEXT_DIFFER", "50", u"两列正文之间的间距", false},
    {kOuItemSpacing, "栏目间距", FormFieldKind::Edit, "TEXT_DIFFER_2", "0", nullptr, false},
    {kOuPictureChars, "图形字数", FormFieldKind::Edit, "HIGHT_LP", "1", nullptr, false},
    {kOuPictureHeight, "图形高度", FormFieldKind::Edit, "HIGHT_LP_2", "0", nullptr, false},
    {kOuFirstPage, "起始页码", FormFieldKind::Edit, "PRINT_PAGE", "1", nullptr, false},
    // The colour and table styles show these.
    {kOuColorRed, "红", FormFieldKind::Edit, "COLOR_RED", "255", nullptr, true},
    {kOuColorGreen, "绿", FormFieldKind::Edit, "COLOR_GREEN", "0", nullptr, true},
    {kOuColorBlue, "蓝", FormFieldKind::Edit, "COLOR_BLUE", "0", nullptr, true},
    {kOuBottomSpacing, "底部间距", FormFieldKind::Edit, "DIFFER2", "65", nullptr, true},
    {kOuTitleColumnWidth, "题头栏宽度", FormFieldKind::Edit, "TITLE_WIDTH_2", "60", nullptr, true},
    {kOuNameColumnWidth, "名称栏宽度", FormFieldKind::Edit, "NAME_WIDTH_2", "70", nullptr, true},
    // The run's generations: shown from the genealogy, kept for the frames
    // that name the first generation.
    {kOuStartGeneration, "起始世代", FormFieldKind::Edit, "GENE_START", nullptr, nullptr, false, false},
    {kOuEndGeneration, "结束世代", FormFieldKind::Edit, "GENE_END", nullptr, nullptr, false, false},
};

// A row here has only an id, a label and a flag, with no place for a key or a default as the edit
// rows have. A box that is to be kept in key.ini needs both filled in afterwards, as Fields()
// does. The flag is true on the layout boxes, among others, which the style sets.
constexpr FormCheckRow kBoxes[] = {
    {kOuHideSpouses, "隐藏配偶", false},       {kOuFrameGeneration, "边框世代", false},
    {kOuShortLine, "短线", false},            {kOuHideGenerationNames, "隐藏字辈", false},
    {kOuHideLost, "隐藏失考", false},          {kOuPrintPortraits, "打印图形", false},
    {kOuLeftPageNumber, "左边页码", false},    {kOuMiddlePageNumber, "中间页码", false},
    {kOuSideBySide, "表格外框", false},        {kOuNoSpouseRule, "取消配偶竖线", false},
    {kOuPortraitIndent, "图形缩进", true},     {kOuCurrentNode, "当前节点", false},
    {kOuSpousePages, "配偶打印", true},        {kOuModernLayout, "word版式", true},
    {kOuTableLayout, "表格版式", true},        {kOuColour, "彩色", true},
    {kOuLineageLayout, "世系打印", true},      {kOuColourTableLayout, "颜色表格版式", true},
    {kOuFamilyLayout, "打印世代", true}};

// 取消配偶竖线 is the one box kept in key.ini.
std::vector<FormField> Fields() {
  std::vector<FormField> fields = FormFieldsOf(kRows, kBoxes);
  // By reference, so that the changes land in the list itself; a copy would lose them.
  for (FormField& f : fields) {
    // The box is found by its id, not its place, so rows can be added or reordered freely. If its
    // row were taken out of kBoxes, the loop would change nothing and report nothing.
    if (f.id != kOuNoSpouseRule) continue;
    f.key = "WIFE_LINE";
    // The default is text, like the defaults of the edit rows.
    f.fallback = "0";
    f.buffer = 10;
  }
  return fields;
}

// The values a stored preset keeps, by the name its row carries.
const std::vector<FormPresetRow> kPresetRows = {
    {"页面宽度", kOuPageWidth},         {"页面高度", kOuPageHeight},
    {"页面左边距", kOuFrontMargin},     {"页面右边距", kOuBackMargin},
    {"页面顶边距", kOuTopMargin},       {"名称字号", kOuNameFontSize},
    {"正文字号", kOuBodyFontSize},      {"正文字体", kOuFontCombo},
    {"顶部文本字号", kOuTopTextFontSize}, {"地址字号", kOuAddressFontSize},
    {"地址位置", kOuAddressPos},        {"竖行显示字数", kOuColumnChars},
    {"竖行文字间距", kOuColumnSpacing}, {"顶部栏位置", kOuTopBarPos},
    {"名称栏位置", kOuNameBarPos},      {"日期位置", kOuFishTailPos},
    {"房号位置", kOuHallNamePos},       {"家谱名称位置", kOuBookNamePos}};

// What 普通设置 puts in, by style group: plain, modern, table. Both layout
// groups at once take the table's values with the modern body size.
const std::vector<FormPresetValue> kBuiltIn = {
    {kOuAddressFontSize, {"12", "13", "12"}}, {kOuNameFontSize, {"20", "20", "12"}},
    {kOuBodyFontSize, {"16", "13", "16"}},    {kOuTopBarPos, {"30", "30", "30"}},
    {kOuNameBarPos, {"25", "25", "25"}},      {kOuFrontMargin, {"17", "17", "12"}},
    {kOuBackMargin, {"11", "11", "11"}},      {kOuTopMargin, {"35", "35", "35"}},
    {kOuPageWidth, {"178", "178", "185"}},    {kOuPageHeight, {"270", "270", "270"}},
    {kOuColumnChars, {"32", "32", "23"}},     {kOuColumnSpacing, {"12", "12", "12"}},
    {kOuItemSpacing, {"0", "0", "0"}},        {kOuTopTextFontSize, {"15", "10", "12"}},
    {kOuMemberSpacing, {"4", "4", "4"}},      {kOuAddressPos, {"26", "26", "26"}},
    {kOuBookNamePos, {"-8", "-8", "-8"}},     {kOuPictureChars, {"1", "1", "1"}},
    {kOuPictureHeight, {"0", "0", "0"}},      {kOuFontCombo, {"宋体", "宋体", "宋体"}},
    {kOuSideCombo, {"正面", "正面", "正面"}},  {kOuCurrentNode, {"1", "1", "1"}},
    {kOuLeftPageNumber, {"1", "1", "1"}}};

}  // namespace

// The table is built on the first call and the same object is returned from then on, so a caller
// may keep the reference. It copies kPresetRows and kBuiltIn, which are constructed at program
// start; the first call must therefore not come from another file's static initialiser, which
// could run before them.
const FormTable& OuFormTable() {
  // Built inside a lambda because a member is still changed after the braces are filled, while the
  // finished table is const.
  static const FormTable table = [] {
    // The values are matched to FormTable's members by position, so their order must follow its
    // declaration. The last three are the preset list, the add button and the delete button; as
    // all are plain control ids, swapping two would still compile. The single name here is the
    // preset whose values kBuiltIn holds, one text per style group in OuStyleGroup's order: for
    // kOuBodyFontSize, {"16", "13", "16"} gives 13 to the modern layout and 16 to the plain and
    // table ones.
    FormTable t{QStringLiteral("ep"),
                QStringLiteral("EPRINT"),
                {U("普通设置")},
                Fields(),
                kPresetRows,
                kBuiltIn,
                {kOuPresetCombo, kOuAddPreset, kOuDeletePreset}};
    // An empty edit keeps no row: applying the preset leaves that control alone.
    t.storesEmptyTexts = false;
    return t;
  }();
  return table;
}
