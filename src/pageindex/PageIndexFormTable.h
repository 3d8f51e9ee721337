#pragma once
#include "settings/FormFields.h"

// The page-number output form (dialog 266 "打印输出") as a table: every value
// control with its label, its key.ini [PRINT_PAGE] key and default, and its
// tip; the 18 values a stored preset keeps; what the built-in "普通设置"
// puts in (list position 0 on A4 paper, 1 on A3); the preset list and its
// buttons.
const FormTable& PageIndexFormTable();

// The position of the built-in values for the paper chosen (0 A4, 1 A3).
inline int PageIndexBuiltInColumn(int paperChoice) { return paperChoice == 1 ? 1 : 0; }
