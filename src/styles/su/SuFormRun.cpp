/*
 * Maps the form's run buttons to run kinds and carries out one run: copies the settings, installs
 * a page renderer, runs the book and writes the layout choice back.
 */
#include "styles/su/SuFormRun.h"

#include "styles/su/SuFormControls.h"
#include "styles/su/SuFormFrameValues.h"
#include "styles/su/SuFrameRenderer.h"
#include "styles/su/SuOutputSettings.h"
#include "styles/su/SuPdfFrames.h"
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

BookRunRecord RunSuForm(CSuBookRun& runs, SuOutputSettings& settings, SuRunKind kind,
                      const SuRunHooks& hooks, const SuPdfProgress& pdfProgress) {
  SuLayoutSettings run = SuRunSettingsOf(settings);
  // The book's own page frames unless the caller draws the pages itself.
  SuRunHooks withFrames = hooks;
  // A hook from the caller wins. Without a genealogy no frames can be built, so the hook stays
  // empty.
  if (!withFrames.renderPage && settings.tree) {
    const SuFrameValues values = SuFrameValuesOf(settings, run, *settings.tree);
    SuFrameRenderer frames(values, *settings.tree);
    SuPdfPageRenderer pdfBody(values, *settings.tree);
    // Set before the assignments below, because each std::function stores a copy and would miss a
    // later change.
    pdfBody.progress = pdfProgress;
    frames.pdfBody = pdfBody;
    withFrames.renderPage = frames;
  }
  BookRunRecord result = runs.Run(kind, run, withFrames);
  // Run changes only the local copy, so without this line the form would lose the choice a layout
  // pass made.
  settings.layoutChoice = run.layoutChoice;
  return result;
}
