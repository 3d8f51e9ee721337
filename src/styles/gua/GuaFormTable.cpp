/*
 * Sets out the Gua output form as constant data: rows for the value controls, rows for the check
 * boxes, and two lists tying controls to preset values. GuaFormTable joins them into one
 * FormTable, built at its first call and handed out by reference from then on. The lists meet only
 * through the control ids, so a new control needs its id in each list that should know it. Stored
 * presets and 普通设置 cover different sets of controls, and nothing here checks one against the
 * other.
 */
#include "styles/gua/GuaFormTable.h"

#include "styles/gua/GuaFormControls.h"

namespace {

// The narrow literal is read as UTF-8, so the source has to be compiled with UTF-8 strings for the
// Chinese text to come out right.
QString U(const char* text) { return QString::fromUtf8(text); }

// In the order the window shows them.
constexpr FormControlRow kRows[] = {
    // Headings, stored with the genealogy.
    {kGuaBookName, "家谱名称", FormFieldKind::Edit, nullptr, nullptr, u"边框上面家谱名称"},
    {kGuaVolume, "卷号", FormFieldKind::Edit, nullptr, nullptr, nullptr},
    {kGuaHallName, "堂号", FormFieldKind::Edit, nullptr, nullptr, u"边框底部堂号信息"},
    {kGuaAddress, "地址", FormFieldKind::Edit, nullptr, nullptr, u"边框外边地址信息"},
    {kGuaFrontDate, "续修日期", FormFieldKind::Edit, nullptr, nullptr, u"边框中间文字信息"},
    {kGuaBackDate, "反面日期", FormFieldKind::Edit, nullptr, nullptr, u"反面边框中间文字信息"},
    {kGuaFontCombo, "字体", FormFieldKind::FontBox, nullptr, nullptr, u"族人名称和配偶名称，字体选择"},
    {kGuaSideCombo, "打印方式选择", FormFieldKind::SideBox, "DOUBLE", "正面", u"打印鱼尾在左面或者在右面"},
    // Sizes and positions.
    {kGuaBodyFontSize, "字体字号", FormFieldKind::Edit, "TEXT_WIDTH", "10", u"族人名称，字号大小"},
    {kGuaSpouseFontSize, "配偶字体字号", FormFieldKind::Edit, "TEXT_WIDTH_WIFE", "10", u"配偶名称，字号大小"},
    {kGuaAddressFontSize, "地址字号", FormFieldKind::Edit, "TITLE_WIDTH", "80", u"边框外边地址字号"},
    {kGuaTopTextFontSize, "顶部文本字号", FormFieldKind::Edit, "TOP_TITLE_WIDTH", "60",
     u"对于简单外框输出，边框顶部信息，地址信息和堂号信息字号"},
    {kGuaBookNamePos, "家谱名称位置", FormFieldKind::Edit, "BENAME_HIGHT", "20", u"边框上面家谱名称，上下位置"},
    {kGuaHallNamePos, "堂号位置", FormFieldKind::Edit, "TANGHIGHT", "300", u"边框下面堂号名称，上下位置"},
    {kGuaAddressPos, "地址位置", FormFieldKind::Edit, "ADDR_HIGHT", "80", u"边框外边地址上下位置"},
    {kGuaFishTailPos, "鱼尾位置", FormFieldKind::Edit, "GENE_HIGHT", "500", u"边框中间文字信息，上下位置"},
    // The page.
    {kGuaFrontMargin, "正面页边距", FormFieldKind::Edit, "LEFT", "28", u"外框离页面的左边距"},
    {kGuaBackMargin, "反面页边距", FormFieldKind::Edit, "RIGHT", "32", u"反面外框离页面的左边距"},
    {kGuaTopMargin, "页面顶边距", FormFieldKind::Edit, "TOP", "88", u"外框离页面的顶边距"},
    {kGuaPageWidth, "页面宽度", FormFieldKind::Edit, "WIDTH", "480", u"输出外框的宽度"},
    {kGuaPageHeight, "页面高度", FormFieldKind::Edit, "HIGHT", "750", u"输出外框的高度"},
    {kGuaMemberSpacing, "族人间距", FormFieldKind::Edit, "DIFFER", "25", u"同一世代族人名称的上下间距"},
    {kGuaBottomSpacing, "底部间距", FormFieldKind::Edit, "DIFFER2", "65",
     u"族人名称与底部边框的间距， 间距小，族人名称会覆盖底部边框"},
    {kGuaFirstPage, "起始页码", FormFieldKind::Edit, "PRINT_PAGE", "1", nullptr},
    // The genealogy's generations, hidden: shown from the genealogy, written
    // by a print, never read back.
    {kGuaStartGeneration, "起始世代", FormFieldKind::Edit, "GENE_START", nullptr, nullptr, true, false},
    {kGuaEndGeneration, "结束世代", FormFieldKind::Edit, "GENE_END", nullptr, nullptr, true, false},
};

// A row holds the id, the label and whether the box is hidden; 左边页码 alone is shown. No box stands
// in kPresetRows, so a stored preset carries none of them, while 普通设置 lists 左边页码 with "1" and no
// other box.
constexpr FormCheckRow kBoxes[] = {{kGuaLeftPageNumber, "左边页码", false}, {kGuaGenerationNames, "打印字辈", true},
                          {kGuaFiveGenerations, "x打印五代", true}, {kGuaColour, "彩色", true},
                          {kGuaSimpleFrame, "简单外框", true},      {kGuaMemberPages, "族人页码", true}};

// The values a stored preset keeps, by the name its row carries, in the
// order the rows are written.
const std::vector<FormPresetRow> kPresetRows = {
    {"页面宽度", kGuaPageWidth},      {"页面高度", kGuaPageHeight},   {"页面左边距", kGuaFrontMargin},
    {"页面右边距", kGuaBackMargin},   {"页面顶边距", kGuaTopMargin},  {"正文字号", kGuaBodyFontSize},
    {"正文字体", kGuaFontCombo},      {"配偶字号", kGuaSpouseFontSize}, {"族人间距", kGuaMemberSpacing},
    {"底部边距", kGuaBottomSpacing},  {"日期位置", kGuaFishTailPos},  {"房号位置", kGuaHallNamePos},
    {"家谱名称位置", kGuaBookNamePos}};

// What 普通设置 puts in: without the Adobe flag, with it.
const std::vector<FormPresetValue> kBuiltIn = {
    {kGuaFontCombo, {"宋体", "宋体"}},       {kGuaSpouseFontSize, {"8", "12"}},
    {kGuaBodyFontSize, {"10", "12"}},       {kGuaMemberSpacing, {"9", "10"}},
    {kGuaAddressFontSize, {"18", "18"}},    {kGuaFrontMargin, {"11", "11"}},
    {kGuaBackMargin, {"17", "17"}},         {kGuaTopMargin, {"35", "35"}},
    {kGuaPageWidth, {"178", "178"}},        {kGuaPageHeight, {"273", "273"}},
    {kGuaTopTextFontSize, {"12", "12"}},    {kGuaBookNamePos, {"-8", "-8"}},
    {kGuaAddressPos, {"28", "28"}},         {kGuaBottomSpacing, {"35", "35"}},
    {kGuaSideCombo, {"正面", "正面"}},       {kGuaLeftPageNumber, {"1", "1"}}};

}  // namespace

// GuaBuiltInColumn picks from each pair in kBuiltIn: with the Adobe flag position 1 gives 配偶字体字号
// 12 and 族人间距 10, without it position 0 gives 8 and 9. 鱼尾位置 and 堂号位置 have no built-in value,
// though a stored preset keeps both.
const FormTable& GuaFormTable() {
  // kPresetRows and kBuiltIn are vectors filled while this file's statics are initialised, so the
  // first call must come after that, not from another file's static initialiser.
  static const FormTable table{QStringLiteral("gua"),
                               QStringLiteral("GUA"),
                               {U("普通设置")},
                               FormFieldsOf(kRows, kBoxes),
                               kPresetRows,
                               kBuiltIn,
                               {kGuaPresetCombo, kGuaAddPreset, kGuaDeletePreset}};
  return table;
}
