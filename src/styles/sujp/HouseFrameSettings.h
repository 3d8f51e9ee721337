#pragma once
#include "styles/sujp/HouseFrameValues.h"

class CBookText;
class GenealogyData;
struct PrintConfig;
class SuJiapuOutputSettings;

// The frames' values of a run, gathered once from the settings the form
// step read (layout values and headings), the genealogy's print
// configuration and open options, and the book's numerals. `text` must
// outlive the values (they call its numeral routines).
// A run passes its own print configuration; without one the genealogy's is read.
HouseFrameValues HouseFrameValuesOf(const SuJiapuOutputSettings& settings, const GenealogyData& tree,
                                    const CBookText& text, int dpi, const PrintConfig& config);
HouseFrameValues HouseFrameValuesOf(const SuJiapuOutputSettings& settings, const GenealogyData& tree,
                                    const CBookText& text, int dpi);
