#pragma once
#include <QString>
#include <vector>

#include "store/PrintConfig.h"

#include "settings/PrintPresets.h"

class SuJiapuOutputSettings;
struct PrintConfigKey;
class PrintSettingsForm;

// The presets of the printing-house book form: the built-in "普通设置"
// (list position 0) and the form sets the user stores under names of his
// own (twenty-one value rows tagged 'su_jiapu').
const PrintPresetFamily& SuJiapuPresetFamily();

// The frame foot the built-in preset lays the hall name out against: 788
// points for 欧式资料, 793 for the other styles.
int SuJiapuPresetFrameBottom(int style);

// 普通设置: its values for the checked style into the form (房头字号 by the
// printer too), the key.ini [PRINT] values of the book written and put into
// the genealogy's loaded settings, 紧凑排列 ticked, and the fish tail and
// hall name placed by the lengths of the book name and the hall name (the
// fish tail 5 points below the book name's column as the form now starts
// it; [SPRINT2_JIAPU] GENE_HIGHT and TANGHIGHT written in whole millimetres,
// the layout's fishPos, hallPos and frame foot set).
// Everything it writes is one unit: false (nothing written, the failure
// shown) when key.ini cannot be replaced.
bool ApplyBuiltInSuJiapuPreset(SuJiapuOutputSettings& settings);
// The list entry at `position` named `name`: the built-in preset at 0, a
// stored one by name. False when the stored set cannot be read.
bool ApplySuJiapuPresetEntry(int position, const QString& name, SuJiapuOutputSettings& settings);
// The values a form set keeps of the form, as typed.
StoredPreset SuJiapuPresetOf(const SuJiapuOutputSettings& settings);
// What stops the form's values being stored as a preset: a kept value that
// is not a number ("<label>设置不正确，请修改！"), so that a preset never
// lacks a row. Empty when every value is one.
QString SuJiapuPresetRefusal(const PrintSettingsForm& form);

// The print settings one run of the book prints with: a copy of the
// genealogy's, with the book-wide [PRINT] values 普通设置 writes for the
// style when every one of them is still what a new folder starts with (the
// print configuration's 苏氏普通设置: no preset of any form and no hand has
// set them), so a new folder prints the book on its form's preset as the
// form shows it. Nothing is written to key.ini (the A4 books read the same
// keys) and the genealogy's settings are only read. Values set by anyone
// are used as they stand.
class HousePresetPrintValues {
 public:
  HousePresetPrintValues(const PrintConfig& config, int style);
  // The run's copy.
  const PrintConfig& Values() const { return values_; }
  // True when the preset's values are in the copy.
  bool Taken() const { return taken_; }

 private:
  PrintConfig values_;
  bool taken_ = false;
};
