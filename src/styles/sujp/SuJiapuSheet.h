#pragma once
#include "styles/su/SuPageModel.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

// The Su page model of a printing-house run: the folded sheet of the
// form's values switched on.
SuPageModel SuJiapuPageModel(const SuJiapuLayoutValues& values);
