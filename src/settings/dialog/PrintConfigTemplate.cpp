#include "settings/dialog/PrintConfigTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "settings/PrintSettingsControls.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// A labelled edit: the label to the left, the edit after it.
void LabelledEdit(std::vector<ControlEntry>& c, const char* label, int id, int x, int y,
                  int labelWidth = 48, int editWidth = 26) {
  c.push_back(Text(U(label), x, y + 2, labelWidth, 8));
  c.push_back(Edit(id, x + labelWidth + 2, y, editWidth, 12));
}

void FieldRows(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("排序和分隔符"), 4, 18, 168, 288, 0});
  c.push_back(Text(U("字段"), 10, 28, 40, 8));
  c.push_back(Text(U("顺序"), 60, 28, 26, 8));
  c.push_back(Text(U("分隔符"), 92, 28, 30, 8));
  c.push_back(Text(U("换行"), 140, 28, 20, 8));
  int y = 38;
  for (const PrintFieldControls& f : PrintFieldControlTable()) {
    const bool live = QLatin1String(f.key) == QLatin1String("live");
    const bool brother = QLatin1String(f.key) == QLatin1String("brother");
    const QString label = brother ? U("兄弟/姐妹") : U(f.label);
    c.push_back({live ? int(kLiveLabel) : -1, ControlKind::Static, label, 10, y + 2, 48, 8, 0});
    c.push_back(Edit(f.order, 60, y, 28, 12));
    const bool spouse = QLatin1String(f.key) == QLatin1String("wife");
    c.push_back(Edit(f.separator, 92, y, 40, 12, spouse ? kHidden : 0u));
    c.push_back(Check(f.lineBreak, QString(), 142, y + 1, 12, 10));
    y += 13;
  }
}

}  // namespace

