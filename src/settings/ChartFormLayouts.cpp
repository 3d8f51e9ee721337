#include "settings/ChartFormLayouts.h"

namespace {

using K = ChartControlKind;
using C = ChartEntryCheck;

constexpr bool kHidden = true;

template <class Record>
Record RecordOf(const ChartForm& form) {
  Record r;
  for (const ChartControl& c : form.Layout().controls) {
    const QString name = c.key ? QString::fromLatin1(c.key) : ChartForm::NameOf(c);
    r.Set(name, form.Shown(c));  // controls the record does not keep are passed over
  }
  return r;
}

}  // namespace

const ChartFormLayout& ChartScreenFormLayout() {
  static const ChartFormLayout layout{
      QStringLiteral("gene"),
      {
          {1224, u"图形宽度", K::Edit, "WIDTH", false, C::AtLeast0, u"横向版面，不能显示完全族人时，增加图形宽度"},
          {1222, u"图形高度", K::Edit, "HEIGHT", false, C::AtLeast0, u"竖向版面，不能显示完全族人时，增加图形高度"},
          {1233, u"打印代数", K::Edit, "WIDTH_GENE_2", false, C::AtLeast0, u"从选择的族人开始， 打印的代数"},
          {1248, u"字体", K::FontBox, nullptr, false, C::None, u"族人名称字体"},
          {1225, u"字体大小", K::Edit, "WIDTH_FONT", false, C::AtLeast1, u"族人名称字号大小"},
          {1226, u"配偶字体大小", K::Edit, "WIFE_2", false, C::AtLeast1, u"配偶名称字号大小"},
          {1228, u"横向间距", K::Edit, "XWIDTH", false, C::AtLeast0, u"调整同一世代族人的左右距离"},
          {1229, u"竖向间距", K::Edit, "YWIDTH", false, C::AtLeast1, u"调整相邻世代的族人的上下距离"},
          {1231, u"名字竖向间距", K::Edit, "WIDTH_NAME", false, C::Whole, u"调整连线与上一世代的距离"},
          {1232, u"名字横向间距", K::Edit, "WIDTH_NAME2", false, C::Whole, u"调整族人与连线的对齐值"},
          {1227, u"世代边距", K::Edit, "WIDTH_GENE", false, C::Whole, u"世代名称离页面的左边距"},
          {1230, u"名称底部间距", K::Edit, "WIDTH_NAME_2", false, C::Whole, u"调整连线与下一世代的距离"},
          {1214, u"打印配偶", K::Check, "WIFE", false, C::None, u"宝塔显示配偶名称"},
          {1216, u"左边配偶", K::Check, nullptr, false, C::None, u"宝塔显示配偶名称，配偶名称在族人名称左边显示"},
          {1211, u"打印排行", K::Check, "LISTNUM", false, C::None, u"宝塔显示排行信息，显示莫某之子的排行信息"},
          {1218, u"打印图形", K::Check},
          {1213, u"世代显示中文", K::Check, "CHINESE"},
          {1215, u"从右浏览", K::Check, nullptr, kHidden},
          {1217, u"隐藏女", K::Check, nullptr, kHidden},
          {1212, u"文字横排", K::Check, nullptr, kHidden},
          {1329, u"文字方向", K::Check, "ESCAPEMENT", kHidden},
          {1356, u"x左边页码", K::Check, "LEFTPAGE_ESCAPEMENT", kHidden},
          {1367, u"x文字方向", K::Edit, "WIDTH_ESCAPEMENT", kHidden, C::Whole},
          {1368, u"x世系标题", K::Edit, "TITLE_ESCAPEMENT", kHidden},
          {1369, u"x页码", K::Edit, "PAGE_ESCAPEMENT", kHidden},
      },
      {{u"图形宽度", 1224},
       {u"图形高度", 1222},
       {u"打印代数", 1233},
       {u"字体", 1248},
       {u"字体大小", 1225},
       {u"配偶字体大小", 1226},
       {u"横向间距", 1228},
       {u"竖向间距", 1229},
       {u"名字竖向间距", 1231},
       {u"名字横向间距", 1232},
       {u"名称底部间距", 1230},
       {u"世代边距", 1227}},
      {{1225, u"15"}, {1228, u"20"}, {1229, u"150"}, {1231, u"10"}, {1232, u"10"}, {1230, u"8"},
       {1226, u"12"}, {1227, u"0"},  {1233, u"0"},   {1367, u"0"},  {1368, u"0"},  {1369, u"1"},
       {1213, u"0"},  {1329, u"0"},  {1356, u"0"},   {1214, u"1"},  {1248, u"宋体"}},
      u"12",
      u"1.5",
      u"50",
      u"12",
      [](const QString& keyIni) { return ChartSettings::Table().ReadTexts(keyIni); },
      []() -> const QString& { return ChartSettings::Table().Section(); },
  };
  return layout;
}

