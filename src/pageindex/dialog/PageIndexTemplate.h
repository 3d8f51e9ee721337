#pragma once
#include "platform/dialog/DialogTemplate.h"

// Dialog 266 "打印输出" as a control table: the paper radios, the headings,
// the page geometry and text fields, the check boxes, and the row of
// buttons with the preset list along the bottom.
DialogTemplate PageIndexTemplate();
