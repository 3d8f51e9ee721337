#pragma once
#include <QString>

#include "settings/PrintPresets.h"

class SuOutputSettings;

// The Su-style output form as a table: its value controls by label and
// [SPRINT] key, the values its form sets keep, its built-in presets and its
// preset list and buttons.
const FormTable& SuFormTable();

// The presets of the Su-style output form: the built-in "普通设置",
// "图形设置" and "名称对齐设置" (list positions 0 to 2) and the form sets the
// user stores under names of his own (value rows tagged 'su').
const PrintPresetFamily& SuPresetFamily();

// Fills the form with the built-in preset at list position 0, 1 or 2; the
// first two also set key.ini [PRINT] values and the tree's loaded copies of
// them, and place the fish tail and hall name from the headings' lengths.
// Everything it writes is one unit: false (nothing written, the failure
// shown) when key.ini cannot be replaced.
bool ApplyBuiltInSuPreset(int position, SuOutputSettings& settings);
// The list entry at `position` named `name`: a built-in preset by position,
// a stored one by name (its values go into their controls, unknown names
// left alone). False when the stored set cannot be read.
bool ApplySuPresetEntry(int position, const QString& name, SuOutputSettings& settings);
// The values a form set keeps of the form, as typed.
StoredPreset SuPresetOf(const SuOutputSettings& settings);
