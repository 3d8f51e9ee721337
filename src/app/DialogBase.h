#pragma once
#include "platform/dialog/TemplateDialog.h"

// The main program's template dialogs: the shared template dialog with this
// program's own controls, the flat owner-drawn buttons (CVxPushButton, also
// for push buttons with the hover look) and the coloured report list
// (CListCtrlCl).
class CDialogBase : public CTemplateDialog {
  Q_OBJECT
 public:
  explicit CDialogBase(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
};

// Hands the main program's controls to the dialogs of the feature folders
// (see platform/dialog/ProgramControls.h); the program calls it once at start.
void InstallProgramControls();
