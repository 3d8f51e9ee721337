#include "styles/sujp/SuJiapuFormTable.h"

#include "styles/sujp/SuJiapuFormControls.h"

namespace {

// In the order the window shows them. A length is typed in millimetres, a
// size in points, a count as a whole number.
constexpr FormControlRow kSjRows[] = {
    // Headings, stored with the genealogy.
    {kSjBookName, "家谱名称", FormFieldKind::Edit, nullptr, nullptr, u"中缝上面，家谱名称"},
    {kSjFoldText, "中缝", FormFieldKind::Edit, nullptr, nullptr, u"中缝中间，左面文字信息"},
    {kSjLineageText, "世系", FormFieldKind::Edit, nullptr, nullptr, u"中缝中间，右面面文字信息"},
    {kSjBranchName, "房头", FormFieldKind::Edit, nullptr, nullptr, u"外框右边一栏，支系名称信息"},
    {kSjHallName, "堂号", FormFieldKind::Edit, nullptr, nullptr, u"中缝下面，堂号名称"},
    {kSjVolumeText, "卷号", FormFieldKind::Edit, nullptr, nullptr, u"中缝卷号信息"},
    {kSjFontCombo, "字体选择", FormFieldKind::FontBox, nullptr, nullptr, u"正文信息，字体选择"},
    // Positions of the fold's texts.
    {kSjBookNamePos, "家谱名称位置", FormFieldKind::Edit, "BENAME_HIGHT", "0", u"中缝上面，家谱名称，上下位置"},
    {kSjHallPos, "堂号位置", FormFieldKind::Edit, "TANGHIGHT", "600", u"中缝下面，堂号名称，上下位置"},
    {kSjFishPos, "鱼尾位置", FormFieldKind::Edit, "GENE_HIGHT", "300", u"中缝中间文字信息，上下位置"},
    {kSjFishWidth, "鱼尾宽度(概况10.6)", FormFieldKind::Edit, "FISH", "30", nullptr},
    {kSjVolumeWidth, "卷号宽度", FormFieldKind::Edit, "JUAN_WIDTH", "25", u"中缝卷号字号宽度"},
    {kSjVolumeHeight, "卷号高度", FormFieldKind::Edit, "JUAN_HIGHT", "46", u"中缝卷号字号高度"},
    {kSjBranchFontSize, "房头字号", FormFieldKind::Edit, "JIAPU_HIGHT", "100", nullptr},
    // The body.
    {kSjTopTitleFontSize, "顶部文本字号", FormFieldKind::Edit, "TOP_TITLE_WIDTH", "80", u"顶部某某之子，字号大小"},
    {kSjNameFontSize, "名称字号", FormFieldKind::Edit, "TEXT_WIDTH2", "90", u"族人名称，字号大小"},
    {kSjTextFontSize, "正文字号", FormFieldKind::Edit, "TEXT_WIDTH", "60", u"正文信息，字号大小"},
    {kSjVlinkPos, "竖线连线位置", FormFieldKind::Edit, "NAME_DIFFER", "100", u"族人名称连线的长度"},
    {kSjWordSpacing, "字间距", FormFieldKind::Edit, "WORD_DIFFER", "10", u"正文一列上下两个字的间距"},
    // The sheet.
    {kSjPageLeft, "页面左边距", FormFieldKind::Edit, "LEFT", "30", u"外框离页面的左边距"},
    {kSjPageTop, "页面顶边距", FormFieldKind::Edit, "TOP", "70", u"外框离页面的顶边距"},
    {kSjPageWidth, "页面宽度", FormFieldKind::Edit, "WIDTH", "1070", u"输出外框的宽度"},
    {kSjPageHeight, "页面高度", FormFieldKind::Edit, "HIGHT", "790", u"输出外框的高度"},
    {kSjColumnSpacing, "竖行文字间距", FormFieldKind::Edit, "BROTHER_DIFFER", "25", u"两列正文之间的间距"},
    {kSjTextCount, "竖行显示字数", FormFieldKind::Edit, "TEXT_COUNT", "6", u"一列的字数"},
    {kSjLinkPos, "连线位置", FormFieldKind::Edit, "TEXT_DIFFER", "0", u"族人之间连线的左右位置"},
    {kSjFirstPageNumber, "起始页码", FormFieldKind::Edit, "PRINT_PAGE", "1", nullptr},
    {kSjDirectGenerations, "直系代数", FormFieldKind::Edit, "SIMPLE_GENE", "5", nullptr, true},
    // Hidden values the form keeps.
    {kSjTitleFontSize, "边框文本字号", FormFieldKind::Edit, "TITLE_WIDTH", "80", nullptr, true},
    {kSjBookNameSpacing, "谱名字间距", FormFieldKind::Edit, "BENAME_DIFFER", "0", nullptr, true},
    {kSjJuanTable, "栏数", FormFieldKind::Edit, "JUAN_TABLE", "10", nullptr, true},
    // The run's generations: shown from the genealogy, written, never read back.
    {kSjStartGeneration, "起始世代", FormFieldKind::Edit, "GENE_START", nullptr, nullptr, false, false},
    {kSjEndGeneration, "结束世代", FormFieldKind::Edit, "GENE_END", nullptr, nullptr, false, false},
    {kSjSideCombo, "打印方式选择", FormFieldKind::SideBox, nullptr, nullptr, nullptr, true},
};

constexpr FormCheckRow kSjBoxes[] = {
    {kSjPageSide, "页码正反面显示", false, u"中缝页码显示单双页，中缝中间文字信息，显示中缝和世系信息", "CHECK_JIAPU"},
    {kSjTotalGeneration, "打印总世代", false, nullptr, "CHECK_GENE_DIFFER"},
    {kSjTotalSimple, "总世系简单", false, nullptr, "CHECK_GENE_DIFFER_SIMPLE"},
    {kSjAdoptionNote, "继嗣备注", false, nullptr, "CHECK_SON_2"},
    {kSjCompact, "紧凑排列", false, nullptr, "CHECK_DIFFER"},
    {kSjCompactGeneration, "世代紧凑", true, nullptr, "CHECK_GENE_DIFFER_2"},
    {kSjPrintGraphic, "打印图形", false, u"勾选，打印输出族人图形"},
    {kSjRomanPage, "罗马页码", false, u"中文页码显示罗马汉字"},
    {kSjLeftPageNumber, "左边页码", false},
    {kSjCurrentNode, "当前节点", false},
    {kSjHideSpouse, "隐藏配偶", true},
    {kSjHideMother, "隐藏母亲", true},
    {kSjHideGenerationName, "隐藏字辈", true},
};

// Every keyed box but 页码正反面显示 starts unticked where key.ini lacks it.
std::vector<FormField> SjFields() {
  std::vector<FormField> fields = FormFieldsOf(kSjRows, kSjBoxes);
  for (FormField& f : fields)
    if (f.kind == FormFieldKind::Check && f.key && f.id != kSjPageSide) f.fallback = "0";
    else if (f.id == kSjDirectGenerations) f.buffer = 10;
  return fields;
}

// The values a stored preset keeps, by the name its row carries, in the
// order the rows are written.
const std::vector<FormPresetRow> kSjPresetRows = {
    {"页面宽度", kSjPageWidth},        {"页面高度", kSjPageHeight},        {"页面左边距", kSjPageLeft},
    {"页面顶边距", kSjPageTop},        {"名称字号", kSjNameFontSize},      {"正文字号", kSjTextFontSize},
    {"正文字体", kSjFontCombo},        {"字间距", kSjWordSpacing},         {"鱼尾宽度", kSjFishWidth},
    {"顶部文本字号", kSjTopTitleFontSize}, {"边框文本字号", kSjTitleFontSize}, {"竖行显示字数", kSjTextCount},
    {"竖行文字间距", kSjColumnSpacing}, {"连线长度", kSjVlinkPos},          {"连线位置", kSjLinkPos},
    {"房头字号", kSjBranchFontSize},   {"卷号宽度", kSjVolumeWidth},       {"卷号高度", kSjVolumeHeight},
    {"鱼尾位置", kSjFishPos},          {"堂号位置", kSjHallPos},           {"谱名位置", kSjBookNamePos}};

// What 普通设置 puts in: the Su styles, 欧式资料. 房头字号 depends on the
// printer as well and the two positions on the headings (SuJiapuPresets).
// 欧式资料's frame, 372 x 248 mm, stands on the A3 sheet (420 x 297 mm)
// only from margins of 20 and 33 mm: its rules from 9 mm at the top to
// 22 mm from the right, its page digits 9 mm above the foot. Its columns,
// 105 points below the frame's top at 24.24 points a character, hold 24
// characters above the foot, not 31.
const std::vector<FormPresetValue> kSjBuiltIn = {
    {kSjTextFontSize, {"12", "18"}},    {kSjNameFontSize, {"24", "24"}},       {kSjPageLeft, {"55", "20"}},
    {kSjPageTop, {"67", "33"}},         {kSjPageWidth, {"304", "372"}},        {kSjPageHeight, {"216", "248"}},
    {kSjBookNamePos, {"-18.5", "-18.5"}}, {kSjTextCount, {"7", "24"}},          {kSjLinkPos, {"-2.5", "-2.5"}},
    {kSjTopTitleFontSize, {"28", "18"}}, {kSjColumnSpacing, {"7.6", "4"}},     {kSjWordSpacing, {"50", "50"}},
    {kSjFishWidth, {"10.6", "10.6"}},   {kSjVolumeHeight, {"28", "28"}},       {kSjVolumeWidth, {"22", "22"}},
    {kSjVlinkPos, {"17", "17"}},        {kSjCompact, {"1", "1"}},              {kSjSideCombo, {"正面", "正面"}}};

}  // namespace

const FormTable& SuJiapuFormTable() {
  static const FormTable table{QStringLiteral("su_jiapu"),
                               QStringLiteral("SPRINT2_JIAPU"),
                               {QString::fromUtf8("普通设置")},
                               SjFields(),
                               kSjPresetRows,
                               kSjBuiltIn,
                               {kSjPresetCombo, kSjAddPreset, kSjDeletePreset}};
  return table;
}
