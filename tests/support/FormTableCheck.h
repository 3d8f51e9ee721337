#pragma once
#include <QStringList>

#include "platform/dialog/DialogTemplate.h"
#include "settings/FormFields.h"

// Whether a dialog's form table describes its window: every edit, check box
// and list of the template (but the preset list) is a control of the table,
// and every control of the table stands in the template. A control the
// table missed would never be shown, read or saved. Empty when they agree.
inline QStringList FormTableGaps(const DialogTemplate& dialogTemplate, const FormTable& table) {
  QStringList gaps;
  QList<int> inTemplate;
  for (const ControlEntry& c : dialogTemplate.controls) {
    const bool value = c.kind == ControlKind::Edit || c.kind == ControlKind::CheckBox || c.kind == ControlKind::ComboBox;
    if (!value || c.id == table.commands.list) continue;
    inTemplate << c.id;
    if (!table.FindId(c.id)) gaps << QStringLiteral("control %1 is not in the table").arg(c.id);
  }
  for (const FormField& f : table.controls)
    if (!inTemplate.contains(f.id)) gaps << QStringLiteral("%1 is not in the window").arg(f.Name());
  return gaps;
}
