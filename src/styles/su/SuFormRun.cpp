#include "styles/su/SuFormRun.h"

#include "styles/su/SuFormControls.h"
#include "styles/su/SuOutputSettings.h"
#include "styles/su/SuRunSettings.h"

std::optional<SuRunKind> SuRunKindOfCommand(int command) {
  switch (command) {
    case kSuContinuousPrint: return SuRunKind::Continuous;
    case kSuBranchPrint: return SuRunKind::Branch;
    case kSuContinuousLayout: return SuRunKind::LayoutContinuous;
    case kSuBranchLayout: return SuRunKind::LayoutBranch;
    default: return std::nullopt;
  }
}

SuRunResult RunSuForm(CSuBookRun& runs, SuOutputSettings& settings, SuRunKind kind,
                      const SuRunHooks& hooks) {
  SuLayoutSettings run = SuRunSettingsOf(settings);
  SuRunResult result = runs.Run(kind, run, hooks);
  settings.layoutChoice = run.layoutChoice;
  return result;
}
