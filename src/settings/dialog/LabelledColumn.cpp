/*
 * Lays out labelled controls downwards: each call appends a label and its control to `c` and moves
 * `y` on by 14, so the order of calls is the order on screen.
 */
#include "settings/dialog/LabelledColumn.h"

#include "platform/dialog/TemplateControls.h"

using namespace tpl;

void LabelledColumn::Add(int id, int labelId) {
  const FormField& field = *table.FindId(id);
  const unsigned style = field.hidden ? unsigned(kHidden) : 0u;
  // The label is 8 units high beside an edit of 12, so starting 2 lower centres it.
  c.push_back({labelId, ControlKind::Static, field.Name(), x, y + 2, labelWidth, 8, style});
  c.push_back(Edit(id, x + labelWidth + 2, y, editWidth, 12, style));
  y += 14;
}

void LabelledColumn::AddCombo(int id) {
  c.push_back(Text(table.FindId(id)->Name(), x, y + 2, labelWidth, 8));
  c.push_back(Combo(id, x + labelWidth + 2, y, editWidth, 100));
  y += 14;
}
