#include "styles/su/SuFormRun.h"

#include "styles/su/SuFormControls.h"
#include "styles/su/SuFrameRenderer.h"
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
  // The book's own page frames unless the caller draws the pages itself.
  SuRunHooks withFrames = hooks;
  if (!withFrames.renderPage && settings.tree)
    withFrames.renderPage = SuFrameRenderer(SuFrameValuesOf(settings, run, *settings.tree), *settings.tree);
  SuRunResult result = runs.Run(kind, run, withFrames);
  settings.layoutChoice = run.layoutChoice;
  return result;
}
