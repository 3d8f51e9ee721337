#pragma once
#include "platform/dialog/DialogTemplate.h"

// Dialog 258 "打印配置": the control table of the print configuration dialog.
DialogTemplate PrintConfigTemplate();
