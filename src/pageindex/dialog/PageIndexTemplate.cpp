/*
 * Lays out the page-number form as one list of controls in dialog units. Three helpers append to
 * the same list in turn: paper choice and headings on the left, geometry and text settings to the
 * right, and the command row along the bottom. Captions of the radios and check boxes are looked
 * up in the form table by control id, so they are not repeated here.
 */
#include "pageindex/dialog/PageIndexTemplate.h"

#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFormTable.h"
#include "platform/dialog/TemplateControls.h"
#include "settings/dialog/LabelledColumn.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The lookup result is used unchecked, so an id passed here must have an entry in the form table.
QString NameOf(int id) { return PageIndexFormTable().FindId(id)->Name(); }

void PaperAndHeadings(std::vector<ControlEntry>& c) {
  c.push_back({-1, ControlKind::GroupBox, U("打印方式"), 4, 4, 150, 26, 0});
  // The group flag stands on the first radio alone, which makes the two radios one group.
  c.push_back({kPageA4Paper, ControlKind::Radio, NameOf(kPageA4Paper), 10, 15, 68, 10, unsigned(kGroupStart)});
  c.push_back({kPageA3Paper, ControlKind::Radio, NameOf(kPageA3Paper), 80, 15, 68, 10, 0});

  c.push_back({-1, ControlKind::GroupBox, U("版面题头设置"), 4, 34, 150, 202, 0});
  LabelledColumn headings{PageIndexFormTable(), c, 10, 46, 50, 88};
  for (int id : {kPageBookName, kPageBookNamePos, kPageAddress, kPageAddressPos, kPageFrontDate, kPageBackDate,
                 kPageFishTailPos, kPageAddressFontSize, kPageHallName, kPageHallNamePos, kPageVolume,
                 kPageVolumeWidth, kPageVolumeHeight})
    headings.Add(id);
}

void Geometry(std::vector<ControlEntry>& c) {
  LabelledColumn page{PageIndexFormTable(), c, 162, 8, 56, 40};
  page.Add(kPageFrontMargin);
  c.push_back(Push(kPageSymmetric, U("对称"), 264, 8, 0, 24, 12));
  for (int id : {kPageBackMargin, kPageTopMargin, kPageRowsPerColumn, kPageWidth, kPageHeight, kPageStartPage,
                 kPageRowSpacing, kPageBodyFontSize})
    page.Add(id);

  LabelledColumn text{PageIndexFormTable(), c, 300, 8, 60, 100};
  text.AddCombo(kPageSideCombo);
  text.AddCombo(kPageFontCombo);
  // Starts at the height the combo column has reached, so both combos must be added before this
  // line or the number fields would overlap them.
  LabelledColumn sizes{PageIndexFormTable(), c, 300, text.y, 60, 40};
  for (int id : {kPageTopTextFontSize, kPageColumnGlyphs, kPageColumnSpacing}) sizes.Add(id);

  int y = sizes.y + 4;
  for (int id : {kPageLeftPageNumber, kPageSidePageNumber, kPagePrintPictures, kPageHideWomen}) {
    c.push_back(Check(id, NameOf(id), 300, y, 90, 10));
    y += 13;
  }
  // Shown by no path: the row layout is always horizontal and the rule
  // is set through the configuration files.
  c.push_back(Check(kPageHorizontal, NameOf(kPageHorizontal), 390, sizes.y + 4, 60, 10, kHidden));
  // The 17 is the first box's offset of 4 plus one row of 13, level with the second visible check
  // box.
  c.push_back(Check(kPageRule, NameOf(kPageRule), 390, sizes.y + 17, 60, 10, kHidden));
}

// The row at 244 clears the headings group, which ends at 34 + 202 = 236; a taller group would run
// into it.
void Commands(std::vector<ControlEntry>& c) {
  c.push_back(Text(U("默认设置"), 8, 247, 34, 8));
  c.push_back(Combo(kPagePresetCombo, 44, 244, 100, 100));
  c.push_back(Push(kPageAddPreset, U("增加设置"), 162, 244));
  c.push_back(Push(kPageDeletePreset, U("删除设置"), 216, 244));
  c.push_back(Push(kPagePrintNumbers, U("打印页码"), 290, 244, kDefault));
  c.push_back(Push(kPagePrintOverview, U("打印概况"), 344, 244));
  c.push_back(Push(kPageExit, U("退出"), 410, 244));
}

}  // namespace

DialogTemplate PageIndexTemplate() {
  std::vector<ControlEntry> c;
  PaperAndHeadings(c);
  Geometry(c);
  Commands(c);
  return Template(266, U("打印输出"), 472, 270, std::move(c));
}
