#include "app/DialogBase.h"

#include "app/ListCtrlCl.h"
#include "app/VxPushButton.h"
#include "platform/dialog/ProgramControls.h"

namespace {

QWidget* MainProgramControl(const ControlEntry& entry, QWidget* parent) {
  switch (entry.kind) {
    case ControlKind::VxButton: {
      auto* button = new CVxPushButton(entry.text, parent, /*ownerDrawn=*/true);
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::PushButton: {
      if (!(entry.style & kHoverButton)) return nullptr;
      auto* button = new CVxPushButton(entry.text, parent, /*ownerDrawn=*/false);
      button->setAutoDefault(false);
      button->setDefault(entry.style & kDefault);
      return button;
    }
    case ControlKind::ListView:
      return new CListCtrlCl(parent);
    default:
      return nullptr;
  }
}

}  // namespace

CDialogBase::CDialogBase(const DialogTemplate& dialogTemplate, QWidget* parent)
    : CTemplateDialog(dialogTemplate, parent, MainProgramControl) {}

void InstallProgramControls() { SetProgramControlFactory(MainProgramControl); }
