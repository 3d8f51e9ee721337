#pragma once
#include <vector>

#include "platform/dialog/DialogTemplate.h"
#include "settings/FormFields.h"

// A column of a form's labelled controls in a dialog template, one every 14
// units: the label as the form table names the control, then its edit or
// list. A control the table hides is hidden with its label; a label may
// carry an id of its own (shown and hidden with the style's controls).
struct LabelledColumn {
  const FormTable& table;
  std::vector<ControlEntry>& c;
  int x, y, labelWidth, editWidth;
  void Add(int id, int labelId = -1);
  void AddCombo(int id);
};
