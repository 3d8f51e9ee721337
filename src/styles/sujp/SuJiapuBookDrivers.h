#pragma once
#include "styles/sujp/SuJiapuBookRun.h"

// The block drivers the printing-house book's commands lay their blocks
// out with: 苏式带资料 and 苏式带世系 (with 世代紧凑 and 打印总世代), and
// 苏式普通. The direct line of mode 2 has none yet and lays nothing out.
// `olderPlain`: 苏式普通 by its older driver (LayoutBlockPlainOld).
SuJiapuDrivers SuJiapuBookDrivers(bool olderPlain = false);

// 苏式普通's older driver: the live one without 承 / 提 marks and page-index
// records, its sheets in the older plain frames (the run chooses those when
// the drivers say olderPlain).
void LayoutBlockPlainOld(SuJiapuRunContext& c, const SuJiapuBlockCall& call);

// Whether any style can be laid out.
bool SuJiapuCanLayOut(const SuJiapuDrivers& drivers);
