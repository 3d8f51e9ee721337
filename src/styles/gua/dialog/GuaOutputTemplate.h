#pragma once
#include "platform/dialog/DialogTemplate.h"

// The controls of dialog 250 "瓜迭家谱输出", in dialog units.
DialogTemplate GuaOutputTemplate();
