#pragma once
#include "styles/sujp/SuJiapuBookRun.h"

// The block drivers the printing-house book's commands lay their blocks
// out with: 苏式带资料 and 苏式带世系 (with 世代紧凑 and 打印总世代), and
// 苏式普通. The direct line of mode 2 has none yet and lays nothing out.
SuJiapuDrivers SuJiapuBookDrivers();

// Whether any style can be laid out.
bool SuJiapuCanLayOut(const SuJiapuDrivers& drivers);
