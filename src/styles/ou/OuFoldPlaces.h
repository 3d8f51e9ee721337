#pragma once
#include "pages/FoldPlaces.h"

class OuOutputSettings;
struct HeadingPlaces;

// The foot of the frame 普通设置 lays the hall name out against, points.
constexpr int kOuPresetFrameBottom = 765;
// Where 普通设置 places the fish tail and the hall name for the headings
// the form holds, points.
HeadingPlaces OuPresetHeadingPlaces(const OuOutputSettings& settings);

// Where a run of the form's style will set the fold strip's fish tail and
// hall name, points: the frames' own rule for the headings typed, measured
// on the face the genealogy prints on (the PDF file or the printer), from
// the positions the form holds.
FoldPlaces OuRunFoldPlaces(const OuOutputSettings& settings);

// 鱼尾位置 and 堂号位置 as the print will use them, in whole millimetres:
// positions that leave the headings less room than 普通设置 gives them
// (placed for other headings, a new folder's for none at all) are moved
// where 普通设置 places them, and then as far as the run's own rule moves
// them; a field that leaves room is left as typed. Nothing for a form its
// run would refuse.
void ShowOuRunFoldPlaces(OuOutputSettings& settings);
