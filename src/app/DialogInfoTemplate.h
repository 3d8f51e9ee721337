#pragma once
#include "platform/dialog/DialogTemplate.h"

// Template 171, the member page: 420 x 323 dialog units.
DialogTemplate MemberPageTemplate();
