/*
 * Builds the print configuration dialog as a flat list of control entries, group by group, and
 * hands it to Template. Labels of value controls come from PrintConfigFormTable, the field rows
 * from PrintFieldControlTable, and the remaining captions are written here. Positions are
 * absolute, so moving or widening a control means checking its neighbours and its group box by
 * hand. Hidden entries are listed like the others, and some share the place of a visible one.
 */
#include "settings/dialog/PrintConfigTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettingsControls.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// A value control's label as the form table names it.
QString LabelOf(int id) { return PrintConfigFormTable().FindId(id)->Name(); }

// Room for a four-glyph word in an edit.
constexpr int kWideEdit = 34;

// A labelled edit: the label to the left, the edit after it.
void LabelledEdit(std::vector<ControlEntry>& c, int id, int x, int y, int labelWidth = 48,
                  int editWidth = 26) {
  c.push_back(Text(LabelOf(id), x, y + 2, labelWidth, 8));
  c.push_back(Edit(id, x + labelWidth + 2, y, editWidth, 12));
}

// Puts one row per entry of the field table, 13 units apart from y = 38. The group box ends at 18
// + 288 = 306, which leaves room for 20 rows: the last would start at 38 + 19 * 13 = 285 and its
// edits would end at 297.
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
    // The `live` label gets an id of its own so that it can be addressed separately; the other
    // labels here carry -1.
    c.push_back({live ? int(kLiveLabel) : -1, ControlKind::Static, label, 10, y + 2, 48, 8, 0});
    c.push_back(Edit(f.order, 60, y, 28, 12));
    const bool spouse = QLatin1String(f.key) == QLatin1String("wife");
    // The separator edit of `wife` is still listed, only hidden, so its id stays in the template
    // like the others.
    c.push_back(Edit(f.separator, 92, y, 40, 12, spouse ? kHidden : 0u));
    c.push_back(Check(f.lineBreak, QString(), 142, y + 1, 12, 10));
    y += 13;
  }
}

}  // namespace

