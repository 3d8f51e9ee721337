#pragma once
#include "platform/dialog/DialogTemplate.h"

// The control table of the spouse page (template 213), in dialog units.
DialogTemplate SpousePageTemplate();
