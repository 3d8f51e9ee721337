/*
 * Lays out the A3 Ou-style output dialog as a list of control entries. Three helpers append to one
 * vector from top to bottom: the heading texts and sizes, the body settings with their check
 * boxes, then the print commands and presets. Field captions set here come from the form table, so
 * a renamed field changes its label without an edit in this code. Positions are fixed dialog
 * units, so moving a group means moving its contents too.
 */
#include "styles/a3ou/dialog/A3OuOutputTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "settings/dialog/LabelledColumn.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The id must be in the form table, because the lookup result is dereferenced without a check.
const FormField& A3OuFieldOf(int id) { return *A3OuFormTable().FindId(id); }

void Headings(std::vector<ControlEntry>& c) {
  // The groups share a right edge at 435 (4 + 431, and 196 + 239 in the bottom row), which leaves
  // 4 units to the dialog's width of 439.
  c.push_back({-1, ControlKind::GroupBox, U("欧氏版面题头设置"), 4, 4, 431, 88, 0});
  LabelledColumn texts{A3OuFormTable(), c, 10, 16, 36, 104};
  for (int id : {kA3OuBookName, kA3OuHallName, kA3OuVolume, kA3OuAddress, kA3OuFrontDate}) texts.Add(id);
  LabelledColumn more{A3OuFormTable(), c, 160, 16, 36, 104};
  more.Add(kA3OuBackDate);
  LabelledColumn sizes{A3OuFormTable(), c, 310, 16, 52, 60};
  for (int id : {kA3OuFrameTextSize, kA3OuTopTextSize, kA3OuVolumeWidth, kA3OuVolumeHeight}) sizes.Add(id);
}

void Body(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("正文设置"), 4, 96, 431, 104, 0});
  LabelledColumn text{A3OuFormTable(), c, 10, 108, 48, 70};
  text.AddCombo(kA3OuFontCombo);
  for (int id : {kA3OuNameSize, kA3OuBodySize, kA3OuFishTailPos, kA3OuHallNamePos}) text.Add(id);
  text.AddCombo(kA3OuSideCombo);
  LabelledColumn frame{A3OuFormTable(), c, 136, 108, 52, 36};
  for (int id : {kA3OuLeft, kA3OuWidth, kA3OuTopBandPos, kA3OuMemberSpacing, kA3OuBookNamePos, kA3OuTop})
    frame.Add(id);
  LabelledColumn columns{A3OuFormTable(), c, 234, 108, 52, 36};
  for (int id : {kA3OuHeight, kA3OuNameBandPos, kA3OuColumnChars, kA3OuFirstPage, kA3OuColumnSpacing})
    columns.Add(id);

  // The boxes; 短线 stays hidden.
  int y = 108;
  for (int id : {kA3OuLeftPageNumber, kA3OuHideMothers, kA3OuHideSpouses, kA3OuTwoPageNumbers, kA3OuHideLost,
                 kA3OuPrintPortraits, kA3OuShortLine}) {
    const FormField& f = A3OuFieldOf(id);
    c.push_back(Check(id, f.Name(), 340, y, 90, 10, f.hidden ? kHidden : 0u));
    // A hidden box is still created but does not advance `y`, so the next visible one takes its
    // place without a gap. Six visible boxes from 108 end at 178.
    if (!f.hidden) y += 14;
  }
}

void Runs(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("连续打印"), 4, 206, 186, 48, 0});
  c.push_back(Text(A3OuFieldOf(kA3OuStartGeneration).Name(), 10, 222, 32, 8));
  c.push_back(Edit(kA3OuStartGeneration, 44, 220, 30, 12));
  c.push_back(Text(A3OuFieldOf(kA3OuEndGeneration).Name(), 80, 222, 32, 8));
  c.push_back(Edit(kA3OuEndGeneration, 114, 220, 30, 12));
  // Shares its caption with the branch button, so only the id tells the two commands apart. It is
  // the default button of the dialog.
  c.push_back(Push(kA3OuPrintBook, U("打印输出"), 70, 236, kDefault, 48));

  c.push_back({-1, ControlKind::GroupBox, U("世系分支打印"), 196, 206, 239, 48, 0});
  c.push_back(Text(U("在左窗口族人树上选择一个族人，然后打印"), 202, 220, 170, 8));
  c.push_back(Check(kA3OuCurrentNode, A3OuFieldOf(kA3OuCurrentNode).Name(), 202, 236, 50, 10));
  c.push_back(Check(kA3OuColumnStyle, A3OuFieldOf(kA3OuColumnStyle).Name(), 260, 236, 50, 10, kHidden));
  c.push_back(Push(kA3OuPrintBranch, U("打印输出"), 380, 234, 0, 48));

  // The preset row and the exit button stand below both groups, which end at 206 + 48 = 254.
  c.push_back(Text(U("默认设置"), 8, 273, 34, 8));
  c.push_back(Combo(kA3OuPresetCombo, 44, 270, 110, 100));
  c.push_back(Push(kA3OuAddPreset, U("增加设置"), 164, 270));
  c.push_back(Push(kA3OuDeletePreset, U("删除设置"), 220, 270));
  c.push_back(Push(kA3OuExit, U("退出"), 380, 270, 0, 48));
}

}  // namespace

DialogTemplate A3OuOutputTemplate() {
  std::vector<ControlEntry> c;
  Headings(c);
  Body(c);
  Runs(c);
  return Template(256, U("欧式家谱"), 439, 292, std::move(c));
}
