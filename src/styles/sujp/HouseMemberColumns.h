#pragma once
#include "vertical/SuColumnGeometry.h"

class CPrintRX;
struct PrintConfig;
struct SuJiapuLayoutValues;

// The member columns' geometry of a printing-house run: the folded sheet of
// the form's values and the print configuration's offsets, for the
// CSuColumns folded bodies; `rx` the surface whose face sets the body
// glyphs (the boxed columns' pitch is never less than they are high).
SuColumnGeometry HouseColumnGeometry(const SuJiapuLayoutValues& values, const PrintConfig& config, CPrintRX& rx);
