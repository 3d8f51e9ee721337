#pragma once
#include "styles/sujp/SuJiapuBookRun.h"

// The block drivers the printing-house book's commands lay their blocks
// out with. The folded-sheet layout of the styles is not built yet: no
// style has a driver, so the form offers no command that would print.
SuJiapuDrivers SuJiapuBookDrivers();

// Whether any style can be laid out.
bool SuJiapuCanLayOut(const SuJiapuDrivers& drivers);
