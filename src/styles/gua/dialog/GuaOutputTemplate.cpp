/*
 * Builds the control list of the Gua output dialog in three steps that append to one vector:
 * headings on the left, measures to their right, commands along the foot. Captions of form fields
 * come from the form table, while the group box, buttons and preset label carry their own text.
 */
#include "styles/gua/dialog/GuaOutputTemplate.h"

#include "platform/dialog/TemplateControls.h"
#include "settings/dialog/LabelledColumn.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The id must have a row in GuaFormTable, since the lookup result is dereferenced at once.
const FormField& FieldOf(int id) { return *GuaFormTable().FindId(id); }

void Headings(std::vector<ControlEntry>& c) {
  // The box spans x 4 to 136 and y 4 to 132; the heading column starts inside it at 10, 16.
  c.push_back({-1, ControlKind::GroupBox, U("瓜迭版面题头设置"), 4, 4, 132, 128, 0});
  LabelledColumn headings{GuaFormTable(), c, 10, 16, 48, 72};
  for (int id : {kGuaBookName, kGuaVolume, kGuaHallName, kGuaAddress, kGuaFrontDate, kGuaBackDate}) headings.Add(id);
  headings.AddCombo(kGuaFontCombo);
  headings.AddCombo(kGuaSideCombo);
}

void Measures(std::vector<ControlEntry>& c) {
  LabelledColumn sizes{GuaFormTable(), c, 142, 8, 56, 30};
  for (int id : {kGuaBodyFontSize, kGuaSpouseFontSize, kGuaAddressFontSize, kGuaTopTextFontSize, kGuaBookNamePos,
                 kGuaHallNamePos, kGuaAddressPos, kGuaFishTailPos})
    sizes.Add(id);
  LabelledColumn page{GuaFormTable(), c, 236, 8, 52, 30};
  page.Add(kGuaFrontMargin);
  page.Add(kGuaBackMargin);
  c.push_back(Push(kGuaSymmetric, U("对称"), 322, 15, 0, 24, 12));
  for (int id : {kGuaTopMargin, kGuaPageWidth, kGuaPageHeight, kGuaMemberSpacing, kGuaBottomSpacing, kGuaFirstPage})
    page.Add(id);
  // The place follows page.y, so it depends on the rows added above. The hidden boxes below take
  // this same rectangle, and one that is to be shown needs a place of its own first.
  c.push_back(Check(kGuaLeftPageNumber, FieldOf(kGuaLeftPageNumber).Name(), 236, page.y + 2, 60, 10));

  // The layout boxes and the genealogy's generations stay hidden.
  for (int id : {kGuaGenerationNames, kGuaFiveGenerations, kGuaColour, kGuaSimpleFrame, kGuaMemberPages})
    c.push_back(Check(id, FieldOf(id).Name(), 236, page.y + 2, 60, 10, kHidden));
  // Label and edit are centred on one line: 124 + 8 / 2 and 122 + 12 / 2 both give 128. The end
  // generation's pair stands 14 units lower.
  c.push_back({kGuaStartGenerationLabel, ControlKind::Static, FieldOf(kGuaStartGeneration).Name(), 142, 124, 40, 8,
               unsigned(kHidden)});
  c.push_back(Edit(kGuaStartGeneration, 184, 122, 30, 12, kHidden));
  c.push_back({kGuaEndGenerationLabel, ControlKind::Static, FieldOf(kGuaEndGeneration).Name(), 142, 138, 40, 8,
               unsigned(kHidden)});
  c.push_back(Edit(kGuaEndGeneration, 184, 136, 30, 12, kHidden));
}

void Commands(std::vector<ControlEntry>& c) {
  c.push_back(Text(U("默认设置"), 8, 143, 34, 8));
  // Ends at 44 + 92 = 136, level with the right edge of the headings box; the four buttons then
  // start at 142 and step by 54.
  c.push_back(Combo(kGuaPresetCombo, 44, 140, 92, 100));
  c.push_back(Push(kGuaAddPreset, U("增加设置"), 142, 156));
  c.push_back(Push(kGuaDeletePreset, U("删除设置"), 196, 156));
  c.push_back(Push(kGuaPrint, U("打印家谱"), 250, 156, kDefault));
  c.push_back(Push(kGuaExit, U("退出"), 304, 156));
}

}  // namespace

DialogTemplate GuaOutputTemplate() {
  std::vector<ControlEntry> c;
  Headings(c);
  Measures(c);
  Commands(c);
  return Template(250, U("瓜迭家谱输出"), 360, 176, std::move(c));
}
