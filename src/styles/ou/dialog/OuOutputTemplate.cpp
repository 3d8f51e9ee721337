/*
 * Builds the control list of the output dialog in dialog units, taking captions from the form
 * table so that labels and fields share one source. Settings fills the upper group with labelled
 * columns and a column of check boxes, and Runs adds the two print groups and the preset row
 * below. Both append to the same vector, which becomes the template.
 */
#include "styles/ou/dialog/OuOutputTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "settings/dialog/LabelledColumn.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuFormTable.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The id must be in the form table, since the lookup result is dereferenced without a test.
const FormField& FieldOf(int id) { return *OuFormTable().FindId(id); }

void Settings(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("输出设置"), 4, 4, 552, 186, 0});
  LabelledColumn headings{OuFormTable(), c, 10, 16, 48, 62};
  for (int id : {kOuBookName, kOuVolume, kOuHallName, kOuAddress, kOuFrontDate, kOuBackDate}) headings.Add(id);
  headings.AddCombo(kOuFontCombo);
  headings.AddCombo(kOuSideCombo);

  LabelledColumn places{OuFormTable(), c, 128, 16, 52, 30};
  for (int id : {kOuBookNamePos, kOuHallNamePos, kOuFishTailPos, kOuAddressPos, kOuTopTextFontSize,
                 kOuAddressFontSize, kOuNameFontSize, kOuBodyFontSize, kOuTopBarPos, kOuNameBarPos})
    places.Add(id);

  LabelledColumn page{OuFormTable(), c, 220, 16, 52, 30};
  page.Add(kOuFrontMargin);
  page.Add(kOuBackMargin);
  c.push_back(Push(kOuSymmetric, U("对称"), 306, 23, 0, 24, 12));
  for (int id : {kOuTopMargin, kOuPageWidth, kOuPageHeight, kOuMemberSpacing, kOuColumnChars, kOuColumnSpacing,
                 kOuItemSpacing, kOuPictureChars, kOuPictureHeight, kOuFirstPage})
    page.Add(id);

  // The colour and table styles' values, hidden unless the style shows them.
  LabelledColumn table{OuFormTable(), c, 338, 16, 44, 26};
  // These rows name their label's id as well, because the dialog shows or hides label and field
  // together by style.
  table.Add(kOuColorRed, kOuRedLabel);
  table.Add(kOuColorGreen, kOuGreenLabel);
  table.Add(kOuColorBlue, kOuBlueLabel);
  table.Add(kOuBottomSpacing, kOuBottomSpacingLabel);
  table.Add(kOuTitleColumnWidth, kOuTitleColumnWidthLabel);
  table.Add(kOuNameColumnWidth, kOuNameColumnWidthLabel);
  // Placed from the column's current y, so it follows the rows added above; the loop below leaves
  // it out for that reason.
  c.push_back(Check(kOuColour, FieldOf(kOuColour).Name(), 338, table.y + 2, 70, 10, kHidden));

  // The check boxes; the layout boxes the styles tick stay hidden.
  int y = 16;
  // Visible boxes are stacked 13 units apart from y 16. Hidden ones all sit at 16 and take no row:
  // visible, hidden, visible gives 16, 16, 29. The portrait indent box gets its own row even if
  // the table hides it, since the dialog shows it on opening.
  for (const FormField& f : OuFormTable().controls) {
    // The current-node box belongs to the branch print group and is added in Runs.
    if (f.kind != FormFieldKind::Check || f.id == kOuCurrentNode || f.id == kOuColour) continue;
    c.push_back(Check(f.id, f.Name(), 460, f.hidden && f.id != kOuPortraitIndent ? 16 : y, 90, 10,
                      f.hidden ? kHidden : 0u));
    if (!f.hidden || f.id == kOuPortraitIndent) y += 13;
  }
}

void Runs(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("连续打印"), 4, 194, 200, 34, 0});
  c.push_back(Text(FieldOf(kOuStartGeneration).Name(), 10, 209, 32, 8));
  c.push_back(Edit(kOuStartGeneration, 44, 207, 30, 12));
  c.push_back(Text(FieldOf(kOuEndGeneration).Name(), 80, 209, 32, 8));
  c.push_back(Edit(kOuEndGeneration, 114, 207, 30, 12));
  c.push_back(Push(kOuContinuousPrint, U("打印输出"), 150, 206, kDefault, 48));
  // Starts at 208, 4 units past the first group's right edge (4 + 200), and ends at 556 like the
  // settings group, which leaves 4 units of the 560 wide dialog.
  c.push_back({-1, ControlKind::GroupBox, U("世系分支打印"), 208, 194, 348, 34, 0});
  c.push_back(Text(U("在左窗口族人树上选择一个族人，然后打印"), 214, 209, 160, 8));
  c.push_back(Check(kOuCurrentNode, FieldOf(kOuCurrentNode).Name(), 380, 208, 50, 10));
  c.push_back(Push(kOuBranchPrint, U("打印输出"), 500, 206, 0, 48));

  c.push_back(Text(U("默认设置"), 8, 241, 34, 8));
  c.push_back(Combo(kOuPresetCombo, 44, 238, 110, 100));
  c.push_back(Push(kOuAddPreset, U("增加配置"), 160, 238));
  c.push_back(Push(kOuDeletePreset, U("删除配置"), 214, 238));
  c.push_back(Push(kOuPageNumberList, U("打印页码"), 268, 238, kHidden));
  c.push_back(Push(kOuExit, U("退出"), 506, 238));
}

}  // namespace

DialogTemplate OuOutputTemplate() {
  std::vector<ControlEntry> c;
  Settings(c);
  Runs(c);
  return Template(249, U("欧式输出"), 560, 258, std::move(c));
}
