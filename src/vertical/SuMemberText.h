#pragma once
#include "booktext/MemberTextComposer.h"

// The member text options of the Su tree book's layout choice and style code
// (the check boxes are set by the caller).
MemberTextOptions SuLayoutTextOptions(int layoutChoice, int styleCode);
