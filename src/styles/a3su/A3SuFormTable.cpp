#include "styles/a3su/A3SuFormTable.h"

#include "styles/a3su/A3SuFormControls.h"

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }


// In the order the window shows them. A length is typed in millimetres, a
// size in points, 竖行显示字数 as a count. The fish tail and hall name have
// no fixed fallback: the form places them by the headings' lengths.
constexpr FormControlRow kRows[] = {
    // Headings, stored with the genealogy.
    {kA3SuBookName, "家谱名称", FormFieldKind::Edit, nullptr, nullptr, u"中缝上面，家谱名称"},
    {kA3SuHallName, "堂号", FormFieldKind::Edit, nullptr, nullptr, u"中缝下面，堂号名称"},
    {kA3SuVolume, "卷号", FormFieldKind::Edit, nullptr, nullptr, u"中缝卷号信息"},
    {kA3SuAddress, "地址", FormFieldKind::Edit, nullptr, nullptr, u"外框右边一栏，支系名称信息"},
    {kA3SuFrontDate, "续修日期", FormFieldKind::Edit, nullptr, nullptr, u"中缝中间，左面文字信息"},
    {kA3SuBackDate, "反面日期", FormFieldKind::Edit, nullptr, nullptr, u"中缝中间，右面面文字信息"},
    {kA3SuTopTextFontSize, "顶部文本字号", FormFieldKind::Edit, "TOP_TITLE_WIDTH", "12", u"顶部某某之子，字号大小"},
    {kA3SuBorderFontSize, "边框文本字号", FormFieldKind::Edit, "TITLE_WIDTH", "14", nullptr},
    {kA3SuFishTailPos, "鱼尾位置", FormFieldKind::Edit, "GENE_HIGHT", nullptr, u"中缝中间文字信息，上下位置"},
    {kA3SuHallNamePos, "堂号位置", FormFieldKind::Edit, "TANGHIGHT", nullptr, u"中缝下面，堂号名称，上下位置"},
    {kA3SuBookNamePos, "家谱名称位置", FormFieldKind::Edit, "BENAME_HIGHT", "-20", u"中缝上面，家谱名称，上下位置"},
    {kA3SuVolumeWidth, "卷号宽度", FormFieldKind::Edit, "JUAN_WIDTH", "25", nullptr},
    {kA3SuVolumeHeight, "卷号高度", FormFieldKind::Edit, "JUAN_HIGHT", "46", nullptr},
    // The body and the sheet.
    {kA3SuFontCombo, "字体选择", FormFieldKind::FontBox, nullptr, nullptr, u"正文信息，字体选择"},
    {kA3SuNameFontSize, "名称字号", FormFieldKind::Edit, "TEXT_WIDTH2", "24", u"族人名称，字号大小"},
    {kA3SuBodyFontSize, "正文字号", FormFieldKind::Edit, "TEXT_WIDTH", "14", u"正文信息，字号大小"},
    {kA3SuMemberSpacing, "族人间距", FormFieldKind::Edit, "BROTHER_DIFFER", "13", u"同世代族人信息之间的间距"},
    {kA3SuLeftMargin, "页面左边距", FormFieldKind::Edit, "LEFT", "25", u"外框离页面的左边距"},
    {kA3SuTopMargin, "页面顶边距", FormFieldKind::Edit, "TOP", "30", u"外框离页面的顶边距"},
    {kA3SuPageWidth, "页面宽度", FormFieldKind::Edit, "WIDTH", "350", u"输出外框的宽度"},
    {kA3SuPageHeight, "页面高度", FormFieldKind::Edit, "HIGHT", "250", u"输出外框的高度"},
    {kA3SuFishWidth, "鱼尾宽度", FormFieldKind::Edit, "FISH", "30", nullptr},
    {kA3SuCharsPerColumn, "竖行显示字数", FormFieldKind::Edit, "TEXT_COUNT", "7", u"一列的字数"},
    {kA3SuColumnStep, "竖行文字间距", FormFieldKind::Edit, "TEXT_DIFFER", "6.5", u"族人正文两列之间的间距"},
    {kA3SuStartPage, "起始页码", FormFieldKind::Edit, "PRINT_PAGE", "1", nullptr},
    {kA3SuConnectorLength, "竖线连线位置", FormFieldKind::Edit, "NAME_DIFFER", "35", u"族人名称连线的长度"},
    // The run's generations: shown from the genealogy, written, never read back.
    {kA3SuStartGeneration, "起始世代", FormFieldKind::Edit, "GENE_START", nullptr, nullptr, false, false},
    {kA3SuEndGeneration, "结束世代", FormFieldKind::Edit, "GENE_END", nullptr, nullptr, false, false},
    // Hidden: filled with 正面 / 反面 and read by nothing.
    {kA3SuSideCombo, "打印方式选择", FormFieldKind::SideBox, nullptr, nullptr, nullptr, true},
};

