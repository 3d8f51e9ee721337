/*
 * Describes the screen chart form and the printed chart form as two constant tables, and turns a
 * filled form into the settings record the chart is drawn from. ChartForm works from a table
 * alone: the row order decides which invalid field is named first, the key ties a control to the
 * section, and the id ties it to the form's values. The same keys, or labels where there is no
 * key, then carry the values into the record, so a renamed row must still match the name its
 * record knows.
 */
#include "settings/ChartFormLayouts.h"

namespace {

using K = FormFieldKind;
using C = FormEntryCheck;

// Gives the bare flag in the rows a name; a hidden control still holds a value but is not checked
// on OK.
constexpr bool kHidden = true;

// The preset lists of the two dialogs and their 增加设置 / 删除设置 buttons.
constexpr int kScreenPresetList = 1077;
constexpr int kPrintPresetList = 1416;
// Both layouts use these two button ids; only the list id differs between them.
constexpr int kAddChartPresetButton = 1419;
constexpr int kDeleteChartPresetButton = 1418;

// Starts from a default record and sets it name by name from what the form shows now, saved or
// not. Nothing is checked here, so a caller that needs valid numbers runs CheckFields first.
template <class Record>
Record RecordOf(const ChartForm& form) {
  Record r;
  for (const FormField& c : form.Layout().controls) {
    // The key comes before the label because labels can repeat: the printed form has two controls
    // labelled 世代字体大小, which stay apart as WIDTH_GENE2 and GENE_2.
    const QString name = c.key ? QString::fromLatin1(c.key) : ChartForm::NameOf(c);
    r.Set(name, form.Shown(c));  // controls the record does not keep are passed over
  }
  return r;
}

}  // namespace

// Ids and keys have a meaning only within their own layout. Control 1224 with key WIDTH is 图形宽度
// here, where 0 is allowed, but 字体大小 in the printed form, where the least is 1. Likewise 世代边距 is
// stored as WIDTH_GENE here and as WIDTH_X_GENE there. The built-in values give no text for 图形宽度
// or 图形高度. The one font box is 字体, so OK finds no spouse or rank face in this form.
const ChartFormLayout& ChartScreenFormLayout() {
  // Built once, on the first call, and kept until the program ends: ChartForm holds a reference to
  // its layout, not a copy, so the layout must outlive the form.
  static const ChartFormLayout layout{
      {QStringLiteral("gene"),
      ChartSettings::Table().Section(),
      {kBuiltInChartPreset},
      {
          {1224, "图形宽度", K::Edit, "WIDTH", false, C::AtLeast0, u"横向版面，不能显示完全族人时，增加图形宽度"},
          {1222, "图形高度", K::Edit, "HEIGHT", false, C::AtLeast0, u"竖向版面，不能显示完全族人时，增加图形高度"},
          {1233, "打印代数", K::Edit, "WIDTH_GENE_2", false, C::AtLeast0, u"从选择的族人开始， 打印的代数"},
          {1248, "字体", K::FontBox, nullptr, false, C::None, u"族人名称字体"},
          {1225, "字体大小", K::Edit, "WIDTH_FONT", false, C::AtLeast1, u"族人名称字号大小"},
          {1226, "配偶字体大小", K::Edit, "WIFE_2", false, C::AtLeast1, u"配偶名称字号大小"},
          {1228, "横向间距", K::Edit, "XWIDTH", false, C::AtLeast0, u"调整同一世代族人的左右距离"},
          {1229, "竖向间距", K::Edit, "YWIDTH", false, C::AtLeast1, u"调整相邻世代的族人的上下距离"},
          {1231, "名字竖向间距", K::Edit, "WIDTH_NAME", false, C::Whole, u"调整连线与上一世代的距离"},
          {1232, "名字横向间距", K::Edit, "WIDTH_NAME2", false, C::Whole, u"调整族人与连线的对齐值"},
          {1227, "世代边距", K::Edit, "WIDTH_GENE", false, C::Whole, u"世代名称离页面的左边距"},
          {1230, "名称底部间距", K::Edit, "WIDTH_NAME_2", false, C::Whole, u"调整连线与下一世代的距离"},
          {1214, "打印配偶", K::Check, "WIFE", false, C::None, u"宝塔显示配偶名称"},
          {1216, "左边配偶", K::Check, nullptr, false, C::None, u"宝塔显示配偶名称，配偶名称在族人名称左边显示"},
          {1211, "打印排行", K::Check, "LISTNUM", false, C::None, u"宝塔显示排行信息，显示莫某之子的排行信息"},
          {1218, "打印图形", K::Check},
          {1213, "世代显示中文", K::Check, "CHINESE"},
          {1215, "从右浏览", K::Check, nullptr, kHidden},
          {1217, "隐藏女", K::Check, nullptr, kHidden},
          {1212, "文字横排", K::Check, nullptr, kHidden},
          {1329, "文字方向", K::Check, "ESCAPEMENT", kHidden},
          {1356, "x左边页码", K::Check, "LEFTPAGE_ESCAPEMENT", kHidden},
          {1367, "x文字方向", K::Edit, "WIDTH_ESCAPEMENT", kHidden, C::Whole},
          {1368, "x世系标题", K::Edit, "TITLE_ESCAPEMENT", kHidden},
          {1369, "x页码", K::Edit, "PAGE_ESCAPEMENT", kHidden},
      },
      {{"图形宽度", 1224},
       {"图形高度", 1222},
       {"打印代数", 1233},
       {"字体", 1248},
       {"字体大小", 1225},
       {"配偶字体大小", 1226},
       {"横向间距", 1228},
       {"竖向间距", 1229},
       {"名字竖向间距", 1231},
       {"名字横向间距", 1232},
       {"名称底部间距", 1230},
       {"世代边距", 1227}},
      {{1225, "15"}, {1228, "20"}, {1229, "150"}, {1231, "10"}, {1232, "10"}, {1230, "8"},
       {1226, "12"}, {1227, "0"},  {1233, "0"},   {1367, "0"},  {1368, "0"},  {1369, "1"},
       {1213, "0"},  {1329, "0"},  {1356, "0"},   {1214, "1"},  {1248, "宋体"}},
      {kScreenPresetList, kAddChartPresetButton, kDeleteChartPresetButton}},
      u"12",
      u"1.5",
      u"50",
      u"12",
      [](const QString& keyIni) { return ChartSettings::Table().ReadTexts(keyIni); },
  };
  // The four bare texts that close the table are told apart by position alone: 12 and 1.5 go to
  // GENE_FONT_WIDTH and LINE_CONTENT in key.ini, then 50 and 12 to the tree's generation-font and
  // line-width settings.
  return layout;
}

