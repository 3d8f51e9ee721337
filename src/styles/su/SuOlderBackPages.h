#pragma once
#include <QString>

#include "vertical/SuFrames.h"

// Two page forms of an older Su tree book that no command prints any more,
// kept so that the forms are not lost: its back page (a double-lined frame
// with the fold band at the right, the book name, the hall name with the
// page number and the back date in simple columns, the address under the
// frame) and a page headed "<father>之子<member>" laid out from the front
// margin with five rounded generation boxes.
PageFrame SuOlderBackFrame(const SuFrameValues& v, const SuFramePage& page);
PageFrame SuSonLineageFrame(const SuFrameValues& v, const SuFramePage& page, const QString& father,
                            const QString& member);
