#pragma once
#include "vertical/SuColumnGeometry.h"

class GenealogyData;
struct PrintConfig;

// The print configuration's values the columns read: a run's own copy, or
// the open genealogy's.
void SuFillPrintConfiguration(const PrintConfig& config, SuColumnGeometry& geometry);
void SuFillPrintConfiguration(const GenealogyData& tree, SuColumnGeometry& geometry);
