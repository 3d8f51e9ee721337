#pragma once
#include <QString>

#include "settings/PrintPresets.h"

class GuaOutputSettings;

// The presets of the Gua-style output form: the built-in "普通设置" (list
// position 0) and the form sets the user stores under names of his own
// (value rows tagged 'gua').
const PrintPresetFamily& GuaPresetFamily();

// 普通设置: the form's values by the genealogy's Adobe flag, the key.ini
// [PRINT] values the book's frames share (and the genealogy's loaded copies
// of them), and the fish tail and hall name placed by the lengths of the
// book name and the hall name ([GUA] GENE_HIGHT and TANGHIGHT written).
// Everything it writes is one unit: false (nothing written, the failure
// shown) when key.ini cannot be replaced.
bool ApplyBuiltInGuaPreset(GuaOutputSettings& settings);
// The list entry at `position` named `name`: the built-in preset at 0, a
// stored one by name. False when the stored set cannot be read.
bool ApplyGuaPresetEntry(int position, const QString& name, GuaOutputSettings& settings);
// The values a form set keeps of the form, as typed.
StoredPreset GuaPresetOf(const GuaOutputSettings& settings);
