#pragma once
#include "platform/dialog/DialogTemplate.h"

// The control table of dialog 249 "欧式输出".
DialogTemplate OuOutputTemplate();
