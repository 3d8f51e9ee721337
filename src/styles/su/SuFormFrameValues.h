#pragma once
#include "vertical/SuFrameValues.h"

class GenealogyData;
class SuOutputSettings;

// The values of a run: the form as read for the run, the run's layout
// settings and the genealogy's print configuration.
SuFrameValues SuFrameValuesOf(const SuOutputSettings& out, const SuLayoutSettings& run, const GenealogyData& tree);