DialogTemplate PrintConfigTemplate() {
  std::vector<ControlEntry> c;
  // Top line.
  c.push_back(Text(U("字符集"), 6, 6, 28, 8));
  c.push_back(Combo(kCharsetCombo, 36, 4, 96, 120));
  c.push_back(Check(1318, U("单任务"), 140, 5, 44, 10));
  c.push_back(Check(1476, U("英文半角"), 188, 5, 48, 10));
  c.push_back(Check(1501, U("字段后换行"), 240, 5, 56, 10));
  c.push_back(Check(1412, U("Adobe打印机"), 300, 5, 56, 10, kHidden));
  c.push_back(Check(1366, U("取消虚拟打印"), 360, 5, 56, 10, kHidden));
  c.push_back(Check(1269, U("隐藏其他信息"), 420, 5, 56, 10, kHidden));
  c.push_back(Check(1338, U("打印族人"), 480, 5, 50, 10, kHidden));
  c.push_back(Edit(1337, 500, 4, 30, 12, kHidden));

  FieldRows(c);

  // 格式设置
  c.push_back({-1, ControlKind::GroupBox, U("格式设置"), 176, 18, 182, 44, 0});
  c.push_back(Check(1352, U("符号末尾"), 182, 29, 56, 10));
  c.push_back(Check(1323, U("族人页码"), 240, 29, 56, 10));
  c.push_back(Check(1331, U("取消页码"), 298, 29, 56, 10));
  c.push_back(Check(1212, U("中文页码"), 182, 45, 56, 10));
  c.push_back(Check(1268, U("并列配偶"), 240, 45, 56, 10));
  c.push_back(Check(1371, U("中文日期"), 298, 45, 56, 10));
  c.push_back(Check(1482, U("并列配偶排行"), 298, 45, 56, 10, kHidden));

  // 配偶分隔符
  c.push_back({-1, ControlKind::GroupBox, U("配偶分隔符"), 176, 64, 182, 76, 0});
  LabelledEdit(c, "生几子前符号", 1427, 182, 75);
  LabelledEdit(c, "生几子后符号", 1077, 270, 75);
  LabelledEdit(c, "生兄弟后符号", 1078, 182, 90);
  LabelledEdit(c, "兄弟间隔符号", 1079, 270, 90);
  LabelledEdit(c, "配偶名称符号", 1086, 182, 105);
  LabelledEdit(c, "配偶末尾符号", 1080, 270, 105);
  c.push_back(Check(1214, U("输出儿女"), 182, 124, 56, 10));
  c.push_back(Check(1376, U("地址前缀"), 270, 124, 56, 10));

  // 其他设置
  c.push_back({-1, ControlKind::GroupBox, U("其他设置"), 176, 142, 182, 110, 0});
  LabelledEdit(c, "生几子显示", 1451, 182, 153);
  LabelledEdit(c, "字辈显示", 1238, 270, 153);
  LabelledEdit(c, "家庭住址显示", 1234, 182, 168);
  LabelledEdit(c, "曾用名显示", 1239, 270, 168);
  LabelledEdit(c, "字显示", 1346, 182, 183);
  LabelledEdit(c, "号显示", 1499, 270, 183);
  LabelledEdit(c, "出生日期", 1246, 182, 198);
  LabelledEdit(c, "纪念日期", 1240, 270, 198);
  LabelledEdit(c, "出生地显示", 1236, 182, 213);
  LabelledEdit(c, "安葬地显示", 1235, 270, 213);
  LabelledEdit(c, "姓氏", 1425, 182, 230);
  c.push_back(Check(1426, U("增加姓氏"), 270, 231, 56, 10));

  // 框架设置
  c.push_back({-1, ControlKind::GroupBox, U("框架设置"), 362, 18, 180, 234, 0});
  LabelledEdit(c, "家谱名称字号", 1092, 368, 29);
  LabelledEdit(c, "日期字号", 1093, 456, 29);
  LabelledEdit(c, "堂号字号", 1094, 368, 44);
  LabelledEdit(c, "卷号字号a4", 1466, 456, 44);
  LabelledEdit(c, "谱名字间距a3", 1413, 368, 59);
  LabelledEdit(c, "谱名高度a3", 1414, 456, 59);
  LabelledEdit(c, "世系字体字号", 1087, 368, 74);
  LabelledEdit(c, "世系位置", 1084, 456, 74);
  LabelledEdit(c, "世系宽度", 1085, 368, 89);
  LabelledEdit(c, "外线宽度", 1081, 456, 89);
  LabelledEdit(c, "内线宽度", 1082, 368, 104);
  LabelledEdit(c, "连线宽度", 1083, 456, 104);
  LabelledEdit(c, "世派显示", 1464, 368, 119);
  const struct {
    const char* label;
    int id;
  } fonts[] = {{"家谱名称字体", 1231}, {"名称字体", 1244}, {"题头字体", 1237},
               {"日期字体", 1242}, {"堂号字体", 1243}};
  int y = 135;
  for (const auto& f : fonts) {
    c.push_back(Text(U(f.label), 368, y + 2, 48, 8));
    c.push_back(Combo(f.id, 418, y, 118, 120));
    y += 15;
  }
  const struct {
    const char* label;
    int id;
  } checks[] = {{"简繁输出", 1267}, {"简体输出", 1446}, {"连线黑色", 1327},
                {"罗马世系", 1377}, {"双鱼尾纹", 1271}, {"取消外框", 1410},
                {"世系简单", 1324}, {"打印圆珠", 1272}, {"末代空心圆珠", 1273}};
  for (int i = 0; i < int(std::size(checks)); ++i)
    c.push_back(Check(checks[i].id, U(checks[i].label), 368 + (i % 3) * 58, 211 + (i / 3) * 13, 56,
                      10));
  c.push_back(Check(1480, U("显示女"), 368, 211, 56, 10, kHidden));

  // 文本位置设置
  c.push_back({-1, ControlKind::GroupBox, U("文本位置设置"), 176, 254, 366, 80, 0});
  LabelledEdit(c, "文本位置", 1241, 182, 265, 66);
  LabelledEdit(c, "英文文本位置", 1245, 302, 265, 66);
  LabelledEdit(c, "苏式竖向位置", 1403, 422, 265, 66);
  LabelledEdit(c, "题头横向位置", 1200, 182, 281, 66);
  LabelledEdit(c, "文字边框间距", 1347, 302, 281, 66);
  LabelledEdit(c, "名称边框间距", 1090, 422, 281, 66);
  LabelledEdit(c, "字间距系数", 1452, 182, 297, 66);
  LabelledEdit(c, "名称间距参数", 1453, 302, 297, 66);
  LabelledEdit(c, "图形边框间距", 1405, 422, 297, 66);
  c.push_back({1481, ControlKind::Static, U("顶部题头位置"), 182, 315, 66, 8, 0});
  c.push_back(Edit(1468, 250, 313, 26, 12));
  LabelledEdit(c, "题头换行字数", 1492, 302, 313, 66);
  LabelledEdit(c, "苏式名称位置低字数", 1491, 422, 313, 66);

  // Bottom line.
  c.push_back(Push(1, U("保存"), 8, 372, kDefault));
  c.push_back(Text(U("默认设置"), 140, 375, 36, 8));
  c.push_back(Combo(kPresetCombo, 178, 372, 110, 120));
  c.push_back(Push(kAddPresetButton, U("增加配置"), 296, 372));
  c.push_back(Push(kDeletePresetButton, U("删除配置"), 352, 372));
  c.push_back(Push(2, U("退出"), 488, 372));
  return Template(258, U("打印配置"), 546, 394, std::move(c));
}