const ChartFormLayout& ChartPrintFormLayout() {
  static const ChartFormLayout layout{
      QStringLiteral("gene2"),
      {
          {1248, u"字体", K::FontBox, nullptr, false, C::None, u"族人名称字体"},
          {1224, u"字体大小", K::Edit, "WIDTH", false, C::AtLeast1, u"族人名称字号大小"},
          {1225, u"打印世代数", K::Edit, "GENEC", false, C::AtLeast0,
           u"从选择的族人开始， 打印的代数， 一张纸打印不全， 可以减少打印代数"},
          {1235, u"代数间隔", K::Edit, "GENE_INTER", false, C::Whole},
          {1228, u"横向间距", K::Edit, "XWIDTH", false, C::AtLeast0, u"调整同一世代族人的左右距离"},
          {1229, u"竖向间距", K::Edit, "YWIDTH", false, C::AtLeast1, u"调整相邻世代的族人的上下距离"},
          {1232, u"名字竖向间距", K::Edit, "WIDTH_NAME", false, C::Whole, u"调整连线与上一世代的距离"},
          {1247, u"名称横向间距", K::Edit, "WIDTH_NAME_3", false, C::Whole, u"调整族人与连线的对齐值"},
          {1226, u"左边距", K::Edit, "WIDTH_LEFT", false, C::Whole, u"输出部分与页面的左边距"},
          {1234, u"顶边距", K::Edit, "WIDTH_TOP", false, C::Whole, u"输出部分与页面的顶边距"},
          {1241, u"名称底部间距", K::Edit, "WIDTH_NAME_2", false, C::Whole, u"调整连线与下一世代的距离"},
          {1237, u"打印配偶", K::Check, "CHECK_WIFE", false, C::None, u"宝塔显示配偶名称"},
          {1236, u"配偶字体大小", K::Edit, "WIDTH_WIFE", false, C::AtLeast1, u"配偶名称字号大小"},
          {1218, u"配偶空格换行", K::Check},
          {1238, u"左边配偶", K::Check, "CHECK_WIFE_LEFT", false, C::None,
           u"宝塔显示配偶名称，配偶名称在族人名称左边显示"},
          {1211, u"打印排行", K::Check, "CHECK_LISTNUM", false, C::None, u"宝塔显示排行信息，显示莫某之子的排行信息"},
          {1239, u"排行字体大小", K::Edit, "WIDTH_LISTNUM", false, C::AtLeast1},
          {1213, u"排行自定义", K::Check},
          {1212, u"世代显示中文", K::Check, "CHINESE", false, C::None, u"左边世代信息， 用中文显示，不勾选"},
          {1242, u"世代边距", K::Edit, "WIDTH_X_GENE", false, C::Whole, u"世代名称离页面的左边距"},
          {1214, u"打印边框", K::Check, nullptr, false, C::None,
           u"打印外框信息，外框信息在voredu菜单设置，对于勾选a3设置，外框信息在dedud版本菜单设置"},
          {1445, u"打印方式选择", K::SideBox, "DOUBLE", false, C::None, u"打印鱼尾在左面或者在右面"},
          {1216, u"横向边框", K::Check, nullptr, false, C::None, u"不勾选，竖向外框，勾选，横向外框"},
          {1454, u"配偶字体", K::FontBox, nullptr, kHidden},
          {1455, u"排行字体", K::FontBox, nullptr, kHidden},
          {1240, u"排行位置", K::Edit, "DIFFER_LISTNUM", kHidden, C::Whole},
          {1243, u"世代字体大小", K::Edit, "WIDTH_GENE2", kHidden, C::Whole},
          {1220, u"世代字体大小", K::Check, "GENE_2", kHidden},
          {1438, u"起始世代", K::Edit, "PAGE_GENES", kHidden, C::Whole},
          {1439, u"页面宽度", K::Edit, "PAGE_WIDTH", kHidden, C::Whole},
          {1217, u"打印多页", K::Check, nullptr, kHidden},
          {1443, u"A3版面", K::Check, nullptr, kHidden},
          {1444, u"从右到左", K::Check, nullptr, kHidden},
          {1219, u"文字方向", K::Check, "CHECK_HOR", kHidden},
          {1356, u"紧凑排列", K::Check, "CHECK_DIFFER", kHidden},
          {1415, u"红色字体", K::Check, "CHECK_WIFE_COLOR", kHidden},
          {1285, u"配偶前缀", K::Check, "CHECK_WIFE_PRE", kHidden},
          {1215, u"反面边框", K::Check, nullptr, kHidden},
          {1233, nullptr, K::Edit, "WIDTH_TITLE", kHidden, C::Whole},
          {1200, nullptr, K::Edit, "GENE_HIGHT", kHidden, C::Whole},
          {1265, nullptr, K::Edit, "TANG_HIGHT", kHidden, C::Whole},
          {1230, nullptr, K::Edit, "LEFT_PAGE", kHidden, C::Whole},
          {1231, nullptr, K::Edit, "TOP", kHidden, C::Whole},
          {1227, nullptr, K::Edit, "WIDTH_GENE", kHidden, C::Whole},
          {1264, nullptr, K::Edit, "HEIGHT_GENE", kHidden, C::Whole},
          {1223, nullptr, K::Edit, "GENE_PAGE", kHidden, C::Whole},
      },
      {{u"gene_font", 1248},         {u"gene_font_width", 1224},    {u"gene_genec", 1225},
       {u"gene_inter", 1235},        {u"gene_x_width", 1228},       {u"gene_y_width", 1229},
       {u"gene_left", 1226},         {u"gene_top", 1234},           {u"gene_name2_width", 1232},
       {u"gene_wife_width", 1236},   {u"gene_listnum_width", 1239}, {u"gene_listnum", 1240},
       {u"gene_name2_2_width", 1241}, {u"gene_name2_3_width", 1247}, {u"gene_x_gene", 1242},
       {u"gene_genes", 1438},        {u"gene_page_width", 1439}},
      {{1224, u"50"}, {1233, u"50"}, {1200, u"300"}, {1265, u"600"}, {1225, u"5"},   {1228, u"100"},
       {1229, u"200"}, {1226, u"250"}, {1234, u"250"}, {1230, u"50"},  {1231, u"55"},  {1439, u"4000"},
       {1438, u"0"},  {1227, u"460"}, {1264, u"750"}, {1223, u"1"},   {1235, u"5"},   {1212, u"0"},
       {1248, u"宋体"}, {1232, u"0"},  {1236, u"50"},  {1239, u"30"},  {1240, u"0"},   {1241, u"0"},
       {1247, u"0"},  {1242, u"0"},   {1243, u"50"},  {1220, u"0"}},
      u"6",
      u"0",
      u"25",
      u"0",
      [](const QString& keyIni) { return ChartPrintSettings::Table().ReadTexts(keyIni); },
      []() -> const QString& { return ChartPrintSettings::Table().Section(); },
  };
  return layout;
}

ChartSettings ScreenSettingsOf(const ChartForm& form) { return RecordOf<ChartSettings>(form); }

ChartPrintSettings PrintSettingsOf(const ChartForm& form, int printKind) {
  ChartPrintSettings s = RecordOf<ChartPrintSettings>(form);
  s.printKind = printKind;
  return s;
}
