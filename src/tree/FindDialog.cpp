/*
 * Builds the find window and passes its settings to a MemberFinder that lives as long as the
 * window. Each press copies the chosen field and the three options into the finder, lets it look
 * for the text, and selects the member it returns in the tree. The field is known by its index,
 * which ties the radio buttons, their labels and the finder together.
 */
#include "tree/FindDialog.h"

#include "app/Colours.h"
#include "tree/TreeList.h"

namespace {

// Position is the finder's field index and must match the label table in FindTemplate. Index 10 is
// button 1433, labelled 去世日期, and index 11 is 1432, 出生日期, although 11 is drawn to the left of 10.
constexpr int kFieldButtons[MemberFinder::kFieldCount] = {
    1025, 1026, 1233, 1245, 1027, 1341, 1361, 1315, 1386, 1431, 1433, 1432, 1434, 1435, 1436, 1437};

DialogTemplate FindTemplate() {
  DialogTemplate t;
  t.resourceId = 253;
  t.caption = QStringLiteral("查找族人");
  t.cx = 274;
  t.cy = 187;
  t.fontFace = QStringLiteral("MS Shell Dlg");
  const struct {
    const char* text;
    int x, y, cx, cy;
  } fields[MemberFinder::kFieldCount] = {
      {"族人名称", 17, 20, 48, 10}, {"字", 99, 20, 24, 10},       {"号", 158, 20, 24, 10},
      {"曾用名", 200, 20, 40, 10},  {"其他信息", 17, 35, 48, 10}, {"配偶", 91, 35, 32, 10},
      {"父亲", 150, 35, 32, 10},    {"母亲", 208, 35, 32, 10},    {"通讯方式", 17, 50, 48, 10},
      {"籍贯", 91, 50, 32, 10},     {"去世日期", 191, 50, 48, 8}, {"出生日期", 133, 50, 48, 10},
      {"家庭地址", 17, 65, 48, 10}, {"出生地址", 75, 65, 48, 10}, {"安葬地址", 134, 65, 48, 10},
      {"继嗣(称谓)", 186, 65, 53, 10},
  };
  t.controls.push_back({-1, ControlKind::GroupBox, QStringLiteral("搜索"), 7, 7, 260, 78, 0});
  // Only the first radio button starts a group; the others join it, so the fields exclude one
  // another.
  for (int i = 0; i < MemberFinder::kFieldCount; ++i)
    t.controls.push_back({kFieldButtons[i], ControlKind::Radio, QString::fromUtf8(fields[i].text),
                          fields[i].x, fields[i].y, fields[i].cx, fields[i].cy,
                          i == 0 ? static_cast<unsigned>(kGroupStart) : 0u});
  t.controls.push_back({-1, ControlKind::Static, QStringLiteral("文本"), 23, 104, 17, 8, 0});
  t.controls.push_back({CDialogGet::kText, ControlKind::Edit, {}, 64, 102, 93, 14, 0});
  t.controls.push_back({CDialogGet::kSpouses, ControlKind::CheckBox, QStringLiteral("配偶"), 50, 126, 32, 10, 0});
  t.controls.push_back({CDialogGet::kWholeText, ControlKind::CheckBox, QStringLiteral("全字匹配"), 94, 126, 48, 10, 0});
  t.controls.push_back({CDialogGet::kNextOfGeneration, ControlKind::CheckBox, QStringLiteral("当前节点下一节点"), 157, 126, 80, 10, 0});
  t.controls.push_back({1, ControlKind::VxButton, QStringLiteral("查找"), 36, 152, 50, 14, 0});
  t.controls.push_back({2, ControlKind::VxButton, QStringLiteral("退出"), 144, 152, 50, 14, 0});
  return t;
}

}  // namespace

// The tree must not be null, since it is dereferenced here, and it must outlive the window, which
// keeps the pointer for later searches.
CDialogGet::CDialogGet(CTreeList* tree, QWidget* parent)
    : CDialogBase(FindTemplate(), parent), tree_(tree), finder_(*tree) {
  SetBackgroundColour(colours::kFace);
  CheckDlgButton(kFieldButtons[0], true);
}

void CDialogGet::FindNext() {
  // Field 0 is the fallback if no button is checked. The settings are read afresh at each press,
  // so a change between two presses takes effect on the next one.
  finder_.field = 0;
  for (int i = 0; i < MemberFinder::kFieldCount; ++i)
    if (IsDlgButtonChecked(kFieldButtons[i])) finder_.field = i;
  finder_.searchSpouses = IsDlgButtonChecked(kSpouses);
  finder_.wholeText = IsDlgButtonChecked(kWholeText);
  finder_.nextOfGeneration = IsDlgButtonChecked(kNextOfGeneration);
  TreeItem* found = finder_.Press(GetDlgItemText(kText));
  // With nothing found, the tree's selection stays as it was.
  if (!found) return;
  tree_->Tree().SelectItem(found);
  // The generation step selects without telling the other panes.
  if (!finder_.nextOfGeneration) tree_->NotifySelection();
}
