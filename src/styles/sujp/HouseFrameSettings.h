#pragma once
#include "styles/sujp/HouseFrameValues.h"

class CBookText;
class GenealogyData;
class SuJiapuOutputSettings;

// The frames' values of a run, gathered once from the settings the form
// step read (layout values and headings), the genealogy's print
// configuration and open options, and the book's numerals. `text` must
// outlive the values (they call its numeral routines).
HouseFrameValues HouseFrameValuesOf(const SuJiapuOutputSettings& settings, const GenealogyData& tree,
                                    const CBookText& text, int dpi);
