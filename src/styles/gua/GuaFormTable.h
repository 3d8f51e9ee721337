#pragma once
#include "settings/FormFields.h"

// The Gua-style output form (dialog 250 "瓜迭家谱输出") as a table: every value
// control with its label, its key.ini [GUA] key and default, and its tip;
// the values a stored preset keeps; what the built-in "普通设置" puts in
// (list position 0 without the genealogy's Adobe flag, 1 with it); the
// preset list and its buttons.
const FormTable& GuaFormTable();

// The position of the built-in values for the genealogy's Adobe flag.
inline int GuaBuiltInColumn(bool adobe) { return adobe ? 1 : 0; }
