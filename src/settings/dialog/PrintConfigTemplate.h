#pragma once
#include "platform/dialog/DialogTemplate.h"

// Dialog 258 "打印配置": the control table of the print configuration dialog.
DialogTemplate PrintConfigTemplate();

// Ids of the dialog's own buttons besides 1 "保存" and 2 "退出".
enum PrintConfigButtonId { kAddPresetButton = 1419, kDeletePresetButton = 1418 };
