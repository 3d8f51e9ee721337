#pragma once
#include "styles/su/SuPageModel.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

// The Su page model of a printing-house run: the folded sheet of the
// form's values switched on.
SuPageModel SuJiapuPageModel(const SuJiapuLayoutValues& values);

// The frames a sheet of the printing-house book gets. Until the frames are
// drawn, a run's stand-in frames only report the width the frame's header
// columns take.
enum class SuJiapuFrame {
  FirstPage,     // the run's first generation
  Generation,    // another block's first sheet
  Continuation,  // a later sheet of the block: leaves the width as it was
  Compact,       // the extra sheet of the compact layouts
  Plain,         // 苏式普通's first sheet
  PlainLater,    // 苏式普通's first sheet of a later block
  PlainContinuation,
};
// The header width the frame leaves in `headerWidth`: N column steps for
// the printer's first-page, generation and compact frames, 60 for their
// PDF twins, six and three steps for 苏式普通's first sheets; the
// continuation frames leave it as it was.
int SuJiapuStandInHeaderWidth(SuJiapuFrame frame, const SuFoldedSheet& sheet, bool pdf, int headerWidth);

