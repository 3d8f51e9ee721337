#pragma once
#include <QString>
#include <utility>

#include "settings/PrintPresets.h"

class A3SuOutputSettings;
class PrintSettingsForm;
struct PrintConfig;

// The presets of the A3 Su-style form: the built-in "普通设置" (list
// position 0) and the form sets the user stores under names of his own
// (seventeen value rows tagged 'su2').
const PrintPresetFamily& A3SuPresetFamily();

// The heading glyph step and height 普通设置 holds (BENAME_WORD_DIFFER 62
// and BENAME_HEIGHT 46 as loaded, printer dots), and the frame foot it lays
// the hall name out against (points).
inline constexpr int kA3SuPresetWordStep = 175;
inline constexpr int kA3SuPresetHeadingHeight = 191;
inline constexpr int kA3SuPresetFrameBottom = 793;

// 鱼尾位置 and 堂号位置 in whole millimetres, placed by the lengths of the
// form's book name and hall name as 普通设置 places them.
std::pair<QString, QString> A3SuPresetHeadingPlaces(const PrintSettingsForm& form);

// 普通设置: its fifteen values into the form; the key.ini [PRINT] values of
// the A3 frames written and put into the genealogy's loaded settings; the
// fish tail and hall name placed by the headings' lengths ([SPRINT2]
// GENE_HIGHT and TANGHIGHT written, the layout's frame foot 793 points).
// Everything it writes is one unit: false (nothing written, the failure
// shown) when key.ini cannot be replaced.
bool ApplyBuiltInA3SuPreset(A3SuOutputSettings& settings);
// The list entry at `position` named `name`: the built-in preset at 0, a
// stored one by name. False when the stored set cannot be read.
bool ApplyA3SuPresetEntry(int position, const QString& name, A3SuOutputSettings& settings);
// The values a form set keeps of the form, as typed.
StoredPreset A3SuPresetOf(const A3SuOutputSettings& settings);
