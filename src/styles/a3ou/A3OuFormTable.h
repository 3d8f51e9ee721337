#pragma once
#include "settings/FormFields.h"

// The A3 Ou-style form (dialog 256 "欧式家谱") as a table: every value control
// with its label, its key.ini [EPRINT2] key and default, and its tip; the 17
// values a stored preset keeps (tag 'ep2'); what the built-in "普通设置" puts
// in (list position 0 with 短线 ticked, 1 without); the preset list and its
// buttons.
const FormTable& A3OuFormTable();

// The column of the built-in values for the 短线 box.
inline int A3OuBuiltInColumn(bool shortLine) { return shortLine ? 0 : 1; }
