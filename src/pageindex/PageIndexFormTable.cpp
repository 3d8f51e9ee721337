/*
 * Describes the page-number form as rows of data and hands them out as one shared table. On the
 * first call the edit and check-box rows are merged into a single field list, one starting value
 * in it is overridden, and the list is joined with the preset rows, the built-in values and the
 * ids of the preset controls. A new control therefore starts as a row here, with a preset row or
 * built-in value added when presets should carry it.
 */
#include "pageindex/PageIndexFormTable.h"

#include "pageindex/PageIndexControls.h"

namespace {

// Decodes as UTF-8 because the labels are Chinese text in narrow literals; a Latin-1 conversion
// would turn each byte into a character of its own.
QString U(const char* text) { return QString::fromUtf8(text); }

// In the order the window shows them.
constexpr FormControlRow kPageRows[] = {
    // Headings, stored with the genealogy.
    {kPageBookName, "家谱名称", FormFieldKind::Edit, nullptr, nullptr, u"边框上面家谱名称"},
    {kPageBookNamePos, "家谱名称位置", FormFieldKind::Edit, "BENAME_HIGHT", "0", u"边框上面家谱名称，上下位置"},
    {kPageAddress, "地址", FormFieldKind::Edit, nullptr, nullptr, nullptr},
    {kPageAddressPos, "地址位置", FormFieldKind::Edit, "ADDR_HIGHT", "80", nullptr},
    {kPageFrontDate, "续修日期", FormFieldKind::Edit, nullptr, nullptr, u"边框中间文字信息"},
    {kPageBackDate, "反面日期", FormFieldKind::Edit, nullptr, nullptr, u"反面边框中间文字信息"},
    {kPageFishTailPos, "鱼尾位置", FormFieldKind::Edit, "GENE_HIGHT", "300", u"边框中间文字信息，上下位置"},
    {kPageAddressFontSize, "地址字号", FormFieldKind::Edit, "TITLE_WIDTH", "80", nullptr},
    {kPageHallName, "堂号", FormFieldKind::Edit, nullptr, nullptr, u"边框底部堂号信息"},
    {kPageHallNamePos, "堂号位置", FormFieldKind::Edit, "TANGHIGHT", "600", u"边框下面堂号名称，上下位置"},
    {kPageVolume, "卷号", FormFieldKind::Edit, nullptr, nullptr, nullptr},
    {kPageVolumeWidth, "卷号宽度", FormFieldKind::Edit, "JUAN_WIDTH", "25", nullptr},
    {kPageVolumeHeight, "卷号高度", FormFieldKind::Edit, "JUAN_HIGHT", "40", nullptr},
    // The page.
    {kPageFrontMargin, "正面页边距", FormFieldKind::Edit, "LEFT", "28", u"外框离页面的左边距"},
    {kPageBackMargin, "反面页边距", FormFieldKind::Edit, "RIGHT", "32", u"反面外框离页面的左边距"},
    {kPageTopMargin, "页面顶边距", FormFieldKind::Edit, "TOP", "75", u"外框离页面的顶边距"},
    {kPageRowsPerColumn, "页码行数", FormFieldKind::Edit, "LINE_COUNT", "20", u"竖向一页显示的页码行数"},
    {kPageWidth, "页面宽度", FormFieldKind::Edit, "WIDTH", "480", u"输出外框的宽度"},
    {kPageHeight, "页面高度", FormFieldKind::Edit, "HIGHT", "750", u"输出外框的高度"},
    {kPageStartPage, "起始页码", FormFieldKind::Edit, "PRINT_PAGE_2", "1", nullptr},
    {kPageRowSpacing, "页码竖向间距", FormFieldKind::Edit, "PAGE_DIFFER", "35", u"上下两行页码的间距"},
    {kPageBodyFontSize, "正文字号", FormFieldKind::Edit, "TEXT_WIDTH", "75", u"正文信息，字号大小"},
    {kPageSideCombo, "打印方式选择", FormFieldKind::SideBox, "DOUBLE", "正面", u"打印鱼尾在左面或者在右面"},
    {kPageFontCombo, "字体选择", FormFieldKind::FontBox, nullptr, nullptr, u"正文信息，字体选择"},
    {kPageTopTextFontSize, "顶部文本字号", FormFieldKind::Edit, "TOP_TITLE_WIDTH", "60", nullptr},
    {kPageColumnGlyphs, "竖行显示字数", FormFieldKind::Edit, "TEXT_COUNT", "80", u"一列的字数"},
    {kPageColumnSpacing, "竖行文字间距", FormFieldKind::Edit, "TEXT_DIFFER_2", "12", u"两列正文之间的间距"},
};

// The paper radios are kept as the box of 单面(a3纸张) ("1" A3, "0" A4); the
// other check boxes each under the key its form reads and writes.
constexpr FormCheckRow kPageBoxes[] = {
    {kPageA4Paper, "双面(a4纸张)", false, u"输出a4版面"},
    {kPageA3Paper, "单面(a3纸张)", false, u"输出a3版面，虚拟打印机纸张选择a3横向", "CHECK_RADIO"},
    {kPageLeftPageNumber, "左边页码", false},
    {kPageSidePageNumber, "页码正反面显示", false, nullptr, "CHECK_JIAPU"},
    {kPagePrintPictures, "打印图形", false},
    {kPageHorizontal, "横向页码", true},
    {kPageRule, "竖线", true, nullptr, "TEXT_DIFFER"},
    {kPageHideWomen, "x隐藏女性", false},
};

// The values a stored preset keeps, by the name its row carries, in the
// order the rows are written.
const std::vector<FormPresetRow> kPagePresetRows = {
    {"页面宽度", kPageWidth},           {"页面高度", kPageHeight},         {"页面左边距", kPageFrontMargin},
    {"页面右边距", kPageBackMargin},    {"页面顶边距", kPageTopMargin},    {"竖行显示字数", kPageColumnGlyphs},
    {"竖行文字间距", kPageColumnSpacing}, {"正文字号", kPageBodyFontSize},  {"正文字体", kPageFontCombo},
    {"页码行数", kPageRowsPerColumn},   {"页码竖向间距", kPageRowSpacing}, {"日期位置", kPageFishTailPos},
    {"房号位置", kPageHallNamePos},     {"家谱名称位置", kPageBookNamePos}, {"地址位置", kPageAddressPos},
    {"地址字号", kPageAddressFontSize}, {"卷号高度", kPageVolumeHeight},   {"卷号宽度", kPageVolumeWidth}};

// What 普通设置 puts in: on A4 paper, on A3. The font and the side take
// their first entries and the heading positions are placed by their
// lengths (PageIndexPresets).
const std::vector<FormPresetValue> kPageBuiltIn = {
    {kPageAddressFontSize, {"18", "18"}}, {kPageBodyFontSize, {"18", "18"}},    {kPageFrontMargin, {"11", "25"}},
    {kPageBackMargin, {"17", "17"}},      {kPageTopMargin, {"35", "30"}},       {kPageWidth, {"178", "350"}},
    {kPageHeight, {"273", "250"}},        {kPageColumnGlyphs, {"39", "37"}},    {kPageColumnSpacing, {"12", "12"}},
    {kPageTopTextFontSize, {"24", "24"}}, {kPageAddressPos, {"28", "28"}},      {kPageVolumeHeight, {"46", "46"}},
    {kPageVolumeWidth, {"25", "25"}},     {kPageRowsPerColumn, {"20", "20"}},   {kPageRowSpacing, {"36", "34"}},
    {kPageLeftPageNumber, {"1", "1"}},    {kPageSideCombo, {"正面", "正面"}},    {kPageBookNamePos, {"-8", "-20"}}};

// Works on a copy, since the row arrays are constexpr: FormFieldsOf joins both into one list, and
// whatever must differ from the rows is changed in that list before the table takes it.
std::vector<FormField> PageFields() {
  std::vector<FormField> fields = FormFieldsOf(kPageRows, kPageBoxes);
  // The row of kPageRule carries the same true as kPageHorizontal's, so its fallback is replaced
  // here after the merge. The match goes by id, so rows can be reordered freely; were the row
  // removed, the loop would change nothing and give no sign of it.
  for (FormField& f : fields)
    if (f.id == kPageRule) f.fallback = "0";  // 竖线 starts unticked
  return fields;
}

}  // namespace

// The table is built on the first call and shared by later ones. Don't call this from a static
// initialiser in another source file: the preset and built-in vectors are themselves built at
// start-up, in no fixed order across files, and could still be unbuilt.
const FormTable& PageIndexFormTable() {
  // Values are matched to members by position, so their order must follow FormTable's declaration.
  // The preset rows name values independently of the labels: kPageFishTailPos is labelled 鱼尾位置 but
  // stored as 日期位置, so rewording a label must not be carried over to the stored name. The built-in
  // pairs are picked by paper: for A3, PageIndexBuiltInColumn(1) gives 1 and kPageWidth takes
  // "350", while A4 gives 0 and "178".
  static const FormTable table{QStringLiteral("page"),
                               QStringLiteral("PRINT_PAGE"),
                               {U("普通设置")},
                               PageFields(),
                               kPagePresetRows,
                               kPageBuiltIn,
                               {kPagePresetCombo, kPageAddPreset, kPageDeletePreset}};
  // The reference stays valid until the program exits, so callers may hold on to it.
  return table;
}
