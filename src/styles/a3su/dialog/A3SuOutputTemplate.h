#pragma once
#include "platform/dialog/DialogTemplate.h"

// Dialog 254 "传统苏式打印" as a template.
DialogTemplate A3SuOutputTemplate();
