#pragma once
#include "pages/BookGeometry.h"

struct SuFoldedSheet;

// The PDF first page's generation strip: its rule stands 120 points left of
// the frame's right end, whatever the header width the members are told.
int HousePdfGenerationRuleX(const BookGeometry& geometry);

// The header width the PDF first page leaves its members: the fixed 60
// points, or more where the first member's name (`namePoints` wide, set
// `textPos` left of its column, one step left of the sheet's first column)
// would reach the generation strip's rule. The first column, its name and
// the connector to it then move left together.
int HousePdfFirstHeaderWidth(const SuFoldedSheet& sheet, int namePoints, int textPos);
