#pragma once
#include "platform/dialog/DialogTemplate.h"

// The controls of dialog 268 "欧式家谱", the printing-house book form, in
// dialog units.
DialogTemplate SuJiapuTemplate();
