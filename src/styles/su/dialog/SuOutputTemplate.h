#pragma once
#include "platform/dialog/DialogTemplate.h"

// The control table of dialog 232 "苏式树形输出".
DialogTemplate SuOutputTemplate();
