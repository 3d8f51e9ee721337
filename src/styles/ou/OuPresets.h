#pragma once
#include <QString>

#include "settings/PrintPresets.h"

class OuOutputSettings;

// The presets of the Ou-style output form: the built-in "普通设置" (list
// position 0) and the form sets the user stores under names of his own
// (value rows tagged 'ep').
const PrintPresetFamily& OuPresetFamily();

// 普通设置 for the style group the form's layout boxes give: the form's
// values, the key.ini [PRINT] values the book's pages share (and the
// genealogy's loaded copies of them), and the fish tail and hall name placed
// by the lengths of the book name and the hall name ([EPRINT] GENE_HIGHT and
// TANGHIGHT written).
// Everything it writes is one unit: false (nothing written, the failure
// shown) when key.ini cannot be replaced.
bool ApplyBuiltInOuPreset(OuOutputSettings& settings);
// The list entry at `position` named `name`: the built-in preset at 0, a
// stored one by name. False when the stored set cannot be read.
bool ApplyOuPresetEntry(int position, const QString& name, OuOutputSettings& settings);
// The values a form set keeps of the form, as typed.
StoredPreset OuPresetOf(const OuOutputSettings& settings);
