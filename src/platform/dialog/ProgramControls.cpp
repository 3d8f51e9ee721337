#include "platform/dialog/ProgramControls.h"

namespace {

ControlFactory& InstalledFactory() {
  static ControlFactory factory;
  return factory;
}

}  // namespace

void SetProgramControlFactory(ControlFactory factory) { InstalledFactory() = std::move(factory); }

const ControlFactory& ProgramControlFactory() { return InstalledFactory(); }

CFeatureDialog::CFeatureDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : CTemplateDialog(dialogTemplate, parent, ProgramControlFactory()) {}
