/*
 * Builds the control table of the Su output dialog. Three steps append their entries to one
 * vector, and SuOutputTemplate then hands it to Template with the dialog's number, title and size.
 * Value controls take their captions from the Su form table, while group boxes, buttons and hints
 * carry theirs here. Positions are absolute, so moving or widening one control means checking its
 * neighbours by hand.
 */
#include "styles/su/dialog/SuOutputTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuPresets.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// A value control as the form table describes it: its label, and whether it is hidden.
QString LabelOf(int id) { return SuFormTable().FindId(id)->Name(); }
// The id must be one the form table holds, since the found entry is dereferenced at once.
unsigned StyleOf(int id) { return SuFormTable().FindId(id)->hidden ? unsigned(kHidden) : 0u; }

// A column of labelled edits, one every 14 units.
struct LabelledColumn {
  // Rows go straight into the caller's table through this reference, so the column must not
  // outlive the vector.
  std::vector<ControlEntry>& c;
  int x, y, labelWidth, editWidth;
  // The label starts 2 units lower to centre its 8 units of height on the edit's 12. At y 16 the
  // label stands at 18, the edit at 16, and the next row starts at 30. A hidden row still uses up
  // its 14 units.
  void Add(int id) {
    c.push_back(Text(LabelOf(id), x, y + 2, labelWidth, 8, StyleOf(id)));
    c.push_back(Edit(id, x + labelWidth + 2, y, editWidth, 12, StyleOf(id)));
    y += 14;
  }
  // Steps by the same 14 units as an edit although the combo is given a height of 100. The hidden
  // flag is not consulted here.
  void AddCombo(int id) {
    c.push_back(Text(LabelOf(id), x, y + 2, labelWidth, 8));
    c.push_back(Combo(id, x + labelWidth + 2, y, editWidth, 100));
    y += 14;
  }
};

void LayoutChoices(std::vector<ControlEntry>& c) {
  c.push_back({kSuChoiceGroup, ControlKind::GroupBox, U("苏式五代谱例"), 4, 4, 124, 112, 0});
  const struct {
    int id;
    const char* text;
    bool hidden;
  } radios[] = {{1025, "苏式带资料", false}, {1233, "普通苏式", false},   {1026, "苏式资料分支", false},
                {1245, "苏式带资料", true},  {1027, "苏式资料简单", false}, {1315, "欧式资料", true},
                {1341, "苏式世代", false},   {1361, "x苏式横排", false},  {1386, "x苏式简单外框", false}};
  int y = 17;
  for (const auto& r : radios) {
    // A hidden radio is parked on the first row and takes no row of its own, so the seven visible
    // ones run from 17 to 95 without gaps.
    c.push_back({r.id, ControlKind::Radio, U(r.text), 12, r.hidden ? 17 : y, 100, 10,
                 r.hidden ? unsigned(kHidden) : 0u});
    if (!r.hidden) y += 13;
  }
  c.push_back({kSuPassGroup, ControlKind::GroupBox, U("苏式小五代谱例"), 4, 120, 124, 50, 0});
  c.push_back({kSuPassHint, ControlKind::Static, U("按排版按钮， 再按打印输出"), 10, 132, 112, 8, 0});
  c.push_back(Push(kSuContinuousLayout, U("连续打印排版"), 10, 148, 0, 54));
  c.push_back(Push(kSuBranchLayout, U("世系分支排版"), 68, 148, 0, 54));
}

void Settings(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("输出设置"), 132, 4, 424, 178, 0});
  LabelledColumn headings{c, 138, 16, 50, 52};
  headings.Add(kSuBookName);
  headings.Add(kSuVolume);
  headings.Add(kSuHallName);
  headings.Add(kSuAddress);
  headings.Add(kSuFrontDate);
  headings.Add(kSuBackDate);
  headings.AddCombo(kSuFontCombo);
  headings.AddCombo(kSuSideCombo);
  headings.Add(kSuBranchTag);

  // Starts at the same y as the other two columns so that their rows line up. Ten rows put the
  // last edit at 16 + 9 * 14 = 142, ending at 154, inside the box that ends at 182.
  LabelledColumn places{c, 246, 16, 52, 30};
  places.Add(kSuBookNamePos);
  places.Add(kSuHallNamePos);
  places.Add(kSuFishTailPos);
  places.Add(kSuAddressPos);
  places.Add(kSuTopTextFontSize);
  places.Add(kSuAddressFontSize);
  places.Add(kSuNameFontSize);
  places.Add(kSuBodyFontSize);
  places.Add(kSuConnectorPos);
  places.Add(kSuBodyHeight);

  LabelledColumn page{c, 336, 16, 52, 30};
  page.Add(kSuFrontMargin);
  page.Add(kSuBackMargin);
  // Placed by hand beside the back margin's edit, which is on the second row (y 30) and ends at
  // 336 + 52 + 2 + 30 = 420. Inserting a row above means moving this button too.
  c.push_back(Push(kSuSymmetric, U("对称"), 422, 30, 0, 22, 12));
  page.Add(kSuTopMargin);
  page.Add(kSuPageWidth);
  page.Add(kSuPageHeight);
  page.Add(kSuMemberSpacing);
  page.Add(kSuStartPage);
  page.Add(kSuCharsPerColumn);
  page.Add(kSuColumnSpacing);
  page.Add(kSuBlockGenerations);

  int y = 16;
  for (const SuCheckBox& k : SuCheckBoxes()) {
    // Hidden boxes are parked on the first row, as with the radios, and leave no gap in the
    // visible list.
    c.push_back(Check(k.control, LabelOf(k.control), 452, k.hidden ? 16 : y, 100, 10, k.hidden ? kHidden : 0u));
    if (!k.hidden) y += 13;
  }
}

void Runs(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("连续打印"), 4, 186, 200, 34, 0});
  c.push_back(Text(LabelOf(kSuStartGeneration), 10, 201, 32, 8));
  c.push_back(Edit(kSuStartGeneration, 44, 199, 30, 12));
  c.push_back(Text(LabelOf(kSuEndGeneration), 80, 201, 32, 8));
  c.push_back(Edit(kSuEndGeneration, 114, 199, 30, 12));
  // Carries kDefault, unlike the branch run's button of the same caption.
  c.push_back(Push(kSuContinuousPrint, U("打印输出"), 150, 198, kDefault, 48));
  c.push_back({-1, ControlKind::GroupBox, U("世系分支打印"), 208, 186, 348, 34, 0});
  c.push_back(Text(U("在左窗口族人树上选择一个族人，然后打印"), 214, 201, 160, 8));
  c.push_back(Check(kSuCurrentNode, LabelOf(kSuCurrentNode), 378, 200, 50, 10));
  c.push_back(Push(kSuBranchPrint, U("打印输出"), 500, 198, 0, 48));

  c.push_back(Text(U("默认设置"), 8, 233, 34, 8));
  c.push_back(Combo(kSuPresetCombo, 44, 230, 110, 100));
  c.push_back(Push(kSuAddPreset, U("增加配置"), 160, 230));
  c.push_back(Push(kSuDeletePreset, U("删除配置"), 214, 230));
  // Id 2 is the standard IDCANCEL of Windows dialogs.
  c.push_back(Push(2, U("退出"), 506, 230));
}

}  // namespace

DialogTemplate SuOutputTemplate() {
  std::vector<ControlEntry> c;
  LayoutChoices(c);
  Settings(c);
  Runs(c);
  return Template(232, U("苏式树形输出"), 560, 250, std::move(c));
}
