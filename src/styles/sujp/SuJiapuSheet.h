#pragma once
#include "vertical/SuPageModel.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

// The Su page model of a printing-house run: the folded sheet of the
// form's values switched on.
SuPageModel SuJiapuPageModel(const SuJiapuLayoutValues& values);

// Whether each half of a sheet carries its own page number: with
// 页码正反面显示 on the printer face. A PDF sheet carries its one number
// (on both sides of the fold with 页码正反面显示), so every page a run
// names there (the 承 / 提 marks, the page index's entries) is that number.
bool SuJiapuHalvesNumbered(const SuJiapuLayoutValues& values, bool pdf);

// The frames a sheet of the printing-house book gets. Until the frames are
// drawn, a run's stand-in frames only report the width the frame's header
// columns take.
using SuJiapuFrame = SuFoldedFrame;
// The header width the frame leaves in `headerWidth`: N column steps for
// the printer's first-page, generation and compact frames, 60 for their
// PDF twins (the first page more where the first member's name, a glyph
// `namePoints` wide set `textPos` left of its column, would reach its
// generation strip), six and three steps for 苏式普通's first sheets; the
// continuation frames and the header columns of a block going on on a
// sheet leave it as it was.
int SuJiapuStandInHeaderWidth(SuJiapuFrame frame, const SuFoldedSheet& sheet, bool pdf, int headerWidth,
                              int namePoints, int textPos);


struct PrintConfig;
// What the Su layout pieces (placement, page-full handling, member columns)
// read of a printing-house run: the sheet as one spread folded at its
// centre, the column step and sizes of the form, and the run's print
// configuration (none without one).
SuLayoutSettings SuJiapuLayoutSettingsOf(const SuJiapuLayoutValues& values, const PrintConfig* config);
