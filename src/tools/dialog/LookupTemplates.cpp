/*
 * Describes the word-list dialogs as tables of controls and picks one by the list's type code.
 * Caption and list label come from the list's own entry, while sizes and places are fixed here.
 * Each layout carries the same ids for the list box, name, number, add, delete and modify, so one
 * dialog class can serve them all; the remaining ids belong to particular lists. Three of the
 * lists share one layout with different measures, and the others have a function each.
 */
#include "tools/dialog/LookupTemplates.h"

#include "platform/dialog/TemplateControls.h"
#include "tools/LookupLists.h"

using namespace tpl;
using namespace lookup_ids;

namespace {

// The id is fixed to kList, so a template can hold only one of these.
ControlEntry ListBox(int x, int y, int cx, int cy) {
  return {kList, ControlKind::ListBox, QString(), x, y, cx, cy, 0};
}

// 职业, 婚姻 and 学历 differ only in their sizes and places.
struct PlainLayout {
  // Filled by position from the braces in LookupTemplate. Every field is an int, so two swapped
  // values still compile and only show up as a misplaced control; a new field needs a value at the
  // same place in all three rows.
  int resourceId, cx, cy;
  int listCy, labelY, nameY, numberY;
  int addX, addCx, deleteX, deleteCx, modifyX, returnX, returnCx, buttonY;
};

// The captions of the two fields sit 2 units below the top of their edit, which brings the text
// level with what is typed: a nameY of 39 puts the edit at 39 and its caption at 41. The modify
// button has no width in the layout because it is 44 in all three dialogs.
DialogTemplate Plain(const LookupList& list, const PlainLayout& l) {
  return Template(l.resourceId, list.caption, l.cx, l.cy,
                  {ListBox(7, 18, 103, l.listCy), Text(list.label, 14, l.labelY, 33, 8),
                   Text("名称：", 136, l.nameY + 2, 25, 8), Edit(kName, 165, l.nameY, 76, 14),
                   Text("编号：", 137, l.numberY + 2, 25, 8), Edit(kNumber, 165, l.numberY, 75, 14),
                   Flat(kAdd, "增加", l.addX, l.buttonY, l.addCx), Flat(kDelete, "删除", l.deleteX, l.buttonY, l.deleteCx),
                   Flat(kModify, "修改", l.modifyX, l.buttonY, 44), Flat(2, "返回", l.returnX, l.buttonY, l.returnCx)});
}

// The row of 49 underscores is a drawn divider: above it one entry is edited through name and
// number, below it the first and last rank feed the two batch buttons.
DialogTemplate Rank(const LookupList& list) {
  return Template(208, list.caption, 325, 230,
                  {ListBox(7, 19, 103, 204), Text(list.label, 14, 6, 33, 8),
                   Text("名称：", 136, 41, 25, 8), Edit(kName, 165, 39, 76, 14),
                   Text("编号：", 137, 63, 25, 8), Edit(kNumber, 165, 61, 75, 14),
                   Check(kTraditional, "繁体输出", 194, 87, 48, 10), Check(kSonPrefix, "子前带之", 194, 105, 48, 10),
                   Flat(kAdd, "增加", 123, 134, 44), Flat(kDelete, "删除", 177, 134, 38),
                   Flat(kModify, "修改", 222, 134, 44), Flat(2, "返回", 275, 134, 43),
                   Text(QString(49, u'_'), 126, 159, 181, 8),
                   Text("起始排行：", 123, 179, 41, 8), Edit(kFirst, 167, 176, 40, 14),
                   Text("结束排行：", 222, 179, 43, 8), Edit(kLast, 266, 176, 40, 14),
                   Flat(kBatchAdd, "批量增加排行", 123, 200, 53), Flat(kBatchDelete, "批量删除排行", 222, 200, 53)});
}

// Two buttons are captioned 修改 here and only their ids tell them apart: kSaveWords belongs to the
// wife and husband words at the top, kModify to the selected list entry.
DialogTemplate SpouseOrder(const LookupList& list) {
  return Template(263, list.caption, 330, 206,
                  {Text("配偶名称：", 11, 12, 41, 8), Edit(kWifeWord, 52, 10, 48, 14),
                   Text("丈夫名称：", 9, 31, 41, 8), Edit(kHusbandWord, 52, 29, 48, 14),
                   Flat(kSaveWords, "修改", 18, 50, 44),
                   Text("现代配偶名称：", 109, 13, 57, 8), Edit(kModernWife, 168, 10, 48, 14),
                   Text("现代丈夫名称：", 109, 31, 57, 8), Edit(kModernHusband, 168, 29, 48, 14),
                   Text("现代排行：", 224, 13, 41, 8), Combo(kBaseOrder, 265, 10, 48, 73),
                   Text(list.label, 7, 73, 33, 8), ListBox(5, 85, 103, 110),
                   Text("排行名称：", 115, 97, 41, 8), Edit(kName, 157, 95, 48, 14),
                   Text("出谱名称：", 212, 98, 40, 8), Edit(kPrinted, 253, 95, 48, 14),
                   Text("编号：", 116, 119, 25, 8), Edit(kNumber, 157, 117, 48, 14),
                   Flat(kAdd, "增加", 116, 155, 44), Flat(kDelete, "删除", 170, 155, 38),
                   Flat(kModify, "修改", 215, 155, 44), Flat(2, "返回", 267, 155, 43)});
}

// Some ids mean something else here than in the other layouts: 1200 and 1051 are the rank range in
// Rank, and 1053 is kNameWeight here but kHusbandWord in SpouseOrder. Code that reads these fields
// has to know which list is open.
DialogTemplate Fonts(const LookupList& list) {
  return Template(257, list.caption, 351, 217,
                  {Text("字体选择", 12, 16, 33, 8), Combo(kFontChoice, 51, 13, 124, 152),
                   Text(list.label, 12, 42, 33, 8), ListBox(7, 54, 103, 152),
                   Text("名称：", 150, 55, 25, 8), Edit(kName, 179, 53, 76, 14),
                   Text("编号：", 151, 74, 25, 8), Edit(kNumber, 179, 72, 75, 14),
                   Text("正文高宽比：", 126, 95, 49, 8), Edit(kBodyRatio, 179, 92, 75, 14), Text("1-5", 269, 95, 12, 8),
                   Text("正文黑度：", 133, 114, 41, 8), Edit(kBodyWeight, 179, 111, 75, 14), Text("0-3000", 269, 114, 24, 8),
                   Text("名称高宽比：", 125, 132, 49, 8), Edit(kNameRatio, 179, 130, 75, 14), Text("1-5", 269, 134, 12, 8),
                   Text("名称黑度：", 133, 152, 41, 8), Edit(kNameWeight, 179, 150, 75, 14), Text("0-3000", 269, 151, 24, 8),
                   Flat(kAdd, "增加", 120, 176), Flat(kDelete, "删除", 183, 176),
                   Flat(kModify, "修改", 242, 176, 44), Flat(2, "返回", 291, 176)});
}

// The number, its caption, the modify button and the offset stay in the template as hidden
// entries, which keeps the shared ids present in this layout too. Here kName holds a generation,
// as its caption says.
DialogTemplate Generations(const LookupList& list) {
  return Template(209, list.caption, 342, 185,
                  {ListBox(7, 18, 103, 152), Text(list.label, 14, 7, 33, 8),
                   Text("世代：", 136, 48, 25, 8), Edit(kName, 165, 46, 76, 14),
                   Text("编号：", 137, 74, 25, 8, kHidden), Edit(kNumber, 165, 72, 75, 14, kHidden),
                   Flat(kAdd, "增加", 119, 125), Flat(kDelete, "删除", 181, 125),
                   Push(kModify, "修改", 203, 88, kHidden), Flat(2, "返回", 243, 124),
                   Text("总谱世代：", 119, 149, 41, 8, kHidden), Edit(kOffset, 163, 146, 40, 14, kHidden),
                   Text("总谱题头：", 219, 149, 41, 8), Edit(kHeading, 262, 146, 40, 14)});
}

}  // namespace

// The code must be one that FindLookupList knows, because its result is dereferenced before any
// comparison.
DialogTemplate LookupTemplate(const QString& code) {
  const LookupList& list = *FindLookupList(code);
  // Read in PlainLayout's order: resource 211, 351 by 179 in size, a list 152 high, label at 4,
  // fields at 39 and 61, then the place and width of each button, and 134 as the row they share.
  if (code == QLatin1String("guan"))
    return Plain(list, {211, 351, 179, 152, 4, 39, 61, 123, 50, 186, 50, 245, 294, 50, 134});
  if (code == QLatin1String("marry"))
    return Plain(list, {210, 327, 169, 145, 3, 39, 60, 123, 41, 174, 37, 221, 274, 42, 134});
  if (code == QLatin1String("study"))
    return Plain(list, {207, 323, 177, 152, 7, 46, 72, 117, 45, 170, 42, 219, 270, 46, 141});
  if (code == QLatin1String("listnum")) return Rank(list);
  if (code == QLatin1String("wifelist")) return SpouseOrder(list);
  if (code == QLatin1String("word")) return Fonts(list);
  // Every remaining code ends up here, so a list with a layout of its own needs its branch above
  // this line.
  return Generations(list);
}
