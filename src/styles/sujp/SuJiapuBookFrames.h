#pragma once
#include <QString>
#include <functional>

#include "vertical/SuLayoutContext.h"
#include "styles/sujp/HouseFrameValues.h"

// The page hook of a printing-house run: each sheet's frame by the kind the
// driver asks for, the header columns of a block going on on an open sheet,
// and the width they take in the run's headerWidth. The first-page and
// generation frames and the header columns are the house frames; the
// frames not drawn yet (continuation, compact and 苏式普通's) stand in by
// setting the width their header columns would take. `logFrame` hears the
// routine of every frame drawn, with the sheet it is on and the page
// numbers it shows (ShownPageNumbers; empty: none).
using SuJiapuFrameLog = std::function<void(int sheet, const QString& routine, const QString& pageNumbers)>;
std::function<void(CPrintRX&, const SuPageHead&)> SuJiapuRenderPage(SuRunState& run, HouseFrameValues values,
                                                                     SuJiapuFrameLog logFrame);

// The name of the routine that draws a frame of that kind (`olderPlain`:
// 苏式普通's older frames).
QString SuJiapuFrameRoutine(SuFoldedFrame frame, bool pdf, bool totalGeneration, bool olderPlain = false);
