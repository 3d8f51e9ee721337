#pragma once
#include "platform/dialog/DialogTemplate.h"

// The controls of dialog 256 "欧式家谱", in dialog units.
DialogTemplate A3OuOutputTemplate();
