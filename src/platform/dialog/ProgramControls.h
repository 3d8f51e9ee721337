#pragma once
#include "platform/dialog/TemplateDialog.h"

// The program's own controls (flat buttons, coloured report lists) are made
// by the windows layer, above the feature dialogs. The program installs
// their factory once at start, so a dialog of a feature folder built from a
// template gets the same controls as the main program's own dialogs; before
// that (a test of a feature dialog alone) the shared kinds stand in.
void SetProgramControlFactory(ControlFactory factory);
const ControlFactory& ProgramControlFactory();

// A template dialog of a feature folder: the shared template dialog with the
// installed program controls.
class CFeatureDialog : public CTemplateDialog {
 public:
  explicit CFeatureDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
};
