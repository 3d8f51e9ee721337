/*
 * Holds two constant tables, one of stored keys with their edits and defaults, one of labelled
 * check boxes, and hands them out as spans. The arrays are static, so a span stays valid for the
 * whole program.
 */
#include "styles/su/SuFormControls.h"

namespace {

// The row order is the reading order. Key names do not always match the control they feed:
// TITLE_WIDTH fills the address font size. INTER, BROTHER_INTER, LIVE_ADDR and MEMORY_ADDR have
// control 0, so no edit shows them.
constexpr SuFormKey kKeys[] = {
    {"TITLE_WIDTH", kSuAddressFontSize, "80"},  {"TEXT_WIDTH", kSuBodyFontSize, "60"},
    {"TEXT_WIDTH2", kSuNameFontSize, "85"},     {"LEFT", kSuFrontMargin, "28"},
    {"RIGHT", kSuBackMargin, "32"},             {"TOP", kSuTopMargin, "75"},
    {"WIDTH", kSuPageWidth, "480"},             {"HIGHT", kSuPageHeight, "750"},
    {"INTER", 0, "．"},                          {"BROTHER_INTER", 0, ""},
    {"TANGHIGHT", kSuHallNamePos, "600"},       {"GENE_HIGHT", kSuFishTailPos, "300"},
    {"ADDR_HIGHT", kSuAddressPos, "80"},        {"BENAME_HIGHT", kSuBookNamePos, "0"},
    {"TEXT_HIGHT", kSuBodyHeight, "0"},         {"NAME_DIFFER", kSuConnectorPos, "100"},
    {"TEXT_COUNT", kSuCharsPerColumn, "6"},     {"TEXT_DIFFER", kSuColumnSpacing, "65"},
    {"TOP_TITLE_WIDTH", kSuTopTextFontSize, "50"}, {"BROTHER_DIFFER", kSuMemberSpacing, "25"},
    {"LIVE_ADDR", 0, "家庭地址"},                 {"MEMORY_ADDR", 0, "葬于"},
    {"GENE_DIFFER", kSuBlockGenerations, "5"},  {"PRINT_PAGE", kSuStartPage, "1"}};

// The row order is the display order, top down. Only the last row is marked hidden.
constexpr SuCheckBox kChecks[] = {
    {kSuHideLineage, "取消世系", false},     {kSuHideMothers, "隐藏母亲", false},
    {kSuHideRank, "取消排行", false},        {kSuAlignNames, "名称对齐", false},
    {kSuPlainSpouses, "普通苏式配偶", false}, {kSuTopRank, "顶部排行", false},
    {kSuTopPageNumber, "顶部页码", false},   {kSuHideSpouses, "隐藏配偶", false},
    {kSuPrintPortraits, "打印图形", false, u"勾选，打印输出族人图形"},  {kSuLeftPageNumber, "左边页码", false},
    {kSuShortConnectors, "短线", false},     {kSuSmallFivePageNumber, "小五代页码", true}};

}  // namespace

std::span<const SuFormKey> SuFormKeys() { return kKeys; }

std::span<const SuCheckBox> SuCheckBoxes() { return kChecks; }
