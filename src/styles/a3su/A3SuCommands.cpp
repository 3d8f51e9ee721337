/*
 * Turns a button id into the flags a run branches on, and the layout values into the generation
 * blocks it walks, keeping no state between calls.
 */
#include "styles/a3su/A3SuCommands.h"

#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuLayoutValues.h"

A3SuCommandSteps A3SuStepsOf(int command) {
  A3SuCommandSteps s;
  s.known = true;
  switch (command) {
    case kA3SuPrintContinuous:
    case kA3SuPrintBranch:
      s.branch = command == kA3SuPrintBranch;
      s.needsSelection = s.branch;
      s.needsRecordedPages = true;
      s.resetsIndexNumber = true;
      s.deletesPageTableInBiography = true;
      s.showsStatusHint = true;
      break;
    case kA3SuTypesetContinuous:
    case kA3SuTypesetBranch:
      s.branch = command == kA3SuTypesetBranch;
      s.needsSelection = s.branch;
      s.typesetPass = true;
      s.deletesPageTableAlways = true;
      s.doneMessage = QStringLiteral("排版成功，请重新打开打印窗口 ！ ");
      break;
    default:
      // A fresh value drops the known flag set above, so RunPrepared returns before touching page
      // records.
      return {};
  }
  return s;
}

std::vector<SuBlock> A3SuBlocks(const A3SuLayoutValues& v) {
  // From generation 1, biography blocks start at 1, 6, 11, the overlapping ones at 1, 5, 9.
  return v.biographyStyle ? SuDisjointBlocks(v.startGeneration, v.endGeneration)
                          : SuFiveGenerationBlocks(v.startGeneration, v.endGeneration);
}
