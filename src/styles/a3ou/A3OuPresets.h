#pragma once
#include <QString>

#include "settings/PrintPresets.h"

class A3OuOutputSettings;

// The presets of the A3 Ou-style form: the built-in "普通设置" (list position
// 0) and the form sets the user stores under names of his own (17 value rows
// tagged 'ep2').
const PrintPresetFamily& A3OuPresetFamily();

// The foot of the frame 普通设置 lays the hall name out against, in points.
inline constexpr int kA3OuPresetFrameBottom = 793;

// 普通设置: the form's values by the 短线 box, the key.ini [PRINT] values
// the book's frames and columns share by 短线 and the genealogy's Adobe flag
// (and the genealogy's loaded copies of them), and the fish tail and hall
// name placed by the lengths of the book name and the hall name ([EPRINT2]
// GENE_HIGHT and TANGHIGHT written, the layout's frame foot, fish tail and
// hall name set in points).
// Everything it writes is one unit: false (nothing written, the failure
// shown) when key.ini cannot be replaced.
bool ApplyBuiltInA3OuPreset(A3OuOutputSettings& settings);
// The list entry at `position` named `name`: the built-in preset at 0, a
// stored one by name. False when the stored set cannot be read.
bool ApplyA3OuPresetEntry(int position, const QString& name, A3OuOutputSettings& settings);
// The values a form set keeps of the form, as typed.
StoredPreset A3OuPresetOf(const A3OuOutputSettings& settings);
