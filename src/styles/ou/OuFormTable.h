#pragma once
#include "settings/FormFields.h"

// The Ou-style output form (dialog 249 "欧式输出") as a table: every value
// control with its label, its key.ini [EPRINT] key and default, and its tip;
// the values a stored preset keeps; what the built-in "普通设置" puts in for
// each style group; the preset list and its buttons.
const FormTable& OuFormTable();

// The style groups of the built-in preset: the table layouts (表格版式 or
// 颜色表格版式 ticked), the modern layout (word版式), every other.
enum class OuStyleGroup { Plain = 0, Modern = 1, Table = 2 };
