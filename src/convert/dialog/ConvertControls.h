#pragma once
#include "platform/dialog/TemplateDialog.h"

// The Convert program's own controls for its templates: links (CLinkLabel),
// the program's icon, and push buttons that take Enter while they have the
// focus. Everything else is the shared kinds.
QWidget* ConvertProgramControl(const ControlEntry& entry, QWidget* parent);

// A template of the Convert program: its forms use 宋体 9 point.
DialogTemplate ConvertTemplate(int resourceId, const QString& caption, int cx, int cy,
                               std::vector<ControlEntry> controls);