// The hidden rows are not idle. KeyTexts writes a key only if a control stands for it, so a hidden
// keyed edit such as PAGE_GENES carries its stored text from Open to OK, and a preset can change
// it: the built-in one sets it to 0. The hidden 配偶字体 and 排行字体 boxes do the same for the spouse and
// rank faces, which OK would otherwise store empty. Rows with a null label are named by their key.
const ChartFormLayout& ChartPrintFormLayout() {
  static const ChartFormLayout layout{
      {QStringLiteral("gene2"),
      ChartPrintSettings::Table().Section(),
      {kBuiltInChartPreset},
      {
          {1248, "字体", K::FontBox, nullptr, false, C::None, u"族人名称字体"},
          {1224, "字体大小", K::Edit, "WIDTH", false, C::AtLeast1, u"族人名称字号大小"},
          {1225, "打印世代数", K::Edit, "GENEC", false, C::AtLeast0,
           u"从选择的族人开始， 打印的代数， 一张纸打印不全， 可以减少打印代数"},
          {1235, "代数间隔", K::Edit, "GENE_INTER", false, C::Whole},
          {1228, "横向间距", K::Edit, "XWIDTH", false, C::AtLeast0, u"调整同一世代族人的左右距离"},
          {1229, "竖向间距", K::Edit, "YWIDTH", false, C::AtLeast1, u"调整相邻世代的族人的上下距离"},
          {1232, "名字竖向间距", K::Edit, "WIDTH_NAME", false, C::Whole, u"调整连线与上一世代的距离"},
          {1247, "名称横向间距", K::Edit, "WIDTH_NAME_3", false, C::Whole, u"调整族人与连线的对齐值"},
          {1226, "左边距", K::Edit, "WIDTH_LEFT", false, C::Whole, u"输出部分与页面的左边距"},
          {1234, "顶边距", K::Edit, "WIDTH_TOP", false, C::Whole, u"输出部分与页面的顶边距"},
          {1241, "名称底部间距", K::Edit, "WIDTH_NAME_2", false, C::Whole, u"调整连线与下一世代的距离"},
          {1237, "打印配偶", K::Check, "CHECK_WIFE", false, C::None, u"宝塔显示配偶名称"},
          {1236, "配偶字体大小", K::Edit, "WIDTH_WIFE", false, C::AtLeast1, u"配偶名称字号大小"},
          {1218, "配偶空格换行", K::Check},
          {1238, "左边配偶", K::Check, "CHECK_WIFE_LEFT", false, C::None,
           u"宝塔显示配偶名称，配偶名称在族人名称左边显示"},
          {1211, "打印排行", K::Check, "CHECK_LISTNUM", false, C::None, u"宝塔显示排行信息，显示莫某之子的排行信息"},
          {1239, "排行字体大小", K::Edit, "WIDTH_LISTNUM", false, C::AtLeast1},
          {1213, "排行自定义", K::Check},
          {1212, "世代显示中文", K::Check, "CHINESE", false, C::None, u"左边世代信息， 用中文显示，不勾选"},
          {1242, "世代边距", K::Edit, "WIDTH_X_GENE", false, C::Whole, u"世代名称离页面的左边距"},
          {1214, "打印边框", K::Check, nullptr, false, C::None,
           u"打印外框信息，外框信息在voredu菜单设置，对于勾选a3设置，外框信息在dedud版本菜单设置"},
          {1445, "打印方式选择", K::SideBox, "DOUBLE", false, C::None, u"打印鱼尾在左面或者在右面"},
          {1216, "横向边框", K::Check, nullptr, false, C::None, u"不勾选，竖向外框，勾选，横向外框"},
          {1454, "配偶字体", K::FontBox, nullptr, kHidden},
          {1455, "排行字体", K::FontBox, nullptr, kHidden},
          {1240, "排行位置", K::Edit, "DIFFER_LISTNUM", kHidden, C::Whole},
          {1243, "世代字体大小", K::Edit, "WIDTH_GENE2", kHidden, C::Whole},
          {1220, "世代字体大小", K::Check, "GENE_2", kHidden},
          {1438, "起始世代", K::Edit, "PAGE_GENES", kHidden, C::Whole},
          {1439, "页面宽度", K::Edit, "PAGE_WIDTH", kHidden, C::Whole},
          {1217, "打印多页", K::Check, nullptr, kHidden},
          {1443, "A3版面", K::Check, nullptr, kHidden},
          {1444, "从右到左", K::Check, nullptr, kHidden},
          {1219, "文字方向", K::Check, "CHECK_HOR", kHidden},
          {1356, "紧凑排列", K::Check, "CHECK_DIFFER", kHidden},
          {1415, "红色字体", K::Check, "CHECK_WIFE_COLOR", kHidden},
          {1285, "配偶前缀", K::Check, "CHECK_WIFE_PRE", kHidden},
          {1215, "反面边框", K::Check, nullptr, kHidden},
          {1233, nullptr, K::Edit, "WIDTH_TITLE", kHidden, C::Whole},
          {1200, nullptr, K::Edit, "GENE_HIGHT", kHidden, C::Whole},
          {1265, nullptr, K::Edit, "TANG_HIGHT", kHidden, C::Whole},
          {1230, nullptr, K::Edit, "LEFT_PAGE", kHidden, C::Whole},
          {1231, nullptr, K::Edit, "TOP", kHidden, C::Whole},
          {1227, nullptr, K::Edit, "WIDTH_GENE", kHidden, C::Whole},
          {1264, nullptr, K::Edit, "HEIGHT_GENE", kHidden, C::Whole},
          {1223, nullptr, K::Edit, "GENE_PAGE", kHidden, C::Whole},
      },
      {{"gene_font", 1248},         {"gene_font_width", 1224},    {"gene_genec", 1225},
       {"gene_inter", 1235},        {"gene_x_width", 1228},       {"gene_y_width", 1229},
       {"gene_left", 1226},         {"gene_top", 1234},           {"gene_name2_width", 1232},
       {"gene_wife_width", 1236},   {"gene_listnum_width", 1239}, {"gene_listnum", 1240},
       {"gene_name2_2_width", 1241}, {"gene_name2_3_width", 1247}, {"gene_x_gene", 1242},
       {"gene_genes", 1438},        {"gene_page_width", 1439}},
      {{1224, "50"}, {1233, "50"}, {1200, "300"}, {1265, "600"}, {1225, "5"},   {1228, "100"},
       {1229, "200"}, {1226, "250"}, {1234, "250"}, {1230, "50"},  {1231, "55"},  {1439, "4000"},
       {1438, "0"},  {1227, "460"}, {1264, "750"}, {1223, "1"},   {1235, "5"},   {1212, "0"},
       {1248, "宋体"}, {1232, "0"},  {1236, "50"},  {1239, "30"},  {1240, "0"},   {1241, "0"},
       {1247, "0"},  {1242, "0"},   {1243, "50"},  {1220, "0"}},
      {kPrintPresetList, kAddChartPresetButton, kDeleteChartPresetButton}},
      u"6",
      u"0",
      u"25",
      u"0",
      [](const QString& keyIni) { return ChartPrintSettings::Table().ReadTexts(keyIni); },
  };
  // The built-in preset here writes 6 and 0 to the same two [PRINT] keys as the screen form's, and
  // sets 25 and 0 in the tree, so the values of whichever form applied it last stand.
  return layout;
}

// The form must be built on the screen layout: in the printed one WIDTH holds a font size, which
// would land in the record as the chart's width.
ChartSettings ScreenSettingsOf(const ChartForm& form) { return RecordOf<ChartSettings>(form); }

// Needs a form built on the printed layout, for the same reason.
ChartPrintSettings PrintSettingsOf(const ChartForm& form, int printKind) {
  ChartPrintSettings s = RecordOf<ChartPrintSettings>(form);
  // No control holds the print kind, so it comes from the caller and is set after the form's
  // values.
  s.printKind = printKind;
  return s;
}
