#pragma once
#include "print/PageFrame.h"
#include "styles/ou/OuDecorations.h"
#include "oucolumns/OuFrameValues.h"

// The frames of the page-number list's pages: a double border drawn with
// pens of 25 and 15 device units, a fold strip 30 points wide at the fold
// (left on a front page, right on a back page) with an upper and an
// optional lower fish tail, the book title, volume and hall name up the
// strip, the address outside the far border, and the page number at the
// foot or, in Chinese digits, up the strip below the volume.
PageFrame OuPageListFrontFrame(const OuFrameValues& v, const OuFramePage& page);
PageFrame OuPageListBackFrame(const OuFrameValues& v, const OuFramePage& page);

// DrawPageListFrontFrame / DrawPageListBackFrame on the run's current page.
OuDecoration OuPageListFramePair();
