#pragma once
#include <QString>

#include "settings/PrintPresets.h"

class PrintSettingsForm;

// The print configuration dialog's form as a table: its value controls by
// label and key.ini key (with their tips), the value rows its presets keep,
// its built-in presets (the built-in field order first), its preset list and
// buttons, and the field, mark, label and font rows it is saved as and a
// preset keeps beside its values.
const FormTable& PrintConfigFormTable();

// The presets of the print configuration dialog: the built-in
// "苏氏普通设置", "欧式普通设置" and "dedud设置" (list positions 0 to 2) and the
// stored ones (value rows tagged 'cfg', key rows under name+"abcdefg_12345678").
const PrintPresetFamily& PrintConfigPresetFamily();

// Fills the form with the built-in preset at list position 0, 1 or 2.
void ApplyBuiltInPrintPreset(int position, PrintSettingsForm& form);
// The list entry at `position` named `name`: a built-in preset by position,
// a stored one by name (its value rows, then its key rows; the field orders
// are emptied first, so a field the preset lacks stays unprinted). False
// when the stored preset cannot be read.
bool ApplyPrintPresetEntry(int position, const QString& name, PrintSettingsForm& form);

// The rows a preset keeps of the form.
StoredPreset PrintPresetOf(const PrintSettingsForm& form);
