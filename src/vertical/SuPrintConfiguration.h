#pragma once
#include "vertical/SuColumnGeometry.h"

class GenealogyData;

// The print configuration's values the columns read, from the open genealogy.
void SuFillPrintConfiguration(const GenealogyData& tree, SuColumnGeometry& geometry);
