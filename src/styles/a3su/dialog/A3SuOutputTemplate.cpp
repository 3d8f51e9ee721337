/*
 * Builds the print dialog as a flat list of control entries, with fixed coordinates in a 440 by
 * 284 template. Four helpers append to the same vector: the styles and check boxes at the left,
 * the heading fields in the middle, the body fields at the right, and the commands and preset row
 * below. Captions of the check boxes and of the generation fields come from the form table, so the
 * dialog and the form use the same names.
 */
#include "styles/a3su/dialog/A3SuOutputTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "settings/dialog/LabelledColumn.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The lookup is dereferenced unchecked, so the id must be one the form table holds.
const FormField& A3FieldOf(int id) { return *A3SuFormTable().FindId(id); }

// A field the table marks hidden still gets its control, with an empty caption and the hidden
// style, so its id exists in the dialog.
ControlEntry Box(int id, int x, int y, int cx = 80) {
  return Check(id, A3FieldOf(id).hidden ? QString() : A3FieldOf(id).Name(), x, y, cx, 10,
               A3FieldOf(id).hidden ? unsigned(kHidden) : 0u);
}

void Styles(std::vector<ControlEntry>& c) {
  // The two styles are one radio group across their two boxes: choosing
  // one lets the other go.
  c.push_back({-1, ControlKind::GroupBox, U("传统五代谱例"), 4, 4, 140, 30, 0});
  c.push_back({-1, ControlKind::GroupBox, U("传统小五代谱例"), 4, 38, 140, 46, 0});
  // The group start sits on this radio alone. The next one carries no such flag and so joins its
  // group, although it is drawn in the other box.
  c.push_back({kA3SuBiographyStyle, ControlKind::Radio, U("苏式带资料"), 12, 17, 100, 10, kGroupStart});
  c.push_back({kA3SuSmallFiveStyle, ControlKind::Radio, U("苏式小五代"), 12, 51, 60, 10, 0});
  // The lineage style's box is never shown and nothing here sets it.
  c.push_back(Check(kA3SuLineageStyle, U("世系苏式"), 76, 51, 60, 10, kHidden));
  c.push_back(Push(kA3SuTypesetContinuous, U("连续打印排版"), 10, 65, 0, 62));
  c.push_back(Push(kA3SuTypesetBranch, U("世系分支排版"), 76, 65, 0, 62));
  // The lineage style's option box is never shown.
  c.push_back(Check(kA3SuLineageOption, QString(), 12, 17, 20, 10, kHidden));
  // The member texts' boxes.
  int y = 92;
  // The order of the ids is the order down the dialog. Seven boxes 14 apart from 92 stand at 92,
  // 106, 120 and so on to 176, so the last ends at 186, above the command boxes that begin at 208.
  // An eighth would start at 190 and end at 200, which still fits; a ninth would not.
  for (int id : {kA3SuHideGenerationNames, kA3SuHideRank, kA3SuHideSpouses, kA3SuLeftPageNumber,
                 kA3SuShortConnectors, kA3SuPagesBothSides, kA3SuPrintPortraits}) {
    c.push_back(Box(id, 12, y, 100));
    y += 14;
  }
  // Shares its place with the first box of the column above, which works only while it stays
  // hidden.
  c.push_back(Check(kA3SuHideMothers, U("隐藏母亲"), 12, 92, 60, 10, kHidden));
}

void Headings(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("苏式版面题头设置"), 148, 4, 142, 200, 0});
  LabelledColumn headings{A3SuFormTable(), c, 154, 16, 56, 72};
  // The rows are added in the order of this list, so moving an id moves its row.
  for (int id : {kA3SuBookName, kA3SuHallName, kA3SuVolume, kA3SuAddress, kA3SuFrontDate, kA3SuBackDate,
                 kA3SuTopTextFontSize, kA3SuBorderFontSize, kA3SuFishTailPos, kA3SuHallNamePos, kA3SuBookNamePos,
                 kA3SuVolumeWidth, kA3SuVolumeHeight})
    headings.Add(id);
}

void Body(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("苏式版面正文设置"), 294, 4, 142, 200, 0});
  LabelledColumn body{A3SuFormTable(), c, 300, 16, 60, 68};
  // The font row is added apart from the others because it is a combo box; it comes first and so
  // heads the column.
  body.AddCombo(kA3SuFontCombo);
  for (int id : {kA3SuNameFontSize, kA3SuBodyFontSize, kA3SuMemberSpacing, kA3SuLeftMargin, kA3SuTopMargin,
                 kA3SuPageWidth, kA3SuPageHeight, kA3SuFishWidth, kA3SuCharsPerColumn, kA3SuColumnStep,
                 kA3SuStartPage, kA3SuConnectorLength})
    body.Add(id);
}

void Commands(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("连续打印"), 4, 208, 210, 48, 0});
  c.push_back(Text(A3FieldOf(kA3SuStartGeneration).Name(), 12, 224, 34, 8));
  c.push_back(Edit(kA3SuStartGeneration, 48, 222, 30, 12));
  c.push_back(Text(A3FieldOf(kA3SuEndGeneration).Name(), 86, 224, 34, 8));
  c.push_back(Edit(kA3SuEndGeneration, 122, 222, 30, 12));
  // This button carries the default style, so Enter presses it. The branch button has the same
  // caption and is told apart by its id alone.
  c.push_back(Push(kA3SuPrintContinuous, U("打印输出"), 158, 221, kDefault, 50));
  c.push_back({-1, ControlKind::GroupBox, U("世系分支打印"), 218, 208, 218, 48, 0});
  c.push_back(Text(U("在左窗口族人树上选择一个族人，然后打印"), 224, 222, 170, 8));
  c.push_back(Check(kA3SuCurrentNode, A3FieldOf(kA3SuCurrentNode).Name(), 224, 238, 60, 10));
  c.push_back(Push(kA3SuPrintBranch, U("打印输出"), 380, 236, 0, 50));
  // Filled with 正面 and 反面 and never shown.
  c.push_back(Text(A3FieldOf(kA3SuSideCombo).Name(), 12, 224, 40, 8, kHidden));
  c.push_back(Combo(kA3SuSideCombo, 48, 222, 40, 60));
  // Hides the combo box just added, so nothing may be appended between the two lines.
  c.back().style = kHidden;

  c.push_back(Text(U("默认设置"), 8, 266, 34, 8));
  c.push_back(Combo(kA3SuPresetCombo, 44, 263, 100, 100));
  c.push_back(Push(kA3SuAddPreset, U("增加设置"), 150, 263));
  c.push_back(Push(kA3SuDeletePreset, U("删除设置"), 204, 263));
  c.push_back(Push(kA3SuExit, U("退出"), 386, 263));
}

}  // namespace

DialogTemplate A3SuOutputTemplate() {
  std::vector<ControlEntry> c;
  Styles(c);
  Headings(c);
  Body(c);
  Commands(c);
  return Template(254, U("传统苏式打印"), 440, 284, std::move(c));
}
