#pragma once
#include "vertical/SuColumnGeometry.h"

struct PrintConfig;
struct SuJiapuLayoutValues;

// The member columns' geometry of a printing-house run: the folded sheet of
// the form's values and the print configuration's offsets, for the
// CSuColumns folded bodies.
SuColumnGeometry HouseColumnGeometry(const SuJiapuLayoutValues& values, const PrintConfig& config);