DialogTemplate PrintConfigTemplate() {
  std::vector<ControlEntry> c;
  // Top line.
  c.push_back(Text(LabelOf(kCharsetCombo), 6, 6, 28, 8));
  c.push_back(Combo(kCharsetCombo, 36, 4, 96, 120));
  c.push_back(Check(1318, LabelOf(1318), 140, 5, 44, 10));
  c.push_back(Check(1476, LabelOf(1476), 188, 5, 48, 10));
  c.push_back(Check(1501, LabelOf(1501), 240, 5, 56, 10));
  c.push_back(Check(1412, LabelOf(1412), 300, 5, 56, 10, kHidden));
  c.push_back(Check(1366, LabelOf(1366), 360, 5, 56, 10, kHidden));
  c.push_back(Check(1269, LabelOf(1269), 420, 5, 56, 10, kHidden));
  c.push_back(Check(1338, LabelOf(1338), 480, 5, 50, 10, kHidden));
  c.push_back(Edit(1337, 500, 4, 30, 12, kHidden));

  FieldRows(c);

  // 格式设置
  c.push_back({-1, ControlKind::GroupBox, U("格式设置"), 176, 18, 182, 44, 0});
  c.push_back(Check(1352, LabelOf(1352), 182, 29, 56, 10));
  c.push_back(Check(1323, LabelOf(1323), 240, 29, 56, 10));
  c.push_back(Check(1331, LabelOf(1331), 298, 29, 56, 10));
  c.push_back(Check(1212, LabelOf(1212), 182, 45, 56, 10));
  c.push_back(Check(1268, LabelOf(1268), 240, 45, 56, 10));
  c.push_back(Check(1371, LabelOf(1371), 298, 45, 56, 10));
  // Takes the same rectangle as 1371 and starts hidden; code that shows it has to hide 1371, or
  // the two overlap.
  c.push_back(Check(1482, LabelOf(1482), 298, 45, 56, 10, kHidden));

  // 配偶分隔符
  c.push_back({-1, ControlKind::GroupBox, U("配偶分隔符"), 176, 64, 182, 76, 0});
  // The default widths put the left edit at 182 + 48 + 2 = 232 up to 258 and the right one at 320
  // up to 346, inside the box's edge at 358.
  LabelledEdit(c, 1427, 182, 75);
  LabelledEdit(c, 1077, 270, 75);
  LabelledEdit(c, 1078, 182, 90);
  LabelledEdit(c, 1079, 270, 90);
  LabelledEdit(c, 1086, 182, 105);
  LabelledEdit(c, 1080, 270, 105);
  c.push_back(Check(1214, LabelOf(1214), 182, 124, 56, 10));
  c.push_back(Check(1376, LabelOf(1376), 270, 124, 56, 10));

  // 其他设置: its edits hold words ("出生地址"), so they are wider.
  c.push_back({-1, ControlKind::GroupBox, U("其他设置"), 176, 142, 182, 110, 0});
  // kWideEdit ends the left edit at 232 + 34 = 266, 4 units before the next label at 270; the
  // right one ends at 354, 4 inside the box.
  LabelledEdit(c, 1451, 182, 153, 48, kWideEdit);
  LabelledEdit(c, 1238, 270, 153, 48, kWideEdit);
  LabelledEdit(c, 1234, 182, 168, 48, kWideEdit);
  LabelledEdit(c, 1239, 270, 168, 48, kWideEdit);
  LabelledEdit(c, 1346, 182, 183, 48, kWideEdit);
  LabelledEdit(c, 1499, 270, 183, 48, kWideEdit);
  LabelledEdit(c, 1246, 182, 198, 48, kWideEdit);
  LabelledEdit(c, 1240, 270, 198, 48, kWideEdit);
  LabelledEdit(c, 1236, 182, 213, 48, kWideEdit);
  LabelledEdit(c, 1235, 270, 213, 48, kWideEdit);
  LabelledEdit(c, 1425, 182, 230, 48, kWideEdit);
  c.push_back(Check(1426, LabelOf(1426), 270, 231, 56, 10));

  // 框架设置
  c.push_back({-1, ControlKind::GroupBox, U("框架设置"), 362, 18, 180, 234, 0});
  LabelledEdit(c, 1092, 368, 29);
  LabelledEdit(c, 1093, 456, 29);
  LabelledEdit(c, 1094, 368, 44);
  LabelledEdit(c, 1466, 456, 44);
  LabelledEdit(c, 1413, 368, 59);
  LabelledEdit(c, 1414, 456, 59);
  LabelledEdit(c, 1087, 368, 74);
  LabelledEdit(c, 1084, 456, 74);
  LabelledEdit(c, 1085, 368, 89);
  LabelledEdit(c, 1081, 456, 89);
  LabelledEdit(c, 1082, 368, 104);
  LabelledEdit(c, 1083, 456, 104);
  LabelledEdit(c, 1464, 368, 119);
  int y = 135;
  // Five rows 15 apart start at 135 and the last at 195. The check boxes below start at 211, so a
  // sixth font would run into them.
  for (int font : {1231, 1244, 1237, 1242, 1243}) {
    c.push_back(Text(LabelOf(font), 368, y + 2, 48, 8));
    c.push_back(Combo(font, 418, y, 118, 120));
    y += 15;
  }
  const int checks[] = {1267, 1446, 1327, 1377, 1271, 1410, 1324, 1272, 1273};
  // Three to a row, filled from the left: i = 5 gives column 2 and row 1, so x = 368 + 116 = 484
  // and y = 211 + 13 = 224.
  for (int i = 0; i < int(std::size(checks)); ++i)
    c.push_back(Check(checks[i], LabelOf(checks[i]), 368 + (i % 3) * 58, 211 + (i / 3) * 13, 56, 10));
  // Shares the rectangle of 1267, the first of `checks`, and starts hidden for that reason.
  c.push_back(Check(1480, LabelOf(1480), 368, 211, 56, 10, kHidden));

  // 文本位置设置
  c.push_back({-1, ControlKind::GroupBox, U("文本位置设置"), 176, 254, 366, 80, 0});
  LabelledEdit(c, 1241, 182, 265, 66);
  LabelledEdit(c, 1245, 302, 265, 66);
  LabelledEdit(c, 1403, 422, 265, 66);
  LabelledEdit(c, 1200, 182, 281, 66);
  LabelledEdit(c, 1347, 302, 281, 66);
  LabelledEdit(c, 1090, 422, 281, 66);
  LabelledEdit(c, 1452, 182, 297, 66);
  LabelledEdit(c, 1453, 302, 297, 66);
  LabelledEdit(c, 1405, 422, 297, 66);
  // Written out instead of using LabelledEdit because this label needs the id 1481; the positions
  // are those LabelledEdit would give for y = 313 and a label width of 66.
  c.push_back({1481, ControlKind::Static, LabelOf(1468), 182, 315, 66, 8, 0});
  c.push_back(Edit(1468, 250, 313, 26, 12));
  LabelledEdit(c, 1492, 302, 313, 66);
  LabelledEdit(c, 1491, 422, 313, 66);

  // Bottom line.
  c.push_back(Push(1, U("保存"), 8, 372, kDefault));
  c.push_back(Text(U("默认设置"), 140, 375, 36, 8));
  c.push_back(Combo(kPresetCombo, 178, 372, 110, 120));
  c.push_back(Push(kAddPresetButton, U("增加配置"), 296, 372));
  c.push_back(Push(kDeletePresetButton, U("删除配置"), 352, 372));
  c.push_back(Push(2, U("退出"), 488, 372));
  return Template(258, U("打印配置"), 546, 394, std::move(c));
}
