/*
 * Sets a long text over as many pages as it needs, ending early when the run aborts or a fresh
 * page takes nothing.
 */
#include "styles/ou/OuContinuedText.h"

#include "oucolumns/OuColumnContext.h"
#include "styles/ou/OuPageRun.h"

bool ContinueOuText(OuPageRun& run, OuColumnSlot& slot, const std::function<void()>& nextPage,
                    const std::function<void(const QString& rest, OuColumnSlot& slot)>& draw) {
  while (slot.more && !slot.remainder.isEmpty()) {
    // Copied first, because the slot is replaced below and its new remainder is compared with
    // this.
    const QString rest = slot.remainder;
    nextPage();
    if (run.sequence.aborted) return false;
    slot = OuColumnSlot{0, run.FrontPage(), false, {}};
    draw(rest, slot);
    if (slot.more && slot.remainder == rest) {
      run.sequence.AbortCannotFit();
      return false;
    }
  }
  return true;
}