constexpr FormCheckRow kBoxes[] = {
    {kA3SuHideGenerationNames, "隐藏字辈", false},
    {kA3SuHideRank, "取消排行", false},
    {kA3SuHideSpouses, "隐藏配偶", false},
    {kA3SuLeftPageNumber, "左边页码", false},
    {kA3SuShortConnectors, "短线", false},
    {kA3SuPagesBothSides, "页码正反面显示", false, u"中缝页码显示单双页，中缝中间文字信息，显示续修日期和反面日期", "CHECK_JIAPU"},
    {kA3SuPrintPortraits, "打印图形", false, u"勾选，打印输出族人图形"},
    {kA3SuCurrentNode, "当前节点", false},
    // The lineage style's box is never shown: the style is the driver's
    // (a3su-book --mode lineage).
    {kA3SuLineageStyle, "世系苏式", true},
    // The box has no text; the table names it so the driver can.
    {kA3SuLineageOption, "世系选项", true},
    {kA3SuHideMothers, "隐藏母亲", true},
};

std::vector<FormField> Fields() { return FormFieldsOf(kRows, kBoxes); }

// The values a stored preset keeps, by the name its row carries, in the
// order the rows are written.
const std::vector<FormPresetRow> kPresetRows = {
    {"页面宽度", kA3SuPageWidth},         {"页面高度", kA3SuPageHeight},
    {"页面左边距", kA3SuLeftMargin},      {"页面顶边距", kA3SuTopMargin},
    {"名称字号", kA3SuNameFontSize},      {"正文字号", kA3SuBodyFontSize},
    {"正文字体", kA3SuFontCombo},         {"族人间距", kA3SuMemberSpacing},
    {"鱼尾宽度", kA3SuFishWidth},         {"顶部文本字号", kA3SuTopTextFontSize},
    {"边框文本字号", kA3SuBorderFontSize}, {"竖行显示字数", kA3SuCharsPerColumn},
    {"竖行文字间距", kA3SuColumnStep},    {"连线长度", kA3SuConnectorLength},
    {"日期位置", kA3SuFishTailPos},       {"房号位置", kA3SuHallNamePos},
    {"家谱名称位置", kA3SuBookNamePos}};

// What 普通设置 puts into the form; the fish tail and the hall name it
// places by the headings (A3SuPresets).
const std::vector<FormPresetValue> kBuiltIn = {
    {kA3SuBorderFontSize, {"14"}},  {kA3SuBodyFontSize, {"14"}},   {kA3SuNameFontSize, {"24"}},
    {kA3SuLeftMargin, {"25"}},      {kA3SuTopMargin, {"30"}},      {kA3SuPageWidth, {"350"}},
    {kA3SuPageHeight, {"250"}},     {kA3SuVolumeHeight, {"46"}},   {kA3SuVolumeWidth, {"25"}},
    {kA3SuBookNamePos, {"-20"}},    {kA3SuConnectorLength, {"35"}}, {kA3SuCharsPerColumn, {"7"}},
    {kA3SuColumnStep, {"6.5"}},     {kA3SuTopTextFontSize, {"12"}}, {kA3SuMemberSpacing, {"13"}}};

}  // namespace

const FormTable& A3SuFormTable() {
  static const FormTable table{QStringLiteral("su2"),
                               QStringLiteral("SPRINT2"),
                               {U("普通设置")},
                               Fields(),
                               kPresetRows,
                               kBuiltIn,
                               {kA3SuPresetCombo, kA3SuAddPreset, kA3SuDeletePreset}};
  return table;
}
