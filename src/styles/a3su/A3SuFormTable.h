#pragma once
#include "settings/FormFields.h"

// The A3 Su-style form (dialog 254 "传统苏式打印") as a table: every value
// control with its label, its key.ini [SPRINT2] key, the value shown when
// key.ini lacks the key (the built-in preset's, so a first opening fits the
// A3 sheet) and its tip; the values a stored preset keeps (tag 'su2'); what
// the built-in "普通设置" puts in; the preset list and its buttons.
const FormTable& A3SuFormTable();
