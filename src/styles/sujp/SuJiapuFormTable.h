#pragma once
#include "settings/FormFields.h"

// The printing-house book form (dialog 268) as a table: every value control
// with its label, its key.ini [SPRINT2_JIAPU] key and default, and its tip;
// the values a stored preset keeps; what the built-in "普通设置" puts in
// (column 0 for the Su styles, 1 for 欧式资料); the preset list and its
// buttons.
const FormTable& SuJiapuFormTable();

// The column of the built-in values for a style choice.
inline int SuJiapuBuiltInColumn(int style) { return style == 4 ? 1 : 0; }
