#pragma once

#include "settings/PrintPresets.h"

class QComboBox;

// The "默认设置" list of a print dialog: its built-in entries first, then the
// stored presets. 增加配置 and 删除配置 act on the name typed or chosen in it.

// Fills the list with the family's entries, the first chosen; a name can
// also be typed.
void FillPresetList(QComboBox& list, const PrintPresetFamily& family);
// Stores the preset under the list's text; a new name is listed once and
// stays shown. False when refused or not stored (the family has said why).
bool AddListedPreset(QComboBox& list, const PrintPresetFamily& family, const StoredPreset& preset);
// Removes the preset named by the list's text and its entries; when it was
// listed the first entry is chosen. False when refused or not removed.
bool RemoveListedPreset(QComboBox& list, const PrintPresetFamily& family);
