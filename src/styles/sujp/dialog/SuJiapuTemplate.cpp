/*
 * Builds the control list of the book form in dialog units. Four helpers append to one vector in
 * turn: the style radios, the heading column, the body sizes with their check boxes, and the run
 * and preset buttons. Labels and the hidden state of the check boxes come from the form table, so
 * the dialog and the table stay in step. Hidden controls are still created, which lets the dialog
 * show some of them later.
 */
#include "styles/sujp/dialog/SuJiapuTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "settings/dialog/LabelledColumn.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The id must have an entry in the form table, because the entry found is used directly.
QString SjLabelOf(int id) { return SuJiapuFormTable().FindId(id)->Name(); }

void Styles(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("传统苏式谱例"), 4, 4, 124, 70, 0});
  const struct {
    int id;
    const char* text;
    bool hidden;
  } radios[] = {{1025, "苏式带资料", false}, {1026, "苏式带世系", false}, {1245, "苏式普通", true},
                {1341, "欧式分栏", true},    {1027, "欧式资料", false},   {1361, "欧式分栏", true}};
  // Only visible radios move y on, so 1025, 1026 and 1027 stand at 17, 30 and 43 with no gap for
  // the hidden ones, which all sit at 17.
  int y = 17;
  bool first = true;
  for (const auto& r : radios) {
    unsigned style = r.hidden ? unsigned(kHidden) : 0u;
    // Only the first radio carries the group start; the rest follow it as members of the same
    // group.
    if (first) style |= kGroupStart;
    first = false;
    c.push_back({r.id, ControlKind::Radio, U(r.text), 12, r.hidden ? 17 : y, 100, 10, style});
    if (!r.hidden) y += 13;
  }
}

void Headings(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("欧氏版面题头设置"), 132, 4, 150, 178, 0});
  LabelledColumn headings{SuJiapuFormTable(), c, 138, 16, 50, 90};
  for (int id : {kSjBookName, kSjFoldText, kSjLineageText, kSjBranchName, kSjHallName, kSjVolumeText})
    headings.Add(id);
  headings.AddCombo(kSjFontCombo);
  // 打印方式选择 is kept hidden with its label.
  c.push_back(Text(SjLabelOf(kSjSideCombo), 138, headings.y + 2, 50, 8, kHidden));
  c.push_back({kSjSideCombo, ControlKind::ComboBox, QString(), 190, headings.y, 90, 100, unsigned(kHidden)});
  // The hidden combo was placed by hand at headings.y without moving it, so these rows continue
  // from there and leave no gap.
  for (int id : {kSjBookNamePos, kSjHallPos, kSjFishPos, kSjFishWidth}) headings.Add(id);
}

void Body(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("欧氏版面正文设置"), 286, 4, 270, 178, 0});
  LabelledColumn sizes{SuJiapuFormTable(), c, 292, 16, 56, 30};
  for (int id : {kSjTopTitleFontSize, kSjNameFontSize, kSjTextFontSize, kSjVlinkPos, kSjWordSpacing,
                 kSjVolumeWidth, kSjVolumeHeight, kSjBranchFontSize, kSjTitleFontSize, kSjBookNameSpacing,
                 kSjJuanTable})
    sizes.Add(id);
  LabelledColumn page{SuJiapuFormTable(), c, 382, 16, 56, 30};
  for (int id : {kSjPageLeft, kSjPageTop, kSjPageWidth, kSjPageHeight, kSjColumnSpacing, kSjTextCount,
                 kSjLinkPos, kSjFirstPageNumber})
    page.Add(id);
  // The label gets an id of its own because the dialog shows field and label together in mode 2.
  page.Add(kSjDirectGenerations, kSjDirectGenerationsLabel);
  int y = 16;
  for (int id : {kSjPageSide, kSjTotalGeneration, kSjTotalSimple, kSjAdoptionNote, kSjCompact, kSjCompactGeneration,
                 kSjPrintGraphic, kSjRomanPage, kSjLeftPageNumber, kSjHideSpouse, kSjHideMother,
                 kSjHideGenerationName}) {
    // A hidden check box takes no row: y grows by 13 for visible ones only. Even with all twelve
    // visible the last would start at 16 + 11 * 13 = 159 and end at 169, inside the group box that
    // ends at 182.
    const bool hidden = SuJiapuFormTable().FindId(id)->hidden;
    c.push_back(Check(id, SjLabelOf(id), 474, hidden ? 16 : y, 80, 10, hidden ? kHidden : 0u));
    if (!hidden) y += 13;
  }
}

void Runs(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("连续打印"), 4, 186, 250, 34, 0});
  c.push_back(Text(SjLabelOf(kSjStartGeneration), 10, 201, 32, 8));
  c.push_back(Edit(kSjStartGeneration, 44, 199, 30, 12));
  c.push_back(Text(SjLabelOf(kSjEndGeneration), 80, 201, 32, 8));
  c.push_back(Edit(kSjEndGeneration, 114, 199, 30, 12));
  // Created hidden, like the other layout button below; the dialog shows the pair in mode 1.
  c.push_back(Push(kSjLayoutContinuous, U("打印排版"), 148, 198, kHidden, 48));
  c.push_back(Push(kSjPrintContinuous, U("打印输出"), 200, 198, kDefault, 48));
  c.push_back({-1, ControlKind::GroupBox, U("世系分支打印"), 258, 186, 298, 34, 0});
  c.push_back(Text(U("在左窗口族人树上选择一个族人，然后打印"), 264, 201, 120, 8));
  c.push_back(Check(kSjCurrentNode, SjLabelOf(kSjCurrentNode), 386, 200, 50, 10));
  c.push_back(Push(kSjLayoutBranch, U("打印排版"), 446, 198, kHidden, 48));
  c.push_back(Push(kSjPrintBranch, U("打印输出"), 500, 198, 0, 48));

  c.push_back(Text(U("默认设置"), 8, 233, 34, 8));
  c.push_back(Combo(kSjPresetCombo, 44, 230, 110, 100));
  c.push_back(Push(kSjAddPreset, U("增加设置"), 160, 230));
  c.push_back(Push(kSjDeletePreset, U("删除设置"), 214, 230));
  c.push_back(Push(kSjExit, U("退出"), 506, 230));
}

}  // namespace

DialogTemplate SuJiapuTemplate() {
  std::vector<ControlEntry> c;
  Styles(c);
  Headings(c);
  Body(c);
  Runs(c);
  return Template(268, U("欧式家谱"), 560, 250, std::move(c));
}
