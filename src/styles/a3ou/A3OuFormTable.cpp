/*
 * Describes the A3 Ou-style form as data: the value controls, the check boxes, what a stored
 * preset keeps and what 普通设置 puts in. A3OuFormTable gathers these into one FormTable, and the
 * control ids tie the lists together. A row's default and its built-in value are separate numbers:
 * 页面宽度 has the default 1070, while 普通设置 gives 350. The lists also cover different controls: 卷号宽度
 * and 卷号高度 are in the built-in values but not in a stored preset, and the font, 鱼尾位置 and 堂号位置 the
 * other way round.
 */
#include "styles/a3ou/A3OuFormTable.h"

#include "styles/a3ou/A3OuFormControls.h"

namespace {

// The labels are narrow literals holding Chinese text, so they have to be decoded as UTF-8, and
// this source has to be compiled with UTF-8 literals.
QString U(const char* text) { return QString::fromUtf8(text); }


// In the order the window shows them.
constexpr FormControlRow kA3OuRows[] = {
    // Headings, stored with the genealogy.
    {kA3OuBookName, "家谱名称", FormFieldKind::Edit, nullptr, nullptr, u"中缝上面，家谱名称"},
    {kA3OuHallName, "堂号", FormFieldKind::Edit, nullptr, nullptr, u"中缝下面，堂号名称"},
    {kA3OuVolume, "卷号", FormFieldKind::Edit, nullptr, nullptr, u"中缝卷号信息"},
    {kA3OuAddress, "地址", FormFieldKind::Edit, nullptr, nullptr, u"外框右边一栏，支系名称信息"},
    {kA3OuFrameTextSize, "边框文本字号", FormFieldKind::Edit, "TITLE_WIDTH", "80", nullptr},
    {kA3OuTopTextSize, "顶部文本字号", FormFieldKind::Edit, "TOP_TITLE_WIDTH", "60", u"顶部某某之子，字号大小"},
    {kA3OuFrontDate, "续修日期", FormFieldKind::Edit, nullptr, nullptr, u"中缝中间，左面文字信息"},
    {kA3OuBackDate, "反面日期", FormFieldKind::Edit, nullptr, nullptr, u"中缝中间，右面面文字信息"},
    {kA3OuVolumeWidth, "卷号宽度", FormFieldKind::Edit, "JUAN_WIDTH", "25", nullptr},
    {kA3OuVolumeHeight, "卷号高度", FormFieldKind::Edit, "JUAN_HIGHT", "46", nullptr},
    // The body and the page.
    {kA3OuFontCombo, "字体选择", FormFieldKind::FontBox, nullptr, nullptr, u"正文信息，字体选择"},
    {kA3OuNameSize, "名称字号", FormFieldKind::Edit, "TEXT_WIDTH2", "85", u"族人名称，字号大小"},
    {kA3OuBodySize, "正文字号", FormFieldKind::Edit, "TEXT_WIDTH", "80", u"正文信息，字号大小"},
    {kA3OuFishTailPos, "鱼尾位置", FormFieldKind::Edit, "GENE_HIGHT", "300", u"中缝中间文字信息，上下位置"},
    {kA3OuHallNamePos, "堂号位置", FormFieldKind::Edit, "TANGHIGHT", "600", u"中缝下面，堂号名称，上下位置"},
    {kA3OuLeft, "页面左边距", FormFieldKind::Edit, "LEFT", "30", u"外框离页面的左边距"},
    {kA3OuWidth, "页面宽度", FormFieldKind::Edit, "WIDTH", "1070", u"输出外框的宽度"},
    {kA3OuTopBandPos, "顶部栏位置", FormFieldKind::Edit, "TEXT_HEIGHT", "28", u"某某之子一栏的高度"},
    {kA3OuMemberSpacing, "族人间距", FormFieldKind::Edit, "BROTHER_DIFFER", "25", nullptr},
    {kA3OuBookNamePos, "家谱谱名位置", FormFieldKind::Edit, "BENAME_HIGHT", "0", nullptr},
    {kA3OuTop, "页面顶边距", FormFieldKind::Edit, "TOP", "70", u"外框离页面的顶边距"},
    {kA3OuHeight, "页面高度", FormFieldKind::Edit, "HIGHT", "790", u"输出外框的高度"},
    {kA3OuNameBandPos, "名称栏位置", FormFieldKind::Edit, "TITLE_HEIGHT", "32", u"名称一栏的高度"},
    {kA3OuColumnChars, "竖行显示字数", FormFieldKind::Edit, "TEXT_COUNT", "28", u"一列的字数"},
    {kA3OuFirstPage, "起始页码", FormFieldKind::Edit, "PRINT_PAGE", "1", nullptr},
    {kA3OuColumnSpacing, "竖行文字间距", FormFieldKind::Edit, "TEXT_DIFFER", "20", u"两列正文之间的间距"},
    {kA3OuSideCombo, "打印方式选择", FormFieldKind::SideBox, nullptr, nullptr, nullptr},
    // The run's generations: shown from the genealogy, written by a print,
    // never read back.
    {kA3OuStartGeneration, "起始世代", FormFieldKind::Edit, "GENE_START", nullptr, nullptr, false, false},
    {kA3OuEndGeneration, "结束世代", FormFieldKind::Edit, "GENE_END", nullptr, nullptr, false, false},
};

// The columns differ from those of the rows above: the flag marks a hidden box, and the tip comes
// before the key, where an edit row has its key first and its tip last. Only 页码正反面显示 and 短线 have a
// key. 短线, though hidden, still matters to the presets, since its state picks the column of the
// built-in values.
constexpr FormCheckRow kA3OuBoxes[] = {
    {kA3OuLeftPageNumber, "左边页码", false, nullptr, nullptr},
    {kA3OuHideMothers, "隐藏母亲", false, nullptr, nullptr},
    {kA3OuHideSpouses, "隐藏配偶", false, nullptr, nullptr},
    {kA3OuTwoPageNumbers, "页码正反面显示", false, nullptr, "CHECK_JIAPU"},
    {kA3OuHideLost, "隐藏失考", false, nullptr, nullptr},
    {kA3OuPrintPortraits, "打印图形", false, u"勾选，打印输出族人图形", nullptr},
    {kA3OuShortLine, "短线", true, nullptr, "CHECK_SHORT"},
    {kA3OuCurrentNode, "当前节点", false, nullptr, nullptr},
    {kA3OuColumnStyle, "分栏版式", true, nullptr, nullptr},
};

// A control added to either table above reaches the form through here. It becomes part of a stored
// preset or of 普通设置 only when it is also listed in the vectors below.
std::vector<FormField> A3OuFields() { return FormFieldsOf(kA3OuRows, kA3OuBoxes); }

// The values a stored preset keeps, by the name its row carries, in the
// order the rows are written.
const std::vector<FormPresetRow> kA3OuPresetRows = {
    {"页面宽度", kA3OuWidth},          {"页面高度", kA3OuHeight},          {"页面左边距", kA3OuLeft},
    {"页面顶边距", kA3OuTop},          {"名称字号", kA3OuNameSize},        {"正文字号", kA3OuBodySize},
    {"正文字体", kA3OuFontCombo},      {"族人间距", kA3OuMemberSpacing},   {"顶部文本字号", kA3OuTopTextSize},
    {"边框文本字号", kA3OuFrameTextSize}, {"竖行显示字数", kA3OuColumnChars}, {"竖行文字间距", kA3OuColumnSpacing},
    {"顶部栏位置", kA3OuTopBandPos},   {"名称栏位置", kA3OuNameBandPos},   {"世代位置", kA3OuFishTailPos},
    {"堂号位置", kA3OuHallNamePos},    {"家谱名称位置", kA3OuBookNamePos}};

// What 普通设置 puts in: with short lines, without.
const std::vector<FormPresetValue> kA3OuBuiltIn = {
    {kA3OuFrameTextSize, {"30", "30"}}, {kA3OuBodySize, {"18", "18"}},       {kA3OuNameSize, {"22", "22"}},
    {kA3OuLeft, {"25", "25"}},          {kA3OuTop, {"30", "30"}},            {kA3OuWidth, {"350", "350"}},
    {kA3OuHeight, {"250", "250"}},      {kA3OuColumnChars, {"28", "28"}},    {kA3OuColumnSpacing, {"25", "25"}},
    {kA3OuTopTextSize, {"18", "18"}},   {kA3OuMemberSpacing, {"4", "4"}},    {kA3OuTopBandPos, {"30", "35"}},
    {kA3OuNameBandPos, {"35", "38"}},   {kA3OuVolumeHeight, {"46", "46"}},   {kA3OuVolumeWidth, {"25", "25"}},
    {kA3OuBookNamePos, {"-20", "-20"}}};

}  // namespace

// Built once, on the first call, and shared by reference for the rest of the program. That call
// has to come after this file's preset vectors are constructed, so not from another file's static
// initialiser.
const FormTable& A3OuFormTable() {
  // The one built-in name, 普通设置, stands for both columns of kA3OuBuiltIn, which A3OuBuiltInColumn
  // chooses between. They differ in two controls only: with 短线 ticked 顶部栏位置 is 30 and 名称栏位置 35,
  // without it 35 and 38.
  static const FormTable table{QStringLiteral("ep2"),
                               QStringLiteral("EPRINT2"),
                               {U("普通设置")},
                               A3OuFields(),
                               kA3OuPresetRows,
                               kA3OuBuiltIn,
                               {kA3OuPresetCombo, kA3OuAddPreset, kA3OuDeletePreset}};
  return table;
}
